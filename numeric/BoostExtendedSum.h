// Correctly rounded addition and subtraction for the Boost number type.
// Boost 1.74's cpp_bin_float subtracts a number whose exponent is exactly
// 65 below the other's as if it were half a unit in the last place, so the
// result ties and rounds to even: an odd significand loses one unit where
// the exact result rounds back to it (x86's long double, and IEEE, keep it).
// These overloads take that one case through a wider type, where the
// difference is exact, and round once; every other case is Boost's own.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace kalvio::boostsum {

using Backend = boost::multiprecision::cpp_bin_float_double_extended::backend_type;

// a - b for operands of the same sign (a + b for opposite signs).
inline void subtractMagnitudes(Backend &res, const Backend &a, const Backend &b)
{
    using boost::multiprecision::number;
    using boost::multiprecision::backends::cpp_bin_float;
    const bool finite = a.exponent() <= Backend::max_exponent && a.exponent() >= Backend::min_exponent &&
                        b.exponent() <= Backend::max_exponent && b.exponent() >= Backend::min_exponent;
    const auto gap = a.exponent() > b.exponent() ? a.exponent() - b.exponent() : b.exponent() - a.exponent();
    if (!finite || gap != static_cast<int>(Backend::bit_count) + 1) {
        boost::multiprecision::backends::do_eval_subtract(res, a, b);
        return;
    }
    // 64 + 65 bits hold the exact difference.
    using Wide = number<cpp_bin_float<192, boost::multiprecision::backends::digit_base_2>,
                        boost::multiprecision::et_off>;
    Wide wa;
    Wide wb;
    wa.backend() = a;
    wb.backend() = b;
    if (a.sign() != b.sign())
        wb = -wb;
    const Wide exact = wa - wb;
    res = Backend(exact.backend());
}

} // namespace kalvio::boostsum

namespace boost::multiprecision::backends {

inline void eval_subtract(kalvio::boostsum::Backend &res, const kalvio::boostsum::Backend &a,
                          const kalvio::boostsum::Backend &b)
{
    if (a.sign() != b.sign())
        do_eval_add(res, a, b);
    else
        kalvio::boostsum::subtractMagnitudes(res, a, b);
}

inline void eval_add(kalvio::boostsum::Backend &res, const kalvio::boostsum::Backend &a,
                     const kalvio::boostsum::Backend &b)
{
    if (a.sign() == b.sign())
        do_eval_add(res, a, b);
    else
        kalvio::boostsum::subtractMagnitudes(res, a, b);
}

inline void eval_subtract(kalvio::boostsum::Backend &res, const kalvio::boostsum::Backend &a)
{
    const kalvio::boostsum::Backend left = res;
    eval_subtract(res, left, a);
}

inline void eval_add(kalvio::boostsum::Backend &res, const kalvio::boostsum::Backend &a)
{
    const kalvio::boostsum::Backend left = res;
    eval_add(res, left, a);
}

} // namespace boost::multiprecision::backends
