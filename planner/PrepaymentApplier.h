// A prepayment (繰上返済) made together with a regular payment: shortening
// the term (the whole amount, or the principal of whole scheduled
// instalments) or lowering the instalment, and repaying in full when the
// amount reaches the balance.
#pragma once

#include "planner/LoanState.h"
#include "planner/Money.h"
#include "planner/Scenario.h"

namespace kalvio::planner {

class PrepaymentApplier {
public:
    struct Outcome {
        Yen applied = 0;
        Yen paymentAfter = 0; // the next regular payment's instalment
        // Why nothing was applied, when nothing was.
        enum class Nothing { No, BelowOneInstalment, LoanEnded } nothing = Nothing::No;
    };

    // state has just made the payment the prepayment goes with.
    static Outcome apply(LoanState &state, const Prepayment &prepayment);

private:
    static void shortenWhole(LoanState &state, const Prepayment &prepayment, Outcome &outcome);
    static Yen paymentAfter(const LoanState &state);
};

} // namespace kalvio::planner
