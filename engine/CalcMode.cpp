// The table of calculation modes.
#include "engine/CalcMode.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kalvio {

namespace {

// Both loan modes share these column headers.
constexpr std::array<std::string_view, 4> kLoanHeaders = {"　　元本返済額", "　　利息支払額",
                                                          "　　合計支払額", "　　　　残元本"};

// The entries must follow the order of ModeId values, because of() indexes by id. Empty strings
// are the column-2 headers of the growth and present-value modes, whose totals put zero in that
// column.
constexpr std::array<CalcMode, 10> kModes = {{
    {ModeId::EqualInstalmentLoan, "ganri", "元利均等", kLoanHeaders},
    {ModeId::EqualPrincipalLoan, "gankin", "元金均等", kLoanHeaders},
    {ModeId::PensionFromCapital,
     "nenkin",
     "年金受給額",
     {" 元本からの受給", " 利息からの受給", "　　　年金額", "　　　残元本"}},
    {ModeId::RegularSavings,
     "teiki",
     "定期積み金",
     {"　　　　積み金", "　　　　　利息", "　　　元利合計", "　　　元利累計"}},
    {ModeId::CompoundGrowth,
     "hukuri",
     "複利計算",
     {"　　　　　元本", "", "　　　　　利息", "　　　元利累計"}},
    {ModeId::SimpleGrowth, "tanri", "単利計算", {"　　　　　元本", "", "　　　　　利息", "　　　元利累計"}},
    {ModeId::CompoundPresentValue,
     "hukurigenka",
     "複利現価",
     {"　　　　　元本", "", "　　　　　利息", "　　　複利現価"}},
    {ModeId::CompoundAnnuityPresentValue,
     "nenkingenka",
     "複利年金現価",
     {"　　年金受給金", "　　　　　利息", "　　　複利現価", "　複利年金現価"}},
    {ModeId::SimpleAnnuityPresentValue,
     "tanrigenka",
     "単利年金現価",
     {"　　年金受給金", "　　　　　利息", "　　　単利現価", "　単利年金現価"}},
    {ModeId::EraYearTable,
     "seireki",
     "西暦と元号",
     {"　　　　　西暦", "　　　　　昭和", "　　　　　平成", "　　　　　令和"}},
}};

// of() indexes the table by the id.
constexpr bool inIdOrder()
{
    // Each position i must hold the mode whose id converts to i.
    for (std::size_t i = 0; i < kModes.size(); ++i)
        if (kModes[i].id != static_cast<ModeId>(i))
            return false;
    return true;
}
// A reordered table or enum fails to compile, instead of letting of() return the wrong mode at run
// time.
static_assert(inIdOrder());

} // namespace

std::span<const CalcMode> CalcMode::all()
{
    // The span views static storage, so it stays valid for the whole program.
    return kModes;
}

const CalcMode &CalcMode::of(ModeId id)
{
    const auto index = static_cast<std::size_t>(id);
    // Any index past the last entry throws, so a bad id never reads outside the table.
    if (index >= kModes.size())
        throw std::out_of_range("CalcMode: no mode with id " + std::to_string(index));
    return kModes[index];
}

const CalcMode *CalcMode::find(std::string_view cliWord)
{
    // This is a linear search over the table with an exact, case-sensitive comparison; the first
    // match wins.
    const auto *it = std::find_if(kModes.begin(), kModes.end(),
                                  [cliWord](const CalcMode &m) { return m.cliWord == cliWord; });
    return it == kModes.end() ? nullptr : &*it;
}

} // namespace kalvio
