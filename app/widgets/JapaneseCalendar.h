// The drop-down calendar of the date pickers as a Japanese calendar reads:
// the heading "2026年12月", weeks from Sunday to Saturday with Sunday in red
// and Saturday in blue, Japanese day and month names, no week numbers.
#pragma once

class QCalendarWidget;

namespace kalvio {

class JapaneseCalendar {
public:
    static void dress(QCalendarWidget &calendar);
};

} // namespace kalvio
