// The plan's texts and JSON as kalvio-cli and the window print them.
#include <gtest/gtest.h>

#include "planner/PlanJson.h"
#include "planner/PlanTexts.h"
#include "planner/Planner.h"

namespace kalvio::planner {
namespace {

// Splits on CR LF only. Every line, the last one included, must end with CR LF, otherwise start
// stops short of the size and the check fails. Any text after the last CR LF is not returned.
std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text ends with CR LF";
    return lines;
}

// The loan shared by the summary and schedule tests: 30,000,000 at 1.500 % over 420 months from
// 2027-01.
PlanResult plain()
{
    Scenario scenario;
    scenario.amount = 30'000'000;
    scenario.rate = Rate(1'500);
    scenario.months = 420;
    scenario.firstPayment = YearMonth{2027, 1};
    return Planner::compute(scenario);
}

TEST(PlanTexts, SummaryShowsTheInstalmentAndBothTotals)
{
    const std::vector<std::string> lines = splitLines(PlanTexts::summary(plain()));
    ASSERT_GE(lines.size(), 6U);
    EXPECT_EQ(lines[0], "元利均等返済　借入額 30,000,000 円　年利 1.500 %　420 回（35 年）");
    EXPECT_EQ(lines[1], "毎月の返済額　91,855 円");
    EXPECT_EQ(lines[2], "返済期間　2027-01 から 2061-12 まで（420 回）");
    // The two totals differ by 93. The sum of actual payments uses the last instalment of 91,762,
    // while 91,855 × 420 gives 38,579,100.
    EXPECT_EQ(lines[3], "総返済額（実際の支払額の合計）　38,579,007 円");
    EXPECT_EQ(lines[4], "総返済額（返済額×回数の計算）　38,579,100 円");
    EXPECT_EQ(lines[5], "利息の合計　8,579,007 円");
}

TEST(PlanTexts, ScheduleAsTsvAndCsv)
{
    const PlanResult result = plain();
    const std::vector<std::string> tsv = splitLines(PlanTexts::scheduleTsv(result));
    // 421 lines are the header plus 420 payments. Each TSV line, the header included, ends with a
    // tab.
    ASSERT_EQ(tsv.size(), 421U);
    EXPECT_EQ(tsv[0], "回\t年月\t返済額\t元金\t利息\tボーナス返済額\tボーナス元金\tボーナス利息\t繰上返済額\t"
                      "未払利息\t年利(%)\t残高\t");
    // The first interest is 30,000,000 × 1.5 % / 12 = 37,500. The principal is 91,855 − 37,500 =
    // 54,355, which leaves 29,945,645.
    EXPECT_EQ(tsv[1], "1\t2027-01\t91,855\t54,355\t37,500\t0\t0\t0\t0\t0\t1.500\t29,945,645\t");
    EXPECT_EQ(tsv[420], "420\t2061-12\t91,762\t91,648\t114\t0\t0\t0\t0\t0\t1.500\t0\t");

    const std::string csvText = PlanTexts::scheduleCsv(result);
    // The CSV starts with the UTF-8 byte order mark, which is cut off before splitting. The 422
    // lines are the header, 420 payments and a totals line.
    ASSERT_TRUE(csvText.starts_with("\xEF\xBB\xBF"));
    const std::vector<std::string> csv = splitLines(csvText.substr(3));
    ASSERT_EQ(csv.size(), 422U);
    // CSV numbers carry no thousands separators, and the line has no trailing delimiter, unlike
    // the TSV.
    EXPECT_EQ(csv[1], "1,2027-01,91855,54355,37500,0,0,0,0,0,1.500,29945645");
    // The totals line leaves the date, unpaid interest, rate and balance fields empty.
    EXPECT_EQ(csv[421], "合計,,38579007,30000000,8579007,0,0,0,0,,,");
}

TEST(PlanTexts, JsonCarriesEveryPart)
{
    Scenario scenario;
    scenario.amount = 30'000'000;
    scenario.rate = Rate(2'300);
    scenario.months = 360;
    scenario.firstPayment = YearMonth{2027, 1};
    // Payment 36 carries a shorten-type prepayment with WholeAtLeast rounding. The requested
    // 1,000,000 becomes 1,007,613 so that whole payments drop off, here 16 of them.
    scenario.prepayments = {Prepayment{36, 1'000'000, PrepaymentType::Shorten, Rounding::WholeAtLeast}};
    const PlanResult result = Planner::compute(scenario);
    const nlohmann::ordered_json json = PlanJson::result(result);
    EXPECT_EQ(json["summary"]["monthly_payment"], 115'440);
    // 360 − 16 = 344 payments remain. The schedule rows match that count, and payment 36 is at
    // index 35.
    EXPECT_EQ(json["summary"]["payments"], 344);
    EXPECT_EQ(json["baseline"]["payments"], 360);
    EXPECT_EQ(json["savings"]["interest"], 839'427);
    EXPECT_EQ(json["savings"]["months"], 16);
    EXPECT_EQ(json["prepayments"][0], nlohmann::ordered_json::parse(
                                          R"({"with_payment":36,"type":"shorten","rounding":"whole-at-least",
                "requested":1000000,"applied":1007613,"months_shortened":16,"monthly_payment_after":115440,
                "interest_saved":839427})"));
    // The shorten alternative equals the summary because the only prepayment is of the shorten
    // type.
    EXPECT_EQ(json["alternatives"]["shorten"], json["summary"]);
    EXPECT_EQ(json["rows"].size(), 344U);
    EXPECT_EQ(json["rows"][35]["prepayment"], 1'007'613);
    EXPECT_EQ(json["rows"][0]["rate"], "2.300");
    EXPECT_EQ(json["rows"][0]["date"], "2027-01");
    EXPECT_TRUE(json["notes"].is_array());
    const std::vector<std::string> lines = splitLines(PlanTexts::summary(result));
    // The summary gains one line per prepayment, with both the requested and the applied amounts.
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "繰上返済　第 36 回（期間短縮型・返済回数単位で金額以上）1,000,000 円 → 1,007,613 円、16 "
                  "か月短縮、以後の返済額 115,440 円、利息の軽減 839,427 円"),
        lines.end());
}

} // namespace
} // namespace kalvio::planner
