// The platform style with narrower parts where the window's fixed control
// sizes leave no room for the style's own: the date pickers' drop-down button
// and the radio buttons' label spacing.  Without it the Japanese Gothic text
// is cut off ("2026/12/1", "複利年金現").
#pragma once

#include <QProxyStyle>

namespace kalvio {

class CompactStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int kDropDownWidth = 12;
    static constexpr int kRadioLabelSpacing = 3;

    // Owned by the parent object.
    explicit CompactStyle(QObject *parent);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget = nullptr) const override;
};

} // namespace kalvio
