// What a help document names is loaded only from its own folder, as regular
// files of a bounded size: a picture naming /dev/zero, a pipe, a file that
// is too large or one outside the folder (also through a link or "..") shows
// as missing and cannot hang the window or grow its memory, and a link out
// of the folder is not followed.  Pictures and pages inside the folder work.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include "app/platform/HelpBrowser.h"
#include "app/platform/HelpWindow.h"

namespace kalvio {
namespace {

QByteArray png()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class HelpResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(outside_.isValid());
        ASSERT_TRUE(QDir(outside_.path()).mkdir(QStringLiteral("help")));
        // A hang would otherwise last until ctest's time-out.
        alarm(60);
    }
    void TearDown() override { alarm(0); }

    QString help(const QString &name) const { return outside_.filePath(QStringLiteral("help/") + name); }
    QString outside(const QString &name) const { return outside_.filePath(name); }

    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir outside_;
};

TEST_F(HelpResourcesTest, OnlyRegularFilesInsideTheDocumentsFolderLoad)
{
    put(help(QStringLiteral("inside.png")), png());
    put(help(QStringLiteral("page2.html")), "<html><body><p>二ページ目</p></body></html>");
    put(outside(QStringLiteral("outside.png")), png());
    put(outside(QStringLiteral("outside.html")), "<html><body><p>外のページ</p></body></html>");
    ASSERT_EQ(mkfifo(QFile::encodeName(help(QStringLiteral("fifo.png"))).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(outside(QStringLiteral("outside.png")), help(QStringLiteral("link-out.png"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), help(QStringLiteral("zero.png"))));
    {
        QFile big(help(QStringLiteral("big.png")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(HelpBrowser::kLargestResource + 1));
    }
    const QStringList refused = {QStringLiteral("/dev/zero"),
                                 QStringLiteral("fifo.png"),
                                 QStringLiteral("../outside.png"),
                                 QStringLiteral("link-out.png"),
                                 QStringLiteral("zero.png"),
                                 QStringLiteral("big.png"),
                                 QStringLiteral("missing.png"),
                                 QStringLiteral("/etc/passwd"),
                                 QUrl::fromLocalFile(outside(QStringLiteral("outside.png"))).toString()};
    QByteArray document = "<html><head><meta charset=\"utf-8\"></head><body>"
                          "<h1><a name=\"contents\"></a>目次</h1><img src=\"inside.png\">";
    for (const QString &name : refused)
        document += "<img src=\"" + name.toUtf8() + "\">";
    document += "<p><a href=\"page2.html\">次</a> <a href=\"../outside.html\">外</a></p></body></html>";
    put(help(QStringLiteral("kalvio.hlp")), document);

    // Run from the help's own folder, as a program started beside its
    // document is: names Qt would load by itself resolve there.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(help(QString())));
    HelpWindow window;
    window.openAt(help(QStringLiteral("kalvio.hlp")), QStringLiteral("contents()"));
    QDir::setCurrent(previous);
    ASSERT_TRUE(window.hasDocument());
    EXPECT_TRUE(window.shownText().contains(QStringLiteral("目次")));
    auto *browser = window.findChild<HelpBrowser *>();
    ASSERT_NE(browser, nullptr);

    const auto picture = [&](const QString &name) {
        return browser->loadResource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    };
    EXPECT_EQ(picture(QStringLiteral("inside.png")).size(), QSize(4, 4));
    EXPECT_EQ(picture(QStringLiteral("inside.png")).pixelColor(1, 1), QColor(Qt::red));
    for (const QString &name : refused) {
        const QImage shown = picture(name);
        EXPECT_FALSE(shown.isNull()) << name.toStdString() << ": Qt would load a null picture itself";
        EXPECT_EQ(shown.pixelColor(1, 1).alpha(), 0) << name.toStdString();
    }
    const QVariant page =
        browser->loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("page2.html")));
    EXPECT_TRUE(page.toByteArray().contains("二ページ目"));
    EXPECT_TRUE(browser->loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("../outside.html")))
                    .toByteArray()
                    .isEmpty());

    // A link out of the folder is not followed; one inside is.
    browser->setSource(QUrl(QStringLiteral("../outside.html")));
    EXPECT_FALSE(window.shownText().contains(QStringLiteral("外のページ")));
    EXPECT_TRUE(window.shownText().contains(QStringLiteral("目次")));
    browser->setSource(QUrl(QStringLiteral("page2.html")));
    EXPECT_TRUE(window.shownText().contains(QStringLiteral("二ページ目")));
}

} // namespace
} // namespace kalvio
