// Argument handling and output of kalvio-cli.
#include "cli/KalvioCli.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/AmountField.h"
#include "cli/ArgumentSorter.h"
#include "cli/ErrorLine.h"
#include "cli/JsonReport.h"
#include "engine/CalcMode.h"
#include "engine/GridText.h"
#include "engine/MissingAmountNotice.h"
#include "engine/RunCalculation.h"
#include "engine/ScheduleCsv.h"
#include "engine/ScheduleTsv.h"

namespace kalvio {

namespace {

constexpr const char *kProgram = "kalvio-cli";

std::string ModeList()
{
    std::string list = "Modes (MODE, exactly as written):\n";
    for (const CalcMode &mode : CalcMode::All()) {
        std::string key(mode.Key);
        key.resize(14, ' ');
        list += "  " + key + std::string(mode.Caption) + "\n";
    }
    return list;
}

std::string ModeKeys()
{
    std::string keys;
    for (const CalcMode &mode : CalcMode::All())
        keys += (keys.empty() ? "" : ", ") + std::string(mode.Key);
    return keys;
}

std::string ExtrasProblem(std::vector<std::string> extras)
{
    // The end of options that the sorted arguments always hold is no extra.
    if (const auto end = std::find(extras.begin(), extras.end(), "--"); end != extras.end())
        extras.erase(end);
    constexpr std::size_t kListed = 3;
    std::string list;
    for (std::size_t i = 0; i < extras.size() && i < kListed; ++i)
        list += (list.empty() ? "" : ", ") + ErrorLine::Quote(extras[i]);
    if (extras.size() > kListed)
        list += " and " + std::to_string(extras.size() - kListed) + " more";
    return "too many arguments, expected MODE PRINCIPAL RATE PERIODS; not expected: " + list;
}

// Every message is one safe line on stderr.
void Complain(std::ostream &err, const std::string &message)
{
    err << ErrorLine::Safe(std::string(kProgram) + ": " + message) << "\n";
}

// Whether everything written to out reached it; otherwise says why on err.
bool Delivered(std::ostream &out, std::ostream &err)
{
    out.flush();
    if (out)
        return true;
    const int error = errno;
    Complain(err, std::string("cannot write the output") +
                      (error != 0 ? ": " + std::string(std::strerror(error)) : ""));
    return false;
}

struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Extended ReadAmount(AmountField &field, const char *name, const std::string &text)
{
    try {
        return field.Read(text);
    } catch (const std::invalid_argument &problem) {
        throw BadInput(std::string(name) + " " + problem.what());
    }
}

} // namespace

int KalvioCli::Run(int argc, const char *const *argv, std::ostream &out, std::ostream &err)
{
    CLI::App app("Runs one Kalvio calculation and prints the result table as the window's copy button puts "
                 "it on the clipboard: 102 lines of five tab-terminated cells, CR LF, UTF-8.  With --all: "
                 "the header line and one such line per computed period, past 100 too.  With --csv: every "
                 "computed period as CSV for a spreadsheet.",
                 kProgram);
    bool months = false;
    bool json = false;
    bool allRows = false;
    bool csv = false;
    std::string mode;
    std::string principal;
    std::string rate;
    std::string periods;
    app.add_flag("--months", months, "PERIODS counts months (the rate stays annual)");
    CLI::Option *jsonFlag = app.add_flag("--json", json, "print one JSON object instead of the table");
    app.add_flag("--all", allRows,
                 "every computed period instead of 100: the table without empty padding lines, or with "
                 "--json every row in \"rows\"");
    app.add_flag("--csv", csv,
                 "print the table as CSV instead: UTF-8 with a byte order mark, CR LF, the headers without "
                 "padding, every computed period with its numbers without separators, then a line "
                 "\"合計\" with totals 2 to 5 (none for seireki); not with --json")
        ->excludes(jsonFlag);
    app.add_option("MODE", mode, "the calculation mode")->required();
    app.add_option("PRINCIPAL", principal, "whole amount, up to 12 digits, e.g. 1000000 or 1,000,000")
        ->required();
    app.add_option("RATE", rate, "annual rate in percent, up to 99.999")->required();
    app.add_option("PERIODS", periods, "number of periods, up to 999")->required();
    app.footer(ModeList());

    ArgumentSorter::Sorted sorted =
        ArgumentSorter::Sort(app, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (!sorted.problem.empty()) {
        Complain(err, sorted.problem + " (see --help)");
        return kExitBadInput;
    }
    try {
        // CLI11 takes a vector of arguments last first.
        std::reverse(sorted.arguments.begin(), sorted.arguments.end());
        app.parse(sorted.arguments);
    } catch (const CLI::CallForHelp &) {
        errno = 0;
        out << app.help();
        return Delivered(out, err) ? kExitOk : kExitFault;
    } catch (const CLI::ExtrasError &) {
        Complain(err, ExtrasProblem(app.remaining()) + " (see --help)");
        return kExitBadInput;
    } catch (const CLI::ExcludesError &) {
        Complain(err, "--csv and --json cannot be used together (see --help)");
        return kExitBadInput;
    } catch (const CLI::RequiredError &problem) {
        Complain(err, std::string("too few arguments, expected MODE PRINCIPAL RATE PERIODS: ") +
                          problem.what() + " (see --help)");
        return kExitBadInput;
    } catch (const CLI::ParseError &problem) {
        Complain(err, std::string(problem.what()) + " (see --help)");
        return kExitBadInput;
    }

    CalcRequest request;
    AmountField principalField = AmountField::Principal();
    AmountField rateField = AmountField::Rate();
    AmountField periodsField = AmountField::Periods();
    try {
        if (CalcMode::Find(mode) == nullptr)
            throw BadInput("unknown MODE " + ErrorLine::Quote(mode) + "; one of: " + ModeKeys());
        request.Principal = ReadAmount(principalField, "PRINCIPAL", principal);
        request.RatePercent = ReadAmount(rateField, "RATE", rate);
        request.Periods = ReadAmount(periodsField, "PERIODS", periods);
    } catch (const BadInput &problem) {
        Complain(err, problem.what());
        return kExitBadInput;
    }
    request.CalcMode = mode;
    request.PeriodUnit = months ? 0 : 1;

    const CalcResult result = RunCalculation(request);
    if (result.Fault) {
        Complain(err, *result.Fault);
        return kExitFault;
    }
    if (result.MissingAmount)
        err << kMissingAmountNotice << "\n";

    std::string text;
    if (json) {
        const std::array<std::string, 3> fieldTexts = {principalField.Show(result.Principal),
                                                       rateField.Show(result.RatePercent),
                                                       periodsField.Show(result.Periods)};
        text = JsonReport::Build(result, fieldTexts, allRows).dump(2) + "\n";
    } else if (csv) {
        text = ScheduleCsv::Text(result);
    } else if (allRows) {
        text = ScheduleTsv::AllRows(result);
    } else {
        GridText grid;
        grid.ApplyResult(result);
        text = grid.ClipboardText();
    }
    errno = 0;
    out << text;
    return Delivered(out, err) ? kExitOk : kExitFault;
}

} // namespace kalvio
