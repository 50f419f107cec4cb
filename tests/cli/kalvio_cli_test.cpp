// kalvio-cli as a user runs it: the clipboard table, every row, the CSV, the
// JSON object, the entry fields' reading and limits, the notice, and every
// kind of bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>

#include "CliProcess.h"
#include "EngineTestSupport.h"
#include "engine/RunCalculation.h"
#include "numeric/NumberText.h"
#include "resulttext/GridText.h"
#include "resulttext/MissingAmountNotice.h"
#include "resulttext/ScheduleCsv.h"
#include "resulttext/ScheduleTsv.h"

namespace kalvio {
namespace {

using test::CliRun;
using test::runCli;

// Builds the expected stdout for table runs by sending the same request straight to the engine and
// taking the text a GridText holds for the clipboard. Each comparison then checks the CLI against
// the window's grid rather than against a written-out table.
std::string tableOf(const std::string &mode, Extended principal, Extended rate, Extended periods,
                    PeriodUnit unit)
{
    GridText grid;
    grid.applyResult(runCalculation(test::makeRequest(mode, principal, rate, periods, unit)));
    return grid.clipboardText();
}

// Mode first, then principal, annual rate and periods, in years by default. Row 1 traces as
// interest 3% of 1,000,000 = 30,000, principal part 117,231 − 30,000 = 87,231 and balance
// 1,000,000 − 87,231 = 912,769. The payment stays 117,231 in every row, and the tenth row pays the
// balance down to 0.
TEST(KalvioCli, PrintsTheExampleScheduleAsTheClipboardHasIt)
{
    const CliRun run = runCli({"ganri", "1000000", "3", "10"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = test::clipboardLines(run.out);
    // After the header and the ten computed rows, every line up to the last is a row of empty
    // cells. The fifty-row era table further down has the same line count.
    ASSERT_EQ(lines.size(), 102U);
    EXPECT_EQ(lines[0], "年\t　　元本返済額\t　　利息支払額\t　　合計支払額\t　　　　残元本\t");
    EXPECT_EQ(lines[1], "1\t87,231\t30,000\t117,231\t912,769\t");
    EXPECT_EQ(lines[10], "10\t113,816\t3,414\t117,231\t0\t");
    EXPECT_EQ(lines[11], "\t\t\t\t\t");
    EXPECT_EQ(lines[101], "\t\t\t\t\t");
    EXPECT_EQ(run.out, tableOf("ganri", 1000000, 3, 10, test::kYears));
}

TEST(KalvioCli, AllPrintsEveryComputedPeriod)
{
    // With --all, 420 monthly periods give the header plus exactly 420 rows and no padding. The
    // expected text comes from ScheduleTsv::allRows on the same engine result, not from the grid.
    const CliRun run = runCli({"--all", "--months", "ganri", "30000000", "1.5", "420"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = test::clipboardLines(run.out);
    ASSERT_EQ(lines.size(), 421U);
    EXPECT_EQ(lines[420], "420\t91,741\t115\t91,855\t0\t");
    EXPECT_EQ(run.out, ScheduleTsv::allRows(
                           runCalculation(test::makeRequest("ganri", 30000000, 1.5L, 420, test::kMonths))));
    // Fewer than 100 periods: no padding lines.
    EXPECT_EQ(test::clipboardLines(runCli({"--all", "seireki", "0", "0", "0"}).out).size(), 51U);
}

TEST(KalvioCli, CsvPrintsTheFileForASpreadsheet)
{
    // Both passes compare against one ScheduleCsv::text, so --all changes nothing in the CSV. The
    // file holds every period either way, here ending with period 420.
    for (const bool all : {false, true}) {
        std::vector<std::string> args = {"--csv", "--months", "ganri", "30000000", "1.5", "420"};
        if (all)
            args.push_back("--all");
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, ScheduleCsv::text(runCalculation(
                               test::makeRequest("ganri", 30000000, 1.5L, 420, test::kMonths))));
        // The file opens with the UTF-8 byte order mark, ends lines with CRLF and writes amounts
        // without grouping commas. It closes with a 合計 row: 30,000,000 principal plus 8,579,239
        // interest gives 38,579,239 paid.
        EXPECT_TRUE(run.out.starts_with("\xEF\xBB\xBF月,元本返済額,利息支払額,合計支払額,残元本\r\n"));
        EXPECT_TRUE(run.out.ends_with("\r\n420,91741,115,91855,0\r\n合計,30000000,8579239,38579239,0\r\n"));
    }
    // The notice still goes to stderr, the file alone to stdout.
    const CliRun dummies = runCli({"--csv", "ganri", "0", "3", "10"});
    // A zero principal still exits 0. The engine is run here with the principal replaced by
    // 1,000,000, so the file holds the dummy calculation while the notice goes only to stderr.
    EXPECT_EQ(dummies.exitCode, 0);
    EXPECT_EQ(dummies.err, "kalvio-cli: 注意: " + std::string(kMissingAmountNotice) + "\n");
    EXPECT_EQ(dummies.out, ScheduleCsv::text(runCalculation(test::makeRequest("ganri", 1000000, 3, 10))));
}

TEST(KalvioCli, JsonWithAllHoldsEveryRowAndNothingElseChanges)
{
    // Without --all the JSON holds one hundred rows, even for 420 periods; with it, it holds every
    // period.
    const auto hundred =
        nlohmann::json::parse(runCli({"--json", "--months", "ganri", "30000000", "1.5", "420"}).out);
    auto all =
        nlohmann::json::parse(runCli({"--json", "--all", "--months", "ganri", "30000000", "1.5", "420"}).out);
    ASSERT_EQ(all["rows"].size(), 420U);
    EXPECT_EQ(all["rows"][99], hundred["rows"][99]);
    EXPECT_EQ(all["rows"][419], nlohmann::json({"420", "91,741", "115", "91,855", "0"}));
    // Copying the hundred rows over the full object must leave it equal to the plain one, so --all
    // changes the rows array and nothing else.
    all["rows"] = hundred["rows"];
    EXPECT_EQ(all, hundred);
    // Ten periods: ten rows, no empty ones.
    const auto ten = nlohmann::json::parse(runCli({"--json", "--all", "ganri", "1000000", "3", "10"}).out);
    // Ten periods under --all give exactly ten rows. The plain JSON pads to a hundred, as the
    // empty eleventh row in a later test shows.
    ASSERT_EQ(ten["rows"].size(), 10U);
    EXPECT_EQ(ten["rows"][9], nlohmann::json({"10", "113,816", "3,414", "117,231", "0"}));
}

TEST(KalvioCli, EveryModeAndUnitMatchesTheEngine)
{
    // All ten mode names are tried, each in years and in months. 150 periods at 4.125% outnumber
    // the hundred table rows, so the cut-off is compared as well.
    for (const char *mode : {"ganri", "gankin", "nenkin", "teiki", "hukuri", "tanri", "hukurigenka",
                             "nenkingenka", "tanrigenka", "seireki"}) {
        EXPECT_EQ(runCli({mode, "250000", "4.125", "150"}).out,
                  tableOf(mode, 250000, 4.125L, 150, test::kYears))
            << mode;
        EXPECT_EQ(runCli({"--months", mode, "250000", "4.125", "150"}).out,
                  tableOf(mode, 250000, 4.125L, 150, test::kMonths))
            << mode;
    }
}

TEST(KalvioCli, AmountsAreReadAsTheEntryFieldReadsThem)
{
    const std::string plain = runCli({"ganri", "1000000", "3", "10"}).out;
    // Grouping commas, full-width digits and commas, a leading plus and trailing decimal zeros all
    // read as 1,000,000. So does a $, a half-width ¥, a full-width ￥ or a backslash before the
    // figure.
    for (const char *principal : {"1,000,000", "１，０００，０００", "１００００００", "+1000000",
                                  "1000000.000", "$1,000,000", "¥1,000,000", "￥1,000,000", "\\1,000,000"}) {
        const CliRun run = runCli({"ganri", principal, "3", "10"});
        EXPECT_EQ(run.exitCode, 0) << principal;
        EXPECT_EQ(run.out, plain) << principal;
    }
    // Full-width digits and a full-width decimal point are read in the rate and the periods too.
    EXPECT_EQ(runCli({"ganri", "1000000", "３．０００", "１０"}).out, plain);
    // Like the field, the value keeps decimals the field does not show.
    const CliRun hidden = runCli({"--json", "ganri", "1000000.4", "3", "10"});
    // 1,000,000.4 is shown rounded to 1,000,000. The first row's balance is 912,770 instead of
    // 912,769, which shows the .4 stayed in the calculation.
    EXPECT_EQ(nlohmann::json::parse(hidden.out)["principal"], "1,000,000");
    EXPECT_EQ(nlohmann::json::parse(hidden.out)["rows"][0][4], "912,770");
}

struct PastedCase {
    std::vector<std::string> amounts; // principal, rate, periods
};

class PastedAmounts : public ::testing::TestWithParam<PastedCase> {};

// Figures copied from a spreadsheet cell or a web page read as the plain
// figures do, as the window's fields read them pasted: white space around
// them and one trailing unit (円 for the principal, % or ％ for the rate) go.
TEST_P(PastedAmounts, ReadAsThePlainFigures)
{
    // A function-local static, so the reference run happens once on the first case. Every later
    // case compares against that same output.
    static const std::string plain = runCli({"--json", "ganri", "2500000", "1.5", "35"}).out;
    std::vector<std::string> args = {"--json", "ganri"};
    // The three pasted amounts follow --json and ganri, giving the same argument shape as the
    // reference run.
    args.insert(args.end(), GetParam().amounts.begin(), GetParam().amounts.end());
    const CliRun run = runCli(args);
    // On failure run.err is streamed, so a rejected paste shows the CLI's own message.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, plain);
}

// Each case differs from 2500000, 1.5 and 35 only in what wraps the figures. The cases cover LF or
// CRLF endings, spaces, tabs, the ideographic space, and 円 after the principal with or without a
// space. They also cover a yen sign before the principal and a half- or full-width percent after
// the rate.
INSTANTIATE_TEST_SUITE_P(
    KalvioCli, PastedAmounts,
    ::testing::Values(
        PastedCase{{"2500000\n", "1.5", "35"}}, PastedCase{{"2500000\r\n", "1.5\r\n", "35\r\n"}},
        PastedCase{{"2,500,000円", "1.5", "35"}}, PastedCase{{" 2500000 ", " 1.5 ", " 35 "}},
        PastedCase{{"\t2,500,000円\t", "1.5", "35"}}, PastedCase{{"　２，５００，０００円　", "1.5", "35"}},
        PastedCase{{"2,500,000 円", "1.5 %", "35"}}, PastedCase{{"¥2,500,000円\n", "1.5", "35"}},
        PastedCase{{"2500000", "１．５％", "35"}}, PastedCase{{"2500000", "1.5%", "35"}},
        PastedCase{{"2500000", "1.500％\n", "３５\n"}}, PastedCase{{"2500000", "\t1.5%\t", "\t35\t"}}));

TEST(KalvioCli, TooLargeAmountsBecomeTheFieldsLargest)
{
    // 9,999,999,999,999, 123.5% and 5,000 periods are not errors. The run exits 0, and the JSON
    // shows 999,999,999,999, 99.999 and 999.
    const CliRun clamped = runCli({"--json", "ganri", "9999999999999", "123.5", "5000"});
    ASSERT_EQ(clamped.exitCode, 0) << clamped.err;
    const auto json = nlohmann::json::parse(clamped.out);
    EXPECT_EQ(json["principal"], "999,999,999,999");
    EXPECT_EQ(json["rate"], "99.999");
    EXPECT_EQ(json["periods"], "999");
    // The table for the clamped run equals a run given those largest values directly, so clamping
    // happens before the engine sees the amounts.
    EXPECT_EQ(runCli({"ganri", "9999999999999", "123.5", "5000"}).out,
              runCli({"ganri", "999999999999", "99.999", "999"}).out);
}

TEST(KalvioCli, MissingAmountsGetTheNoticeAndTheDummies)
{
    const std::string dummies = runCli({"ganri", "1000000", "3", "10"}).out;
    // Seven spellings of zero are tried: plain, with decimals, full-width, grouped, signed, padded
    // and with a leading point. With principal and periods zero and rate 0, each run gets the
    // one-line notice and exactly the 1,000,000 / 3 / 10 table.
    for (const char *zero : {"0", "0.0", "０", "0,000", "+0", "000", ".0"}) {
        const CliRun run = runCli({"ganri", zero, "0", zero});
        EXPECT_EQ(run.exitCode, 0) << zero;
        EXPECT_EQ(run.err, "kalvio-cli: 注意: " + std::string(kMissingAmountNotice) + "\n") << zero;
        EXPECT_EQ(run.out, dummies) << zero;
    }
    // The era table needs no amounts, so zeros there bring no notice. Its header names four
    // calendars instead of amounts.
    const CliRun era = runCli({"seireki", "0", "0", "0"});
    EXPECT_EQ(era.err, "");
    EXPECT_EQ(test::clipboardLines(era.out)[0],
              "\t　　　　　西暦\t　　　　　昭和\t　　　　　平成\t　　　　　令和\t");
}

// The Reiwa column reaches each output: empty up to 2018, 1 in 2019.
TEST(KalvioCli, EraTableShowsReiwaInTheTableTheJsonAndTheCsv)
{
    // Row n is year 1981 + n. Row 37 is 2018, so Shōwa is 2018 − 1925 = 93 and Heisei 2018 − 1988
    // = 30. Row 38 is 2019, the first Reiwa year, shown as 1.
    const CliRun table = runCli({"seireki", "0", "0", "0"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const std::vector<std::string> lines = test::clipboardLines(table.out);
    ASSERT_EQ(lines.size(), 102U);
    EXPECT_EQ(lines[37], "37\t2,018\t93\t30\t\t");
    EXPECT_EQ(lines[38], "38\t2,019\t94\t31\t1\t");
    EXPECT_EQ(lines[50], "50\t2,031\t106\t43\t13\t");

    // With --all the JSON has fifty rows, so index 36 holds row 37. The header's first cell is an
    // empty string, where money tables have 年 or 月.
    const CliRun jsonRun = runCli({"--json", "--all", "seireki", "0", "0", "0"});
    ASSERT_EQ(jsonRun.exitCode, 0) << jsonRun.err;
    const auto json = nlohmann::json::parse(jsonRun.out);
    EXPECT_EQ(json["header"],
              nlohmann::json({"", "　　　　　西暦", "　　　　　昭和", "　　　　　平成", "　　　　　令和"}));
    ASSERT_EQ(json["rows"].size(), 50U);
    EXPECT_EQ(json["rows"][36], nlohmann::json({"37", "2,018", "93", "30", ""}));
    EXPECT_EQ(json["rows"][37], nlohmann::json({"38", "2,019", "94", "31", "1"}));
    EXPECT_EQ(json["rows"][49], nlohmann::json({"50", "2,031", "106", "43", "13"}));

    const CliRun csv = runCli({"--csv", "seireki", "0", "0", "0"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // The CSV drops the grouping comma from years and leaves eras not yet begun empty, as in the
    // blank Heisei and Reiwa cells for 1982.
    EXPECT_TRUE(csv.out.starts_with("\xEF\xBB\xBF,西暦,昭和,平成,令和\r\n1,1982,57,,\r\n")) << csv.out;
    EXPECT_NE(csv.out.find("\r\n37,2018,93,30,\r\n38,2019,94,31,1\r\n"), std::string::npos) << csv.out;
    EXPECT_TRUE(csv.out.ends_with("\r\n50,2031,106,43,13\r\n")) << csv.out;
}

TEST(KalvioCli, JsonHasTheFieldsLabelsAndExactTotals)
{
    // Principal 0 makes this the dummy calculation. The JSON reports amounts as the fields show
    // them, the rate with three decimals, and sets missing_amount to true.
    const CliRun run = runCli({"--json", "ganri", "0", "3", "10"});
    ASSERT_EQ(run.exitCode, 0);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["principal"], "1,000,000");
    EXPECT_EQ(json["rate"], "3.000");
    EXPECT_EQ(json["periods"], "10");
    EXPECT_EQ(json["missing_amount"], true);
    EXPECT_EQ(json["header"][0], "年");
    // Without --all there are a hundred rows, and each one after the ten periods is five empty
    // strings.
    ASSERT_EQ(json["rows"].size(), 100U);
    EXPECT_EQ(json["rows"][0], nlohmann::json({"1", "87,231", "30,000", "117,231", "912,769"}));
    EXPECT_EQ(json["rows"][10], nlohmann::json({"", "", "", "", ""}));
    // totals hold the period count, then principal, interest 172,305, their sum 1,172,305 and the
    // final balance 0.
    EXPECT_EQ(json["totals"], nlohmann::json({"10", "1,000,000", "172,305", "1,172,305", "0"}));

    const CalcResult result = runCalculation(test::makeRequest("ganri", 1000000, 3, 10));
    ASSERT_EQ(json["total_values"].size(), 5U);
    // total_values carry each total as a decimal string. Parsing it back must give the engine's
    // value bit for bit, so the JSON keeps more precision than the rounded totals show.
    for (int i = 0; i < 5; ++i) {
        const auto read = parseDecimal<Extended>(json["total_values"][i].get<std::string>());
        ASSERT_TRUE(read);
        EXPECT_TRUE(test::sameBits(*read, (*result.totalValues)[i])) << json["total_values"][i];
    }
    // The missing-amount notice stays off stdout, which holds just the object.
    EXPECT_EQ(run.out.find("ダミー"), std::string::npos);
}

TEST(KalvioCli, JsonWithoutAnyPeriodHasNullTotals)
{
    // 0.4 periods is not zero, so no dummy; the field shows it as "0".
    const CliRun run = runCli({"--json", "--months", "gankin", "500", "1.5", "0.4"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["periods"], "0");
    EXPECT_EQ(json["missing_amount"], false);
    EXPECT_EQ(json["header"][0], "月");
    // When no whole period is computed, both totals arrays are null instead of a zero row, and the
    // months unit puts 月 in the header.
    EXPECT_TRUE(json["totals"].is_null());
    EXPECT_TRUE(json["total_values"].is_null());
}

struct BadCase {
    // Arguments after the program name; mentions is a piece of text that must appear somewhere in
    // stderr.
    std::vector<std::string> args;
    const char *mentions;
};

// Shown in the test's name instead of the case's raw bytes.
void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << "kalvio-cli";
    // Each argument is printed in single quotes after the program name, so a failing case reads as
    // the command line that produced it.
    for (const std::string &arg : c.args)
        *os << " '" << arg << "'";
}

// Words of English left in a message once the echoed arguments, the
// program's, options' and modes' names are taken out: none should be.
std::string englishIn(const std::string &message)
{
    // Longer mode names first, so that "hukuri" does not leave "genka".
    static const std::regex kNames(R"("[^"]*"|kalvio-cli|--?[a-z]+|hukurigenka|nenkingenka|tanrigenka|)"
                                   R"(ganri|gankin|nenkin|teiki|hukuri|tanri|seireki)");
    // Only runs of two or more ASCII letters count as words, so a lone letter is never reported.
    static const std::regex kWord("[A-Za-z]{2,}");
    // Removing quoted text takes out every echoed argument with its escapes, such as \x1B. The
    // pattern --?[a-z]+ removes option names, including --help in the see-help note.
    const std::string rest = std::regex_replace(message, kNames, "");
    std::smatch word;
    // Returns the first leftover word, so a failure shows which English slipped into the message.
    return std::regex_search(rest, word, kWord) ? word.str() : "";
}

class BadInput : public ::testing::TestWithParam<BadCase> {};

// Every bad command must exit 2, leave stdout empty and write exactly one newline-terminated
// stderr line. That line starts with the program name, contains the expected piece and holds no
// English once names are removed.
TEST_P(BadInput, OneJapaneseLineOnStderrNothingOnStdoutExitTwo)
{
    const CliRun run = runCli(GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.rfind("kalvio-cli: ", 0), 0U) << run.err;
    EXPECT_NE(run.err.find(GetParam().mentions), std::string::npos) << run.err;
    EXPECT_EQ(englishIn(run.err), "") << run.err;
}

// Mode names are matched case-sensitively. 12,34 and 1,0000 misplace grouping and 1e6 uses an
// exponent; all are rejected. A leading minus of either width, and forms like -. or --5, are
// reported as negative, while -abc is not a number. After --, even -5 and --json are read as
// amounts.
INSTANTIATE_TEST_SUITE_P(
    KalvioCli, BadInput,
    ::testing::Values(
        BadCase{{"Ganri", "1000000", "3", "10"}, "不明な計算方法 \"Ganri\" です"},
        BadCase{{"kinri", "1000000", "3", "10"}, "不明な計算方法"},
        BadCase{{"ganri", "abc", "3", "10"}, "元本 \"abc\" は数値ではありません"},
        BadCase{{"ganri", "1000000", "3円", "10"}, "年利 \"3円\" は数値ではありません"},
        BadCase{{"ganri", "12,34", "3", "10"}, "元本 \"12,34\""},
        BadCase{{"ganri", "1000000", "3", ""}, "期間 \"\" は数値ではありません"},
        BadCase{{"ganri", "1e6", "3", "10"}, "元本 \"1e6\""},
        BadCase{{"ganri", "0%", "3", "10"}, "元本 \"0%\""}, BadCase{{"ganri", "1,0000", "3", "10"}, "元本"},
        BadCase{{"ganri", "¥¥1000", "3", "10"}, "元本"}, BadCase{{"ganri", "-5", "3", "10"}, "負の数"},
        BadCase{{"ganri", "1000000", "3"}, "引数が足りません"}, BadCase{{}, "引数が足りません"},
        BadCase{{"ganri", "1", "2", "3", "4"}, "引数が多すぎます"},
        BadCase{{"--yen", "ganri", "1", "2", "3"}, "不明なオプション \"--yen\" です"},
        // After the mode, anything that is not one of our options is an amount.
        BadCase{{"ganri", "1", "2", "3", "-m"}, "引数が多すぎます"},
        BadCase{{"ganri", "-.5", "3", "10"}, "元本 \"-.5\" が負の数です"},
        BadCase{{"ganri", "1", "-.", "10"}, "年利 \"-.\" が負の数です"},
        BadCase{{"ganri", "1", "3", "--5"}, "期間 \"--5\" が負の数です"},
        BadCase{{"ganri", "－５", "3", "10"}, "が負の数です"},
        BadCase{{"ganri", "-abc", "3", "10"}, "元本 \"-abc\" は数値ではありません"},
        BadCase{{"--", "ganri", "-5", "3", "10"}, "元本 \"-5\" が負の数です"},
        BadCase{{"ganri", "1", "2", "--", "--json"}, "期間 \"--json\" は数値ではありません"},
        BadCase{{"-x", "ganri", "1", "2", "3"}, "不明なオプション \"-x\" です"},
        // Flags take no value in any spelling.
        BadCase{{"--json=false", "ganri", "1", "2", "3"}, "オプション --json には値を付けられません"},
        BadCase{{"ganri", "1", "2", "3", "--json=true"}, "オプション --json には値を付けられません"},
        BadCase{{"--months=abc", "ganri", "1", "2", "3"}, "オプション --months には値を付けられません"},
        BadCase{{"--all=1", "ganri", "1", "2", "3"}, "オプション --all には値を付けられません"},
        BadCase{{"--csv=yes", "ganri", "1", "2", "3"}, "オプション --csv には値を付けられません"},
        // CSV and JSON are two different outputs.
        BadCase{{"--csv", "--json", "ganri", "1", "2", "3"}, "--csv と --json は一緒に使えません"},
        BadCase{{"ganri", "1", "2", "3", "--json", "--all", "--csv"}, "一緒に使えません"},
        // Echoes are escaped.
        BadCase{{"ganri", "\x1b[2J5", "3", "10"}, "元本 \"\\x1B[2J5\" は数値ではありません"},
        BadCase{{"ganri", "12\n34", "3", "10"}, "元本 \"12\\n34\" は数値ではありません"},
        BadCase{{"ganri", "1", "\xff\xfe", "10"}, "年利 \"\\xFF\\xFE\" は数値ではありません"},
        BadCase{{"gan\nri", "1", "2", "3"}, "不明な計算方法 \"gan\\nri\""},
        // What a pasted figure may carry around it is taken off once, at its
        // edges, and only the field's own unit.
        BadCase{{"ganri", "2500000円円", "1.5", "35"}, "元本 \"2500000円円\" は数値ではありません"},
        BadCase{{"ganri", "円", "1.5", "35"}, "元本 \"円\" は数値ではありません"},
        BadCase{{"ganri", "円2500000", "1.5", "35"}, "元本 \"円2500000\" は数値ではありません"},
        BadCase{{"ganri", "2500000%", "1.5", "35"}, "元本 \"2500000%\" は数値ではありません"},
        BadCase{{"ganri", "2500000", "1.5%%", "35"}, "年利 \"1.5%%\" は数値ではありません"},
        BadCase{{"ganri", "2500000", "1.5％%", "35"}, "年利 \"1.5％%\" は数値ではありません"},
        BadCase{{"ganri", "2500000", "1.5", "35円"}, "期間 \"35円\" は数値ではありません"},
        BadCase{{"ganri", "2500000", "1.5", "35%"}, "期間 \"35%\" は数値ではありません"},
        BadCase{{"ganri", "2 500 000", "1.5", "35"}, "元本 \"2 500 000\" は数値ではありません"},
        BadCase{{"ganri", "2500000\n1", "1.5", "35"}, "元本 \"2500000\\n1\" は数値ではありません"},
        BadCase{{"ganri", " ", "1.5", "35"}, "元本 \" \" は数値ではありません"},
        BadCase{{"ganri", "2500000", "\n", "35"}, "年利 \"\\n\" は数値ではありません"},
        BadCase{{"ganri", " -5円 ", "1.5", "35"}, "元本 \" -5円 \" が負の数です"},
        BadCase{{"ganri", "1", "2", "3", "4\r5"}, "余分な引数: \"4\\r5\""}));

// Each kind of bad input, the whole line a user reads.
TEST(KalvioCli, EachProblemHasItsOwnJapaneseLine)
{
    // The usage sentence is shared by the too-few and too-many lines. The see-help note ends the
    // option and count errors, while mode and amount errors end without it.
    const std::string expected = "計算方法 元本 年利 期間 の 4 つを、この順に指定してください。";
    const std::string seeHelp = "（--help を参照）\n";
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--yen", "ganri", "1", "2", "3"}, "kalvio-cli: 不明なオプション \"--yen\" です" + seeHelp},
        {{"--json=false", "ganri", "1", "2", "3"},
         "kalvio-cli: オプション --json には値を付けられません。--json とだけ書いてください" + seeHelp},
        {{"--csv", "--json", "ganri", "1", "2", "3"},
         "kalvio-cli: --csv と --json は一緒に使えません" + seeHelp},
        {{"ganri", "1"}, "kalvio-cli: 引数が足りません。" + expected + "足りない引数: 年利、期間" + seeHelp},
        {{"--json"},
         "kalvio-cli: 引数が足りません。" + expected + "足りない引数: 計算方法、元本、年利、期間" + seeHelp},
        {{"ganri", "1", "2", "3", "4"},
         "kalvio-cli: 引数が多すぎます。" + expected + "余分な引数: \"4\"" + seeHelp},
        {{"ganri", "1", "2", "3", "4", "5", "6", "7", "8"},
         "kalvio-cli: 引数が多すぎます。" + expected + "余分な引数: \"4\"、\"5\"、\"6\" ほか 2 個" + seeHelp},
        {{"Ganri", "1", "2", "3"},
         "kalvio-cli: 不明な計算方法 \"Ganri\" です。次のいずれかを指定してください: ganri、gankin、nenkin、"
         "teiki、hukuri、tanri、hukurigenka、nenkingenka、tanrigenka、seireki\n"},
        {{"ganri", "-5", "3", "10"}, "kalvio-cli: 元本 \"-5\" が負の数です。0 以上を指定してください\n"},
        {{"ganri", "1", "3円", "10"}, "kalvio-cli: 年利 \"3円\" は数値ではありません\n"},
        {{"ganri", "1", "3", "１０年"}, "kalvio-cli: 期間 \"１０年\" は数値ではありません\n"},
    };
    // Here the whole of stderr must match, not just a piece. Too few arguments names the missing
    // ones in order. Too many shows at most three extras and a count: 4 to 8 are five, shown as
    // three plus 2 more.
    for (const auto &c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.line;
        EXPECT_EQ(run.err, c.line);
    }
}

TEST(KalvioCli, AHugeArgumentIsEchoedShort)
{
    // A 100 KiB principal is echoed as its first forty characters and an ellipsis, so the error
    // stays one short line.
    const CliRun run = runCli({"ganri", std::string(100 * 1024, 'a'), "3", "10"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "kalvio-cli: 元本 \"" + std::string(40, 'a') + "…\" は数値ではありません\n");
}

TEST(KalvioCli, OptionsStandBeforeTheModeBetweenAmountsOrBeforeTheEndOfOptions)
{
    const std::string json = runCli({"--json", "ganri", "1000000", "3", "10"}).out;
    // The reference puts --json before the mode. This check ensures the reference really is a JSON
    // object before the others are compared with it.
    ASSERT_EQ(json.front(), '{');
    // --json placed between amounts, after the last amount, or before -- must give the identical
    // object.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"ganri", "1000000", "--json", "3", "10"},
          std::vector<std::string>{"ganri", "1000000", "3", "10", "--json"},
          std::vector<std::string>{"--json", "--", "ganri", "1000000", "3", "10"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, json);
    }
}

TEST(KalvioCli, AmountsBeyondTheNumberTypeAreCutLikeAnyTooLargeAmount)
{
    // "1" followed by 4,933 zeros is ten to the 4,933rd power, and the periods get ten to the
    // 4,932nd. Both clamp to the field maxima like any too-large amount, and the same figure
    // negated is still rejected as negative.
    const std::string huge = "1" + std::string(4933, '0');
    const CliRun run = runCli({"--json", "ganri", huge, huge, "1" + std::string(4932, '0')});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["principal"], "999,999,999,999");
    EXPECT_EQ(json["rate"], "99.999");
    EXPECT_EQ(json["periods"], "999");
    EXPECT_NE(runCli({"ganri", "-" + huge, "3", "10"}).err.find("が負の数です"), std::string::npos);
}

// A full disk, a closed stdout: the output is reported as lost, never as done.
TEST(KalvioCli, OutputThatCannotBeWrittenIsAFault)
{
    // Each way of losing stdout is tried with the table, JSON, CSV, --all and --help. Each run
    // must exit 1 and write a single stderr line naming the lost write; none may exit 0.
    for (const test::Stdout target : {test::Stdout::Full, test::Stdout::Closed, test::Stdout::Limited}) {
        for (const std::vector<std::string> &args :
             {std::vector<std::string>{"ganri", "1000000", "3", "10"},
              std::vector<std::string>{"--json", "ganri", "1000000", "3", "10"},
              std::vector<std::string>{"--csv", "ganri", "1000000", "3", "10"},
              std::vector<std::string>{"--all", "ganri", "1000000", "3", "10"},
              std::vector<std::string>{"--help"}}) {
            // The loops share assertions, so each failure is labelled with the target and the
            // first argument.
            SCOPED_TRACE(static_cast<int>(target));
            SCOPED_TRACE(args.front());
            const CliRun run = runCli(args, target);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err.rfind("kalvio-cli: 出力を書き込めませんでした: ", 0), 0U) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
        // With a note before it, every line still carries the program's name
        // (not under the size limit, which the test's stderr file shares).
        if (target == test::Stdout::Limited)
            continue;
        // Principal 0 puts the notice on stderr first, then the fault line. Both carry the program
        // name, so stderr has two newlines in all.
        const CliRun noted = runCli({"ganri", "0", "3", "10"}, target);
        EXPECT_EQ(noted.exitCode, 1);
        EXPECT_EQ(noted.err.rfind("kalvio-cli: 注意: " + std::string(kMissingAmountNotice) +
                                      "\nkalvio-cli: 出力を書き込めませんでした: ",
                                  0),
                  0U)
            << noted.err;
        EXPECT_EQ(std::count(noted.err.begin(), noted.err.end(), '\n'), 2) << noted.err;
    }
}

// Display columns of a UTF-8 text whose only non-ASCII characters are
// Japanese, each two columns wide.
std::size_t columnsOf(const std::string &text)
{
    // Counts one column per ASCII byte, two per UTF-8 lead byte (0xC0 and up) and none per
    // continuation byte. For example, 元本 is six bytes with two lead bytes, so it takes four
    // columns.
    std::size_t columns = 0;
    for (const unsigned char c : text)
        columns += c < 0x80 ? 1 : (c >= 0xC0 ? 2 : 0);
    return columns;
}

TEST(KalvioCli, HelpIsJapaneseAndListsTheModesWithTheirCaptions)
{
    // Help goes to stdout with exit 0 and nothing on stderr.
    const CliRun run = runCli({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("\n使い方: kalvio-cli [オプション] 計算方法 元本 年利 期間\n"), std::string::npos);
    EXPECT_NE(run.out.find("\n引数:\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nオプション:\n"), std::string::npos);
    EXPECT_NE(run.out.find("\n計算方法の一覧（"), std::string::npos);
    for (const char *option : {"-h,--help", "--months", "--json", "--all", "--csv"})
        EXPECT_NE(run.out.find("\n  " + std::string(option) + " "), std::string::npos) << option;
    // Each mode name is padded to fourteen characters before its caption; hukurigenka's eleven
    // letters get three spaces.
    for (const char *line : {"ganri         元利均等", "gankin        元金均等", "nenkin        年金受給額",
                             "teiki         定期積み金", "hukuri        複利計算", "tanri         単利計算",
                             "hukurigenka   複利現価", "nenkingenka   複利年金現価",
                             "tanrigenka    単利年金現価", "seireki       西暦と元号"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    // Nothing of CLI11's English layout is left.
    for (const char *english : {"Usage", "Options", "OPTIONS", "Positionals", "REQUIRED", "TEXT", "Excludes",
                                "Print this help", "Modes"})
        EXPECT_EQ(run.out.find(english), std::string::npos) << english;
}

TEST(KalvioCli, HelpDescriptionsLineUpAndFitATerminal)
{
    const std::string help = runCli({"--help"}).out;
    std::size_t start = 0;
    int described = 0;
    // Walks the help one newline-terminated line at a time.
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        const std::string line = help.substr(start, end - start);
        start = end + 1;
        // Every line, in the table or not, must fit 80 columns.
        EXPECT_LE(columnsOf(line), 80U) << line;
        // An argument's or option's line, or a description's next line: the
        // text starts in column 16 whatever the name's width.
        const bool inTable = line.starts_with("  -") || line.starts_with("  計算方法") ||
                             line.starts_with("  元本") || line.starts_with("  年利") ||
                             line.starts_with("  期間") || line.starts_with(std::string(16, ' '));
        if (!inTable)
            continue;
        // Skips the two-space indent, finds the first space after the name, then the first
        // non-space, which is where the description starts. A continuation line starting with
        // sixteen spaces gives column 16 the same way.
        const std::size_t text = line.find_first_not_of(' ', line.find(' ', 2));
        ASSERT_NE(text, std::string::npos) << line;
        EXPECT_EQ(columnsOf(line.substr(0, text)), 16U) << line;
        ++described;
    }
    // Four arguments and five options make at least nine described lines; continuation lines add
    // more.
    EXPECT_GE(described, 9) << help;
}

} // namespace
} // namespace kalvio
