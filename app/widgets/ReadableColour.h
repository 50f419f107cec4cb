// Signal colours (a red caption, blue Saturdays) kept readable under a dark
// colour scheme: on a dark background a colour too dim to read is lightened,
// hue kept, until it reaches a contrast of 4.5:1; on a light background the
// colour is used as designed.
#pragma once

#include <QColor>

namespace kalvio {

class ReadableColour {
public:
    static constexpr double kMinimumContrast = 4.5;

    // Relative luminance, 0 (black) to 1 (white), as contrast is measured.
    static double luminance(const QColor &colour);
    // The contrast ratio of two colours, 1 to 21.
    static double contrast(const QColor &a, const QColor &b);
    // The designed colour on a light background; on a dark one, the
    // designed colour lightened just enough to be read.
    static QColor on(const QColor &designed, const QColor &background);
};

} // namespace kalvio
