// A calculation's result with the grid's texts made from it.  The engine
// keeps values; its figures are checked here as the grid shows them, through
// the texts resulttext/ makes.
#pragma once

#include <array>

#include "EngineTestSupport.h"
#include "engine/RunCalculation.h"
#include "resulttext/ResultRowTexts.h"

namespace kalvio::test {

struct ShownResult : CalcResult {
    RowTexts headerTexts;
    std::array<RowTexts, kShownRows> cellTexts; // rows 1 to 100
};

inline ShownResult calculate(const CalcRequest &request)
{
    ShownResult shown{runCalculation(request), {}, {}};
    shown.headerTexts = ResultRowTexts::headerTexts(shown);
    shown.cellTexts = ResultRowTexts::shownRows(shown);
    return shown;
}

} // namespace kalvio::test
