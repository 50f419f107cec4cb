// Narrow drop-down buttons and radio label spacing.
#include "app/widgets/CompactStyle.h"

#include <QStyleOptionComplex>

namespace kalvio {

// The constructor passes no base style, and the parent is set afterwards, so the style is deleted
// along with its parent object.
CompactStyle::CompactStyle(QObject *parent) : QProxyStyle()
{
    setParent(parent);
}

int CompactStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Only the radio label spacing is changed; every other metric comes from the base style.
    if (metric == PM_RadioButtonLabelSpacing)
        return kRadioLabelSpacing;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect CompactStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                                   const QWidget *widget) const
{
    if (control == CC_ComboBox && option) {
        const QRect box = option->rect;
        constexpr int frame = 2;
        QRect rect;
        // For an 87-pixel box at x = 0, the arrow spans x 73 to 84 and the edit field spans x 1 to
        // 72, so the two meet without overlapping.
        if (part == SC_ComboBoxArrow)
            rect = QRect(box.right() - kDropDownWidth - frame + 1, box.top() + frame, kDropDownWidth,
                         box.height() - 2 * frame);
        else if (part == SC_ComboBoxEditField)
            rect = QRect(box.left() + 1, box.top() + frame, box.width() - kDropDownWidth - frame - 1,
                         box.height() - 2 * frame);
        // Other combo-box parts leave rect null and fall through to the base style; visualRect
        // mirrors the rectangle for right-to-left layouts.
        if (rect.isValid())
            return visualRect(option->direction, box, rect);
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

} // namespace kalvio
