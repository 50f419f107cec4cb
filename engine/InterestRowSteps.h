// Row steps of interest growth ("hukuri", "tanri") and of the present values
// ("hukurigenka", "nenkingenka", "tanrigenka").  In the first three column 2
// is never assigned and stays 0, and so does its sum.
#pragma once

#include <cstdint>

#include "engine/CheckedArithmetic.h"
#include "engine/WorkingValues.h"

namespace kalvio {

// The columns of a growth row: an amount at the start of the period, the
// interest of the period and the amount at its end.  The present value of
// one amount ("hukurigenka") uses them the same way with a negative interest.
template <class E> struct GrowthColumns {
    E &start;    // column 1
    E &interest; // column 3
    E &end;      // column 4

    explicit GrowthColumns(WorkingValues<E> &w) : start(w.column1), interest(w.column3), end(w.column4) {}
};

// The columns of an annuity's present value: the payment of period k, its
// discount (negative), its present value and the present values summed.
template <class E> struct AnnuityColumns {
    E &payment;           // column 1
    E &discount;          // column 2
    E &presentValue;      // column 3
    E &totalPresentValue; // column 4

    explicit AnnuityColumns(WorkingValues<E> &w)
        : payment(w.column1), discount(w.column2), presentValue(w.column3), totalPresentValue(w.column4)
    {
    }
};

template <class E> void compoundGrowthStep(WorkingValues<E> &w, std::int32_t k)
{
    GrowthColumns<E> row(w);
    if (k == 1)
        row.end = w.principal;
    row.start = row.end;
    const E interestTimes100 = checked::mul(row.start, w.ratePercent);
    row.interest = checked::div(interestTimes100, E(100));
    row.end = checked::add(row.start, row.interest);
    w.addRowToSums();
}

template <class E> void simpleGrowthStep(WorkingValues<E> &w, std::int32_t k)
{
    GrowthColumns<E> row(w);
    if (k == 1)
        row.end = w.principal;
    row.start = w.principal;
    const E interestTimes100 = checked::mul(w.principal, w.ratePercent);
    row.interest = checked::div(interestTimes100, E(100));
    row.end = checked::add(row.end, row.interest);
    w.addRowToSums();
}

template <class E> void compoundPresentValueStep(WorkingValues<E> &w, std::int32_t k)
{
    GrowthColumns<E> row(w);
    if (k == 1)
        row.end = w.principal;
    row.start = row.end;
    const E discounted = checked::div(row.start, w.growthFactor());
    row.interest = checked::sub(discounted, row.start);
    // By this addition, not the quotient above: the two can differ in the last bit.
    row.end = checked::add(row.start, row.interest);
    w.addRowToSums();
}

template <class E> void compoundAnnuityPresentValueStep(WorkingValues<E> &w, std::int32_t k)
{
    AnnuityColumns<E> row(w);
    if (k == 1)
        row.totalPresentValue = 0;
    row.payment = w.principal;
    const E g = w.growthPower(k);
    row.presentValue = checked::div(w.principal, g);
    row.discount = checked::sub(row.presentValue, w.principal);
    row.totalPresentValue = checked::add(row.totalPresentValue, row.presentValue);
    w.addRowToSums();
}

template <class E> void simpleAnnuityPresentValueStep(WorkingValues<E> &w, std::int32_t k)
{
    AnnuityColumns<E> row(w);
    if (k == 1) {
        row.totalPresentValue = 0;
        // The same quotient in every row: row 1 makes it for all.
        w.rowConstant = checked::div(w.ratePercent, E(100));
    }
    row.payment = w.principal;
    const E interestFactor = checked::mul(w.rowConstant, E(k));
    const E divisor = checked::add(interestFactor, E(1));
    row.presentValue = checked::div(w.principal, divisor);
    row.discount = checked::sub(row.presentValue, row.payment);
    row.totalPresentValue = checked::add(row.totalPresentValue, row.presentValue);
    w.addRowToSums();
}

} // namespace kalvio
