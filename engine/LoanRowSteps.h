// Row steps of the loan schedules: equal instalments ("ganri", also the
// pension paid out of a capital, "nenkin") and equal principal parts
// ("gankin").  One rounded operation per statement, in this order.
#pragma once

#include <cstdint>

#include "engine/CheckedArithmetic.h"
#include "engine/ExtendedPower.h"
#include "engine/WorkingValues.h"

namespace kalvio {

// The columns of a loan row.
template <class E> struct LoanColumns {
    E &principalPart; // column 1: the part of the payment that repays principal
    E &interest;      // column 2
    E &payment;       // column 3: principal part plus interest
    E &balance;       // column 4: the principal still owed after the row

    explicit LoanColumns(WorkingValues<E> &w)
        : principalPart(w.column1), interest(w.column2), payment(w.column3), balance(w.column4)
    {
    }
};

template <class E> void equalInstalmentStep(WorkingValues<E> &w, std::int32_t k)
{
    LoanColumns<E> row(w);
    // Every row would compute the instalment from the same inputs by the
    // same operations, so row 1 computes it once for all of them.
    if (k == 1) {
        const E g = power(w.growthFactor(), E(-w.periods));
        const E d = checked::sub(E(1), g);
        const E ratePart = checked::div(w.ratePercent, E(100));
        const E scaled = checked::mul(ratePart, w.principal);
        w.rowConstant = checked::div(scaled, d);
    }
    row.payment = w.rowConstant;

    const E interestTimes100 = checked::mul(row.balance, w.ratePercent);
    row.interest = checked::div(interestTimes100, E(100));
    row.principalPart = checked::sub(row.payment, row.interest);
    row.balance = checked::sub(row.balance, row.principalPart);
    w.addRowToSums();
}

template <class E> void equalPrincipalStep(WorkingValues<E> &w, std::int32_t k)
{
    LoanColumns<E> row(w);
    const E interestTimes100 = checked::mul(row.balance, w.ratePercent);
    row.interest = checked::div(interestTimes100, E(100));
    // Divided by the period count itself, not by the number of rows; the
    // same quotient in every row, so row 1 makes it for all.
    if (k == 1)
        w.rowConstant = checked::div(w.principal, w.periods);
    row.principalPart = w.rowConstant;
    row.payment = checked::add(row.interest, row.principalPart);
    row.balance = checked::sub(row.balance, row.principalPart);
    w.addRowToSums();
}

} // namespace kalvio
