// The ten calculation modes, named by what they compute.  kalvio-cli's words
// for them (in comments) are in the mode table, CalcMode.
#pragma once

namespace kalvio {

// In the order of the window's radio buttons and of CalcMode::all().
enum class ModeId {
    EqualInstalmentLoan,         // ganri: a loan repaid in equal instalments
    EqualPrincipalLoan,          // gankin: a loan repaid in equal principal parts
    PensionFromCapital,          // nenkin: equal payments out of a capital
    RegularSavings,              // teiki: a deposit each period, with compound interest
    CompoundGrowth,              // hukuri: one amount growing by compound interest
    SimpleGrowth,                // tanri: one amount growing by simple interest
    CompoundPresentValue,        // hukurigenka: one amount discounted period by period
    CompoundAnnuityPresentValue, // nenkingenka: the present value of a pension, compound
    SimpleAnnuityPresentValue,   // tanrigenka: the present value of a pension, simple
    EraYearTable,                // seireki: Western years against Showa, Heisei and Reiwa years
};

} // namespace kalvio
