// Speed of the loan planner: a 420-month plan with a bonus part, three rate
// changes and ten prepayments (its baseline, each prepayment's comparison and
// both alternatives included), each solve-for question, and a whole
// kalvio-cli plan process against a kalvio-cli table process.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "planner/PlanJson.h"
#include "planner/PlanSolver.h"
#include "planner/PlanTexts.h"
#include "planner/Planner.h"

// POSIX leaves declaring environ to the program; handing it to posix_spawn gives the child the
// benchmark's own environment.
extern char **environ;

namespace kalvio::planner {
namespace {

// Builds in memory the same plan that BM_CliBusyPlanProcess spells out as arguments, so the
// in-process and whole-process timings can be compared.
Scenario busyPlan()
{
    Scenario scenario;
    scenario.amount = 40'000'000;
    scenario.rate = Rate(975);
    scenario.months = 420;
    scenario.firstPayment = YearMonth{2027, 1};
    scenario.bonus = BonusPart{8'000'000, {6, 12}};
    // The same three rate changes as the --rate-from arguments below: months 61, 121 and 181.
    scenario.rateChanges = {{61, Rate(1'475)}, {121, Rate(1'975)}, {181, Rate(1'725)}};
    for (int i = 0; i < 10; ++i) {
        const PrepaymentType type = i % 2 == 0 ? PrepaymentType::Shorten : PrepaymentType::Reduce;
        // Traced over i = 0..9, prepayments fall at months 24, 48, …, 240 for 500,000 up to
        // 1,400,000. Even i shortens and odd i reduces. WholeAtLeast survives only where i % 3 ==
        // 0 and the type is Shorten. That is i = 0 and 6 (months 24 and 168), since i = 3 and 9
        // are Reduce and are forced to Exact.
        const Rounding rounding = i % 3 == 0 ? Rounding::WholeAtLeast : Rounding::Exact;
        scenario.prepayments.push_back(
            Prepayment{24 + 24 * i, 500'000 + 100'000 * i, type,
                       type == PrepaymentType::Shorten ? rounding : Rounding::Exact});
    }
    return scenario;
}

void BM_BusyPlan(benchmark::State &state)
{
    // Built once, outside the timed loop, so only Planner::compute is measured; DoNotOptimize
    // keeps its result from being dropped.
    const Scenario scenario = busyPlan();
    for (auto _ : state)
        benchmark::DoNotOptimize(Planner::compute(scenario));
}
BENCHMARK(BM_BusyPlan)->Unit(benchmark::kMicrosecond);

void BM_BusyPlanWithTexts(benchmark::State &state)
{
    const Scenario scenario = busyPlan();
    for (auto _ : state) {
        const PlanResult result = Planner::compute(scenario);
        // The same compute plus the summary, TSV schedule and indented JSON, so the gap to
        // BM_BusyPlan is the cost of turning a result into text.
        benchmark::DoNotOptimize(PlanTexts::summary(result) + PlanTexts::scheduleTsv(result));
        benchmark::DoNotOptimize(PlanJson::result(result).dump(2));
    }
}
BENCHMARK(BM_BusyPlanWithTexts)->Unit(benchmark::kMicrosecond);

void BM_SolveAmount(benchmark::State &state)
{
    // The question is filled once before the loop, so each iteration solves the same question.
    PlanSolver::AmountQuestion question;
    question.payment = 100'000;
    question.bonusPayment = 150'000;
    question.rate = Rate(1'500);
    question.months = 420;
    question.firstPayment = YearMonth{2027, 1};
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanSolver::amount(question));
}
BENCHMARK(BM_SolveAmount)->Unit(benchmark::kMicrosecond);

void BM_SolveMonths(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanSolver::months(30'000'000, Rate(1'500), 100'000));
}
BENCHMARK(BM_SolveMonths)->Unit(benchmark::kMicrosecond);

void BM_SolveRate(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanSolver::highestRate(30'000'000, 420, 91'855));
}
BENCHMARK(BM_SolveRate)->Unit(benchmark::kMicrosecond);

// Runs kalvio-cli with its output to /dev/null and waits for it.
void runCli(benchmark::State &state, std::vector<std::string> args)
{
    // The path comes from the KALVIO_CLI_PATH macro, which has to be defined when this file is
    // compiled.
    std::string program = KALVIO_CLI_PATH;
    // argv points into program and into args, which is taken by value, so the pointers stay valid
    // through the whole loop; the list ends with the nullptr posix_spawn needs.
    std::vector<char *> argv = {program.data()};
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Set up once and reused by every spawn: only stdout goes to /dev/null, so output speed is
    // kept out of the timing while stderr still shows kalvio-cli's messages.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        // A failed spawn short-circuits before waitpid. Any wait failure, abnormal end or nonzero
        // exit status marks the run as failed, and the break stops timing a command that does not
        // work.
        if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("kalvio-cli failed");
            break;
        }
    }
    // Reached after a normal end or a break, so the file actions are released either way.
    posix_spawn_file_actions_destroy(&actions);
}

void BM_CliTableProcess(benchmark::State &state)
{
    // A first word other than plan or solve takes KalvioCli's table path.
    runCli(state, {"--all", "--months", "ganri", "30000000", "1.5", "420"});
}
// The spawned process's work is not in this process's CPU time, so wall time is measured; it
// covers spawning, running and waiting.
BENCHMARK(BM_CliTableProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliPlanProcess(benchmark::State &state)
{
    runCli(state, {"plan", "--amount", "30000000", "--rate", "1.5", "--years", "35", "--first", "2027-01"});
}
BENCHMARK(BM_CliPlanProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliBusyPlanProcess(benchmark::State &state)
{
    // The command-line form of busyPlan, plus --json, so the timing includes JSON output.
    runCli(state, {"plan",
                   "--amount",
                   "40000000",
                   "--rate",
                   "0.975",
                   "--years",
                   "35",
                   "--first",
                   "2027-01",
                   "--bonus",
                   "8000000",
                   "--rate-from",
                   "61:1.475",
                   "--rate-from",
                   "121:1.975",
                   "--rate-from",
                   "181:1.725",
                   "--prepay",
                   "24:500000:shorten:whole-at-least",
                   "--prepay",
                   "48:600000:reduce",
                   "--prepay",
                   "72:700000:shorten",
                   "--prepay",
                   "96:800000:reduce",
                   "--prepay",
                   "120:900000:shorten",
                   "--prepay",
                   "144:1000000:reduce",
                   "--prepay",
                   "168:1100000:shorten:whole-at-least",
                   "--prepay",
                   "192:1200000:reduce",
                   "--prepay",
                   "216:1300000:shorten",
                   "--prepay",
                   "240:1400000:reduce",
                   "--json"});
}
BENCHMARK(BM_CliBusyPlanProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace kalvio::planner
