// The help window's text browser; see HelpBrowser.h.
#include "app/platform/HelpBrowser.h"

#include <QFileInfo>
#include <QImage>
#include <QUrl>

#include "app/platform/RegularFile.h"

namespace kalvio {

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
}

void HelpBrowser::setDocumentFolder(const QString &folder)
{
    folder_ = QFileInfo(folder).canonicalFilePath();
}

QString HelpBrowser::allowedFile(const QUrl &name) const
{
    if (folder_.isEmpty())
        return {};
    const QUrl resolved = name.isRelative() ? source().resolved(name) : name;
    if (!resolved.isLocalFile())
        return {};
    // The real file behind links and "..": it must lie inside the folder.
    const QString file = QFileInfo(resolved.toLocalFile()).canonicalFilePath();
    if (file.isEmpty() || !file.startsWith(folder_ + QLatin1Char('/')))
        return {};
    return file;
}

// A refused resource is an empty one, never a null QVariant: given null,
// QTextDocument would read the file itself, unchecked.  A picture is handed
// over decoded, and one that is refused or does not decode is a small empty
// picture: given anything else, Qt's image handler loads the name itself
// (relative to the working folder), which a pipe would block for ever.
QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    const QString file = allowedFile(name);
    std::optional<QByteArray> bytes;
    if (!file.isEmpty())
        bytes = RegularFile::read(file, kLargestResource);
    if (type != QTextDocument::ImageResource)
        return QVariant(bytes.value_or(QByteArray()));
    QImage image;
    if (bytes)
        image.loadFromData(*bytes);
    if (image.isNull()) {
        image = QImage(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    return QVariant(image);
}

void HelpBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    // A link within the page, or to a page of the help's own.
    if (name.isRelative() && name.path().isEmpty()) {
        QTextBrowser::doSetSource(name, type);
        return;
    }
    if (allowedFile(name).isEmpty())
        return;
    QTextBrowser::doSetSource(name, type);
}

} // namespace kalvio
