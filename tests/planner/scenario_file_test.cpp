// The scenario file: what it reads, what it writes back, and the one message
// naming the field for each kind of bad content.
#include <gtest/gtest.h>

#include "planner/ScenarioError.h"
#include "planner/ScenarioFile.h"

namespace kalvio::planner {
namespace {

// The exact bytes that write produces: two-space indentation, one item per line and a final
// newline. The byte comparison below depends on this layout. The term is given in years, and the
// second prepayment has no rounding.
constexpr std::string_view kFull = R"({
  "format": "kalvio-plan",
  "version": 1,
  "loan": {
    "amount": 20000000,
    "rate": "1.580",
    "years": 35,
    "method": "equal-payment",
    "first_payment": "2027-01",
    "bonus": {
      "amount": 4000000,
      "months": [
        6,
        12
      ]
    }
  },
  "rate_changes": [
    {
      "from_payment": 61,
      "rate": "2.000"
    }
  ],
  "review": {
    "unpaid": "at-end"
  },
  "prepayments": [
    {
      "with_payment": 36,
      "amount": 1000000,
      "type": "shorten",
      "rounding": "whole-at-least"
    },
    {
      "with_payment": 120,
      "amount": 500000,
      "type": "reduce"
    }
  ]
}
)";

TEST(ScenarioFile, ReadsEveryFieldAndWritesTheSameBytesBack)
{
    const Scenario scenario = ScenarioFile::read(kFull);
    EXPECT_EQ(scenario.amount, 20'000'000);
    EXPECT_EQ(scenario.rate, Rate(1'580));
    // 35 years become 420 months, and termInYears records that the file gave years, so write puts
    // "years" back.
    EXPECT_EQ(scenario.months, 420);
    EXPECT_TRUE(scenario.termInYears);
    EXPECT_EQ(scenario.firstPayment, (YearMonth{2027, 1}));
    ASSERT_TRUE(scenario.bonus);
    EXPECT_EQ(scenario.bonus->amount, 4'000'000);
    ASSERT_EQ(scenario.rateChanges.size(), 1U);
    EXPECT_EQ(scenario.rateChanges[0].rate, Rate(2'000));
    EXPECT_EQ(scenario.review, UnpaidRule::AtEnd);
    ASSERT_EQ(scenario.prepayments.size(), 2U);
    EXPECT_EQ(scenario.prepayments[0].rounding, Rounding::WholeAtLeast);
    EXPECT_EQ(scenario.prepayments[1].type, PrepaymentType::Reduce);
    // The written text must match kFull byte for byte, and reading it again must give an equal
    // Scenario.
    EXPECT_EQ(ScenarioFile::write(scenario), kFull);
    EXPECT_EQ(ScenarioFile::read(ScenarioFile::write(scenario)), scenario);
}

TEST(ScenarioFile, OptionalFieldsTakeTheirDefaults)
{
    // A minimal file: months instead of years, a zero rate, and a bonus with no months.
    const Scenario scenario = ScenarioFile::read(
        R"({"format":"kalvio-plan","version":1,"loan":{"amount":1000,"rate":"0","months":7,"bonus":{"amount":1}}})");
    EXPECT_EQ(scenario.method, Method::EqualPayment);
    EXPECT_FALSE(scenario.firstPayment);
    // Bonus months default to June and December.
    EXPECT_EQ(scenario.bonus->months, (std::vector<int>{6, 12}));
    EXPECT_FALSE(scenario.review);
    // An absent first payment is left out of the written file, not written as empty.
    EXPECT_EQ(ScenarioFile::write(scenario).find("first_payment"), std::string::npos);
}

TEST(ScenarioFile, BadContentIsRefusedNamingTheField)
{
    // loan is a valid loan fragment, so each case built from head and loan breaks exactly one
    // thing.
    const std::string head = R"({"format":"kalvio-plan","version":1,)";
    const std::string loan = R"("loan":{"amount":30000000,"rate":"1.5","years":35})";
    struct Case {
        std::string text;
        std::string field; // "" for the whole file
        std::string reasonPart;
    };
    // Parse failures give an empty field, while a non-object top level names "（全体）". Amounts run
    // from 1 to 999,999,999,999 and must be JSON integers. The rate is a string with at most three
    // decimals, from 0 to 99.999. Exactly one of years and months is given, with months 1 to 999
    // and years 1 to 83. Bonus months run 1 to 12, and a repeat is reported at the repeating
    // element's index. Payment numbers run 1 to the term, 420 here. Rounding is refused on
    // reduce-type prepayments, and a review rule is refused for equal-principal loans.
    const Case cases[] = {
        {"{", "", "JSON として読めません"},
        {"[1]", "（全体）", "オブジェクト"},
        {R"({"format":"other","version":1,)" + loan + "}", "format", "kalvio-plan"},
        {R"({"format":"kalvio-plan","version":2,)" + loan + "}", "version", "版 1"},
        {head + loan + R"(,"extra":1})", "extra", "知らない項目"},
        {head + R"("loan":{"amount":30000000,"rate":"1.5","years":35,"yen":1}})", "loan.yen", "知らない項目"},
        {head + R"("loan":{"rate":"1.5","years":35}})", "loan.amount", "必要な項目"},
        {head + R"("loan":{"amount":0,"rate":"1.5","years":35}})", "loan.amount", "1 から 999,999,999,999"},
        {head + R"("loan":{"amount":1000000000000,"rate":"1.5","years":35}})", "loan.amount",
         "999,999,999,999"},
        {head + R"("loan":{"amount":"30000000","rate":"1.5","years":35}})", "loan.amount", "整数"},
        {head + R"("loan":{"amount":3.5,"rate":"1.5","years":35}})", "loan.amount", "整数"},
        {head + R"("loan":{"amount":30000000,"rate":1.5,"years":35}})", "loan.rate", "文字列"},
        {head + R"("loan":{"amount":30000000,"rate":"1.5555","years":35}})", "loan.rate", "小数 3 桁"},
        {head + R"("loan":{"amount":30000000,"rate":"100","years":35}})", "loan.rate", "99.999"},
        {head + R"("loan":{"amount":30000000,"rate":"-1","years":35}})", "loan.rate", "99.999"},
        {head + R"("loan":{"amount":30000000,"rate":"1.5"}})", "loan", "どちらか一方"},
        {head + R"("loan":{"amount":30000000,"rate":"1.5","years":35,"months":420}})", "loan",
         "どちらか一方"},
        {head + R"("loan":{"amount":30000000,"rate":"1.5","months":1000}})", "loan.months", "1 から 999"},
        {head + R"("loan":{"amount":30000000,"rate":"1.5","years":84}})", "loan.years", "1 から 83"},
        {head + R"("loan":{"amount":30000000,"rate":"1.5","years":35,"method":"bullet"}})", "loan.method",
         "\"equal-payment\" か \"equal-principal\""},
        {head + R"("loan":{"amount":30000000,"rate":"1.5","years":35,"first_payment":"2027-13"}})",
         "loan.first_payment", "YYYY-MM"},
        {head + R"("loan":{"amount":30000000,"rate":"1.5","years":35,"bonus":{"amount":30000000}}})",
         "loan.bonus.amount", "小さく"},
        {head + R"("loan":{"amount":30000000,"rate":"1.5","years":35,"bonus":{"amount":1,"months":[6,13]}}})",
         "loan.bonus.months[1]", "1 から 12"},
        {head + R"("loan":{"amount":30000000,"rate":"1.5","years":35,"bonus":{"amount":1,"months":[6,6]}}})",
         "loan.bonus.months[1]", "2 回"},
        {head + loan + R"(,"rate_changes":[{"from_payment":421,"rate":"2"}]})",
         "rate_changes[0].from_payment", "1 から 420"},
        {head + loan + R"(,"rate_changes":{"from_payment":2,"rate":"2"}})", "rate_changes", "配列"},
        {head + loan + R"(,"review":{"unpaid":"later"}})", "review.unpaid", "\"at-end\" か \"first\""},
        {head +
             R"("loan":{"amount":30000000,"rate":"1.5","years":35,"method":"equal-principal"},"review":{"unpaid":"first"}})",
         "review", "元金均等"},
        {head + loan +
             R"(,"prepayments":[{"with_payment":36,"amount":1,"type":"reduce","rounding":"exact"}]})",
         "prepayments[0].rounding", "期間短縮型"},
        {head + loan + R"(,"prepayments":[{"with_payment":36,"amount":1}]})", "prepayments[0].type",
         "必要な項目"},
        {head + loan + R"(,"prepayments":[{"with_payment":0,"amount":1,"type":"reduce"}]})",
         "prepayments[0].with_payment", "1 から 420"},
    };
    // Each text must throw ScenarioError. A text that reads without an exception is reported by
    // ADD_FAILURE.
    for (const Case &c : cases) {
        try {
            ScenarioFile::read(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScenarioError &error) {
            // The field path must match exactly, while the reason only has to contain the expected
            // part.
            EXPECT_EQ(error.field(), c.field) << c.text;
            EXPECT_NE(error.reason().find(c.reasonPart), std::string::npos) << error.what();
        }
    }
}

TEST(ScenarioFile, AnOversizedTextIsRefusedUnread)
{
    // One byte over kMaxBytes, made of spaces only. The test checks only that a ScenarioError is
    // thrown.
    const std::string huge(ScenarioFile::kMaxBytes + 1, ' ');
    EXPECT_THROW(ScenarioFile::read(huge), ScenarioError);
}

} // namespace
} // namespace kalvio::planner
