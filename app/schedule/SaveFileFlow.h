// Saving a file the way every save command of the program does it: the save
// dialog opened in the last folder saved to (at first the user's documents)
// with a suggested name, the suffix added when the user typed none, an
// existing file replaced only when the user says so (otherwise the dialog
// comes back for another name), the bytes written through SafeFileWriter,
// and a failure shown in an error box naming the file and the reason.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;
class QWidget;

namespace kalvio {

class AppServices;

class SaveFileFlow {
public:
    explicit SaveFileFlow(AppServices &services);

    // The path to write to, or nothing when the user cancels the dialog.
    // `suffix` is the one added to a name typed without any.
    std::optional<QString> askPath(QWidget *parent, const QString &dialogCaption, const QString &fileStem,
                                   const QString &suffix, const QString &filter);
    // True when written; otherwise the error box has been shown.
    bool write(QWidget *parent, const QString &path, const std::function<bool(QIODevice &)> &fill);
    bool write(QWidget *parent, const QString &path, const QByteArray &bytes);

    // Where the dialog opens: the folder last saved to while the program
    // runs, at first the user's documents (or home when there is none).
    QString folder() const;

private:
    void showFailure(QWidget *parent, const QString &path, const QString &reason);

    AppServices &services_;
    QString lastFolder_;
};

} // namespace kalvio
