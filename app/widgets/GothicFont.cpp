// The window's Japanese Gothic face.
#include "app/widgets/GothicFont.h"

#include <QStringList>

namespace kalvio {

QFont GothicFont::ofPixelSize(int pixels)
{
    QFont font;
    // The families are tried in this order, and the first one installed is used.
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                      QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
                      QStringLiteral("IPAGothic")});
    // When none of the listed families is installed, the hint lets the font matcher fall back to a
    // sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    // The size is in pixels rather than points.
    font.setPixelSize(pixels);
    return font;
}

} // namespace kalvio
