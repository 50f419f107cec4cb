// Fault messages of the calculation engine.
#include "engine/CalcFault.h"

namespace kalvio {

// message(kind) is built before kind_ is stored, and it becomes the text that what() returns.
CalcFault::CalcFault(Kind kind) : std::runtime_error(message(kind)), kind_(kind)
{
}

std::string CalcFault::message(Kind kind)
{
    // Each kind's text is its Japanese sentence with the English technical name in parentheses
    // appended.
    switch (kind) {
    case Kind::DivisionByZero:
        return sentence(kind) + "(division by zero)";
    case Kind::InvalidOperation:
        return sentence(kind) + "(invalid operation)";
    case Kind::Overflow:
        return sentence(kind) + "(overflow)";
    }
    // This is reached only for a Kind value that names no enumerator, which only a cast can make,
    // and it gives the general sentence alone.
    return sentence(kind);
}

std::string CalcFault::sentence(Kind kind)
{
    switch (kind) {
    case Kind::DivisionByZero:
        return "計算中にゼロによる除算が起きたため、計算を中止しました。";
    case Kind::InvalidOperation:
        return "計算中に無効な浮動小数点演算が起きたため、計算を中止しました。";
    case Kind::Overflow:
        return "計算中に桁あふれが起きたため、計算を中止しました。";
    }
    return "計算を中止しました。";
}

} // namespace kalvio
