// The engine under long double and under the Boost type: over many varied
// requests within the entry fields' limits the texts of every computed row
// and the bits of every total must be the same.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "EngineTestSupport.h"
#include "engine/CalcMode.h"
#include "engine/RunCalculation.h"
#include "numeric/NumberText.h"
#include "resulttext/GridCellText.h"

namespace kalvio {
namespace {

struct Inputs {
    std::string mode;
    long long principal;  // whole, up to twelve digits
    long long rateMillis; // rate x 1000, up to 99.999
    long long periods;    // up to 999
    PeriodUnit unit;
};

template <class E> BasicCalcRequest<E> toRequest(const Inputs &in)
{
    // As the entry fields hold them: the rate read from its decimal text.
    const E rate = *parseDecimal<E>(std::to_string(in.rateMillis) + "e-3");
    return test::makeRequest<E>(in.mode, E(in.principal), rate, E(in.periods), in.unit);
}

std::string describe(const Inputs &in)
{
    return in.mode + " " + std::to_string(in.principal) + " " + std::to_string(in.rateMillis) + "e-3 " +
           std::to_string(in.periods) + (in.unit == test::kYears ? " years" : " months");
}

void expectSameResults(const Inputs &in)
{
    const CalcResult native = runCalculation(toRequest<Extended>(in));
    const BasicCalcResult<BoostExtended> boost = runCalculationBoost(toRequest<BoostExtended>(in));
    SCOPED_TRACE(describe(in));
    ASSERT_FALSE(native.fault);
    ASSERT_FALSE(boost.fault);
    EXPECT_EQ(native.missingAmount, boost.missingAmount);
    EXPECT_TRUE(test::sameBits(native.principal, boost.principal));
    // Every computed row reads the same.  (Not bit for bit: the Boost type
    // can round a subtraction of a much smaller amount the wrong way, which
    // moves the last bit of some rows' values far beyond what is shown.)
    ASSERT_EQ(native.rowValues.size(), boost.rowValues.size());
    for (std::size_t row = 0; row < native.rowValues.size(); ++row) {
        for (int column = 0; column < kValueColumns; ++column) {
            ASSERT_EQ(gridCellText(native.rowValues[row][column]), gridCellText(boost.rowValues[row][column]))
                << "row " << row + 1 << ", column " << column + 1;
        }
    }
    ASSERT_EQ(native.totalValues.has_value(), boost.totalValues.has_value());
    if (native.totalValues) {
        for (int i = 0; i < kGridColumns; ++i)
            EXPECT_TRUE(test::sameBits((*native.totalValues)[i], (*boost.totalValues)[i]))
                << "total " << i + 1 << ": " << shortestText((*native.totalValues)[i]) << " vs "
                << shortestText((*boost.totalValues)[i]);
    }
}

TEST(BothExtendedTypes, EdgesOfTheFieldLimits)
{
    for (const CalcMode &mode : CalcMode::all())
        for (const long long principal : {0LL, 1LL, 999999999999LL})
            for (const long long rateMillis : {0LL, 1LL, 99999LL})
                for (const long long periods : {0LL, 1LL, 999LL})
                    for (const PeriodUnit unit : {test::kYears, test::kMonths})
                        expectSameResults({std::string(mode.cliWord), principal, rateMillis, periods, unit});
}

// A savings total where a subtraction meets an operand 65 binary places
// smaller, which Boost once rounded one unit low.
TEST(BothExtendedTypes, SavingsWithAFarSmallerSubtrahend)
{
    expectSameResults({"teiki", 798, 89575, 72, test::kYears});
}

TEST(BothExtendedTypes, RandomRequests)
{
    std::mt19937_64 random(20240611);
    const auto modes = CalcMode::all();
    std::uniform_int_distribution<std::size_t> mode(0, modes.size() - 1);
    std::uniform_int_distribution<int> digits(1, 12);
    std::uniform_int_distribution<long long> rate(0, 99999);
    std::uniform_int_distribution<long long> periods(0, 999);
    std::bernoulli_distribution years(0.5);
    for (int i = 0; i < 3000; ++i) {
        long long top = 1;
        for (int d = digits(random); d > 0; --d)
            top *= 10;
        const long long principal = std::uniform_int_distribution<long long>(0, top - 1)(random);
        expectSameResults({std::string(modes[mode(random)].cliWord), principal, rate(random), periods(random),
                           years(random) ? test::kYears : test::kMonths});
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
}

} // namespace
} // namespace kalvio
