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
    static std::string NotAnInteger(std::string_view option, std::string_view text);
    static std::string BadOptionValue(std::string_view option, std::string_view text,
                                      std::string_view wanted);
    static std::string OptionProblem(std::string_view option, std::string_view reason);
    static std::string ScenarioProblem(std::string_view source, std::string_view reason);
    static std::string MissingOption(std::string_view options);
    static std::string Conflicting(std::string_view first, std::string_view second);
    static std::string TooManyArguments(const std::vector<std::string> &extras);
    static std::string UnreadableArguments();
    static std::string UnknownQuestion(std::string_view question);

    static std::string InputNotRegular(std::string_view path);
    static std::string InputTooLarge(std::string_view path);
    static std::string InputNotOpened(std::string_view path);

    static std::string NothingToRepay();
    static std::string NoTermFits();
    static std::string NoRateFits();
    static std::string Note(std::string_view note);
};

} // namespace kalvio
