// How long the number texts take: the grid's "#,0" is written for some 500
// cells per calculation, so it has to stay far below a microsecond.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "numeric/NumberText.h"

namespace {

using kalvio::Extended;
using kalvio::NumberPattern;

// Amounts as a schedule produces them: fractions of a unit, up to 10^12.
std::vector<Extended> amounts(long double scale)
{
    // A fixed seed, so every run and every benchmark formats the same 1024 values.
    std::mt19937_64 random(42);
    std::vector<Extended> values;
    for (int i = 0; i < 1024; ++i) {
        // The remainder divided by the same modulus gives a fraction in [0, 1), e.g. 500000003
        // gives about 0.5.
        Extended v = static_cast<Extended>(static_cast<long double>(random() % 1000000007) / 1000000007.0L);
        // Scaling by scale/7 puts the values in [0, scale/7): with 1e12 they reach about 1.43e11.
        // Dividing by 7 also makes most of them non-terminating fractions.
        values.push_back(v * static_cast<Extended>(scale) / Extended(7));
    }
    return values;
}

void patternBench(benchmark::State &state, NumberPattern pattern, long double scale)
{
    const std::vector<Extended> values = amounts(scale);
    std::size_t i = 0;
    for (auto _ : state) {
        // Masking with 1023 cycles through the 1024 values: index 1024 maps back to 0. This holds
        // only while amounts() returns exactly 1024 values.
        benchmark::DoNotOptimize(kalvio::formatPattern(values[i++ & 1023], pattern));
    }
}

// The scales set the magnitudes formatted: up to about 1e11 for amounts, fractions far below one
// unit for residuals, and about 1e24 for huge values.
BENCHMARK_CAPTURE(patternBench, Grouped0_Amounts, NumberPattern::Grouped0, 1e12L);
BENCHMARK_CAPTURE(patternBench, Grouped0_Small, NumberPattern::Grouped0, 1000.0L);
BENCHMARK_CAPTURE(patternBench, Grouped0_Residuals, NumberPattern::Grouped0, 1e-11L);
BENCHMARK_CAPTURE(patternBench, Grouped0_Huge, NumberPattern::Grouped0, 1e25L);
BENCHMARK_CAPTURE(patternBench, Plain14_Amounts, NumberPattern::Plain14, 1e6L);
BENCHMARK_CAPTURE(patternBench, Plain14_Tiny, NumberPattern::Plain14, 1e-12L);

void BM_FixedGrouped3(benchmark::State &state)
{
    const std::vector<Extended> values = amounts(100.0L);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalvio::formatFixed(values[i++ & 1023], 6, 3, true));
    }
}
BENCHMARK(BM_FixedGrouped3);

void BM_ShortestText(benchmark::State &state)
{
    const std::vector<Extended> values = amounts(1e6L);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalvio::shortestText(values[i++ & 1023]));
    }
}
BENCHMARK(BM_ShortestText);

void BM_ParseDecimal_Short(benchmark::State &state)
{
    for (auto _ : state) {
        // Parses the same literal each iteration, so the figure is for one short text with a
        // fraction.
        benchmark::DoNotOptimize(kalvio::parseDecimal<Extended>("1234567.125"));
    }
}
BENCHMARK(BM_ParseDecimal_Short);

void BM_PowerOfTen(benchmark::State &state)
{
    int e = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalvio::powerOfTen<Extended>(e - 15));
        // e runs through 0 to 31, so the exponents asked for cycle from -15 to 16.
        e = (e + 1) & 31;
    }
}
BENCHMARK(BM_PowerOfTen);

} // namespace
