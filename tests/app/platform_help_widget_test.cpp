// The help window and the help service: the document shown at its contents
// page, problems with the file reported inside the window, one window per
// parent, and the shipped document's coverage and links.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>

#include "app/platform/HelpWindow.h"
#include "app/platform/ProgramDataFile.h"
#include "app/platform/QtAppServices.h"

using kalvio::HelpWindow;
using kalvio::ProgramDataFile;
using kalvio::QtAppServices;

namespace {

// Forty short paragraphs sit between the "contents" anchor at the top and the "later" anchor, so
// "later" lies well below the first screen. The scrolling test needs that length, because it
// checks that more than 100 pixels of scroll range exist in a 300 by 200 window.
const char *const kSampleDocument = R"(<html><head><meta charset="utf-8"></head><body>
<h1><a name="contents"></a>目次</h1><p><a href="#later">後の節</a></p>
<p>一</p><p>二</p><p>三</p><p>四</p><p>五</p><p>六</p><p>七</p><p>八</p><p>九</p><p>十</p>
<p>一</p><p>二</p><p>三</p><p>四</p><p>五</p><p>六</p><p>七</p><p>八</p><p>九</p><p>十</p>
<p>一</p><p>二</p><p>三</p><p>四</p><p>五</p><p>六</p><p>七</p><p>八</p><p>九</p><p>十</p>
<p>一</p><p>二</p><p>三</p><p>四</p><p>五</p><p>六</p><p>七</p><p>八</p><p>九</p><p>十</p>
<h2><a name="later"></a>後の節</h2><p>ここが後の節です。</p>
</body></html>)";

// An ASSERT inside a void helper only returns from the helper. A failed open or short write marks
// the test failed, but the calling test still goes on to its next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Returns the first push button whose text matches exactly, or nullptr when no button does, so a
// caller must check the result before clicking.
QPushButton *buttonNamed(const QWidget &window, const QString &text)
{
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Each test gets a fresh temporary folder, which is removed with the fixture. path() joins a bare
// file name to that folder.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path(const char *name) const { return folder_.filePath(QString::fromUtf8(name)); }

    QTemporaryDir folder_;
};

// The window is given an owner yet is its own top-level window. Text from the section far below
// the contents appears in shownText, so the whole document is loaded, not only the part on screen.
TEST_F(HelpWindowTest, OpensTheDocumentAtItsContentsPageInItsOwnTopLevelWindow)
{
    writeFile(path("kalvio.hlp"), kSampleDocument);
    QWidget owner;
    auto *help = new HelpWindow(&owner);
    help->openAt(path("kalvio.hlp"), QStringLiteral("contents()"));
    EXPECT_TRUE(help->hasDocument());
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->parent(), &owner);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Kalvio ヘルプ"));
    // The topic is passed as "contents()" but the anchor reported is "contents", so the trailing
    // parentheses are not part of the anchor.
    EXPECT_EQ(help->currentAnchor(), QStringLiteral("contents"));
    EXPECT_TRUE(help->shownText().contains(QStringLiteral("ここが後の節です。")));
}

// Back starts disabled on a fresh window. Clicking Contents after moving to "later" leaves a
// history entry, so Back returns to "later".
TEST_F(HelpWindowTest, NavigatesToAnAnchorBackAndToTheContents)
{
    writeFile(path("kalvio.hlp"), kSampleDocument);
    HelpWindow help;
    help.openAt(path("kalvio.hlp"), QStringLiteral("contents()"));
    QPushButton *back = buttonNamed(help, QStringLiteral("戻る"));
    QPushButton *contents = buttonNamed(help, QStringLiteral("目次"));
    ASSERT_TRUE(back && contents);
    EXPECT_FALSE(back->isEnabled());

    // A second openAt on the same window with another topic moves within the document that is
    // already shown.
    help.openAt(path("kalvio.hlp"), QStringLiteral("later"));
    EXPECT_EQ(help.currentAnchor(), QStringLiteral("later"));
    contents->click();
    EXPECT_EQ(help.currentAnchor(), QStringLiteral("contents"));
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(help.currentAnchor(), QStringLiteral("later"));
}

// Pressing Help again after reading further down shows the contents again.
TEST_F(HelpWindowTest, OpeningAgainReturnsToTheContents)
{
    writeFile(path("kalvio.hlp"), kSampleDocument);
    HelpWindow help;
    // A small window makes the document taller than the view, which gives the scroll bar a real
    // range.
    help.resize(300, 200);
    help.openAt(path("kalvio.hlp"), QStringLiteral("contents()"));
    QScrollBar *scroll = help.findChild<QTextBrowser *>()->verticalScrollBar();
    const int contentsPosition = scroll->value();
    // The range must reach more than 100 pixels past the contents position, so scrolling to the
    // end is a change that reopening has to undo.
    ASSERT_GT(scroll->maximum(), contentsPosition + 100);
    EXPECT_LT(contentsPosition, 20);
    // After scrolling to the bottom, reopening at the contents must put the scroll bar back
    // exactly where the first open left it.
    scroll->setValue(scroll->maximum());
    help.openAt(path("kalvio.hlp"), QStringLiteral("contents()"));
    EXPECT_EQ(scroll->value(), contentsPosition);
    EXPECT_EQ(help.currentAnchor(), QStringLiteral("contents"));
}

TEST_F(HelpWindowTest, OpeningAgainBringsAMinimisedWindowBack)
{
    writeFile(path("kalvio.hlp"), kSampleDocument);
    HelpWindow help;
    help.openAt(path("kalvio.hlp"), QStringLiteral("contents()"));
    help.showMinimized();
    // Events are processed so that the minimise request, and later the restore, has taken effect
    // before the window state is read.
    QCoreApplication::processEvents();
    ASSERT_TRUE(help.isMinimized());
    help.openAt(path("kalvio.hlp"), QStringLiteral("contents()"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(help.isMinimized());
    EXPECT_TRUE(help.isVisible());
}

// Nothing is thrown: the window says what is wrong, naming the file.
TEST_F(HelpWindowTest, ReportsAFileItCannotShowInsideItself)
{
    // Each case is a file that cannot be shown: one that does not exist, one holding raw bytes,
    // and one holding words with no markup. The create flag is false only for the missing file.
    struct Case {
        const char *name;
        QByteArray bytes;
        bool create;
    };
    // The array is passed with an explicit length of sizeof minus one. That drops only the
    // terminating zero and keeps every byte after any zero inside the literal.
    static const char binary[] = "?_\x03\x00\xff\xfe\x80 not ours";
    const Case cases[] = {
        {"missing.hlp", {}, false},
        {"binary.hlp", QByteArray(binary, sizeof binary - 1), true},
        {"plain.hlp", "just some words", true},
    };
    // A new window is made per case, so one case's report cannot leave text behind for the next.
    // The file name must appear in the report.
    for (const Case &c : cases) {
        if (c.create)
            writeFile(path(c.name), c.bytes);
        HelpWindow help;
        EXPECT_NO_THROW(help.openAt(path(c.name), QStringLiteral("contents()"))) << c.name;
        EXPECT_FALSE(help.hasDocument()) << c.name;
        EXPECT_TRUE(help.isVisible()) << c.name;
        EXPECT_TRUE(help.shownText().contains(QStringLiteral("ヘルプを表示できません"))) << c.name;
        EXPECT_TRUE(help.shownText().contains(QString::fromUtf8(c.name))) << c.name;
        // Contents stays disabled when there is no document, so there is nothing to jump to.
        EXPECT_FALSE(buttonNamed(help, QStringLiteral("目次"))->isEnabled()) << c.name;
    }
}

TEST_F(HelpWindowTest, AFolderInPlaceOfTheFileIsReported)
{
    // A folder with the document's name gets its own message, not the general one used for
    // unreadable files.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("kalvio.hlp")));
    HelpWindow help;
    help.openAt(path("kalvio.hlp"), QStringLiteral("contents()"));
    EXPECT_FALSE(help.hasDocument());
    EXPECT_TRUE(help.shownText().contains(QStringLiteral("ファイルではありません")));
}

// The same window first fails because the file does not exist yet, then shows it once it is
// written, then shows the rewritten text. Every openAt reads the file from disk again.
TEST_F(HelpWindowTest, ReadsTheFileAfreshOnEveryOpen)
{
    HelpWindow help;
    help.openAt(path("kalvio.hlp"), QStringLiteral("contents()"));
    ASSERT_FALSE(help.hasDocument());
    writeFile(path("kalvio.hlp"), kSampleDocument);
    help.openAt(path("kalvio.hlp"), QStringLiteral("contents()"));
    EXPECT_TRUE(help.hasDocument());
    EXPECT_FALSE(help.shownText().contains(QStringLiteral("ヘルプを表示できません")));

    QByteArray changed(kSampleDocument);
    changed.replace("ここが後の節です。", "書き換えた節です。");
    writeFile(path("kalvio.hlp"), changed);
    help.openAt(path("kalvio.hlp"), QStringLiteral("contents()"));
    EXPECT_TRUE(help.shownText().contains(QStringLiteral("書き換えた節です。")));
}

// The service tests reuse the temporary folder fixture.
class HelpServiceTest : public HelpWindowTest {};

// The service is given the folder, and a bare file name is resolved inside it. The window becomes
// a child of the owner yet is still a top-level window.
TEST_F(HelpServiceTest, FindsTheBareNameInItsFolderAndReusesOneWindowPerParent)
{
    writeFile(path("kalvio.hlp"), kSampleDocument);
    QtAppServices services(folder_.path());
    QWidget owner;
    services.showHelp(&owner, QStringLiteral("kalvio.hlp"), QStringLiteral("contents()"));
    auto windows = owner.findChildren<HelpWindow *>();
    ASSERT_EQ(windows.size(), 1);
    HelpWindow *help = windows.front();
    EXPECT_TRUE(help->hasDocument());
    EXPECT_TRUE(help->isWindow());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->currentAnchor(), QStringLiteral("contents"));

    // Closing only hides the window. The second request finds the same child, so there is still
    // one HelpWindow, and it is made visible again.
    help->close();
    services.showHelp(&owner, QStringLiteral("kalvio.hlp"), QStringLiteral("contents()"));
    EXPECT_EQ(owner.findChildren<HelpWindow *>().size(), 1);
    EXPECT_TRUE(help->isVisible());
}

TEST_F(HelpServiceTest, AMissingDocumentIsShownByTheHelpWindowNotTheCaller)
{
    QtAppServices services(folder_.path());
    QWidget owner;
    // A missing document is not an error for the caller. The window is still created, and its
    // report names the full path in native separators.
    EXPECT_NO_THROW(services.showHelp(&owner, QStringLiteral("kalvio.hlp"), QStringLiteral("contents()")));
    const auto windows = owner.findChildren<HelpWindow *>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_FALSE(windows.front()->hasDocument());
    EXPECT_TRUE(windows.front()->shownText().contains(QDir::toNativeSeparators(path("kalvio.hlp"))));
}

// The top-level help windows on screen, the service's own among them.
QList<HelpWindow *> topLevelHelpWindows()
{
    QList<HelpWindow *> windows;
    // QApplication::topLevelWidgets also lists hidden windows, so the count after a close still
    // includes the closed window.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<HelpWindow *>(widget))
            windows.append(help);
    }
    return windows;
}

TEST_F(HelpServiceTest, WithoutAParentWindowOpensOneTopLevelWindowOfItsOwn)
{
    writeFile(path("kalvio.hlp"), kSampleDocument);
    // This check needs no help window left over from an earlier test, so that the count of one
    // below is the service's own.
    ASSERT_TRUE(topLevelHelpWindows().isEmpty());
    {
        QtAppServices services(folder_.path());
        services.showHelp(nullptr, QStringLiteral("kalvio.hlp"), QStringLiteral("contents()"));
        const QList<HelpWindow *> windows = topLevelHelpWindows();
        ASSERT_EQ(windows.size(), 1);
        HelpWindow *help = windows.front();
        // With a null parent the window has no parent at all, and the service alone keeps it.
        EXPECT_EQ(help->parent(), nullptr);
        EXPECT_TRUE(help->isWindow());
        EXPECT_TRUE(help->isVisible());
        EXPECT_TRUE(help->hasDocument());
        EXPECT_EQ(help->currentAnchor(), QStringLiteral("contents"));
        EXPECT_TRUE(help->shownText().contains(QStringLiteral("ここが後の節です。")));

        // Asked again after the user closed it: the same window comes back.
        help->close();
        ASSERT_FALSE(help->isVisible());
        services.showHelp(nullptr, QStringLiteral("kalvio.hlp"), QStringLiteral("contents()"));
        // After the close, the request brings back exactly the same window, not a second one.
        EXPECT_EQ(topLevelHelpWindows(), QList<HelpWindow *>{help});
        EXPECT_TRUE(help->isVisible());
    }
    // The service owns it: the window goes with the service.
    EXPECT_TRUE(topLevelHelpWindows().isEmpty());
}

// A default-constructed service uses the executable's folder as the help folder, and helpPath
// joins the name to it.
TEST(HelpServiceLookupTest, LooksBesideTheExecutableByDefault)
{
    const QtAppServices services;
    EXPECT_EQ(services.helpFolder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(QFileInfo(services.helpPath(QStringLiteral("kalvio.hlp"))).absoluteFilePath(),
              QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("kalvio.hlp")));
}

// An installed program lives in <prefix>/bin with its document in
// <prefix>/share/kalvio; a build tree or a portable folder keeps it beside.
TEST(HelpServiceLookupTest, FindsTheDocumentBesideTheProgramThenInTheInstalledDataFolder)
{
    // The document is looked up in two places. The copy beside the program wins when present. The
    // installed data folder is used only when there is nothing beside the program. When neither
    // exists, the path beside the program is returned, so a report names that path.
    struct Case {
        const char *name;
        bool beside;
        bool installed;
        const char *expected;
    };
    const Case cases[] = {
        {"portable", true, false, "usr/bin/kalvio.hlp"},
        {"installed", false, true, "usr/share/kalvio/kalvio.hlp"},
        {"both: the one beside wins", true, true, "usr/bin/kalvio.hlp"},
        {"neither: reported beside", false, false, "usr/bin/kalvio.hlp"},
    };
    // Every case builds its own prefix tree, so a file written for one case cannot be found in
    // another.
    for (const Case &c : cases) {
        QTemporaryDir root;
        const QDir prefix(root.path());
        ASSERT_TRUE(prefix.mkpath(QStringLiteral("usr/bin")));
        ASSERT_TRUE(prefix.mkpath(QStringLiteral("usr/share/kalvio")));
        if (c.beside)
            writeFile(prefix.filePath(QStringLiteral("usr/bin/kalvio.hlp")), "beside");
        if (c.installed)
            writeFile(prefix.filePath(QStringLiteral("usr/share/kalvio/kalvio.hlp")), "installed");
        // pathFor is given the bin folder. The expected path is relative to the prefix, for
        // example "usr/share/kalvio/kalvio.hlp" when only the installed copy exists.
        EXPECT_EQ(ProgramDataFile::pathFor(prefix.filePath(QStringLiteral("usr/bin")),
                                           QStringLiteral("kalvio.hlp")),
                  prefix.filePath(QString::fromUtf8(c.expected)))
            << c.name;
    }
}

// The document the project ships, read from the source tree.
QString shippedDocumentPath()
{
    // KALVIO_SOURCE_DIR is a build-time definition naming the source tree, so this test reads the
    // document as kept in the sources.
    return QDir(QStringLiteral(KALVIO_SOURCE_DIR))
        .absoluteFilePath(QStringLiteral("app/resources/help/kalvio.hlp"));
}

TEST(ShippedHelpTest, OpensAndDescribesEveryModeInputAndCommand)
{
    HelpWindow help;
    help.openAt(shippedDocumentPath(), QStringLiteral("contents()"));
    // On failure the shown text is printed, and that text holds the window's own report of what
    // went wrong.
    ASSERT_TRUE(help.hasDocument()) << help.shownText().toStdString();
    EXPECT_EQ(help.currentAnchor(), QStringLiteral("contents"));
    const QString text = help.shownText();
    // Each entry only has to occur somewhere in the shown text as a substring.
    const char *const topics[] = {"元利均等", "元金均等",    "年金受給額",   "定期積み金",   "複利計算",
                                  "単利計算", "複利現価",    "複利年金現価", "単利年金現価", "西暦と元号",
                                  "計算元本", "年利 （％）", "年額計算",     "月額計算",     "日数計算",
                                  "Exce",     "clear",       "Delete",       "Esc",          "Enter"};
    for (const char *topic : topics)
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
}

TEST(ShippedHelpTest, EveryLinkInsideTheDocumentHasItsAnchor)
{
    QFile file(shippedDocumentPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QSet<QString> anchors;
    // Every double-quoted name attribute in the raw HTML counts as an anchor. The contents anchor
    // that openAt jumps to must be one of them.
    for (const auto &m : QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(html))
        anchors.insert(m.captured(1));
    ASSERT_TRUE(anchors.contains(HelpWindow::contentsAnchor()));
    int links = 0;
    // Each in-page link must name a collected anchor. Requiring more than ten links keeps a scan
    // that matched nothing from passing.
    for (const auto &m : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html)) {
        ++links;
        EXPECT_TRUE(anchors.contains(m.captured(1))) << m.captured(1).toStdString();
    }
    EXPECT_GT(links, 10);
}

} // namespace
