// Every box is modal and returns when closed; the help window is not modal
// and stays open beside the main window.
#include "app/platform/QtAppServices.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

#include "app/platform/CentredMessageBox.h"
#include "app/platform/HelpWindow.h"
#include "app/platform/ProgramDataFile.h"

namespace kalvio {

namespace {

// The box lives on the stack and exec runs its own event loop, so each call blocks until the box
// is closed and the box is destroyed on return.
void showBox(QMessageBox::Icon icon, QWidget *parent, const QString &caption, const QString &text)
{
    CentredMessageBox box(icon, caption, text, parent);
    box.exec();
}

} // namespace

QtAppServices::QtAppServices() = default;

QtAppServices::QtAppServices(QString helpFolder) : helpFolder_(std::move(helpFolder))
{
}

QtAppServices::~QtAppServices() = default;

void QtAppServices::beep()
{
    system_.beep();
}

std::optional<QString> QtAppServices::clipboardText() const
{
    return system_.clipboardText();
}

void QtAppServices::setClipboardText(const QString &text)
{
    system_.setClipboardText(text);
}

void QtAppServices::information(QWidget *parent, const QString &text)
{
    showBox(QMessageBox::Information, parent, QStringLiteral("情報"), text);
}

void QtAppServices::plainMessage(QWidget *parent, const QString &caption, const QString &text)
{
    showBox(QMessageBox::NoIcon, parent, caption, text);
}

void QtAppServices::errorMessage(QWidget *parent, const QString &caption, const QString &text)
{
    showBox(QMessageBox::Critical, parent, caption, text);
}

bool QtAppServices::printerSetup(QWidget *parent, QPrinter &printer, int pageCount)
{
    QPrintDialog dialog(&printer, parent);
    // The range is never empty: a page count of zero or less still offers pages 1 to 1.
    dialog.setMinMax(1, std::max(1, pageCount));
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> QtAppServices::saveFileName(QWidget *parent, const QString &caption,
                                                   const QString &suggestedPath, const QString &filter)
{
    // DontConfirmOverwrite leaves the overwrite question to the caller, as AppServices requires;
    // the dialog returns an empty name when cancelled.
    const QString chosen = QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter, nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

bool QtAppServices::question(QWidget *parent, const QString &caption, const QString &text)
{
    // NoButton starts the box without standard buttons, so only the two added below appear; plain
    // text shows any markup in the question as typed.
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // The buttons say yes and no in the program's language whatever Qt's
    // translations offer.
    QPushButton *yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    // Both Enter and Escape give No, so anything but clicking Yes returns false.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void QtAppServices::setClipboardImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

QString QtAppServices::helpFolder() const
{
    // An empty folder is what the default constructor leaves.
    return helpFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : helpFolder_;
}

QString QtAppServices::helpPath(const QString &fileName) const
{
    // An absolute name is used as it stands; neither the given folder nor ProgramDataFile is
    // consulted.
    if (QFileInfo(fileName).isAbsolute())
        return fileName;
    if (!helpFolder_.isEmpty())
        return QDir(helpFolder_).filePath(fileName);
    // The installed data folder is tried only when no folder was given.
    return ProgramDataFile::pathFor(QCoreApplication::applicationDirPath(), fileName);
}

void QtAppServices::showHelp(QWidget *parent, const QString &fileName, const QString &command)
{
    HelpWindow *window = nullptr;
    if (parent) {
        // Each parent has one help window: the first call creates it as a direct child, owned by
        // the parent, and later calls find and reuse it. A help window belonging to a child of the
        // parent is not taken.
        window = parent->findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
        if (!window)
            window = new HelpWindow(parent);
    } else {
        // Without a parent, the window is created on first use and lives as long as this object.
        if (!parentlessHelp_)
            parentlessHelp_ = std::make_unique<HelpWindow>();
        window = parentlessHelp_.get();
    }
    // openAt reports an unreadable document inside the window, so nothing comes back to the
    // caller.
    window->openAt(helpPath(fileName), command);
}

} // namespace kalvio
