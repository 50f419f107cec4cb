// Whether a request's periods are years or months.
#pragma once

namespace kalvio {

// The values are the window's button ids.
enum class PeriodUnit { Years, Months };

} // namespace kalvio
