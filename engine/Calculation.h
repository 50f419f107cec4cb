// One calculation request from inputs to result, written once for any
// Extended type so that long double and the Boost type run the same steps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/CalcFault.h"
#include "engine/CalcMode.h"
#include "engine/CalcRequest.h"
#include "engine/CalcResult.h"
#include "engine/CheckedArithmetic.h"
#include "engine/EraRowStep.h"
#include "engine/InterestRowSteps.h"
#include "engine/LoanRowSteps.h"
#include "engine/SavingsRowStep.h"
#include "engine/WorkingValues.h"

namespace kalvio {

// The object keeps only a reference to its request, so the request must outlive run(). Because
// run() moves the result out, each object serves a single run.
template <class E> class Calculation {
public:
    explicit Calculation(const BasicCalcRequest<E> &request) : request_(request) {}

    BasicCalcResult<E> run()
    {
        // The inputs are copied first, so a result ended by a fault still shows what was asked.
        result_.mode = request_.mode;
        result_.periodUnit = request_.periodUnit;
        result_.principal = request_.principal;
        result_.ratePercent = request_.ratePercent;
        result_.periods = request_.periods;
        try {
            // Only CalcFault is caught here; the std::out_of_range from an unknown mode passes on
            // to the caller.
            runSteps();
        } catch (const CalcFault &fault) {
            // Nothing half-computed may reach the grid or the labels.
            result_.totalValues.reset();
            result_.rowValues.clear();
            result_.fault = fault.kind();
        }
        return std::move(result_);
    }

private:
    // The era table always has this many rows, whatever the period entry holds.
    static constexpr int kEraTableRows = 50;

    void runSteps()
    {
        // An id outside the table is a bug, refused here (std::out_of_range)
        // before any row is computed.
        (void)CalcMode::of(request_.mode);
        // A non-finite input is refused as an invalid operation before any defaults are applied or
        // any row is computed.
        if (!checked::isFinite(request_.principal) || !checked::isFinite(request_.ratePercent) ||
            !checked::isFinite(request_.periods))
            throw CalcFault(CalcFault::Kind::InvalidOperation);
        const bool eraTable = request_.mode == ModeId::EraYearTable;

        w_.principal = request_.principal;
        w_.ratePercent = request_.ratePercent;
        w_.periods = request_.periods;
        if (!eraTable) {
            // Each zero input is replaced by a default and raises the notice flag. For example,
            // principal 0, rate 5 and periods 20 compute with 1000000, 5 and 20 and set
            // missingAmount. The era table takes no defaults, and its flag stays false.
            result_.missingAmount = w_.principal == 0 || w_.ratePercent == 0 || w_.periods == 0;
            if (w_.principal == 0)
                w_.principal = 1000000;
            if (w_.ratePercent == 0)
                w_.ratePercent = 3;
            if (w_.periods == 0)
                w_.periods = 10;
        }
        // The result reports the values actually used, defaults included, and the yearly rate
        // before any division by 12.
        result_.principal = w_.principal;
        result_.ratePercent = w_.ratePercent;
        result_.periods = w_.periods;

        if (request_.periodUnit == PeriodUnit::Months)
            w_.ratePercent = checked::div(w_.ratePercent, E(12));
        if (eraTable)
            w_.periods = kEraTableRows;

        // Truncating a count outside 32 bits is an invalid operation.
        if (!(w_.periods < E(2147483648.0) && w_.periods > E(-2147483649.0)))
            throw CalcFault(CalcFault::Kind::InvalidOperation);
        // The count truncates toward zero: 10.7 gives 10 rows, and 0.5 or -3.2 give none.
        w_.rowCount = static_cast<std::int32_t>(static_cast<std::int64_t>(w_.periods));

        // A loan's balance before its first row.
        w_.column4 = w_.principal;
        // With no rows, totalValues stays empty and fault stays unset.
        if (w_.rowCount <= 0)
            return;
        runRows();
        result_.totalValues = totals();
    }

    // The row loop, once per mode, so that the mode's step inlines into it.
    void runRows()
    {
        switch (request_.mode) {
        case ModeId::EqualInstalmentLoan:
        case ModeId::PensionFromCapital:
            // Pensions from capital share the loan's equal-instalment step.
            return runRows([this](std::int32_t k) { equalInstalmentStep(w_, k); });
        case ModeId::EqualPrincipalLoan:
            return runRows([this](std::int32_t k) { equalPrincipalStep(w_, k); });
        case ModeId::RegularSavings:
            return runRows([this](std::int32_t k) { regularSavingsStep(w_, k); });
        case ModeId::CompoundGrowth:
            return runRows([this](std::int32_t k) { compoundGrowthStep(w_, k); });
        case ModeId::SimpleGrowth:
            return runRows([this](std::int32_t k) { simpleGrowthStep(w_, k); });
        case ModeId::CompoundPresentValue:
            return runRows([this](std::int32_t k) { compoundPresentValueStep(w_, k); });
        case ModeId::CompoundAnnuityPresentValue:
            return runRows([this](std::int32_t k) { compoundAnnuityPresentValueStep(w_, k); });
        case ModeId::SimpleAnnuityPresentValue:
            return runRows([this](std::int32_t k) { simpleAnnuityPresentValueStep(w_, k); });
        case ModeId::EraYearTable:
            return runRows([this](std::int32_t k) { eraYearStep(w_, k); });
        }
    }

    template <class Step> void runRows(Step step)
    {
        // Example: 1200 rows keep the first 999, yet the loop runs all 1200, so the sums cover
        // every row.
        const std::int32_t keptRows = std::min(w_.rowCount, kMaxKeptRows);
        result_.rowValues.resize(static_cast<std::size_t>(keptRows));
        // The vector is sized once, before the loop, so this pointer stays valid throughout.
        BasicRowValues<E> *kept = result_.rowValues.data();
        // A 64-bit counter, so that a count of 2^31 - 1 rows ends.
        for (std::int64_t row = 1; row <= w_.rowCount; ++row) {
            // row never exceeds rowCount, which is an int32, so this narrowing cannot wrap.
            const auto k = static_cast<std::int32_t>(row);
            step(k);
            // Rows past kMaxKeptRows are still stepped, for their sums and running values, but
            // they are not stored.
            if (k <= keptRows)
                w_.copyColumns(kept[k - 1]);
        }
    }

    // The period count, then four totals whose meaning follows the mode's columns.
    std::array<E, kGridColumns> totals() const
    {
        const E rows = w_.rowCount;
        switch (request_.mode) {
        case ModeId::EqualInstalmentLoan:
        case ModeId::EqualPrincipalLoan:
        case ModeId::PensionFromCapital:
            // For the loan modes, column 4 is the balance, so its total is 0.
            return {rows, w_.column1Sum, w_.column2Sum, w_.column3Sum, E(0)};
        case ModeId::RegularSavings:
        case ModeId::CompoundAnnuityPresentValue:
        case ModeId::SimpleAnnuityPresentValue:
            return {rows, w_.column1Sum, w_.column2Sum, w_.column3Sum, w_.column4};
        case ModeId::CompoundGrowth:
        case ModeId::SimpleGrowth:
            // Growth modes total column 1 as its last value, not as a sum over the rows.
            return {rows, w_.column1, E(0), w_.column3Sum, w_.column4};
        case ModeId::CompoundPresentValue:
            // The compound present value reports the working principal in the column-1 total.
            return {rows, w_.principal, E(0), w_.column3Sum, w_.column4};
        case ModeId::EraYearTable:
            // The era table reports all-zero totals.
            break;
        }
        return {E(0), E(0), E(0), E(0), E(0)};
    }

    const BasicCalcRequest<E> &request_;
    WorkingValues<E> w_;
    BasicCalcResult<E> result_;
};

} // namespace kalvio
