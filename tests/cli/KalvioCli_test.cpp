// kalvio-cli as a user runs it: the clipboard table, every row, the CSV, the
// JSON object, the entry fields' reading and limits, the notice, and every
// kind of bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "CliProcess.h"
#include "engine/GridText.h"
#include "engine/MissingAmountNotice.h"
#include "engine/RunCalculation.h"
#include "engine/ScheduleCsv.h"
#include "engine/ScheduleTsv.h"
#include "numeric/NumberText.h"
#include "tests/engine/EngineTestSupport.h"

namespace kalvio {
namespace {

using test::CliRun;
using test::RunCli;

// Builds the expected clipboard text by running the engine's calculation and formatting it through
// GridText, so CLI output is compared with the grid's own clipboard rather than with hand-written
// rows; the tests pass unit 1 for years and 0 for months, matching calls without and with
// --months.
std::string TableOf(const std::string &mode, Extended principal, Extended rate, Extended periods, int unit)
{
    GridText grid;
    grid.ApplyResult(RunCalculation(test::Request(mode, principal, rate, periods, unit)));
    return grid.ClipboardText();
}

TEST(KalvioCli, PrintsTheExampleScheduleAsTheClipboardHasIt)
{
    const CliRun run = RunCli({"ganri", "1000000", "3", "10"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = test::ClipboardLines(run.out);
    ASSERT_EQ(lines.size(), 102U);
    EXPECT_EQ(lines[0], "年\t　　元本返済額\t　　利息支払額\t　　合計支払額\t　　　　残元本\t");
    // Worked first row: interest is 1,000,000 × 3% = 30,000, the level payment is 117,231, so
    // 117,231 − 30,000 = 87,231 goes to principal and 1,000,000 − 87,231 leaves 912,769.
    EXPECT_EQ(lines[1], "1\t87,231\t30,000\t117,231\t912,769\t");
    EXPECT_EQ(lines[10], "10\t113,816\t3,414\t117,231\t0\t");
    EXPECT_EQ(lines[11], "\t\t\t\t\t");
    EXPECT_EQ(lines[101], "\t\t\t\t\t");
    // The whole output must match byte for byte what the grid would put on the clipboard for the
    // same request, padding included.
    EXPECT_EQ(run.out, TableOf("ganri", 1000000, 3, 10, 1));
}

TEST(KalvioCli, AllPrintsEveryComputedPeriod)
{
    const CliRun run = RunCli({"--all", "--months", "ganri", "30000000", "1.5", "420"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = test::ClipboardLines(run.out);
    // With --all there is one line per period after the header and no padding, so 420 monthly
    // periods give 421 lines.
    ASSERT_EQ(lines.size(), 421U);
    EXPECT_EQ(lines[420], "420\t91,741\t115\t91,855\t0\t");
    // The full output must equal ScheduleTsv::AllRows for the same calculation, not the grid's
    // clipboard text.
    EXPECT_EQ(run.out, ScheduleTsv::AllRows(RunCalculation(test::Request("ganri", 30000000, 1.5L, 420, 0))));
    // Fewer than 100 periods: no padding lines.
    EXPECT_EQ(test::ClipboardLines(RunCli({"--all", "seireki", "0", "0", "0"}).out).size(), 51U);
}

TEST(KalvioCli, CsvPrintsTheFileForASpreadsheet)
{
    // The CSV is checked against the same ScheduleCsv::Text with and without --all, so --all does
    // not change the CSV output.
    for (const bool all : {false, true}) {
        std::vector<std::string> args = {"--csv", "--months", "ganri", "30000000", "1.5", "420"};
        if (all)
            args.push_back("--all");
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, ScheduleCsv::Text(RunCalculation(test::Request("ganri", 30000000, 1.5L, 420, 0))));
        EXPECT_TRUE(run.out.starts_with("\xEF\xBB\xBF月,元本返済額,利息支払額,合計支払額,残元本\r\n"));
        // The totals row adds up: 30,000,000 principal plus 8,579,239 interest gives 38,579,239.
        EXPECT_TRUE(run.out.ends_with("\r\n420,91741,115,91855,0\r\n合計,30000000,8579239,38579239,0\r\n"));
    }
    // The notice still goes to stderr, the file alone to stdout.
    const CliRun dummies = RunCli({"--csv", "ganri", "0", "3", "10"});
    EXPECT_EQ(dummies.exitCode, 0);
    EXPECT_EQ(dummies.err, std::string(kMissingAmountNotice) + "\n");
    // A zero principal is calculated as 1,000,000 with the given rate and periods, and only that
    // schedule reaches stdout.
    EXPECT_EQ(dummies.out, ScheduleCsv::Text(RunCalculation(test::Request("ganri", 1000000, 3, 10))));
}

TEST(KalvioCli, JsonWithAllHoldsEveryRowAndNothingElseChanges)
{
    const auto hundred =
        nlohmann::json::parse(RunCli({"--json", "--months", "ganri", "30000000", "1.5", "420"}).out);
    auto all =
        nlohmann::json::parse(RunCli({"--json", "--all", "--months", "ganri", "30000000", "1.5", "420"}).out);
    // --all lifts the JSON's rows from the padded 100 to all 420 periods.
    ASSERT_EQ(all["rows"].size(), 420U);
    EXPECT_EQ(all["rows"][99], hundred["rows"][99]);
    EXPECT_EQ(all["rows"][419], nlohmann::json({"420", "91,741", "115", "91,855", "0"}));
    // Putting the 100-row array back makes the two objects equal: --all changes the rows array and
    // nothing else in the object.
    all["rows"] = hundred["rows"];
    EXPECT_EQ(all, hundred);
    // Ten periods: ten rows, no empty ones.
    const auto ten = nlohmann::json::parse(RunCli({"--json", "--all", "ganri", "1000000", "3", "10"}).out);
    // With --all and only ten periods the rows are not padded to 100.
    ASSERT_EQ(ten["rows"].size(), 10U);
    EXPECT_EQ(ten["rows"][9], nlohmann::json({"10", "113,816", "3,414", "117,231", "0"}));
}

TEST(KalvioCli, EveryModeAndUnitMatchesTheEngine)
{
    for (const char *mode : {"ganri", "gankin", "nenkin", "teiki", "hukuri", "tanri", "hukurigenka",
                             "nenkingenka", "tanrigenka", "seireki"}) {
        // Every mode in yearly periods must give what the engine and grid give for the same
        // figures.
        EXPECT_EQ(RunCli({mode, "250000", "4.125", "150"}).out, TableOf(mode, 250000, 4.125L, 150, 1))
            << mode;
        // The same with --months, which the engine receives as unit 0.
        EXPECT_EQ(RunCli({"--months", mode, "250000", "4.125", "150"}).out,
                  TableOf(mode, 250000, 4.125L, 150, 0))
            << mode;
    }
}

TEST(KalvioCli, AmountsAreReadAsTheEntryFieldReadsThem)
{
    const std::string plain = RunCli({"ganri", "1000000", "3", "10"}).out;
    // Spellings the entry field accepts: grouping commas, full-width digits and commas, a plus
    // sign, trailing zero decimals and a leading currency sign; each must give the plain run's
    // output.
    for (const char *principal : {"1,000,000", "１，０００，０００", "１００００００", "+1000000",
                                  "1000000.000", "$1,000,000", "¥1,000,000", "￥1,000,000", "\\1,000,000"}) {
        const CliRun run = RunCli({"ganri", principal, "3", "10"});
        EXPECT_EQ(run.exitCode, 0) << principal;
        EXPECT_EQ(run.out, plain) << principal;
    }
    // Full-width digits and decimal point are read in the rate and periods too.
    EXPECT_EQ(RunCli({"ganri", "1000000", "３．０００", "１０"}).out, plain);
    // Like the field, the value keeps decimals the field does not show.
    const CliRun hidden = RunCli({"--json", "ganri", "1000000.4", "3", "10"});
    // The principal is shown rounded to 1,000,000, yet the first balance is 912,770 rather than
    // 912,769, so the 0.4 took part in the calculation.
    EXPECT_EQ(nlohmann::json::parse(hidden.out)["principal"], "1,000,000");
    EXPECT_EQ(nlohmann::json::parse(hidden.out)["rows"][0][4], "912,770");
}

TEST(KalvioCli, TooLargeAmountsBecomeTheFieldsLargest)
{
    // Values beyond the field's limits are not errors: each is clamped to the largest the field
    // holds and the run exits 0.
    const CliRun clamped = RunCli({"--json", "ganri", "9999999999999", "123.5", "5000"});
    ASSERT_EQ(clamped.exitCode, 0) << clamped.err;
    const auto json = nlohmann::json::parse(clamped.out);
    EXPECT_EQ(json["principal"], "999,999,999,999");
    EXPECT_EQ(json["rate"], "99.999");
    EXPECT_EQ(json["periods"], "999");
    // A clamped run prints exactly what typing the largest values directly prints.
    EXPECT_EQ(RunCli({"ganri", "9999999999999", "123.5", "5000"}).out,
              RunCli({"ganri", "999999999999", "99.999", "999"}).out);
}

TEST(KalvioCli, MissingAmountsGetTheNoticeAndTheDummies)
{
    const std::string dummies = RunCli({"ganri", "1000000", "3", "10"}).out;
    for (const char *zero : {"0", "0.0", "０", "0,000", "+0", "000", ".0"}) {
        // Principal and periods zero, in each spelling, with rate 0: the output equals the
        // 1,000,000, 3%, 10-period run, so those are the values put in place of the missing ones.
        const CliRun run = RunCli({"ganri", zero, "0", zero});
        EXPECT_EQ(run.exitCode, 0) << zero;
        EXPECT_EQ(run.err, std::string(kMissingAmountNotice) + "\n") << zero;
        EXPECT_EQ(run.out, dummies) << zero;
    }
    // seireki with all zeros prints no notice and shows only the era captions in its header.
    const CliRun era = RunCli({"seireki", "0", "0", "0"});
    EXPECT_EQ(era.err, "");
    EXPECT_EQ(test::ClipboardLines(era.out)[0], "\t　　　　　西暦\t　　　　　昭和\t　　　　　平成\t\t");
}

TEST(KalvioCli, JsonHasTheFieldsLabelsAndExactTotals)
{
    const CliRun run = RunCli({"--json", "ganri", "0", "3", "10"});
    ASSERT_EQ(run.exitCode, 0);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["principal"], "1,000,000");
    EXPECT_EQ(json["rate"], "3.000");
    EXPECT_EQ(json["periods"], "10");
    // The object flags that dummy values were used, while stdout keeps no trace of the notice text
    // itself.
    EXPECT_EQ(json["missing_amount"], true);
    EXPECT_EQ(json["header"][0], "年");
    // Without --all the rows are padded to 100, with blank strings in each column past the last
    // period.
    ASSERT_EQ(json["rows"].size(), 100U);
    EXPECT_EQ(json["rows"][0], nlohmann::json({"1", "87,231", "30,000", "117,231", "912,769"}));
    EXPECT_EQ(json["rows"][10], nlohmann::json({"", "", "", "", ""}));
    // Totals: interest 172,305 = 1,172,305 paid − 1,000,000 principal, with the period count
    // first.
    EXPECT_EQ(json["totals"], nlohmann::json({"10", "1,000,000", "172,305", "1,172,305", "0"}));

    const CalcResult result = RunCalculation(test::Request("ganri", 1000000, 3, 10));
    ASSERT_EQ(json["total_values"].size(), 5U);
    // Each exact total, read back from its text, must have the same bits as the engine's value, so
    // the JSON carries full precision rather than the shown rounding.
    for (int i = 0; i < 5; ++i) {
        const auto read = ParseDecimal<Extended>(json["total_values"][i].get<std::string>());
        ASSERT_TRUE(read);
        EXPECT_TRUE(test::SameBits(*read, (*result.TotalValues)[i])) << json["total_values"][i];
    }
    // The missing-amount notice stays off stdout, which holds just the object.
    EXPECT_EQ(run.out.find("ダミー"), std::string::npos);
}

TEST(KalvioCli, JsonWithoutAnyPeriodHasNullTotals)
{
    // 0.4 periods is not zero, so no dummy; the field shows it as "0".
    const CliRun run = RunCli({"--json", "--months", "gankin", "500", "1.5", "0.4"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["periods"], "0");
    EXPECT_EQ(json["missing_amount"], false);
    EXPECT_EQ(json["header"][0], "月");
    // Zero periods give no totals at all, and both totals fields are JSON null rather than zeros.
    EXPECT_TRUE(json["totals"].is_null());
    EXPECT_TRUE(json["total_values"].is_null());
}

// One rejected command line and a piece of text its single error line must contain.
struct BadCase {
    std::vector<std::string> args;
    const char *mentions;
};

// Shown in the test's name instead of the case's raw bytes.
void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << "kalvio-cli";
    // Each argument is quoted so empty or spaced arguments stay visible in the case's name.
    for (const std::string &arg : c.args)
        *os << " '" << arg << "'";
}

class BadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInput, OneLineOnStderrNothingOnStdoutExitTwo)
{
    const CliRun run = RunCli(GetParam().args);
    // Bad input exits 2, distinct from the exit 1 of an output failure, and prints nothing to
    // stdout.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // Exactly one newline: the error is a single line even when the echoed argument held line
    // breaks.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(GetParam().mentions), std::string::npos) << run.err;
}

// Modes are case-sensitive, amounts take no exponent, percent sign or bad digit grouping, "--"
// ends the options, and control characters and invalid bytes are echoed as \n, \r or \xHH escapes.
INSTANTIATE_TEST_SUITE_P(
    KalvioCli, BadInput,
    ::testing::Values(
        BadCase{{"Ganri", "1000000", "3", "10"}, "unknown MODE \"Ganri\""},
        BadCase{{"kinri", "1000000", "3", "10"}, "unknown MODE"},
        BadCase{{"ganri", "abc", "3", "10"}, "PRINCIPAL \"abc\" is not a number"},
        BadCase{{"ganri", "1000000", "3%", "10"}, "RATE \"3%\" is not a number"},
        BadCase{{"ganri", "12,34", "3", "10"}, "PRINCIPAL \"12,34\""},
        BadCase{{"ganri", "1000000", "3", ""}, "PERIODS \"\" is not a number"},
        BadCase{{"ganri", "1e6", "3", "10"}, "PRINCIPAL \"1e6\""},
        BadCase{{"ganri", "0%", "3", "10"}, "PRINCIPAL \"0%\""},
        BadCase{{"ganri", "1,0000", "3", "10"}, "PRINCIPAL"},
        BadCase{{"ganri", "¥¥1000", "3", "10"}, "PRINCIPAL"}, BadCase{{"ganri", "-5", "3", "10"}, "negative"},
        BadCase{{"ganri", "1000000", "3"}, "too few arguments"}, BadCase{{}, "too few arguments"},
        BadCase{{"ganri", "1", "2", "3", "4"}, "too many arguments"},
        BadCase{{"--yen", "ganri", "1", "2", "3"}, "unknown option \"--yen\""},
        // After the mode, anything that is not one of our options is an amount.
        BadCase{{"ganri", "1", "2", "3", "-m"}, "too many arguments"},
        BadCase{{"ganri", "-.5", "3", "10"}, "PRINCIPAL \"-.5\" is negative"},
        BadCase{{"ganri", "1", "-.", "10"}, "RATE \"-.\" is negative"},
        BadCase{{"ganri", "1", "3", "--5"}, "PERIODS \"--5\" is negative"},
        BadCase{{"ganri", "－５", "3", "10"}, "is negative"},
        BadCase{{"ganri", "-abc", "3", "10"}, "PRINCIPAL \"-abc\" is not a number"},
        BadCase{{"--", "ganri", "-5", "3", "10"}, "PRINCIPAL \"-5\" is negative"},
        BadCase{{"ganri", "1", "2", "--", "--json"}, "PERIODS \"--json\" is not a number"},
        BadCase{{"-x", "ganri", "1", "2", "3"}, "unknown option \"-x\""},
        // Flags take no value in any spelling.
        BadCase{{"--json=false", "ganri", "1", "2", "3"}, "option --json takes no value"},
        BadCase{{"ganri", "1", "2", "3", "--json=true"}, "option --json takes no value"},
        BadCase{{"--months=abc", "ganri", "1", "2", "3"}, "option --months takes no value"},
        BadCase{{"--all=1", "ganri", "1", "2", "3"}, "option --all takes no value"},
        BadCase{{"--csv=yes", "ganri", "1", "2", "3"}, "option --csv takes no value"},
        // CSV and JSON are two different outputs.
        BadCase{{"--csv", "--json", "ganri", "1", "2", "3"}, "--csv and --json cannot be used together"},
        BadCase{{"ganri", "1", "2", "3", "--json", "--all", "--csv"}, "cannot be used together"},
        // Echoes are escaped.
        BadCase{{"ganri", "\x1b[2J5", "3", "10"}, "PRINCIPAL \"\\x1B[2J5\" is not a number"},
        BadCase{{"ganri", "12\n34", "3", "10"}, "PRINCIPAL \"12\\n34\" is not a number"},
        BadCase{{"ganri", "1", "\xff\xfe", "10"}, "RATE \"\\xFF\\xFE\" is not a number"},
        BadCase{{"gan\nri", "1", "2", "3"}, "unknown MODE \"gan\\nri\""},
        BadCase{{"ganri", "1", "2", "3", "4\r5"}, "not expected: \"4\\r5\""}));

TEST(KalvioCli, AHugeArgumentIsEchoedShort)
{
    const CliRun run = RunCli({"ganri", std::string(100 * 1024, 'a'), "3", "10"});
    EXPECT_EQ(run.exitCode, 2);
    // A 100 KiB argument is echoed as its first 40 characters plus an ellipsis, keeping the error
    // to one short line.
    EXPECT_EQ(run.err, "kalvio-cli: PRINCIPAL \"" + std::string(40, 'a') + "…\" is not a number\n");
}

TEST(KalvioCli, OptionsStandBeforeTheModeBetweenAmountsOrBeforeTheEndOfOptions)
{
    const std::string json = RunCli({"--json", "ganri", "1000000", "3", "10"}).out;
    ASSERT_EQ(json.front(), '{');
    // --json gives the same object when it stands between amounts, after them, or before a "--"
    // that ends the options.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"ganri", "1000000", "--json", "3", "10"},
          std::vector<std::string>{"ganri", "1000000", "3", "10", "--json"},
          std::vector<std::string>{"--json", "--", "ganri", "1000000", "3", "10"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, json);
    }
}

TEST(KalvioCli, AmountsBeyondTheNumberTypeAreCutLikeAnyTooLargeAmount)
{
    // Ten to the power 4933 for principal and rate, 4932 for periods: numbers too large for the
    // amount type are still clamped to the field's largest, not rejected.
    const std::string huge = "1" + std::string(4933, '0');
    const CliRun run = RunCli({"--json", "ganri", huge, huge, "1" + std::string(4932, '0')});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["principal"], "999,999,999,999");
    EXPECT_EQ(json["rate"], "99.999");
    EXPECT_EQ(json["periods"], "999");
    // The same size with a minus sign is still reported as negative.
    EXPECT_NE(RunCli({"ganri", "-" + huge, "3", "10"}).err.find("is negative"), std::string::npos);
}

// A full disk, a closed stdout: the output is reported as lost, never as done.
TEST(KalvioCli, OutputThatCannotBeWrittenIsAFault)
{
    // Full, closed and size-limited stdout, each with the table, JSON, CSV, --all and help
    // outputs.
    for (const test::Stdout target : {test::Stdout::Full, test::Stdout::Closed, test::Stdout::Limited}) {
        for (const std::vector<std::string> &args :
             {std::vector<std::string>{"ganri", "1000000", "3", "10"},
              std::vector<std::string>{"--json", "ganri", "1000000", "3", "10"},
              std::vector<std::string>{"--csv", "ganri", "1000000", "3", "10"},
              std::vector<std::string>{"--all", "ganri", "1000000", "3", "10"},
              std::vector<std::string>{"--help"}}) {
            // Both traces name the failing target and first argument, since the loops share one
            // assertion block.
            SCOPED_TRACE(static_cast<int>(target));
            SCOPED_TRACE(args.front());
            const CliRun run = RunCli(args, target);
            // Exit 1 for lost output, never 0, even though the calculation itself succeeded.
            EXPECT_EQ(run.exitCode, 1);
            // rfind with position 0 tests that stderr starts with this prefix.
            EXPECT_EQ(run.err.rfind("kalvio-cli: cannot write the output: ", 0), 0U) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
}

TEST(KalvioCli, HelpListsTheModesWithTheirCaptions)
{
    // Help goes to stdout and exits 0, unlike the error paths.
    const CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("MODE PRINCIPAL RATE PERIODS"), std::string::npos);
    EXPECT_NE(run.out.find("--months"), std::string::npos);
    EXPECT_NE(run.out.find("--json"), std::string::npos);
    EXPECT_NE(run.out.find("--all"), std::string::npos);
    EXPECT_NE(run.out.find("--csv"), std::string::npos);
    // Each mode name is padded to a fixed column before its caption, so the lines are matched with
    // their exact spacing.
    for (const char *line : {"ganri         元利均等", "gankin        元金均等", "nenkin        年金受給額",
                             "teiki         定期積み金", "hukuri        複利計算", "tanri         単利計算",
                             "hukurigenka   複利現価", "nenkingenka   複利年金現価",
                             "tanrigenka    単利年金現価", "seireki       西暦と元号"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
}

} // namespace
} // namespace kalvio
