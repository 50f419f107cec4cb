// The desktop services the window's handlers use: modal message boxes, the
// printer setup dialog, the save dialog and the help viewer, beside the beep
// and clipboard of the controls.  QtAppServices is the real desktop; tests
// inject a fake that records what would have been shown instead of blocking
// on a modal dialog.
#pragma once

#include <QString>

#include <optional>

#include "controls/ControlServices.h"

class QImage;
class QPrinter;
class QWidget;

namespace kalvio {

class AppServices : public ControlServices {
public:
    // Information box: caption "情報", information icon, one OK button,
    // centred on the screen; returns when it is closed.
    virtual void information(QWidget *parent, const QString &text) = 0;
    // Plain box: no icon, one OK button, the given caption.
    virtual void plainMessage(QWidget *parent, const QString &caption, const QString &text) = 0;
    // The default error display for an exception that escaped a handler.
    virtual void errorMessage(QWidget *parent, const QString &caption, const QString &text) = 0;
    // The printer setup dialog; true when closed with OK (printer configured).
    // Its page range offers pages 1 to pageCount, the document's pages on
    // the printer as it is set up when the dialog opens.
    virtual bool printerSetup(QWidget *parent, QPrinter &printer, int pageCount) = 0;
    // The save dialog, opened at suggestedPath (folder and file name) with
    // the given filter; the chosen path, or nothing when cancelled.  It does
    // not ask about an existing file: the caller asks through question().
    virtual std::optional<QString> saveFileName(QWidget *parent, const QString &caption,
                                                const QString &suggestedPath, const QString &filter) = 0;
    // A question box with Yes and No, No the default; true for Yes.
    virtual bool question(QWidget *parent, const QString &caption, const QString &text) = 0;
    // Puts a picture on the clipboard.
    virtual void setClipboardImage(const QImage &image) = 0;
    // Opens the help document with the bare file name (looked up beside the
    // executable) at its contents; a missing file is reported by the help
    // window itself, never to the caller.
    virtual void showHelp(QWidget *parent, const QString &fileName, const QString &command) = 0;
};

} // namespace kalvio
