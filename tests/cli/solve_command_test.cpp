// kalvio-cli solve: each question's line and JSON, and its refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliProcess.h"

namespace kalvio {
namespace {

using test::CliRun;
using test::runCli;

TEST(SolveCommand, AnswersEachQuestion)
{
    struct Case {
        std::vector<std::string> args;
        std::string line;
        std::string json;
    };
    // In the third case the income limit is 6,000,000 × 25 % ÷ 12 = 125,000. Subtracting the other
    // 20,000 gives the 105,000 monthly limit shown. The amount is then given in whole multiples of
    // the 100,000 unit: 34,200,000.
    const Case cases[] = {
        {{"solve", "amount", "--payment", "91855", "--rate", "1.5", "--years", "35", "--unit", "1"},
         "借入可能額　30,000,218 円　毎月 91,855 円以内、年利 1.500 %、420 回\n",
         R"({"amount":30000218})"},
        {{"solve", "amount", "--payment", "49618", "--bonus-payment", "74611", "--rate", "1.58", "--years",
          "35", "--first", "2027-01"},
         "借入可能額　20,000,000 円（うちボーナス返済分 4,000,000 円）　毎月 49,618 円以内、ボーナス時 "
         "74,611 "
         "円以内、年利 1.580 %、420 回\n",
         R"({"amount":20000000,"bonus_amount":4000000})"},
        {{"solve", "amount", "--income", "6000000", "--ratio", "25", "--other", "20000", "--rate", "1.5",
          "--years", "35", "--unit", "100000"},
         "借入可能額　34,200,000 円　毎月 105,000 円以内、年利 1.500 %、420 回\n",
         R"({"amount":34200000})"},
        {{"solve", "months", "--amount", "30000000", "--rate", "1.5", "--payment", "91855"},
         "最短の返済期間　420 回（35 年）\n",
         R"({"months":420})"},
        {{"solve", "rate", "--amount", "30000000", "--months", "420", "--payment", "91855"},
         "返済額が目標に収まる最高の年利　1.500 %\n",
         R"({"rate":"1.500"})"},
    };
    for (const Case &c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.line);
        // The same arguments are run again with --json. The results are compared as parsed JSON,
        // so key order and spacing do not matter.
        std::vector<std::string> json = c.args;
        json.push_back("--json");
        EXPECT_EQ(nlohmann::json::parse(runCli(json).out), nlohmann::json::parse(c.json)) << c.line;
    }
}

TEST(SolveCommand, RefusalsAreOneLineWithStatusTwo)
{
    // Only the status, the empty standard output and the single prefixed line are checked; the
    // wording of each refusal is not.
    const std::vector<std::vector<std::string>> cases = {
        {"solve"},
        {"solve", "term"},
        {"solve", "amount", "--rate", "1.5", "--years", "35"},
        {"solve", "amount", "--payment", "x", "--rate", "1.5", "--years", "35"},
        {"solve", "amount", "--payment", "1", "--rate", "1.5", "--years", "35", "--months", "12"},
        {"solve", "amount", "--payment", "1", "--rate", "1.5", "--years", "35", "--unit", "1000"},
        {"solve", "amount", "--income", "1000000", "--ratio", "10", "--other", "9000", "--rate", "1",
         "--years", "1"},
        {"solve", "months", "--amount", "30000000", "--rate", "5", "--payment", "100000"},
        {"solve", "rate", "--amount", "30000000", "--months", "420", "--payment", "70000"},
    };
    for (const std::vector<std::string> &args : cases) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 2) << args.size();
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("kalvio-cli: ")) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

} // namespace
} // namespace kalvio
