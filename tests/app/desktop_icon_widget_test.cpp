// The desktop's scalable icon is the window's icon: drawn at 32 x 32 it
// gives the same pixels, and larger it stays crisp squares of those colours.
// The theme's PNG icons, drawn from the window's icon at each size, look like
// the scalable icon drawn at that size.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>

#include "app/resources/AppPictures.h"

namespace kalvio {
namespace {

QImage rendered(int size)
{
    QSvgRenderer svg(QStringLiteral(KALVIO_SCALABLE_ICON));
    EXPECT_TRUE(svg.isValid());
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    svg.render(&painter);
    return image;
}

TEST(DesktopIcon, ScalableIconIsTheWindowsIcon)
{
    const QImage icon = AppPictures::iconImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (const int scale : {1, 2, 8}) {
        const QImage svg = rendered(32 * scale);
        int differing = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (svg.pixel(x * scale + scale / 2, y * scale + scale / 2) != icon.pixel(x, y))
                    ++differing;
        EXPECT_EQ(differing, 0) << "at " << 32 * scale << " pixels";
    }
}

// The scalable icon at size x size as the average of each pixel's area: drawn
// crisp 32 times larger, every 32 x 32 block made one pixel.
QImage averaged(int size)
{
    const QImage large = rendered(size * 32);
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int v = 0; v < 32; ++v)
                for (int u = 0; u < 32; ++u) {
                    const QRgb pixel = large.pixel(x * 32 + u, y * 32 + v);
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                }
            image.setPixel(x, y, qRgb(red / 1024, green / 1024, blue / 1024));
        }
    return image;
}

// At the multiples of 32 the theme's icons are the scalable icon pixel for
// pixel; between them each pixel is near the average of the area it covers.
TEST(DesktopIcon, ThemeIconsAtEverySizeLookLikeTheScalableIcon)
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage png = AppPictures::iconImage(size).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(png.size(), QSize(size, size));
        const bool crisp = size % 32 == 0;
        const QImage svg = crisp ? rendered(size) : averaged(size);
        int largest = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = png.pixel(x, y);
                const QRgb b = svg.pixel(x, y);
                for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)})
                    largest = std::max(largest, std::abs(d));
            }
        EXPECT_LE(largest, crisp ? 0 : 2) << "at " << size << " pixels";
    }
}

} // namespace
} // namespace kalvio
