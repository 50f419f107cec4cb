// The floating-point fault that ends a calculation request: a division by
// zero, an invalid operation or an overflow.  Thrown by the checked
// arithmetic and turned into the result's fault by runCalculation.
#pragma once

#include <stdexcept>
#include <string>

namespace kalvio {

class CalcFault : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit CalcFault(Kind kind);

    Kind kind() const { return kind_; }

    // The text the window shows for a fault of this kind (UTF-8): the
    // Japanese sentence followed by the fault's technical name in English.
    static std::string message(Kind kind);

    // The Japanese sentence alone, for output that must be Japanese only
    // (kalvio-cli's error line).
    static std::string sentence(Kind kind);

private:
    Kind kind_;
};

} // namespace kalvio
