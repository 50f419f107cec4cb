// Single Extended operations that end the request on a floating-point fault.
// The Boost type raises no floating-point flags, so a fault is recognised by
// its operands or its result; with finite operands a non-finite result of
// +, -, x or / can only come from an overflow, and division is checked for a
// zero divisor before it runs.  Each call is exactly one rounded operation,
// so a row step written with them keeps its operand order and rounding.
#pragma once

#include <cmath>

#include "engine/CalcFault.h"
#include "numeric/Extended.h"

namespace kalvio::checked {

template <class E> bool isFinite(const E &x)
{
    using boost::multiprecision::isfinite;
    using std::isfinite;
    return isfinite(x);
}

// Kept out of line so that the checks inline into the row steps and the
// working values can stay in registers between operations.
[[noreturn, gnu::noinline, gnu::cold]] inline void fail(CalcFault::Kind kind)
{
    throw CalcFault(kind);
}

template <class E> E finite(const E &result)
{
    if (!isFinite(result)) [[unlikely]]
        fail(CalcFault::Kind::Overflow);
    return result;
}

template <class E> E add(const E &a, const E &b)
{
    return finite<E>(a + b);
}

template <class E> E sub(const E &a, const E &b)
{
    return finite<E>(a - b);
}

template <class E> E mul(const E &a, const E &b)
{
    return finite<E>(a * b);
}

template <class E> E div(const E &a, const E &b)
{
    if (b == 0) [[unlikely]]
        fail(a == 0 ? CalcFault::Kind::InvalidOperation : CalcFault::Kind::DivisionByZero);
    return finite<E>(a / b);
}

} // namespace kalvio::checked
