// What kalvio-cli's plan and solve commands tell their user on stderr, in
// Japanese, without the "kalvio-cli: " prefix (CommandOutput adds it).  The
// planner's own refusals of a scenario come from the planner library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvio {

class PlannerCliMessages {
public:
    static std::string notAnInteger(std::string_view option, std::string_view text);
    static std::string badOptionValue(std::string_view option, std::string_view text,
                                      std::string_view wanted);
    static std::string optionProblem(std::string_view option, std::string_view reason);
    static std::string scenarioProblem(std::string_view source, std::string_view reason);
    static std::string missingOption(std::string_view options);
    static std::string conflicting(std::string_view first, std::string_view second);
    static std::string tooManyArguments(const std::vector<std::string> &extras);
    static std::string unreadableArguments();
    static std::string unknownQuestion(std::string_view question);

    static std::string inputNotRegular(std::string_view path);
    static std::string inputTooLarge(std::string_view path);
    static std::string inputNotOpened(std::string_view path);

    static std::string nothingToRepay();
    static std::string noTermFits();
    static std::string noRateFits();
    static std::string note(std::string_view note);
};

} // namespace kalvio
