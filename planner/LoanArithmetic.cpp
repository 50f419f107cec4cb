// Exact instalments.  The instalment is
//   floor(P R a^n / (b (a^n - b^n)))  with a = b + R, b the divisor,
// whose powers run to thousands of bits.  The fast path brackets
// q = (b/a)^n between two 120-bit fixed-point bounds (every product floored
// for the lower bound and raised for the upper one), so the true instalment
// P R / (b (1 - q)), which grows with q, lies between the two bounds' values.
// When both floor to the same yen that yen is the exact answer; otherwise
// (a quotient within about 2^-48 of a whole yen, such as an exact integer)
// the big-integer formula decides.
#include "planner/LoanArithmetic.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace kalvio::planner {

namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::uint256_t;

constexpr unsigned kFractionBits = 120;

// base^exponent in fixed point, every product floored (roundUp false) or
// raised (true); base and the result are at most 2^kFractionBits.
uint256_t fixedPower(uint256_t base, int exponent, bool roundUp)
{
    const uint256_t one = uint256_t(1) << kFractionBits;
    const uint256_t bump = roundUp ? one - 1 : uint256_t(0);
    uint256_t result = one;
    while (exponent > 0) {
        if ((exponent & 1) != 0)
            result = (result * base + bump) >> kFractionBits;
        exponent >>= 1;
        if (exponent > 0)
            base = (base * base + bump) >> kFractionBits;
    }
    return result;
}

} // namespace

Yen LoanArithmetic::equalInstalmentReference(Yen principal, int rateMilli, int count, std::int64_t divisor)
{
    if (rateMilli == 0)
        return principal / count;
    const cpp_int b = divisor;
    const cpp_int a = b + rateMilli;
    const cpp_int an = boost::multiprecision::pow(a, static_cast<unsigned>(count));
    const cpp_int bn = boost::multiprecision::pow(b, static_cast<unsigned>(count));
    const cpp_int quotient = cpp_int(principal) * rateMilli * an / (b * (an - bn));
    return quotient.convert_to<Yen>();
}

Yen LoanArithmetic::equalInstalment(Yen principal, int rateMilli, int count, std::int64_t divisor)
{
    if (rateMilli == 0)
        return principal / count;
    const uint256_t one = uint256_t(1) << kFractionBits;
    const uint256_t a = static_cast<std::uint64_t>(divisor + rateMilli);
    const uint256_t ratioLow = (uint256_t(static_cast<std::uint64_t>(divisor)) << kFractionBits) / a;
    const uint256_t powerLow = fixedPower(ratioLow, count, false);
    const uint256_t powerHigh = fixedPower(ratioLow + 1, count, true);
    if (powerHigh < one) {
        const uint256_t numerator =
            (uint256_t(static_cast<std::uint64_t>(principal)) * static_cast<std::uint64_t>(rateMilli))
            << kFractionBits;
        const uint256_t b = static_cast<std::uint64_t>(divisor);
        const uint256_t low = numerator / (b * (one - powerLow));
        const uint256_t high = numerator / (b * (one - powerHigh));
        if (low == high)
            return static_cast<Yen>(low.convert_to<std::uint64_t>());
    }
    return equalInstalmentReference(principal, rateMilli, count, divisor);
}

Yen LoanArithmetic::largestPrincipal(Yen payment, int rateMilli, int count, std::int64_t divisor)
{
    // floor(P X / D) <= T  exactly when  P X < (T + 1) D.
    if (rateMilli == 0)
        return (payment + 1) * count - 1;
    const cpp_int b = divisor;
    const cpp_int a = b + rateMilli;
    const cpp_int an = boost::multiprecision::pow(a, static_cast<unsigned>(count));
    const cpp_int bn = boost::multiprecision::pow(b, static_cast<unsigned>(count));
    const cpp_int x = cpp_int(rateMilli) * an;
    const cpp_int d = b * (an - bn);
    const cpp_int largest = ((cpp_int(payment) + 1) * d - 1) / x;
    return largest > cpp_int(kMaxYen) ? kMaxYen : largest.convert_to<Yen>();
}

} // namespace kalvio::planner
