// The per-user copy of the settings file, kept where the folder beside the
// program cannot be written (an installed program).
#include "controls/IniGT.h"

#include "IniGTTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace kalvio {
namespace {

using namespace test;

// A program folder bin/ under a temporary root, with the user's copy kept in config/kalvio under
// the same root.
class IniGTUserCopyTest : public ::testing::Test {
protected:
    // A component as on the main window for a program in bin/, with the
    // user's copy under config/kalvio; bin/ is writable when binWritable_ says so.
    void load(IniGT &ini)
    {
        // The settings are loaded first, and only then is the user copy folder set.
        loadAsMainWindow(ini);
        // The callback answers whether a folder may be written. It checks that it is asked only
        // about the program folder and answers with binWritable_.
        ini.setUserCopyFolder(userFolder(), [this](const QString &folder) {
            EXPECT_EQ(QDir(folder).absolutePath(), QDir(bin()).absolutePath());
            return binWritable_;
        });
    }

    QString bin() const { return root_.filePath(QStringLiteral("bin")); }
    QString exe() const { return bin() + QStringLiteral("/kalvio"); }
    QString beside() const { return bin() + QStringLiteral("/Kalvio.ini"); }
    QString userFolder() const { return root_.filePath(QStringLiteral("config/kalvio")); }
    QString copy() const { return userFolder() + QStringLiteral("/Kalvio.ini"); }

    // Only bin/ is made. config/ is left to the write, so a test can see whether it is created.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(bin())); }

    QTemporaryDir root_;
    // Defaults to false, so the program folder counts as protected unless a test says otherwise.
    bool binWritable_ = false;
};

// The program folder is writable, so the file goes beside the program and the user's folder is not
// even created.
TEST_F(IniGTUserCopyTest, AWritableFolderKeepsTheFileBesideTheProgram)
{
    binWritable_ = true;
    IniGT ini(exe());
    load(ini);
    ini.WriteInteger(kSection, kTop, 141);
    EXPECT_EQ(fileContents(beside()), "[form]\nform1.top=141\n");
    EXPECT_FALSE(QFileInfo::exists(userFolder())) << "nothing is made in the user's folder";
    EXPECT_EQ(ini.ReadInteger(kSection, kTop, 80), 141);
}

// The folder beside the program is protected. The shipped file is read until the first write, and
// that write goes to the copy.
TEST_F(IniGTUserCopyTest, AProtectedFolderReadsTheFileThereUntilTheFirstWriteMakesTheCopy)
{
    const std::string shipped = "[form]\nform1.top=7\nform1.left=9\n";
    putFile(beside(), shipped);
    IniGT ini(exe());
    load(ini);
    EXPECT_EQ(ini.resolvedPath(), beside());
    EXPECT_EQ(ini.userCopyPath(), copy());
    // Read and write paths differ only while no copy exists.
    EXPECT_EQ(ini.readPath(), beside());
    EXPECT_EQ(ini.writePath(), copy());
    EXPECT_EQ(ini.ReadInteger(kSection, kTop, 80), 7);

    ini.WriteInteger(kSection, kTop, 141);
    ini.WriteInteger(kSection, kLeft, 289);
    // The copy receives both keys with their new values, in the same order as the shipped file.
    EXPECT_EQ(fileContents(copy()), "[form]\nform1.top=141\nform1.left=289\n");
    EXPECT_EQ(fileContents(beside()), shipped) << "the file beside the program is left alone";
    // Once the copy exists, reads switch to it.
    EXPECT_EQ(ini.readPath(), copy());

    // The next run of the same user finds the copy.
    IniGT next(exe());
    load(next);
    EXPECT_EQ(next.ReadInteger(kSection, kTop, 80), 141);
    EXPECT_EQ(next.ReadInteger(kSection, kLeft, 80), 289);
}

// An existing copy wins even though the program folder is now writable.
TEST_F(IniGTUserCopyTest, OnceACopyExistsItIsUsedEvenWhereTheFolderBecomesWritable)
{
    putFile(beside(), "[form]\nform1.top=7\n");
    // The copy has CRLF endings, and the write must keep them.
    putFile(copy(), "[form]\r\nform1.top=500\r\n");
    binWritable_ = true;
    IniGT ini(exe());
    load(ini);
    EXPECT_EQ(ini.ReadInteger(kSection, kTop, 80), 500);
    ini.WriteInteger(kSection, kTop, 20);
    EXPECT_EQ(fileContents(copy()), "[form]\r\nform1.top=20\r\n") << "same INI rules in the copy";
    EXPECT_EQ(fileContents(beside()), "[form]\nform1.top=7\n");
}

// A plain file named config blocks the copy's folder from being made.
TEST_F(IniGTUserCopyTest, ACopyThatCannotBeWrittenNamesItsOwnPath)
{
    // A file where the user's configuration folder should be.
    putFile(root_.filePath(QStringLiteral("config")), "not a folder");
    IniGT ini(exe());
    load(ini);
    try {
        ini.WriteInteger(kSection, kTop, 500);
        ADD_FAILURE() << "the write should have failed";
    } catch (const IniWriteError &error) {
        // The error names the copy's path, not the file beside the program.
        EXPECT_EQ(std::string(error.what()), (copy() + QStringLiteral(" に書き込めません")).toStdString());
    }
    EXPECT_EQ(ini.ReadInteger(kSection, kTop, 80), 80);
    // The failed write does not fall back to the folder beside the program.
    EXPECT_FALSE(QFileInfo::exists(beside()));
}

TEST_F(IniGTUserCopyTest, ABareNameOrNoUserFolderHasNoCopy)
{
    // No user copy folder is set, so there is no copy and writes go beside the program.
    IniGT off(exe());
    off.setDefaultDir(ddApplication);
    off.loaded();
    EXPECT_EQ(off.userCopyPath(), QString());
    EXPECT_EQ(off.writePath(), beside());

    IniGT bare(exe());
    load(bare);
    // Under ddNone the name stays bare, so no copy is made and the bare name is written as it is.
    bare.setDefaultDir(ddNone);
    EXPECT_EQ(bare.userCopyPath(), QString());
    EXPECT_EQ(bare.writePath(), QStringLiteral("Kalvio.ini"));
}

// The platform's own check: a program under /usr never writes beside itself,
// a program in a writable folder does.
TEST(IniGTPlatformFolderTest, InstalledUnderUsrWritesTheCopy)
{
    // setUserCopyFolder is called with only the folder, so the platform's own writability check
    // decides.
    QTemporaryDir home;
    const QString userFolder = home.filePath(QStringLiteral("kalvio"));

    // Under /usr the copy in the user's folder is the write path.
    IniGT installed(QStringLiteral("/usr/bin/kalvio"));
    installed.loaded();
    installed.setUserCopyFolder(userFolder);
    EXPECT_EQ(installed.writePath(), userFolder + QStringLiteral("/Kalvio.ini"));

    // A temporary folder is writable, so the file is written beside the program.
    QTemporaryDir portable;
    IniGT copied(portable.filePath(QStringLiteral("kalvio")));
    copied.loaded();
    copied.setUserCopyFolder(userFolder);
    EXPECT_EQ(copied.writePath(), portable.filePath(QStringLiteral("Kalvio.ini")));
}

} // namespace
} // namespace kalvio
