// Building kalvio-cli's JSON object.
#include "cli/JsonReport.h"

#include "numeric/NumberText.h"
#include "resulttext/ResultRowTexts.h"
#include "resulttext/TotalsLabelStyle.h"

namespace kalvio {

nlohmann::ordered_json JsonReport::build(const CalcResult &result,
                                         const std::array<std::string, 3> &fieldTexts, bool allRows)
{
    nlohmann::ordered_json report;
    // fieldTexts is read in the order principal, rate, periods.
    report["principal"] = fieldTexts[0];
    report["rate"] = fieldTexts[1];
    report["periods"] = fieldTexts[2];
    report["missing_amount"] = result.missingAmount;
    report["header"] = ResultRowTexts::headerTexts(result);
    if (allRows) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        // With allRows, rows 1 through count are each listed; otherwise only the rows shownRows
        // gives.
        for (int row = 1; row <= ResultRowTexts::count(result); ++row)
            rows.push_back(ResultRowTexts::texts(result, row));
        report["rows"] = std::move(rows);
    } else {
        report["rows"] = ResultRowTexts::shownRows(result);
    }
    if (result.totalValues) {
        nlohmann::ordered_json texts = nlohmann::ordered_json::array();
        nlohmann::ordered_json values = nlohmann::ordered_json::array();
        // Each total appears twice: as the label's text and as the shortest round-trip decimal.
        for (const Extended &total : *result.totalValues) {
            texts.push_back(TotalsLabelStyle::text(total));
            values.push_back(shortestText(total));
        }
        report["totals"] = texts;
        report["total_values"] = values;
    } else {
        // Without totals both keys are still written, as null, so the object always has the same
        // keys.
        report["totals"] = nullptr;
        report["total_values"] = nullptr;
    }
    return report;
}

} // namespace kalvio
