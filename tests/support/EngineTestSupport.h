// Shorthands shared by the engine and CLI tests: building requests, comparing
// values bit for bit, splitting clipboard text into its lines.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CalcMode.h"
#include "engine/CalcRequest.h"
#include "numeric/NumberText.h"

namespace kalvio::test {

// A decimal literal read as the entry fields read it: 0.001_x is the Extended
// nearest to 0.001.  A long double literal would not do where long double is
// wider than Extended (AArch64): rounding it twice can land one step off.
inline Extended operator""_x(const char *text)
{
    return *parseDecimal<Extended>(text);
}

inline constexpr PeriodUnit kYears = PeriodUnit::Years;
inline constexpr PeriodUnit kMonths = PeriodUnit::Months;

// The mode kalvio-cli calls `word`: tables of cases name the modes so.
inline ModeId modeOf(std::string_view word)
{
    const CalcMode *mode = CalcMode::find(word);
    if (mode == nullptr)
        throw std::invalid_argument("no mode is called \"" + std::string(word) + "\"");
    return mode->id;
}

template <class E = Extended>
BasicCalcRequest<E> makeRequest(ModeId mode, std::type_identity_t<E> principal, std::type_identity_t<E> rate,
                                std::type_identity_t<E> periods, PeriodUnit unit = kYears)
{
    BasicCalcRequest<E> request;
    request.mode = mode;
    request.principal = principal;
    request.ratePercent = rate;
    request.periods = periods;
    request.periodUnit = unit;
    return request;
}

template <class E = Extended>
BasicCalcRequest<E> makeRequest(std::string_view modeWord, std::type_identity_t<E> principal,
                                std::type_identity_t<E> rate, std::type_identity_t<E> periods,
                                PeriodUnit unit = kYears)
{
    return makeRequest<E>(modeOf(modeWord), principal, rate, periods, unit);
}

using RowTexts = std::array<std::string, 5>;

// One request and the exact text expected of it, for tables of cases.
struct ExpectedText {
    const char *name;
    const char *mode;
    Extended principal, rate, periods;
    PeriodUnit unit;
    std::string expected;

    BasicCalcRequest<Extended> request() const { return makeRequest(mode, principal, rate, periods, unit); }
};

inline std::string caseName(const ::testing::TestParamInfo<ExpectedText> &info)
{
    return info.param.name;
}

inline bool sameParts(const BinaryParts &a, const BinaryParts &b)
{
    return a.kind == b.kind && a.negative == b.negative && a.significand == b.significand &&
           a.exponent == b.exponent;
}

template <class A, class B> bool sameBits(const A &a, const B &b)
{
    return sameParts(toParts(a), toParts(b));
}

// |actual - expected| <= tolerance, computed in Extended whatever type that is.
inline ::testing::AssertionResult isNear(const Extended &actual, const Extended &expected,
                                         const Extended &tolerance)
{
    const Extended difference = actual > expected ? actual - expected : expected - actual;
    if (difference <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shortestText(actual) << " is not within "
                                         << shortestText(tolerance) << " of " << shortestText(expected);
}

// The lines of a CR LF text without their ends; text after the last CR LF is
// dropped, so compare the line count with the expected one.
inline std::vector<std::string> clipboardLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

} // namespace kalvio::test
