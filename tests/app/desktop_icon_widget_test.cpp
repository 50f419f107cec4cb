// The desktop's scalable icon is the window's icon: drawn at 32 x 32 it
// gives the same pixels, and larger it stays crisp squares of those colours.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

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

} // namespace
} // namespace kalvio
