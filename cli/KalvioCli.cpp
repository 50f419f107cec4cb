// Argument handling and output of kalvio-cli.
#include "cli/KalvioCli.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/AmountField.h"
#include "cli/ArgumentSorter.h"
#include "cli/CliMessages.h"
#include "cli/ErrorLine.h"
#include "cli/JapaneseHelpFormatter.h"
#include "cli/JsonReport.h"
#include "cli/PlanCommand.h"
#include "cli/PlannerCliMessages.h"
#include "cli/SolveCommand.h"
#include "engine/CalcMode.h"
#include "engine/RunCalculation.h"
#include "resulttext/GridText.h"
#include "resulttext/MissingAmountNotice.h"
#include "resulttext/ScheduleCsv.h"
#include "resulttext/ScheduleTsv.h"

namespace kalvio {

namespace {

constexpr const char *kProgram = "kalvio-cli";

// Lines are broken by hand: CLI11 wraps nothing, and a Japanese line has no
// spaces to break at.  Each fits 80 terminal columns.
constexpr const char *kDescription =
    "Kalvio の計算を 1 回行い、結果の表を標準出力に書き出します。\n"
    "表の形は、ウィンドウの「Exce」ボタンがクリップボードに入れるものと同じです\n"
    "（見出しを含めて 102 行、各行はタブで終わる 5 つのセル、改行は CR LF、UTF-8）。\n"
    "--all では見出しの行と計算した全期間の行（100 期間を超える分も）を、\n"
    "--csv では全期間を表計算ソフト用の CSV で書き出します。\n"
    "住宅ローンの返済計画（ボーナス返済、繰上返済、金利変更）は kalvio-cli plan、\n"
    "返済額からの借入可能額・期間・金利の逆算は kalvio-cli solve で求めます\n"
    "（kalvio-cli plan --help、kalvio-cli solve --help を参照）。\n";

std::string modeList()
{
    std::string list = std::string(CliMessages::kMode) + "の一覧（" + std::string(CliMessages::kMode) +
                       "には左の名前をそのとおりに書きます）:\n";
    for (const CalcMode &mode : CalcMode::all()) {
        std::string key(mode.cliWord);
        key.resize(14, ' ');
        list += "  " + key + std::string(mode.caption) + "\n";
    }
    return list;
}

std::vector<std::string> extras(std::vector<std::string> extras)
{
    // The end of options that the sorted arguments always hold is no extra.
    if (const auto end = std::find(extras.begin(), extras.end(), "--"); end != extras.end())
        extras.erase(end);
    return extras;
}

std::vector<std::string> missingPositionals(const CLI::App &app)
{
    std::vector<std::string> missing;
    for (const CLI::Option *option : app.get_options())
        if (option->get_positional() && option->count() == 0)
            missing.push_back(option->get_name(true, false));
    return missing;
}

// Every message is one safe line on stderr.
void complain(std::ostream &err, const std::string &message)
{
    err << ErrorLine::safe(std::string(kProgram) + ": " + message) << "\n";
}

// Whether everything written to out reached it; otherwise says why on err.
bool delivered(std::ostream &out, std::ostream &err)
{
    out.flush();
    if (out)
        return true;
    const int error = errno;
    complain(err, CliMessages::outputNotWritten(error));
    return false;
}

} // namespace

int KalvioCli::run(int argc, const char *const *argv, std::ostream &out, std::ostream &err)
{
    // The loan planner's commands are first words of their own.
    if (argc > 1 && std::string_view(argv[1]) == "plan")
        return PlanCommand::run(argc - 1, argv + 1, std::cin, out, err);
    if (argc > 1 && std::string_view(argv[1]) == "solve")
        return SolveCommand::run(argc - 1, argv + 1, out, err);
    CLI::App app(kDescription, kProgram);
    app.formatter(std::make_shared<JapaneseHelpFormatter>());
    app.option_defaults()->group(JapaneseHelpFormatter::kOptionsGroup);
    // Made again so that it joins the group above with a Japanese description.
    app.set_help_flag("-h,--help", "このヘルプを表示して終了します");
    bool months = false;
    bool json = false;
    bool allRows = false;
    bool csv = false;
    std::string mode;
    std::string principal;
    std::string rate;
    std::string periods;
    app.add_flag("--months", months, "期間を月数として計算します（年利は年利のまま）");
    CLI::Option *jsonFlag = app.add_flag("--json", json, "表の代わりに JSON オブジェクトを 1 つ書き出します");
    app.add_flag("--all", allRows,
                 "100 期間で切らずに、計算した全期間を書き出します。表は空の行で\n"
                 "埋めません。--json と一緒なら \"rows\" に全期間の行が入ります");
    app.add_flag("--csv", csv,
                 "表の代わりに CSV を書き出します。UTF-8（BOM 付き）、改行は\n"
                 "CR LF、見出しは空白を詰め、全期間の行を桁区切りのない数字で、\n"
                 "最後に「合計」の行（合計 2 から 5、seireki にはなし）。\n"
                 "--json とは一緒に使えません")
        ->excludes(jsonFlag);
    app.add_option(std::string(CliMessages::kMode), mode,
                   "計算の種類。下の一覧の名前（ganri など）をそのとおりに書きます")
        ->required();
    app.add_option(std::string(CliMessages::kPrincipal), principal,
                   "金額。12 桁まで。例: 1000000、1,000,000、１，０００，０００")
        ->required();
    app.add_option(std::string(CliMessages::kRate), rate, "年利率（％）。99.999 まで。例: 3、1.5")
        ->required();
    app.add_option(std::string(CliMessages::kPeriods), periods,
                   "期間の数。999 まで（年数、--months では月数）")
        ->required();
    app.footer(modeList());

    ArgumentSorter::Sorted sorted =
        ArgumentSorter::sort(app, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (!sorted.problem.empty()) {
        complain(err, sorted.problem);
        return kExitBadInput;
    }
    try {
        // CLI11 takes a vector of arguments last first.
        std::reverse(sorted.arguments.begin(), sorted.arguments.end());
        app.parse(sorted.arguments);
    } catch (const CLI::CallForHelp &) {
        errno = 0;
        out << app.help();
        return delivered(out, err) ? kExitOk : kExitFault;
    } catch (const CLI::ExtrasError &) {
        complain(err, CliMessages::tooManyArguments(extras(app.remaining())));
        return kExitBadInput;
    } catch (const CLI::ExcludesError &) {
        complain(err, CliMessages::csvWithJson());
        return kExitBadInput;
    } catch (const CLI::RequiredError &) {
        complain(err, CliMessages::tooFewArguments(missingPositionals(app)));
        return kExitBadInput;
    } catch (const CLI::ParseError &) {
        // CLI11's own wording is English; the sorting above leaves it
        // nothing else to refuse, but should it, the user still reads Japanese.
        complain(err, CliMessages::unreadableArguments());
        return kExitBadInput;
    }

    CalcRequest request;
    AmountField principalField = AmountField::principal();
    AmountField rateField = AmountField::rate();
    AmountField periodsField = AmountField::periods();
    try {
        // The mode's word maps to the engine's mode here, through the mode table.
        const CalcMode *calcMode = CalcMode::find(mode);
        if (calcMode == nullptr)
            throw std::invalid_argument(CliMessages::unknownMode(mode));
        request.mode = calcMode->id;
        // AmountField's refusals carry the user's message, naming the argument.
        request.principal = principalField.read(principal);
        request.ratePercent = rateField.read(rate);
        request.periods = periodsField.read(periods);
    } catch (const std::invalid_argument &problem) {
        complain(err, problem.what());
        return kExitBadInput;
    }
    request.periodUnit = months ? PeriodUnit::Months : PeriodUnit::Years;

    const CalcResult result = runCalculation(request);
    if (result.fault) {
        complain(err, CliMessages::calculationFault(*result.fault));
        return kExitFault;
    }
    // A note, worded and prefixed as every note of the program's.
    if (result.missingAmount)
        complain(err, PlannerCliMessages::note(kMissingAmountNotice));

    std::string text;
    if (json) {
        const std::array<std::string, 3> fieldTexts = {principalField.show(result.principal),
                                                       rateField.show(result.ratePercent),
                                                       periodsField.show(result.periods)};
        text = JsonReport::build(result, fieldTexts, allRows).dump(2) + "\n";
    } else if (csv) {
        text = ScheduleCsv::text(result);
    } else if (allRows) {
        text = ScheduleTsv::allRows(result);
    } else {
        GridText grid;
        grid.applyResult(result);
        text = grid.clipboardText();
    }
    errno = 0;
    out << text;
    return delivered(out, err) ? kExitOk : kExitFault;
}

} // namespace kalvio
