// The one safe write: a file is replaced whole or not at all, a failed write
// leaves no file where none was, and the failure is reported with its cause.
#include "fileio/SafeFileWriter.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace kalvio {
namespace {

// It ends in \r\n, so the byte comparisons below would see a change to line endings as well as to
// text.
const QByteArray kOld = "old contents\r\n";

class SafeFileWriterTest : public ::testing::Test {
protected:
    // Names a file in this test's own temporary directory; with no argument it is out.txt.
    QString path(const char *name = "out.txt") const { return dir_.filePath(QString::fromUtf8(name)); }

    // Writes the bytes directly, not through SafeFileWriter, to set up a file that already exists;
    // a failed ASSERT here returns from put only, not from the test.
    static void put(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    // A file that cannot be opened reads as "<absent>", so a missing file differs from an empty
    // one.
    static std::string contents(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : "<absent>";
    }

    QStringList entries() const
    {
        // Hidden is included so that dot-named files are listed too, and a leftover one would make
        // the comparisons fail.
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // It is created for each test and removed with its contents when the fixture is destroyed, so
    // every test starts in an empty folder.
    QTemporaryDir dir_;
};

TEST_F(SafeFileWriterTest, CreatesAndReplacesWholeFiles)
{
    const QByteArray big(300 * 1024, 'x');
    // A small write, one of 300 KiB and an empty one each replace the previous contents; the empty
    // one must leave an empty file, which contents tells apart from a missing one.
    for (const QByteArray &bytes : {QByteArray("first"), big, QByteArray()}) {
        const auto outcome = SafeFileWriter::write(path(), bytes);
        EXPECT_TRUE(outcome.ok) << outcome.reason.toStdString();
        EXPECT_TRUE(outcome.reason.isEmpty());
        EXPECT_EQ(contents(path()), bytes.toStdString());
    }
    EXPECT_EQ(entries(), QStringList{QStringLiteral("out.txt")}) << "no temporary file is left";
}

TEST_F(SafeFileWriterTest, StreamsThroughTheDeviceAndKeepsTheFilesMode)
{
    put(path(), kOld);
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner));
    // The fill reports success only when each write takes all of its bytes, 10 and then 8.
    const auto outcome = SafeFileWriter::write(path(), [](QIODevice &device) {
        return device.write("part one, ") == 10 && device.write("part two") == 8;
    });
    EXPECT_TRUE(outcome.ok) << outcome.reason.toStdString();
    EXPECT_EQ(contents(path()), "part one, part two");
    // Owner, group and others; the "user" bits depend on who runs the test.
    constexpr int modeBits = 0x7077;
    // 0x6000 is ReadOwner | WriteOwner, as set above, so the replacement must keep the old file's
    // mode and add no group or other bits.
    EXPECT_EQ(QFileInfo(path()).permissions().toInt() & modeBits, 0x6000);
}

TEST_F(SafeFileWriterTest, AFillThatFailsReplacesNothing)
{
    put(path("old.txt"), kOld);
    // old.txt exists and new.txt does not; for both, the fill writes part of its bytes and then
    // reports failure.
    for (const char *name : {"old.txt", "new.txt"}) {
        const auto outcome = SafeFileWriter::write(path(name), [](QIODevice &device) {
            device.write("half of it");
            return false;
        });
        EXPECT_FALSE(outcome.ok) << name;
        EXPECT_FALSE(outcome.reason.isEmpty()) << name;
    }
    // The half-written bytes reach neither file: old.txt keeps its contents, new.txt is never
    // created, and no temporary file remains.
    EXPECT_EQ(contents(path("old.txt")), kOld.toStdString());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("old.txt")});
}

TEST_F(SafeFileWriterTest, TargetsThatCannotBeWrittenSayWhy)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    // Covers a missing parent folder, a name taken by a folder, and an empty name; each must be
    // refused with exactly the reason text given.
    const struct {
        QString target;
        const char *reason;
    } cases[] = {
        {path("gone/out.txt"), "フォルダーがない"},
        {path("folder"), "同じ名前のフォルダーがある"},
        {QString(), "ファイル名がない"},
    };
    for (const auto &c : cases) {
        const auto outcome = SafeFileWriter::write(c.target, kOld);
        EXPECT_FALSE(outcome.ok) << c.target.toStdString();
        EXPECT_EQ(outcome.reason.toStdString(), c.reason) << c.target.toStdString();
    }
    // The refused write leaves the folder a folder, and no other entry appears beside it.
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("folder")});
}

TEST_F(SafeFileWriterTest, ALinkedFileIsWrittenThroughTheLink)
{
    put(path("real.txt"), kOld);
    // On Unix QFile::link makes a symbolic link; the write must reach real.txt and leave link.txt
    // a link rather than replace it with a file.
    ASSERT_TRUE(QFile::link(path("real.txt"), path("link.txt")));
    EXPECT_TRUE(SafeFileWriter::write(path("link.txt"), "new").ok);
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(contents(path("real.txt")), "new");
}

// Files may not grow: small writes (kept in Qt's buffer until the end) and
// large ones (written at once) fail alike, for a file that exists and one
// that does not.
TEST_F(SafeFileWriterTest, AFileThatCannotGrowIsNeitherEmptiedNorCreated)
{
    put(path("old.txt"), kOld);
    const QByteArray large(256 * 1024, 'y');
    const struct {
        const char *name;
        QByteArray bytes;
        bool streamed;
    } cases[] = {
        {"old.txt", "[form]\nform1.top=10\n", false},
        {"old.txt", large, false},
        {"old.txt", "small", true},
        {"new.txt", "small", false},
        {"new.txt", large, false},
        {"new.txt", "small", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.bytes.size()) +
                     (c.streamed ? " streamed" : ""));
        // The lambda runs under the limit and reports by status code, which is checked after it
        // returns.
        const int status = test::underFileSizeLimit([&] {
            const QByteArray bytes = c.bytes;
            // Streamed cases hand the device all the bytes in one write through a fill; the other
            // cases pass the bytes whole.
            const auto outcome = c.streamed
                                     ? SafeFileWriter::write(path(c.name),
                                                             [&bytes](QIODevice &device) {
                                                                 return device.write(bytes) == bytes.size();
                                                             })
                                     : SafeFileWriter::write(path(c.name), bytes);
            if (outcome.ok) {
                return 1;
            }
            // A refusal for any other reason gives 2, so a wrong reason is told apart from a
            // success.
            return outcome.reason == QStringLiteral("ファイルサイズの上限を超えました") ? 0 : 2;
        });
        EXPECT_EQ(status, 0)
            << "0: refused with the size limit as its reason, 1: reported success, 2: another reason";
        // Whatever the case, old.txt keeps its bytes and new.txt never appears.
        EXPECT_EQ(contents(path("old.txt")), kOld.toStdString());
        EXPECT_EQ(entries(), QStringList{QStringLiteral("old.txt")});
    }
}

} // namespace
} // namespace kalvio
