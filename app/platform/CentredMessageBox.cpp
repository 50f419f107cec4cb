// Qt places a dialog over its parent while showing it; the box moves itself
// to the centre of the screen once it has its final size.
#include "app/platform/CentredMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>

namespace kalvio {

CentredMessageBox::CentredMessageBox(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                     QWidget *parent)
    : QMessageBox(icon, caption, wrappable(text), QMessageBox::Ok, parent)
{
    setTextFormat(Qt::PlainText);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    // A box as narrow as "日数は0日です" leaves the window manager no room for
    // the caption beside the frame's icon and buttons, and it shows "K...o".
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addItem(new QSpacerItem(captionWidth(caption), 0), grid->rowCount(), 0, 1, grid->columnCount());
}

int CentredMessageBox::captionWidth(const QString &caption)
{
    // Title bars draw in a bold face, often larger than the dialog's text;
    // the icon and three frame buttons take about five title bar heights.
    QFont title = QApplication::font();
    title.setBold(true);
    if (title.pointSizeF() > 0)
        title.setPointSizeF(title.pointSizeF() * 1.25);
    else
        title.setPixelSize(title.pixelSize() * 5 / 4);
    const QFontMetrics metrics(title);
    return metrics.horizontalAdvance(caption) + 5 * (metrics.height() + 8);
}

namespace {

constexpr QChar kBreakOpportunity(0x200B);

// Japanese text breaks between any two characters, and spaces break anyway.
bool breaksAround(QChar c)
{
    return c.isSpace() || c.unicode() >= 0x2E80;
}

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\' || c == u'_' || c == u'-' || c == u'.' || c == u',';
}

} // namespace

QString CentredMessageBox::wrappable(const QString &text)
{
    constexpr qsizetype kLongestRun = 30;
    constexpr qsizetype kPiece = 24;
    QString shown;
    shown.reserve(text.size() + text.size() / 8);
    for (qsizetype begin = 0; begin < text.size();) {
        qsizetype end = begin;
        while (end < text.size() && !breaksAround(text[end]))
            ++end;
        const QStringView run = QStringView(text).sliced(begin, end - begin);
        if (run.size() <= kLongestRun) {
            shown += run;
        } else {
            qsizetype sinceBreak = 0;
            for (const QChar c : run) {
                shown += c;
                ++sinceBreak;
                if ((isSeparator(c) || sinceBreak >= kPiece) && !c.isHighSurrogate()) {
                    shown += kBreakOpportunity;
                    sinceBreak = 0;
                }
            }
        }
        if (end < text.size())
            shown += text[end];
        begin = end + 1;
    }
    return shown;
}

QString CentredMessageBox::copyText() const
{
    const QString rule = QStringLiteral("---------------------------\n");
    QStringList buttonTexts;
    for (const QAbstractButton *button : buttons())
        buttonTexts << button->text().remove(QLatin1Char('&'));
    return rule + windowTitle() + QLatin1Char('\n') + rule + QString(text()).remove(kBreakOpportunity) +
           QLatin1Char('\n') + rule + buttonTexts.join(QStringLiteral("   ")) + QLatin1Char('\n') + rule;
}

void CentredMessageBox::keyPressEvent(QKeyEvent *event)
{
    // Qt copies a box's text on Windows only; here too the text of a day
    // count or an error can go into a mail or a search.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(copyText());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void CentredMessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace kalvio

// Our meta-object code goes into this object file, independent of the other
// classes of the library.
#include "moc_CentredMessageBox.cpp"
