// kalvio-cli plan.
#include "cli/PlanCommand.h"

#include <stdexcept>

#include "cli/CommandOutput.h"
#include "cli/KalvioCli.h"
#include "cli/PlannerCliMessages.h"
#include "cli/PlannerCommandLine.h"
#include "cli/ScenarioInput.h"
#include "cli/ScenarioOptions.h"
#include "planner/PlanJson.h"
#include "planner/PlanTexts.h"
#include "planner/Planner.h"
#include "planner/ScenarioError.h"
#include "planner/ScenarioFile.h"

namespace kalvio {

namespace {

// Shown above the options in --help; it promises bank-style truncation to the yen and the output
// layout that the end of run produces.
constexpr const char *kDescription =
    "住宅ローンの返済計画を、金融機関の返済予定表と同じ計算（円未満切り捨て）で\n"
    "1 円単位まで求めます。シナリオファイル（.kalvioplan、JSON）か、オプションで\n"
    "借入の条件を指定します。ファイルに - と書くと標準入力から読みます。\n"
    "出力は、日本語の要約、空行、返済予定表（タブ区切り、改行は CR LF）です。\n";

// Help footer with the rounding rules and one worked invocation of each option form, so a change
// to option syntax in ScenarioOptions should be mirrored in these examples.
constexpr const char *kFooter =
    "計算のきまり:\n"
    "  利息は毎月「残高 × 年利 ÷ 12」の円未満切り捨て、元利均等の返済額も\n"
    "  切り捨てで、最終回に残高と利息を精算します。ボーナス返済分は半年分の\n"
    "  利率で計算し、初回のボーナス返済も半年分の利息とします。\n"
    "  総返済額は、実際の支払額の合計と、パンフレットのように返済額 × 回数\n"
    "  で数えた額の両方を示します。メイン画面のローン計算（元利均等・元金均等）\n"
    "  は端数を丸めずに計算するため、数円の差が出ます。\n"
    "例:\n"
    "  kalvio-cli plan --amount 30000000 --rate 1.5 --years 35 --first 2027-01\n"
    "  kalvio-cli plan --amount 20000000 --rate 1.58 --years 35 --bonus 4000000\n"
    "  kalvio-cli plan --amount 30000000 --rate 2.3 --years 30 --prepay 36:1000000:shorten:whole-at-least\n"
    "  kalvio-cli plan --amount 30000000 --rate 0.5 --years 35 --rate-from 61:1.5 --review at-end\n"
    "  kalvio-cli plan loan.kalvioplan --json\n";

} // namespace

int PlanCommand::run(int argc, const char *const *argv, std::istream &in, std::ostream &out,
                     std::ostream &err)
{
    CLI::App app(kDescription, "kalvio-cli plan");
    // Called before any option is added, because option_defaults only shapes options created
    // afterwards; moving it later would leave these options outside the Japanese options group.
    PlannerCommandLine::prepare(app);
    std::string file;
    bool json = false;
    bool csv = false;
    bool scenarioOut = false;
    ScenarioOptions options;
    // Positional but optional: an empty string afterwards means no file was named, which the
    // source checks below rely on.
    app.add_option("ファイル", file, "シナリオファイル。- で標準入力。オプションで条件を書くときは省く");
    app.add_flag("--json", json, "結果全体を JSON で書き出します");
    app.add_flag("--csv", csv, "返済予定表を CSV（BOM 付き UTF-8、CR LF）で書き出します");
    app.add_flag("--scenario", scenarioOut, "計算せず、オプションが表すシナリオファイルを書き出します");
    options.addTo(app);
    app.footer(kFooter);
    // argv[0] ("plan") is dropped; a status coming back means help was printed or the arguments
    // were refused, and run ends with that status.
    if (const std::optional<int> status =
            PlannerCommandLine::parse(app, std::vector<std::string>(argv + 1, argv + argc), out, err))
        return *status;

    planner::Scenario scenario;
    try {
        // Flag conflicts are checked before any input is read, so a bad combination fails without
        // touching standard input or the file.
        if (json && csv)
            throw std::invalid_argument(PlannerCliMessages::conflicting("--csv", "--json"));
        if (scenarioOut && (json || csv))
            throw std::invalid_argument(
                PlannerCliMessages::conflicting("--scenario", json ? "--json" : "--csv"));
        // Exactly one source is allowed: a file or the condition options, never both and never
        // neither.
        if (!file.empty() && options.given())
            throw std::invalid_argument(
                PlannerCliMessages::conflicting("シナリオファイル", "条件のオプション"));
        if (file.empty() && !options.given())
            throw std::invalid_argument(
                PlannerCliMessages::missingOption("シナリオファイルか --amount などの条件"));
        if (!file.empty()) {
            const std::string text = ScenarioInput::read(file, in);
            try {
                // Planner refusals of the file become invalid_argument carrying the quoted source
                // name, so the one handler below reports every input problem with exit 2.
                scenario = planner::ScenarioFile::read(text);
            } catch (const planner::ScenarioError &error) {
                throw std::invalid_argument(PlannerCliMessages::scenarioProblem(file, error.what()));
            }
        } else {
            scenario = options.toScenario();
        }
    } catch (const std::invalid_argument &problem) {
        CommandOutput::complain(err, problem.what());
        return KalvioCli::kExitBadInput;
    }
    // --scenario stops before Planner::compute, so it writes the scenario even when computing it
    // would be refused.
    if (scenarioOut)
        return CommandOutput::deliver(out, err, planner::ScenarioFile::write(scenario));

    planner::PlanResult result;
    try {
        // A scenario that parses can still be refused here; that is reported as bad input, not as
        // a fault.
        result = planner::Planner::compute(scenario);
    } catch (const planner::ScenarioError &error) {
        CommandOutput::complain(err, error.what());
        return KalvioCli::kExitBadInput;
    }
    // Notes go to err before the result is written and do not change the exit status.
    for (const std::string &note : result.notes)
        CommandOutput::complain(err, PlannerCliMessages::note(note));
    if (json)
        return CommandOutput::deliver(out, err, planner::PlanJson::result(result).dump(2) + "\n");
    if (csv)
        return CommandOutput::deliver(out, err, planner::PlanTexts::scheduleCsv(result));
    // Default output: the summary and the tab-separated schedule joined by CR LF, matching the
    // line endings the description promises.
    return CommandOutput::deliver(
        out, err, planner::PlanTexts::summary(result) + "\r\n" + planner::PlanTexts::scheduleTsv(result));
}

} // namespace kalvio
