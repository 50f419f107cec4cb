// A message box that opens in the middle of the screen rather than over its
// parent window, as the program's notices do.
#pragma once

#include <QMessageBox>

namespace kalvio {

class CentredMessageBox : public QMessageBox {
    Q_OBJECT
public:
    // One OK button; the text is shown as plain text, never as markup.
    CentredMessageBox(QMessageBox::Icon icon, const QString &caption, const QString &text, QWidget *parent);

    // The least width that shows the caption whole in the frame.
    static int captionWidth(const QString &caption);
    // The text as the box shows it: a long run without a place to break (a
    // path, a long file name) gets invisible break opportunities (U+200B)
    // after its separators and every few characters, so the box wraps it
    // instead of growing past the screen and cutting it off.
    static QString wrappable(const QString &text);
    // What Ctrl+C puts on the clipboard: the caption, the text and the
    // buttons between dashed lines, for pasting into a mail or a search.
    QString copyText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace kalvio
