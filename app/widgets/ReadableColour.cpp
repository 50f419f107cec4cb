// Contrast as the accessibility guidelines measure it (sRGB relative luminance).
#include "app/widgets/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace kalvio {

namespace {

double linear(double channel)
{
    // Turns an sRGB channel (0 to 1) into linear light: small values are scaled straight down, the
    // rest follow the 2.4 power curve; for example 0.5 gives about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double ReadableColour::luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ReadableColour::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 added to both sides keeps the ratio finite; black on black gives 1, and white on
    // black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColour::on(const QColor &designed, const QColor &background)
{
    // A light background is the one the colours were designed for.
    if (luminance(background) >= 0.5 || contrast(designed, background) >= kMinimumContrast)
        return designed;
    const QColor from = designed.toRgb();
    // Each step mixes 5% more white into every channel alike, so the hue stays; the first mix that
    // reaches 4.5:1 is returned, and step 20 is pure white.
    for (int step = 1; step <= 20; ++step) {
        const double white = step / 20.0;
        const auto mix = [white](double channel) { return channel + (1.0 - channel) * white; };
        const QColor lighter =
            QColor::fromRgbF(static_cast<float>(mix(from.redF())), static_cast<float>(mix(from.greenF())),
                             static_cast<float>(mix(from.blueF())));
        if (contrast(lighter, background) >= kMinimumContrast)
            return lighter.toRgb();
    }
    // On a background just below 0.5 luminance even white can fall short of 4.5:1; white, the
    // lightest colour, is then returned.
    return QColor(Qt::white);
}

} // namespace kalvio
