// kalvio-cli plan as a user runs it: the summary and schedule, JSON, CSV,
// the scenario the options describe, files and standard input, notes and
// every kind of refusal.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliProcess.h"
#include "cli/PlanCommand.h"
#include "planner/PlanJson.h"
#include "planner/PlanTexts.h"
#include "planner/Planner.h"
#include "planner/ScenarioFile.h"

namespace kalvio {
namespace {

using test::CliRun;
using test::runCli;

const std::vector<std::string> kPlain = {"plan",    "--amount", "30000000", "--rate", "1.5",
                                         "--years", "35",       "--first",  "2027-01"};

// Returns a copy of `args` with `more` appended, so the shared kPlain list is never changed and
// each test adds its own options to it.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string> &more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Writes `text` to a fresh temporary file in binary mode, so CRLF line endings reach the command
// unchanged; the caller removes the file when done.
std::string writeTemp(const std::string &text)
{
    const std::string path = test::tempFile();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// kPlain is 30,000,000 yen at 1.5 % over 35 years, so 35 × 12 = 420 payments. They run from
// 2027-01 to 2061-12, since 2027-01 plus 419 months is 2061-12.
TEST(PlanCommand, PrintsTheSummaryThenEveryPaymentOfThePublishedLoan)
{
    const CliRun run = runCli(kPlain);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("毎月の返済額　91,855 円\r\n"), std::string::npos);
    EXPECT_NE(run.out.find("総返済額（実際の支払額の合計）　38,579,007 円\r\n"), std::string::npos);
    // The summary and the schedule are separated by an empty CRLF line. Skipping its four bytes
    // leaves the TSV starting at its header row.
    const std::size_t table = run.out.find("\r\n\r\n回\t");
    ASSERT_NE(table, std::string::npos);
    const std::string tsv = run.out.substr(table + 4);
    // 421 line ends: one for the header row and one for each of the 420 payments.
    EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), 421);
    EXPECT_TRUE(tsv.ends_with("420\t2061-12\t91,762\t91,648\t114\t0\t0\t0\t0\t0\t1.500\t0\t\r\n"));
    // Byte for byte the library's texts, as the window will show them.
    planner::Scenario scenario = planner::ScenarioFile::read(runCli(with(kPlain, {"--scenario"})).out);
    // The expected text is rebuilt from the scenario the same options print with --scenario. The
    // output must therefore equal the library's summary, a CRLF, then its TSV, with nothing added
    // or left out.
    const planner::PlanResult result = planner::Planner::compute(scenario);
    EXPECT_EQ(run.out,
              planner::PlanTexts::summary(result) + "\r\n" + planner::PlanTexts::scheduleTsv(result));
}

TEST(PlanCommand, JsonCsvAndTheScenarioFileAgree)
{
    const std::vector<std::string> options =
        with(kPlain, {"--bonus", "6000000", "--rate-from", "61:2.0", "--prepay",
                      "60:1000000:shorten:whole-at-least", "--prepay", "120:500000:reduce"});
    // The scenario printed for these options is saved to a file. Planning from that file must then
    // give byte-identical JSON to planning from the options directly.
    const CliRun scenario = runCli(with(options, {"--scenario"}));
    ASSERT_EQ(scenario.exitCode, 0) << scenario.err;
    const std::string path = writeTemp(scenario.out);
    const CliRun fromFile = runCli({"plan", path, "--json"});
    const CliRun fromOptions = runCli(with(options, {"--json"}));
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromFile.out, fromOptions.out);
    const auto json = nlohmann::json::parse(fromFile.out);
    for (const char *key : {"summary", "prepayments", "baseline", "alternatives", "savings", "rows", "notes"})
        EXPECT_TRUE(json.contains(key)) << key;
    EXPECT_EQ(json["prepayments"].size(), 2U);
    // Index 60 is the 61st payment, where --rate-from 61:2.0 starts. The rate is compared as a
    // string with three decimals.
    EXPECT_EQ(json["rows"][60]["rate"], "2.000");
    // Index 5 is the sixth payment, 2027-06 when the first is 2027-01. Its bonus_payment must
    // equal the summary's.
    EXPECT_EQ(json["summary"]["bonus_payment"], json["rows"][5]["bonus_payment"]);
    const CliRun csv = runCli({"plan", path, "--csv"});
    EXPECT_TRUE(csv.out.starts_with("\xEF\xBB\xBF回,年月,"));
    EXPECT_TRUE(csv.out.ends_with("\r\n"));
    std::remove(path.c_str());
}

TEST(PlanCommand, ReadsStandardInput)
{
    std::istringstream in(
        R"({"format":"kalvio-plan","version":1,"loan":{"amount":1000000,"rate":"1","months":12,"first_payment":"2027-01"}})");
    std::ostringstream out;
    std::ostringstream err;
    const char *argv[] = {"plan", "-", "--json"};
    // Calls the command in-process with string streams in place of standard input and output. The
    // "-" argument makes it read the scenario from `in`.
    EXPECT_EQ(PlanCommand::run(3, argv, in, out, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(nlohmann::json::parse(out.str())["summary"]["payments"], 12);
}

TEST(PlanCommand, NotesGoToStandardErrorWithStatusZero)
{
    // Expects exactly two notes. A 16,000,000 bonus share is over half of the 30,000,000 loan, and
    // the prepayment is at payment 419 of 420.
    const CliRun run =
        runCli(with(kPlain, {"--bonus", "16000000", "--prepay", "419:100:shorten:whole-at-most"}));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2);
    EXPECT_TRUE(run.err.starts_with("kalvio-cli: 注意: ボーナス返済分が借入額の 50 % を超えています"));
    EXPECT_NE(run.err.find("kalvio-cli: 注意: 第 419 回の繰上返済"), std::string::npos);
}

TEST(PlanCommand, BadInputIsOneJapaneseLineWithStatusTwo)
{
    // 1 MiB plus one byte, just past the size limit named in the expected message.
    const std::string oversized = writeTemp(std::string(1024 * 1024 + 1, ' '));
    // The loan has no rate, so the refusal names the missing field loan.rate.
    const std::string broken =
        writeTemp("{\"format\":\"kalvio-plan\",\"version\":1,\"loan\":{\"amount\":1}}");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"plan"}, "シナリオファイルか --amount などの条件 を指定してください（--help を参照）"},
        {{"plan", "--amount", "30000000", "--years", "35"}, "--rate を指定してください（--help を参照）"},
        {{"plan", "--amount", "-5", "--rate", "1.5", "--years", "35"},
         "--amount \"-5\" は 0 以上の整数ではありません"},
        {{"plan", "--amount", "30000000", "--rate", "1.5555", "--years", "35"},
         "--rate: 0 から 99.999 までの年利"},
        {{"plan", "--amount", "30000000", "--rate", "1.5", "--years", "35", "--method", "x"},
         "--method: \"equal-payment\" か \"equal-principal\" を指定してください"},
        {{"plan", "--amount", "30000000", "--rate", "1.5", "--years", "35", "--prepay", "500:1:reduce"},
         "--prepay（1 番目）: 1 から 420 までの整数で指定してください"},
        {{"plan", "--amount", "30000000", "--rate", "1.5", "--years", "35", "--rate-from", "61"},
         "--rate-from \"61\" は読めません。"},
        {{"plan", "--amount", "30000000", "--rate", "1.5", "--years", "35", "--review", "now"},
         "--review: \"at-end\" か \"first\" を指定してください"},
        {{"plan", "--json", "--csv", "x"}, "--csv と --json は一緒に使えません"},
        {{"plan", "--yen"}, "不明なオプション \"--yen\" です"},
        {{"plan", "/"}, "\"/\" は通常のファイルではありません"},
        {{"plan", "/no/such/file"}, "\"/no/such/file\" を開けません"},
        {{"plan", oversized}, "は大きすぎます。シナリオファイルは 1 MiB までです"},
        {{"plan", broken}, ": 項目 loan.rate: 必要な項目がありません"},
        {{"plan", "a", "b"}, "引数が多すぎます。余分な引数: \"b\""},
    };
    // Each refusal must exit with status 2, write nothing to standard output, and write one line
    // to standard error. That line must start with the program name and contain the case's
    // message.
    for (const Case &c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_TRUE(run.err.starts_with("kalvio-cli: ")) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    std::remove(oversized.c_str());
    std::remove(broken.c_str());
}

TEST(PlanCommand, OutputThatCannotBeWrittenIsAFault)
{
    // Standard output that cannot be written gives status 1, not the 2 used for bad input. The
    // error message is checked in full.
    const CliRun run = runCli(kPlain, test::Stdout::Full);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "kalvio-cli: 出力を書き込めませんでした: ディスクの空き領域が足りません\n");
}

TEST(PlanCommand, HelpIsJapaneseAndTheMainHelpNamesTheCommands)
{
    const CliRun plan = runCli({"plan", "--help"});
    EXPECT_EQ(plan.exitCode, 0);
    EXPECT_NE(plan.out.find("使い方"), std::string::npos);
    EXPECT_NE(plan.out.find("--prepay"), std::string::npos);
    EXPECT_NE(plan.out.find("円未満切り捨て"), std::string::npos);
    EXPECT_NE(runCli({"solve", "--help"}).out.find("--income"), std::string::npos);
    const CliRun main = runCli({"--help"});
    EXPECT_NE(main.out.find("kalvio-cli plan"), std::string::npos);
    EXPECT_NE(main.out.find("kalvio-cli solve"), std::string::npos);
}

} // namespace
} // namespace kalvio
