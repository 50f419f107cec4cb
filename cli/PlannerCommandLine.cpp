// Parsing the plan and solve commands' arguments.
#include "cli/PlannerCommandLine.h"

#include <algorithm>

#include "cli/ArgumentSorter.h"
#include "cli/CommandOutput.h"
#include "cli/JapaneseHelpFormatter.h"
#include "cli/KalvioCli.h"
#include "cli/PlannerCliMessages.h"

namespace kalvio {

void PlannerCommandLine::prepare(CLI::App &app)
{
    // Help text is laid out by the Japanese formatter, and every option added later joins its
    // options group.
    app.formatter(std::make_shared<JapaneseHelpFormatter>());
    app.option_defaults()->group(JapaneseHelpFormatter::kOptionsGroup);
    app.set_help_flag("-h,--help", "このヘルプを表示して終了します");
}

std::optional<int> PlannerCommandLine::parse(CLI::App &app, const std::vector<std::string> &arguments,
                                             std::ostream &out, std::ostream &err)
{
    // ArgumentSorter can refuse before CLI11 sees anything; its message is reported as it is, with
    // exit 2.
    ArgumentSorter::Sorted sorted = ArgumentSorter::sort(app, arguments);
    if (!sorted.problem.empty()) {
        CommandOutput::complain(err, sorted.problem);
        return KalvioCli::kExitBadInput;
    }
    try {
        // CLI11's vector overload of parse consumes arguments from the back, so the sorted list is
        // reversed into the order it expects.
        std::reverse(sorted.arguments.begin(), sorted.arguments.end());
        app.parse(sorted.arguments);
    } catch (const CLI::CallForHelp &) {
        // Help counts as success: it goes to out through deliver, which supplies the status.
        return CommandOutput::deliver(out, err, app.help());
    } catch (const CLI::ExtrasError &) {
        std::vector<std::string> extras = app.remaining();
        // A bare -- separator can stay in remaining(), and it is removed so the user never sees it
        // listed as an extra argument.
        extras.erase(std::remove(extras.begin(), extras.end(), "--"), extras.end());
        CommandOutput::complain(err, PlannerCliMessages::tooManyArguments(extras));
        return KalvioCli::kExitBadInput;
    } catch (const CLI::ParseError &) {
        CommandOutput::complain(err, PlannerCliMessages::unreadableArguments());
        return KalvioCli::kExitBadInput;
    }
    return std::nullopt;
}

} // namespace kalvio
