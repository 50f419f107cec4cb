// Writes that cannot be done: the error names the file, and whatever was on
// disk before stays exactly as it was.  The permission cases need a user that
// permissions apply to, so under root they run in a child process as nobody.
#include "FileSizeLimit.h"
#include "controls/IniFile.h"
#include "controls/IniGT.h"
#include "tests/support/AsUnprivilegedUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

namespace kalvio {
namespace {

const QByteArray kOldFile = "; kept\r\n[form]\r\nform1.top=80\r\nform1.left=80\r\n";

std::string writeErrorFor(const QString &path)
{
    return (path + QStringLiteral(" に書き込めません")).toStdString();
}

// The message of the IniWriteError the write raised, or "" when it raised none.
std::string writeError(const QString &path)
{
    try {
        IniFile(path).writeInteger(QStringLiteral("form"), QStringLiteral("form1.top"), 500);
    } catch (const IniWriteError &error) {
        return error.what();
    }
    return {};
}

class IniFailureTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Let the temporary folder be removed even when not running as root.
        for (const QString &name : QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            QFile::setPermissions(dir_.filePath(name),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    QString put(const QString &relativePath, const QByteArray &bytes) const
    {
        const QString path = dir_.filePath(relativePath);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }

    static std::string contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
    }

    QStringList entries(const QString &folder) const
    {
        return QDir(dir_.filePath(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir_;
};

TEST_F(IniFailureTest, TargetThatIsAFolder)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Kalvio.ini")));
    const QString path = dir_.filePath(QStringLiteral("Kalvio.ini"));
    EXPECT_EQ(writeError(path), writeErrorFor(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(entries(QString()), QStringList{QStringLiteral("Kalvio.ini")});
}

TEST_F(IniFailureTest, MissingParentFolder)
{
    const QString path = dir_.filePath(QStringLiteral("gone/Kalvio.ini"));
    EXPECT_EQ(writeError(path), writeErrorFor(path));
    EXPECT_TRUE(entries(QString()).isEmpty());
}

TEST_F(IniFailureTest, EmptyPathAndAPathWithBackslashesAndUtf8)
{
    EXPECT_EQ(writeError(QString()), writeErrorFor(QString()));
    // The message carries the path as given, non-ASCII text included.
    const QString path = dir_.filePath(QStringLiteral("無い\\D:\\Data/x.ini"));
    EXPECT_EQ(writeError(path), writeErrorFor(path));
}

// A full disk, a quota or the size limit: the old file stays byte for byte,
// and a file that was not there does not appear.
TEST_F(IniFailureTest, AFileThatCannotGrowIsKeptAndTheWriteFails)
{
    const QString existing = put(QStringLiteral("Kalvio.ini"), "[form]\nform1.top=10\nform1.left=20\n");
    const QString absent = dir_.filePath(QStringLiteral("New.ini"));
    for (const QString &path : {existing, absent}) {
        SCOPED_TRACE(path.toStdString());
        const std::string expected = writeErrorFor(path);
        EXPECT_EQ(test::underFileSizeLimit([&] { return writeError(path) == expected ? 0 : 1; }), 0)
            << "the write must raise its error";
    }
    EXPECT_EQ(contents(existing), "[form]\nform1.top=10\nform1.left=20\n");
    EXPECT_EQ(entries(QString()), QStringList{QStringLiteral("Kalvio.ini")});
}

// Files that are not settings files read as defaults without blocking or
// reading without end, and are never written over.
TEST_F(IniFailureTest, SpecialAndOversizedFilesReadAsDefaultsAndAreNotWritten)
{
    const QString fifo = dir_.filePath(QStringLiteral("Fifo.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zeros = dir_.filePath(QStringLiteral("Zero.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeros));
    // A valid value at the start, then padding one byte past the 1 MiB cap.
    QByteArray large = "[form]\nform1.top=80\n;";
    large.append(IniFile::kLargestFile + 1 - large.size(), 'x');
    const QString oversized = put(QStringLiteral("Large.ini"), large);
    // Its value is longer than the one written, so the file stays at the cap.
    QByteArray largest = "[form]\nform1.top=8000\n;";
    largest.append(IniFile::kLargestFile - largest.size(), 'x');
    const QString atTheCap = put(QStringLiteral("Largest.ini"), largest);

    for (const QString &path : {fifo, zeros, oversized}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(IniFile(path).readInteger(QStringLiteral("form"), QStringLiteral("form1.top"), -1), -1);
        EXPECT_EQ(writeError(path), writeErrorFor(path));
    }
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(QFileInfo(zeros).isSymLink());
    EXPECT_EQ(contents(oversized), large.toStdString());

    // The largest file still read is ours and written as usual.
    EXPECT_EQ(IniFile(atTheCap).readInteger(QStringLiteral("form"), QStringLiteral("form1.top"), -1), 8000);
    EXPECT_EQ(writeError(atTheCap), "");
    EXPECT_EQ(IniFile(atTheCap).readInteger(QStringLiteral("form"), QStringLiteral("form1.top"), -1), 500);
    // A write that would take it past the cap, where it would no longer be
    // read, is refused.
    QByteArray full = "[form]\nform1.top=1\n;";
    full.append(IniFile::kLargestFile - full.size(), 'x');
    const QString growing = put(QStringLiteral("Full.ini"), full);
    EXPECT_EQ(writeError(growing), writeErrorFor(growing));
    EXPECT_EQ(contents(growing), full.toStdString());
}

// The outcome of a write attempted without root's privileges, reported
// through a child's exit status when the test runs as root.
enum class Outcome { Refused = 0, Written = 1, CannotRead = 2, SetupFailed = 3, NoUnprivilegedUser = 77 };

// Runs `attempt` as a user to whom file permissions apply.
Outcome unprivileged(const std::function<Outcome()> &attempt)
{
    const int status = test::asUnprivilegedUser([&attempt] { return static_cast<int>(attempt()); });
    if (status == test::kNoUnprivilegedUser) {
        return Outcome::NoUnprivilegedUser;
    }
    // A child that died or threw.
    if (status < 0 || status > static_cast<int>(Outcome::SetupFailed)) {
        return Outcome::SetupFailed;
    }
    return static_cast<Outcome>(status);
}

// The file must read back first, so that a refusal is the write's own and
// not a folder the user cannot even enter.
Outcome tryToWrite(const QString &path)
{
    const IniFile ini(path);
    if (ini.readInteger(QStringLiteral("form"), QStringLiteral("form1.top"), -1) != 80) {
        return Outcome::CannotRead;
    }
    const std::string error = writeError(path);
    if (error.empty()) {
        return Outcome::Written;
    }
    return error == writeErrorFor(path) ? Outcome::Refused : Outcome::SetupFailed;
}

class IniPermissionTest : public IniFailureTest {
protected:
    void SetUp() override
    {
        // The unprivileged user must be able to reach the files at all.
        ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadOther |
                                                           QFile::ExeOther));
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("app")));
    }

    void expectRefused(Outcome outcome)
    {
        if (outcome == Outcome::NoUnprivilegedUser) {
            GTEST_SKIP()
                << "running as root and unable to switch to the user nobody, so permissions do not apply";
        }
        EXPECT_EQ(static_cast<int>(outcome), static_cast<int>(Outcome::Refused));
    }

    static constexpr QFile::Permissions kReadOnly{QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther |
                                                  QFile::ReadUser};
    static constexpr QFile::Permissions kReadOnlyFolder{kReadOnly | QFile::ExeOwner | QFile::ExeGroup |
                                                        QFile::ExeOther | QFile::ExeUser};
    static constexpr QFile::Permissions kOpenFolder{kReadOnlyFolder | QFile::WriteOwner | QFile::WriteGroup |
                                                    QFile::WriteOther | QFile::WriteUser};
};

TEST_F(IniPermissionTest, ReadOnlyFolder)
{
    const QString path = put(QStringLiteral("app/Kalvio.ini"), kOldFile);
    ASSERT_TRUE(
        QFile::setPermissions(path, kReadOnly | QFile::WriteOwner | QFile::WriteUser | QFile::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(dir_.filePath(QStringLiteral("app")), kReadOnlyFolder));

    expectRefused(unprivileged([&] { return tryToWrite(path); }));
    EXPECT_EQ(contents(path), kOldFile.toStdString());
    EXPECT_EQ(entries(QStringLiteral("app")), QStringList{QStringLiteral("Kalvio.ini")});
}

TEST_F(IniPermissionTest, ReadOnlyFileInAWritableFolder)
{
    const QString path = put(QStringLiteral("app/Kalvio.ini"), kOldFile);
    const QString other = put(QStringLiteral("app/Other.ini"), kOldFile);
    ASSERT_TRUE(QFile::setPermissions(path, kReadOnly));
    ASSERT_TRUE(
        QFile::setPermissions(other, kReadOnly | QFile::WriteOther | QFile::WriteOwner | QFile::WriteUser));
    ASSERT_TRUE(QFile::setPermissions(dir_.filePath(QStringLiteral("app")), kOpenFolder));

    // The writable neighbour shows that only the file's own mode stops the write.
    expectRefused(unprivileged([&] {
        const Outcome neighbour = tryToWrite(other);
        return neighbour == Outcome::Written ? tryToWrite(path) : Outcome::SetupFailed;
    }));
    EXPECT_EQ(contents(path), kOldFile.toStdString());
    EXPECT_NE(contents(other).find("form1.top=500\r\n"), std::string::npos);
    EXPECT_EQ(entries(QStringLiteral("app")),
              (QStringList{QStringLiteral("Kalvio.ini"), QStringLiteral("Other.ini")}));
}

TEST_F(IniPermissionTest, FileThatCannotBeReadIsNotReplaced)
{
    const QString path = put(QStringLiteral("app/Kalvio.ini"), kOldFile);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner | QFile::WriteUser | QFile::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(dir_.filePath(QStringLiteral("app")), kOpenFolder));

    expectRefused(unprivileged([&] {
        const IniFile ini(path);
        if (ini.readInteger(QStringLiteral("form"), QStringLiteral("form1.top"), -1) != -1) {
            return Outcome::SetupFailed;
        }
        return writeError(path) == writeErrorFor(path) ? Outcome::Refused : Outcome::Written;
    }));
    ASSERT_TRUE(QFile::setPermissions(path, kReadOnly));
    EXPECT_EQ(contents(path), kOldFile.toStdString());
}

} // namespace
} // namespace kalvio
