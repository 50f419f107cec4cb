// The real window on the real desktop services: its help, about and print
// buttons reach our help window, message box and print dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "DialogCloser.h"
#include "app/platform/HelpWindow.h"
#include "app/platform/QtAppServices.h"
#include "app/window/MainWindow.h"

using kalvio::HelpWindow;
using kalvio::MainWindow;
using kalvio::QtAppServices;
using kalvio::test::closeNextDialog;

namespace {

// Points into the source tree through the KALVIO_SOURCE_DIR macro, so the help test uses the
// document as kept with the sources; installHelp copies it from there.
QString shippedDocumentPath()
{
    return QDir(QStringLiteral(KALVIO_SOURCE_DIR))
        .absoluteFilePath(QStringLiteral("app/resources/help/kalvio.hlp"));
}

// The window as installed: its executable, settings file and help document
// in one folder of the test's own.
class RealServicesWindowTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder. The services are rooted in it, and the window is
    // given a path in that same folder, which is where installHelp puts kalvio.hlp for the help
    // test to find.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        services_ = std::make_unique<QtAppServices>(folder_.path());
        form_ = std::make_unique<MainWindow>(*services_, folder_.filePath(QStringLiteral("kalvio")));
        form_->show();
    }

    void installHelp()
    {
        ASSERT_TRUE(QFile::copy(shippedDocumentPath(), folder_.filePath(QStringLiteral("kalvio.hlp"))));
    }

    QPushButton *button(const char *name)
    {
        return form_->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // Declared in this order so destruction runs backwards: the window goes before the services it
    // was built on, and both go before the folder is removed.
    QTemporaryDir folder_;
    std::unique_ptr<QtAppServices> services_;
    std::unique_ptr<MainWindow> form_;
};

// The second click must reuse the first help window: exactly one HelpWindow child exists, and
// although the form owns it, it is a top-level window of its own.
TEST_F(RealServicesWindowTest, HelpButtonOpensTheShippedDocumentAtItsContentsInOneWindow)
{
    installHelp();
    ASSERT_TRUE(button("BitBtn1"));
    button("BitBtn1")->click();
    button("BitBtn1")->click();
    const auto windows = form_->findChildren<HelpWindow *>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows.front()->isWindow());
    EXPECT_TRUE(windows.front()->isVisible());
    EXPECT_TRUE(windows.front()->hasDocument());
    EXPECT_EQ(windows.front()->currentAnchor(), QStringLiteral("contents"));
    EXPECT_TRUE(windows.front()->shownText().contains(QStringLiteral("元利均等")));
}

// Without installHelp the folder has no kalvio.hlp. The help window still opens and shows text
// naming the file, and no modal box is raised.
TEST_F(RealServicesWindowTest, MissingHelpIsReportedByTheHelpWindowAlone)
{
    button("BitBtn1")->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const auto windows = form_->findChildren<HelpWindow *>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_FALSE(windows.front()->hasDocument());
    EXPECT_TRUE(windows.front()->shownText().contains(QStringLiteral("kalvio.hlp")));
}

TEST_F(RealServicesWindowTest, AboutButtonShowsAnInformationBox)
{
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Armed before the click because the box is modal, and the click returns only after the box
    // closes; the first callback records the box, the second presses Ok.
    closeNextDialog<QMessageBox>(
        [&](QMessageBox &box) {
            caption = box.windowTitle();
            text = box.text();
            icon = box.icon();
        },
        [](QMessageBox &box) { box.button(QMessageBox::Ok)->click(); });
    button("BitBtn3")->click();
    EXPECT_EQ(caption, QStringLiteral("情報"));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_TRUE(text.contains(QStringLiteral("Kalvio"))) << text.toStdString();
}

TEST_F(RealServicesWindowTest, CancellingThePrintDialogPrintsNothingAndShowsNothingElse)
{
    bool dialogSeen = false;
    bool otherBoxSeen = false;
    closeNextDialog<QPrintDialog>([&](QPrintDialog &) { dialogSeen = true; },
                                  [](QPrintDialog &dialog) { dialog.reject(); });
    // An error box after the cancel would be caught here.
    QPointer<QTimer> errorWatch = closeNextDialog<QMessageBox>([&](QMessageBox &) { otherBoxSeen = true; },
                                                               [](QMessageBox &box) { box.reject(); });
    button("BitBtn2")->click();
    // The message-box watcher is still armed when no box came. Deleting its timer keeps it from
    // catching a dialog in a later test; if the timer is already gone the QPointer is null, and
    // deleting null does nothing.
    delete errorWatch.data();
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(otherBoxSeen);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).filter(QStringLiteral(".pdf")).size(), 0);
}

} // namespace
