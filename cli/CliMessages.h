// Everything kalvio-cli tells its user on stderr, in Japanese, in one place:
// the names of the four arguments as the help and the messages call them,
// and each problem's message without the "kalvio-cli: " prefix and line end
// (KalvioCli adds them and makes the line safe).  Echoed arguments are
// quoted through ErrorLine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/CalcFault.h"

namespace kalvio {

class CliMessages {
public:
    // The positional arguments, in the order they are written.
    static constexpr std::string_view kMode = "計算方法";
    static constexpr std::string_view kPrincipal = "元本";
    static constexpr std::string_view kRate = "年利";
    static constexpr std::string_view kPeriods = "期間";

    // Bad input: the command line itself.
    static std::string unknownOption(std::string_view argument);
    static std::string flagTakesNoValue(std::string_view name); // name without "--"
    static std::string tooManyArguments(const std::vector<std::string> &extras);
    static std::string tooFewArguments(const std::vector<std::string> &missing);
    static std::string csvWithJson();
    // Anything else the argument parser refuses.
    static std::string unreadableArguments();

    // Bad input: one of the four arguments.
    static std::string unknownMode(std::string_view mode);
    static std::string negativeAmount(std::string_view argumentName, std::string_view text);
    static std::string notANumber(std::string_view argumentName, std::string_view text);

    // Faults: output that did not reach its place (error: errno, 0 when
    // unknown) and a calculation the engine gave up.
    static std::string outputNotWritten(int error);
    static std::string calculationFault(CalcFault::Kind kind);
};

} // namespace kalvio
