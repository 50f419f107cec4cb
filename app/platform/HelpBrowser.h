// The help window's text browser, kept to the help document's own folder:
// the pages, pictures and style sheets a document names are loaded only when
// they are regular files inside the folder the document was opened from, and
// no larger than a help document can be.  A picture naming /dev/zero (which
// would grow memory without end), a pipe (which would freeze the window) or
// a file elsewhere on the disk shows as a missing picture; a link out of the
// folder is not followed.  Links to web pages still open in the browser.
#pragma once

#include <QTextBrowser>

namespace kalvio {

class HelpBrowser : public QTextBrowser {
public:
    // Far beyond any help document or its pictures.
    static constexpr qint64 kLargestResource = 8 * 1024 * 1024;

    explicit HelpBrowser(QWidget *parent = nullptr);

    // The folder the document and everything it names must be inside;
    // nothing loads until it is set.
    void setDocumentFolder(const QString &folder);

    // The file a name in the document stands for, when it may be loaded;
    // empty otherwise.
    QString allowedFile(const QUrl &name) const;

    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    QString folder_; // canonical, without a trailing slash
};

} // namespace kalvio
