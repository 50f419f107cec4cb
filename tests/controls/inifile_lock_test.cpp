// Two copies of the program storing the window's position at the same time:
// each writes its top and left under one lock beside the settings file, so
// the file ends with one copy's pair, never one's top and the other's left,
// and the lock goes with the write.  A lock left by a copy that died is
// taken over.
#include "controls/IniFile.h"

#include "controls/IniGT.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace kalvio {
namespace {

const QString kSection = QStringLiteral("form");
const QString kTop = QStringLiteral("form1.top");
const QString kLeft = QStringLiteral("form1.left");

// Starts a writer that waits for the pipe `go` to close, stores (value,
// value) and exits 0, or 1 when the write failed.
pid_t startWriter(const QString &path, const int (&go)[2], std::int32_t value)
{
    const pid_t child = fork();
    if (child == 0) {
        close(go[1]);
        char byte = 0;
        [[maybe_unused]] const ssize_t nothing = read(go[0], &byte, 1);
        try {
            IniFile(path).writeIntegers(kSection, {{kTop, value}, {kLeft, value}});
        } catch (const IniWriteError &) {
            _exit(1);
        }
        _exit(0);
    }
    return child;
}

TEST(IniFileLockTest, TwoCopiesStoringThePositionAtOnceNeverMixIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kalvio.ini"));
    int mixed = 0;
    for (int round = 0; round < 40; ++round) {
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        const pid_t first = startWriter(path, go, 1000 + round);
        const pid_t second = startWriter(path, go, 2000 + round);
        // Both start the moment the pipe closes.
        close(go[0]);
        close(go[1]);
        for (const pid_t writer : {first, second}) {
            int status = -1;
            ASSERT_EQ(waitpid(writer, &status, 0), writer);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const IniFile file(path);
        const std::int32_t top = file.readInteger(kSection, kTop, -1);
        const std::int32_t left = file.readInteger(kSection, kLeft, -2);
        EXPECT_TRUE(top == 1000 + round || top == 2000 + round) << "round " << round << ": top " << top;
        if (top != left)
            ++mixed;
    }
    EXPECT_EQ(mixed, 0) << "rounds that stored one copy's top with the other's left";
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".lock")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Kalvio.ini")});
}

TEST(IniFileLockTest, ALockLeftByACopyThatDiedIsTakenOver)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kalvio.ini"));
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(path + QStringLiteral(".lock"));
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral(".lock"))) << "the dead copy's lock is there";

    IniFile(path).writeIntegers(kSection, {{kTop, 12}, {kLeft, 34}});
    EXPECT_EQ(IniFile(path).readInteger(kSection, kTop, -1), 12);
    EXPECT_EQ(IniFile(path).readInteger(kSection, kLeft, -1), 34);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".lock")));
}

} // namespace
} // namespace kalvio
