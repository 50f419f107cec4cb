// The help button with the real help layer: the window opens the document
// beside the program when it is there, and a missing one is reported by the
// help window alone, never by the main window.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/platform/HelpWindow.h"
#include "app/platform/QtAppServices.h"
#include "app/window/MainWindow.h"

#ifndef KALVIO_SOURCE_DIR
#define KALVIO_SOURCE_DIR ""
#endif

namespace kalvio {
namespace {

class HelpButtonTest : public ::testing::Test {
protected:
    HelpWindow *pressHelp()
    {
        services_ = std::make_unique<QtAppServices>(dir_.path());
        form_ = std::make_unique<MainWindow>(*services_, dir_.filePath(QStringLiteral("kalvio")));
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        auto *help = form_->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        EXPECT_NE(help, nullptr);
        QTest::mouseClick(help, Qt::LeftButton);
        QApplication::processEvents();
        return form_->findChild<HelpWindow *>();
    }

    QTemporaryDir dir_;
    std::unique_ptr<QtAppServices> services_;
    std::unique_ptr<MainWindow> form_;
};

TEST_F(HelpButtonTest, OpensTheDocumentBesideTheProgram)
{
    const QString source = QStringLiteral(KALVIO_SOURCE_DIR "/app/resources/help/kalvio.hlp");
    if (!QFile::exists(source))
        GTEST_SKIP() << "the help document is not in the source tree";
    ASSERT_TRUE(QFile::copy(source, dir_.filePath(QStringLiteral("kalvio.hlp"))));
    HelpWindow *window = pressHelp();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->hasDocument());
    EXPECT_TRUE(form_->isVisible());
}

TEST_F(HelpButtonTest, AMissingDocumentIsReportedInTheHelpWindowOnly)
{
    HelpWindow *window = pressHelp();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->hasDocument());
    EXPECT_FALSE(window->shownText().isEmpty());
    // No box of the main window's own: only the help window came up.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) {
            EXPECT_TRUE(top == form_.get() || top == window) << top->metaObject()->className();
        }
    }
}

} // namespace
} // namespace kalvio
