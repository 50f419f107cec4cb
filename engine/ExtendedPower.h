// Raising an Extended to an Extended power the way the calculator has always
// done it: whole exponents by repeated squaring from the lowest bit (so the
// rounding of every product is fixed), any other exponent through exp and ln.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/CheckedArithmetic.h"

namespace kalvio {

template <class E> E power(const E &base, const E &exponent)
{
    using boost::multiprecision::exp;
    using boost::multiprecision::log;
    using boost::multiprecision::trunc;
    using std::exp;
    using std::log;
    using std::trunc;

    const E one = 1;
    if (exponent == 0)
        return one;
    if (base == 0 && exponent > 0)
        return E(0);

    const E largestWhole = 2147483647;
    if (trunc(exponent) == exponent && exponent <= largestWhole && exponent >= -largestWhole) {
        const auto n = static_cast<std::int64_t>(exponent);
        std::uint64_t bits = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
        E result = one;
        E square = base;
        for (;;) {
            if (bits & 1U)
                result = checked::mul(result, square);
            bits >>= 1U;
            if (bits == 0)
                break;
            square = checked::mul(square, square);
        }
        if (n < 0)
            result = checked::div(one, result);
        return result;
    }

    // ln of a negative base is an invalid operation; ln 0 is a division by zero.
    if (base < 0)
        throw CalcFault(CalcFault::Kind::InvalidOperation);
    if (base == 0)
        throw CalcFault(CalcFault::Kind::DivisionByZero);
    const E logarithm = log(base);
    const E product = checked::mul(exponent, logarithm);
    return checked::finite<E>(exp(product));
}

// power(base, k) for k = 1, 2, 3, ... in turn, with the same bits.  The
// repeated squaring of every whole exponent runs through the same squares
// base^(2^j), and the product it builds from the lowest bit up is, before its
// last factor, exactly the power of k without its top bit, computed before.
// So the squares are made once, each when the first exponent reaching it asks
// for it, and each power is one product of an earlier power and a square.
// Asked out of turn, or past the powers it keeps, it multiplies the squares
// out as power does.
template <class E> class RisingPowers {
public:
    static constexpr std::int32_t kKeptPowers = 1024; // the field allows 999 rows

    explicit RisingPowers(const E &base) : base_(base) { squares_[0] = base; }

    // k from 1 to 2^31 - 1.
    E of(std::int32_t k)
    {
        if (base_ == 0)
            return E(0);
        const auto bits = static_cast<std::uint32_t>(k);
        const int top = std::bit_width(bits) - 1;
        while (made_ <= top) {
            squares_[made_] = checked::mul(squares_[made_ - 1], squares_[made_ - 1]);
            ++made_;
        }
        if (k != kept_ + 1 || k > kKeptPowers)
            return multipliedOut(bits);
        const std::uint32_t rest = bits - (std::uint32_t{1} << top);
        const E earlier = rest == 0 ? E(1) : powers_[rest - 1];
        powers_[kept_] = checked::mul(earlier, squares_[top]);
        return powers_[kept_++];
    }

private:
    E multipliedOut(std::uint32_t bits) const
    {
        E result = 1;
        for (int j = 0; bits != 0; ++j, bits >>= 1U) {
            if (bits & 1U)
                result = checked::mul(result, squares_[j]);
        }
        return result;
    }

    E base_;
    std::array<E, 32> squares_{};
    int made_ = 1;
    std::array<E, kKeptPowers> powers_; // powers_[k - 1] = base^k for k up to kept_
    std::int32_t kept_ = 0;
};

} // namespace kalvio
