// Printing the report to a file from the printer dialog is a save: a file
// that is there is replaced only by the whole report and keeps its
// permissions, and a job that fails on a full disk or a size limit leaves it
// byte for byte, leaves no temporary file and says why.
#include "ScheduleCommandFixture.h"

#include "FileSizeLimit.h"
#include "SmallFilesystem.h"

namespace kalvio {
namespace {

const QByteArray kOldPdf = "%PDF-1.4 the user's old report\n%%EOF\n";

class PrintToFileTest : public ScheduleCommandTest {
protected:
    QString oldPdf()
    {
        const QString path = savePath(QStringLiteral("old.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kOldPdf);
        return path;
    }

    // 0 when the job failed with one error box naming the file and `reason`.
    int printAndExpectFailure(const QString &path, const QString &reason)
    {
        services_.pdfPath = path;
        menu()->printAction()->trigger();
        const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
        if (errors.size() != 1)
            return 1;
        const QString text = errors[0].text;
        if (!text.startsWith(QStringLiteral("表を印刷できませんでした。")) || !text.contains(path))
            return 2;
        return text.contains(QStringLiteral("理由：") + reason) ? 0 : 3;
    }
};

TEST_F(PrintToFileTest, AFileThatIsThereIsReplacedByTheWholeReportAndKeepsItsPermissions)
{
    calculate(k420Months);
    const QString path = oldPdf();
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    services_.pdfPath = path;
    menu()->printAction()->trigger();
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_GT(pdfPageCount(path), 1);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(saved(), QStringList{QStringLiteral("old.pdf")});
}

TEST_F(PrintToFileTest, AJobThatCannotGrowTheFileLeavesTheOldOneAndSaysWhy)
{
    calculate(k420Months);
    const QString path = oldPdf();
    const int status = test::underFileSizeLimit(
        [&] { return printAndExpectFailure(path, QStringLiteral("ファイルが大きすぎます")); });
    EXPECT_EQ(status, 0) << "1: not one error box, 2: not naming the job and its file, 3: not the reason";
    EXPECT_EQ(readAll(path), kOldPdf);
    EXPECT_EQ(saved(), QStringList{QStringLiteral("old.pdf")});
}

// A small disk filled to several levels below what the report needs.
TEST_F(PrintToFileTest, OnAFullDiskTheOldFileStays)
{
    calculate(k420Months);
    const std::string folder = QFile::encodeName(saveDir_.path()).toStdString();
    for (const long leaveFree : {0L, 4096L, 16384L}) {
        SCOPED_TRACE("free " + std::to_string(leaveFree));
        const int status = test::onSmallFilesystem(folder, "256k", [&] {
            const QString path = oldPdf();
            if (!test::fillFilesystem(folder + "/filler", leaveFree))
                return 10;
            const int failed = printAndExpectFailure(path, QStringLiteral("空き容量不足"));
            if (failed != 0)
                return failed;
            if (readAll(path) != kOldPdf)
                return 11;
            return saved() == QStringList{QStringLiteral("filler"), QStringLiteral("old.pdf")} ? 0 : 12;
        });
        if (status == test::kNoSmallFilesystem)
            GTEST_SKIP() << "cannot mount a small tmpfs here (neither root nor a user namespace)";
        EXPECT_EQ(status, 0) << "1-3: the box (see printAndExpectFailure), 11: old file changed, "
                                "12: a file left over";
    }
}

} // namespace
} // namespace kalvio
