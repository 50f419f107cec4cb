// Naming and placing the settings file: the default name derived from the
// executable, the folder rules, and when the path is resolved again.
#include "controls/IniGT.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kalvio {
namespace {

// The folder name contains a dot, so the default-name cases can show that only the last part of
// the path supplies the extension. The ddApplication cases below expect "/opt/kalvio.d/bin/" as
// this executable's folder.
const QString kExe = QStringLiteral("/opt/kalvio.d/bin/kalvio");

// One executable path and the file name defaultFileName must derive from it.
struct NameCase {
    const char *executable;
    const char *expected;
};

// Used by gtest to label a parameter in test names and failure messages. Only the executable is
// printed, because the expected name already appears in the failed comparison.
void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.executable;
}

class IniGTDefaultNameTest : public ::testing::TestWithParam<NameCase> {};

// Each case is traced through the same rule. Take the last path part, drop the last extension,
// make the first ASCII letter upper case and the rest lower case, then add ".ini". For example,
// "my.calc.exe" gives "My.calc.ini", and ".rc" leaves an empty name, giving ".ini".
TEST_P(IniGTDefaultNameTest, IsTheExecutablesNameWithIni)
{
    EXPECT_EQ(IniGT::defaultFileName(QString::fromUtf8(GetParam().executable)).toStdString(),
              GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, IniGTDefaultNameTest, ::testing::Values(
    NameCase{"C:\\Tools\\KALVIO.EXE", "Kalvio.ini"},
    NameCase{"kalvio.exe", "Kalvio.ini"},
    NameCase{"my.calc.exe", "My.calc.ini"},
    NameCase{"1calc.exe", "1calc.ini"},
    NameCase{"kalvio", "Kalvio.ini"},
    // The dot of a folder is not the name's extension.
    NameCase{"/opt/kalvio.d/bin/kalvio", "Kalvio.ini"},
    NameCase{"C:kalvio.exe", "Kalvio.ini"},
    NameCase{"KALVIO.", "Kalvio.ini"},
    NameCase{"/usr/bin/.rc", ".ini"},
    NameCase{"/usr/bin/_Calc.exe", "_calc.ini"},
    // Only ASCII letters change case.
    NameCase{"/usr/bin/ÄBC.exe", "Äbc.ini"},
    NameCase{"/usr/bin/äBC.exe", "äbc.ini"},
    NameCase{"/usr/bin/計算MODE", "計算mode.ini"},
    NameCase{"", ".ini"}));
// clang-format on

struct PathCase {
    // The folder rule that decides where a name without a folder part is placed.
    TIniGTDefaultDir dir;
    const char *name;
    const char *expected;
};

// The enum is cast to int so it streams as a plain number next to the name.
void PrintTo(const PathCase &c, std::ostream *os)
{
    *os << static_cast<int>(c.dir) << " " << c.name;
}

class IniGTPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(IniGTPathTest, ResolvesTheName)
{
    // The second argument is the folder that ddWindows resolves to. The cases below expect "/etc"
    // for it.
    IniGT ini(kExe, QStringLiteral("/etc"));
    ini.setDefaultDir(GetParam().dir);
    ini.setFileName(QString::fromUtf8(GetParam().name));
    // An empty name still gets the folder with its trailing separator, for example "/etc/".
    EXPECT_EQ(ini.resolvedPath().toStdString(), GetParam().expected);
    // Only the resolved path depends on the folder rule. FileName returns the assigned text
    // unchanged, even when it contains a folder part.
    EXPECT_EQ(ini.FileName().toStdString(), GetParam().name) << "the name is kept as assigned";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, IniGTPathTest, ::testing::Values(
    PathCase{ddApplication, "x.ini", "/opt/kalvio.d/bin/x.ini"},
    PathCase{ddWindows, "x.ini", "/etc/x.ini"},
    PathCase{ddNone, "x.ini", "x.ini"},
    PathCase{ddApplication, "", "/opt/kalvio.d/bin/"},
    PathCase{ddWindows, "", "/etc/"},
    // A name with a folder part is used unchanged whatever the rule.
    PathCase{ddApplication, "D:\\Data\\x.ini", "D:\\Data\\x.ini"},
    PathCase{ddWindows, "C:x.ini", "C:x.ini"},
    PathCase{ddApplication, "/var/x.ini", "/var/x.ini"},
    PathCase{ddWindows, "sub/x.ini", "sub/x.ini"},
    PathCase{ddNone, "a\\x.ini", "a\\x.ini"}));
// clang-format on

TEST(IniGTTest, ExecutableWithBackslashes)
{
    // With no folder argument and no assigned name, loaded() alone supplies the name. The
    // executable's backslash folder "C:\\Tools\\" is kept as its separator style in the result.
    IniGT ini(QStringLiteral("C:\\Tools\\KALVIO.EXE"));
    ini.loaded();
    EXPECT_EQ(ini.resolvedPath().toStdString(), "C:\\Tools\\Kalvio.ini");
}

TEST(IniGTTest, ConstructionAndLoadingAsTheMainWindowDoes)
{
    // Before loaded() there is no name, so nothing resolves, even though a folder rule is already
    // set.
    IniGT ini(kExe, QStringLiteral("/nonexistent-config"));
    EXPECT_EQ(ini.DefaultDir(), ddApplication);
    EXPECT_TRUE(ini.FileName().isEmpty());
    EXPECT_TRUE(ini.resolvedPath().isEmpty());

    // The window's stored properties, in the order they are listed.
    ini.setDefaultDir(ddApplication);
    // The fence setting is one of the stored properties set before loading. The checks here only
    // show that it leaves the path as it was.
    ini.setFence(fnNone);
    // With no name yet, only the folder with its trailing slash is resolved.
    EXPECT_EQ(ini.resolvedPath().toStdString(), "/opt/kalvio.d/bin/");

    // loaded() fills in the name derived from the executable because none was assigned, so the
    // name and the resolved path both change here.
    ini.loaded();
    EXPECT_EQ(ini.FileName().toStdString(), "Kalvio.ini");
    EXPECT_EQ(ini.resolvedPath().toStdString(), "/opt/kalvio.d/bin/Kalvio.ini");
}

TEST(IniGTTest, ChangingTheFolderRuleResolvesTheSameNameAgain)
{
    // The name is assigned once. Each later setDefaultDir call must re-resolve that same name
    // without it being set again.
    IniGT ini(kExe, QStringLiteral("/etc"));
    ini.setFileName(QStringLiteral("x.ini"));
    ini.setDefaultDir(ddWindows);
    EXPECT_EQ(ini.resolvedPath().toStdString(), "/etc/x.ini");
    ini.setDefaultDir(ddNone);
    EXPECT_EQ(ini.resolvedPath().toStdString(), "x.ini");
    ini.setDefaultDir(ddApplication);
    EXPECT_EQ(ini.resolvedPath().toStdString(), "/opt/kalvio.d/bin/x.ini");
    EXPECT_EQ(ini.FileName().toStdString(), "x.ini");
}

TEST(IniGTTest, AnAssignedNameStaysAfterLoading)
{
    // The single-argument constructor gives the default ddApplication rule, so the executable's
    // folder is used below.
    IniGT ini(kExe);
    // Assigned before loaded(), so loaded() must keep it instead of deriving "Kalvio.ini".
    ini.setFileName(QStringLiteral("own.ini"));
    ini.loaded();
    EXPECT_EQ(ini.FileName().toStdString(), "own.ini");
    EXPECT_EQ(ini.resolvedPath().toStdString(), "/opt/kalvio.d/bin/own.ini");
}

} // namespace
} // namespace kalvio
