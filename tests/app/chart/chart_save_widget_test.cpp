// The chart's picture saved onto a small disk filled to several levels: a
// save that does not fit fails with the full disk as its reason and leaves
// the old picture byte for byte and no temporary file.  Each save runs in a
// fresh copy of this program started inside a mount namespace of its own
// that holds the small disk (a forked copy of a program that has drawn
// cannot draw: Qt's drawing threads stay behind); the copy runs this same
// test, which finds the target in its environment, and its exit status is
// the outcome.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include <unistd.h>

#include "SmallFilesystem.h"
#include "app/chart/ChartLauncher.h"
#include "app/chart/ChartWindow.h"
#include "tests/app/MainWindowFixture.h"

namespace kalvio {
namespace {

constexpr const char *kTargetVariable = "KALVIO_CHART_SAVE_TARGET";

// A whole picture of the user's from an earlier save.
QByteArray oldPicture()
{
    QByteArray svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
    while (svg.size() < 300 * 1024)
        svg += "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>\n";
    return svg + "</svg>\n";
}

class ChartSaveTest : public MainWindowFixture {
protected:
    // In the copy on the small disk: a large chart saved over the old file.
    void saveOnTheSmallDisk(const QString &target)
    {
        createShown();
        form_->chartLauncher().setFactory(
            [](ChartHost &host, QWidget *parent) { return new ChartWindow(host, parent); });
        click(radio(2));
        click(radio(3));
        edit(1)->setValue(30000000);
        edit(2)->setValue(2);
        edit(3)->setValue(420);
        click(button("Button1"));
        form_->chartLauncher().open();
        auto *chart = dynamic_cast<ChartWindow *>(form_->chartLauncher().chart());
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
        QApplication::processEvents();
        services_.messages.clear();
        services_.saveAnswer = target;
        services_.questionAnswer = true;
        chart->saveButton().click();

        const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
        ASSERT_EQ(errors.size(), 1u) << "the save did not fail";
        EXPECT_TRUE(errors[0].text.contains(QStringLiteral("理由：空き容量不足")))
            << errors[0].text.toStdString();
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), oldPicture());
        const QFileInfo info(target);
        QStringList expected{QStringLiteral("filler"), info.fileName()};
        expected.sort();
        EXPECT_EQ(QDir(info.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected)
            << "no temporary file is left";
    }
};

TEST_F(ChartSaveTest, OnAFullDiskTheOldPictureStays)
{
    const QString inCopy = QString::fromLocal8Bit(qgetenv(kTargetVariable));
    if (!inCopy.isEmpty()) {
        saveOnTheSmallDisk(inCopy);
        return;
    }
    const struct {
        const char *file;
        long leaveFree;
    } cases[] = {{"chart.svg", 0},
                 {"chart.svg", 64 * 1024},
                 {"chart.svg", 512 * 1024},
                 {"chart.png", 0},
                 {"chart.png", 4096}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " with " + std::to_string(c.leaveFree) + " bytes free");
        QTemporaryDir disk;
        ASSERT_TRUE(disk.isValid());
        const std::string folder = QFile::encodeName(disk.path()).toStdString();
        const std::string target = folder + "/" + c.file;
        const int status = test::onSmallFilesystem(folder, "2m", [&] {
            {
                QFile old(QString::fromStdString(target));
                if (!old.open(QIODevice::WriteOnly) || old.write(oldPicture()) != oldPicture().size())
                    return 120;
            }
            if (!test::fillFilesystem(folder + "/filler", c.leaveFree) ||
                setenv(kTargetVariable, target.c_str(), 1) != 0)
                return 121;
            char self[] = "/proc/self/exe";
            char filter[] = "--gtest_filter=ChartSaveTest.OnAFullDiskTheOldPictureStays";
            char *args[] = {self, filter, nullptr};
            execv(self, args);
            return 122;
        });
        if (status == test::kNoSmallFilesystem)
            GTEST_SKIP() << "cannot mount a small tmpfs here (neither root nor a user namespace)";
        EXPECT_EQ(status, 0) << "the save on the small disk did not fail as it should (its output is above)";
    }
}

} // namespace
} // namespace kalvio
