// The window position kept in the settings file beside the executable, as the
// main window reads it at start and writes it when it closes.
#include "controls/IniGT.h"

#include "IniGTTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kalvio {
namespace {

using namespace test;

// Each test gets a fresh temporary folder, so files written by one test are never seen by another.
class IniGTSettingsTest : public ::testing::Test {
protected:
    // A component placed as on the main window, for an executable in the
    // temporary folder.
    static void load(IniGT &ini) { loadAsMainWindow(ini); }

    // The executable is only a path in the temporary folder and no file is created there. Only its
    // folder and name decide the settings file.
    QString exe() const { return dir_.filePath(QStringLiteral("kalvio")); }
    // The path the default name resolves to for exe() under the ddApplication rule.
    QString settings() const { return dir_.filePath(QStringLiteral("Kalvio.ini")); }

    std::string contents() const { return fileContents(settings()); }
    void put(const std::string &text) const { putFile(settings(), text); }

    QTemporaryDir dir_;
};

// Splits text into lines, each line keeping its own "\n", so "\r\n" endings can be compared
// exactly. A last line without "\n" is kept, and empty text gives no lines. For example, "a\r\nb"
// gives "a\r\n" and "b".
std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::string::size_type from = 0;
    while (from < text.size()) {
        const auto end = text.find('\n', from);
        const auto next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(from, next - from));
        from = next;
    }
    return lines;
}

// The first run finds no settings file, and the two reads must fall back to their default.
TEST_F(IniGTSettingsTest, FirstStartUsesDefaultsAndClosingCreatesTheFileTopFirst)
{
    IniGT ini(exe());
    load(ini);
    EXPECT_EQ(ini.resolvedPath(), settings());
    EXPECT_EQ(ini.ReadInteger(kSection, kTop, 80), 80);
    EXPECT_EQ(ini.ReadInteger(kSection, kLeft, 80), 80);
    // Reading must not create the file.
    EXPECT_FALSE(QFile::exists(settings()));

    // The writes come top first, and the expected contents show that the keys land in the file in
    // the order they were written.
    ini.WriteInteger(kSection, kTop, 141);
    ini.WriteInteger(kSection, kLeft, 289);
    EXPECT_EQ(contents(), "[form]\nform1.top=141\nform1.left=289\n");

    // The next run finds them.
    IniGT next(exe());
    load(next);
    EXPECT_EQ(next.ReadInteger(kSection, kTop, 80), 141);
    EXPECT_EQ(next.ReadInteger(kSection, kLeft, 80), 289);
}

TEST_F(IniGTSettingsTest, WritingThePositionChangesOnlyItsTwoLines)
{
    // The section and keys are spelled in a different case and the left key has spaces around "=".
    // "[other]" has a form1.top key of its own that must not be touched, because it lies outside
    // the target section.
    const std::string before = "; Kalvio settings\r\n"
                               "[other]\r\n"
                               "form1.top=1\r\n"
                               "\r\n"
                               "[Form]\r\n"
                               "; the window's top left corner\r\n"
                               "Form1.Top=80\r\n"
                               "width = 650\r\n"
                               "form1.left = 80\r\n"
                               "\r\n"
                               "[help]\r\n"
                               "file=kalvio.hlp\r\n";
    put(before);
    IniGT ini(exe());
    load(ini);
    ini.WriteInteger(kSection, kTop, 500);
    ini.WriteInteger(kSection, kLeft, 20);

    const std::vector<std::string> old = linesOf(before);
    const std::vector<std::string> now = linesOf(contents());
    // Nothing is added or removed, so the line count stays the same.
    ASSERT_EQ(now.size(), old.size());
    for (std::size_t i = 0; i < old.size(); ++i) {
        // Index 6 is "Form1.Top=80" and index 8 is "form1.left = 80". In both, only the value
        // changes, keeping the key's spelling, the spaces and the CRLF ending.
        if (i == 6) {
            EXPECT_EQ(now[i], "Form1.Top=500\r\n");
        } else if (i == 8) {
            EXPECT_EQ(now[i], "form1.left = 20\r\n");
        } else {
            EXPECT_EQ(now[i], old[i]) << "line " << i;
        }
    }
    EXPECT_EQ(ini.ReadInteger(kSection, kTop, 80), 500);
    EXPECT_EQ(ini.ReadInteger(kSection, kLeft, 80), 20);
}

TEST_F(IniGTSettingsTest, PositionsOffTheScreenAreKeptUnchanged)
{
    IniGT ini(exe());
    load(ini);
    // The smallest value is written as an expression because 2147483648 alone does not fit in a
    // 32-bit int.
    const std::int32_t values[] = {-32000, 0, 2147483647, -2147483647 - 1};
    for (const std::int32_t value : values) {
        ini.WriteInteger(kSection, kTop, value);
        EXPECT_EQ(ini.ReadInteger(kSection, kTop, 80), value);
    }
}

TEST_F(IniGTSettingsTest, AFailedWriteReachesTheCallerAndChangesNothing)
{
    // The "missing" folder is never created, so the write that follows must fail.
    IniGT ini(dir_.filePath(QStringLiteral("missing/kalvio")));
    load(ini);
    const QString path = dir_.filePath(QStringLiteral("missing/Kalvio.ini"));
    ASSERT_EQ(ini.resolvedPath(), path);
    try {
        ini.WriteInteger(kSection, kTop, 500);
        ADD_FAILURE() << "the write should have failed";
    } catch (const IniWriteError &error) {
        // The error text is the path that could not be written followed by a fixed suffix.
        EXPECT_EQ(std::string(error.what()), (path + QStringLiteral(" に書き込めません")).toStdString());
    }
    // After the failure the path, the name and the value read back are all unchanged.
    EXPECT_EQ(ini.resolvedPath(), path);
    EXPECT_EQ(ini.FileName().toStdString(), "Kalvio.ini");
    EXPECT_EQ(ini.ReadInteger(kSection, kTop, 80), 80);
}

TEST_F(IniGTSettingsTest, TheFolderRuleDecidesWhichFileIsRead)
{
    put("[form]\nform1.top=7\n");
    // The ddWindows folder is "etc" inside the temporary folder. No file is put there, so a read
    // under that rule finds only the default.
    IniGT ini(exe(), dir_.filePath(QStringLiteral("etc")));
    load(ini);
    EXPECT_EQ(ini.ReadInteger(kSection, kTop, 80), 7);
    // Changing the rule switches which file is read, without loading again.
    ini.setDefaultDir(ddWindows);
    EXPECT_EQ(ini.ReadInteger(kSection, kTop, 80), 80);
    ini.setDefaultDir(ddApplication);
    EXPECT_EQ(ini.ReadInteger(kSection, kTop, 80), 7);
}

} // namespace
} // namespace kalvio
