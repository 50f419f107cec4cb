// The numeric display label: a self-painting widget showing one number in a
// sunken frame, formatted by its display properties.  The property getters
// keep the component's documented names (Value, Alignment, Layout, ...).
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include "controls/NValLabelModel.h"
#include "numeric/Extended.h"

namespace kalvio {

enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
enum TTextLayout { tlTop = 0, tlCenter = 1, tlBottom = 2 };

// Colours: Color is the palette's Base role (the label's own background,
// not the parent's), the text is Text, and the frame uses Light, Dark,
// Midlight and Shadow (sunken) or WindowText (flat).  The button shadow is
// Dark rather than Mid because that is the role Qt's Windows theme fills from
// it.  A disabled label draws its text embossed in Light and Dark.
class NValLabel : public QWidget {
    Q_OBJECT
public:
    explicit NValLabel(QWidget *parent = nullptr);
    ~NValLabel() override;

    // Between these two the height is not fitted to the font; loaded() fits it.
    void beginLoading();
    void loaded();

    Extended Value() const;
    void setValue(Extended value);
    int FixDecimal() const;
    void setFixDecimal(int decimals);
    bool PutAComma() const;
    void setPutAComma(bool on);
    bool ZeroDisplay() const;
    void setZeroDisplay(bool on);
    char LeadingChar() const;
    void setLeadingChar(char ch);
    TAlignment Alignment() const;
    void setAlignment(TAlignment alignment);
    TTextLayout Layout() const;
    // Not setLayout: that name is QWidget's, for a layout manager.
    void setTextLayout(TTextLayout layout);
    bool AutoSize() const;
    virtual void setAutoSize(bool on);
    bool Ctl3D() const;
    void setCtl3D(bool on);
    bool Transparent() const;
    void setTransparent(bool on);
    QColor Color() const;
    void setColor(const QColor &color);

    // The control's text (what is drawn, "&" prefixes included).
    QString text() const;

    // The text to draw; the label's own version is text() unchanged.
    virtual QString displayText() const;

    // Where the text goes: inside the frame, or the whole label when transparent.
    QRect textRect() const;
    // The text as drawn: displayText() whole when it fits the text area, else
    // what fits with an ellipsis on the side that runs out (the left of a
    // right-justified number).  The tooltip then shows the whole text.
    QString fittedText() const;

signals:
    void clicked();
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    // Repaints only the text area, leaving the frame alone.
    void redrawText();
    // Sets the height from the font and the frame style; the width stays.
    void fitHeight();

private:
    void textChanged(bool changed);
    QRect redrawRect() const;
    int textFlags() const;
    void drawFrame(QPainter &painter) const;
    void drawValueText(QPainter &painter, const QRect &rect) const;

    NValLabelModel model_;
    TAlignment alignment_ = taRightJustify;
    TTextLayout layout_ = tlCenter;
    bool autoSize_ = true;
    bool ctl3D_ = true;
    bool loading_ = false;
    bool pressed_ = false;
};

} // namespace kalvio
