// Reading and writing whole numbers in real INI files: what reads as a number,
// how names match, and that a write changes nothing but its own line.
#include "controls/IniFile.h"
#include "controls/IniGT.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace kalvio {
namespace {

// Each test gets its own empty temporary folder, so path() names a file that does not exist until
// a test writes it; put() and contents() work on raw bytes so that line endings, byte order marks
// and NULs reach the file exactly as given.
class IniFileTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("Kalvio.ini")); }

    // Opening WriteOnly truncates, so each call replaces the whole file; comparing the written
    // size catches a short write of bytes that hold NULs.
    void put(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray contents() const
    {
        QFile file(path());
        // A missing file and an empty file both come back as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The folder and everything in it are removed when the fixture is destroyed after each test.
    QTemporaryDir dir_;
};

// Literal bytes, NULs included.
template <std::size_t N> QByteArray bytes(const char (&text)[N])
{
    // N counts the terminating NUL of the literal, so N - 1 keeps every inner NUL and drops only
    // the last; bytes("a\0b") has N = 4 and gives 3 bytes, where the const char * constructor
    // would stop after "a".
    return QByteArray(text, N - 1);
}

// CR and LF are spelled out so that a failed comparison shows the line endings; expected strings
// in the tests are therefore written with "\\n" and "\\r".
std::string shown(const QByteArray &bytes)
{
    std::string out;
    for (const char c : bytes) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

TEST_F(IniFileTest, FirstStartReadsDefaultsAndTheFirstWriteCreatesTheFile)
{
    // The first-start case depends on the fresh folder holding no settings file yet.
    ASSERT_FALSE(QFile::exists(path()));
    const IniFile ini(path());
    EXPECT_EQ(ini.readInteger(QStringLiteral("form"), QStringLiteral("form1.top"), 80), 80);
    EXPECT_EQ(ini.readInteger(QStringLiteral("form"), QStringLiteral("form1.left"), -3), -3);
    EXPECT_FALSE(QFile::exists(path())) << "reading must not create the file";

    // The first write creates the file and its section with LF endings; the second finds that
    // section and adds its key after the last key, as the expected bytes show.
    ini.writeInteger(QStringLiteral("form"), QStringLiteral("form1.top"), 500);
    ini.writeInteger(QStringLiteral("form"), QStringLiteral("form1.left"), 20);
    EXPECT_EQ(shown(contents()), "[form]\\nform1.top=500\\nform1.left=20\\n");
    EXPECT_EQ(ini.readInteger(QStringLiteral("form"), QStringLiteral("form1.top"), 80), 500);
    EXPECT_EQ(ini.readInteger(QStringLiteral("form"), QStringLiteral("form1.left"), 80), 20);
}

// ---------------------------------------------------------------------------
// Reading

struct ReadCase {
    const char *name;
    QByteArray file;
    QString section;
    QString key;
    // A case expects a real number or kDefault, never both, so a match with kDefault means the
    // lookup fell through to the default.
    std::int32_t expected; // kDefault: the default comes back
};

// Used as the default in every read, and chosen so that no case reads it back as a stored value.
constexpr std::int32_t kDefault = -424242;

// Google Test calls this to name a failing parameter, showing the file with visible line endings
// instead of a byte dump.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name << ": \"" << shown(c.file) << "\"";
}

// Wraps the value text in a one-key file: value("plain", "500", 500) gives
// "[form]\nform1.top=500\n", read back under form / form1.top.
ReadCase value(const char *name, const char *text, std::int32_t expected)
{
    return {name, QByteArray("[form]\nform1.top=") + text + "\n", QStringLiteral("form"),
            QStringLiteral("form1.top"), expected};
}

// The names go through UTF-8 so the non-ASCII section and key names compare with the names in the
// file's bytes.
ReadCase lookup(const char *name, const QByteArray &file, const char *section, const char *key,
                std::int32_t expected)
{
    return {name, file, QString::fromUtf8(section), QString::fromUtf8(key), expected};
}

class IniReadTest : public IniFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniReadTest, ReadsTheNumberOrTheDefault)
{
    put(GetParam().file);
    // A fresh IniFile is built for each read, so nothing kept by an earlier object affects the
    // outcome.
    EXPECT_EQ(IniFile(path()).readInteger(GetParam().section, GetParam().key, kDefault), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, IniReadTest, ::testing::Values(
    value("plain", "500", 500),
    value("negative", "-20", -20),
    value("zero", "0", 0),
    value("blanksAround", " 7 ", 7),
    value("tabsAround", "\t-7\t", -7),
    value("leadingZeros", "007", 7),
    value("minusZero", "-0", 0),
    value("manyLeadingZeros", "000000000000000000000042", 42),
    value("largest", "2147483647", 2147483647),
    value("smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()),
    value("letters", "abc", kDefault),
    value("empty", "", kDefault),
    value("onlyBlanks", "   ", kDefault),
    value("trailingLetters", "12abc", kDefault),
    value("tooLarge", "99999999999", kDefault),
    value("justAbove", "2147483648", kDefault),
    value("justBelow", "-2147483649", kDefault),
    value("plusSign", "+7", kDefault),
    value("onlyMinus", "-", kDefault),
    value("twoMinus", "--7", kDefault),
    value("hex", "0x10", kDefault),
    value("fraction", "1.5", kDefault),
    value("separator", "1,000", kDefault),
    value("innerBlank", "7 8", kDefault),
    value("quoted", "\"7\"", kDefault),
    value("fullWidthDigits", "１２", kDefault),
    value("trailingComment", "7 ; top", kDefault)),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, IniReadTest, ::testing::Values(
    lookup("caseOfFile", "[FORM]\nForm1.Top=5\n", "form", "form1.top", 5),
    lookup("caseOfCaller", "[form]\nform1.top=5\n", "Form", "FORM1.TOP", 5),
    lookup("blanksAroundNames", "  [ form ]  \n\t form1.top \t= 5\n", "form", "form1.top", 5),
    lookup("callerBlanks", "[form]\nform1.top=5\n", " form ", " form1.top\t", 5),
    lookup("utf8Names", "[設定]\n位置=3\n", "設定", "位置", 3),
    lookup("onlyAsciiFolds", "[Ä]\nk=3\n", "ä", "k", kDefault),
    lookup("textAfterHeader", "[form] ; window\nform1.top=5\n", "form", "form1.top", 5),
    lookup("missingSection", "[other]\nform1.top=5\n", "form", "form1.top", kDefault),
    lookup("keyOfAnotherSection", "[form]\nx=1\n[other]\nform1.top=5\n", "form", "form1.top", kDefault),
    lookup("keyBeforeAnySection", "form1.top=5\n[form]\n", "form", "form1.top", kDefault),
    lookup("commentedOut", "[form]\n;form1.top=5\n", "form", "form1.top", kDefault),
    lookup("unclosedHeader", "[form\nform1.top=5\n", "form", "form1.top", kDefault),
    lookup("emptyHeader", "[]\nform1.top=5\n", "", "form1.top", kDefault),
    lookup("lineWithoutEquals", "[form]\nform1.top\nform1.top=5\n", "form", "form1.top", 5),
    lookup("firstKeyWins", "[form]\nk=1\nk=2\n", "form", "k", 1),
    lookup("firstSectionWins", "[form]\nx=1\n[FORM]\nk=3\n", "form", "k", kDefault),
    lookup("crOnly", "[a]\rk=1\r[form]\rk=5\r", "form", "k", 5),
    lookup("crlf", "[a]\r\nk=1\r\n[form]\r\nk=5\r\n", "form", "k", 5),
    lookup("noFinalNewline", "[form]\nk=5", "form", "k", 5),
    lookup("byteOrderMark", "\xEF\xBB\xBF[form]\nk=5\n", "form", "k", 5),
    lookup("nulBytes", bytes("[x]\n\0\0=1\n[form]\nk=5\n"), "form", "k", 5),
    lookup("emptyFile", "", "form", "k", kDefault),
    lookup("emptyKey", "[form]\n=5\n", "form", "", kDefault),
    lookup("keyHoldingEquals", "[form]\na=b=5\n", "form", "a=b", kDefault)),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST_F(IniFileTest, UnreadableTargetsReadAsTheDefault)
{
    // A folder that takes the settings file's name cannot be read as a file.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Kalvio.ini")));
    EXPECT_EQ(IniFile(path()).readInteger(QStringLiteral("form"), QStringLiteral("k"), 80), 80);
    // An empty path, and below it a path whose parent folders are missing.
    EXPECT_EQ(IniFile(QString()).readInteger(QStringLiteral("form"), QStringLiteral("k"), 80), 80);
    EXPECT_EQ(IniFile(dir_.filePath(QStringLiteral("no/such/folder.ini")))
                  .readInteger(QStringLiteral("form"), QStringLiteral("k"), 80),
              80);
}

// ---------------------------------------------------------------------------
// Writing

struct WriteCase {
    const char *name;
    QByteArray before;
    const char *section;
    const char *key;
    std::int32_t value;
    // The complete file expected after the write, compared byte for byte.
    QByteArray after;
};

// Only the starting file is printed; the expected file shows up in the failure message of the
// comparison itself.
void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name << ": \"" << shown(c.before) << "\"";
}

class IniWriteTest : public IniFileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(IniWriteTest, ChangesOnlyTheKeysLine)
{
    const WriteCase &c = GetParam();
    put(c.before);
    const IniFile ini(path());
    // Each case writes once through one IniFile and then reads through the same object, so every
    // expected file is also checked to read back the value written.
    ini.writeInteger(QString::fromUtf8(c.section), QString::fromUtf8(c.key), c.value);
    EXPECT_EQ(shown(contents()), shown(c.after));
    EXPECT_EQ(ini.readInteger(QString::fromUtf8(c.section), QString::fromUtf8(c.key), kDefault), c.value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Writes, IniWriteTest, ::testing::Values(
    WriteCase{"newFile", "", "form", "form1.top", 500, "[form]\nform1.top=500\n"},
    WriteCase{"callersSpelling", "", " Form ", "Form1.Top", 5, "[Form]\nForm1.Top=5\n"},
    WriteCase{"replace", "[form]\nform1.top=80\n", "form", "form1.top", 500, "[form]\nform1.top=500\n"},
    WriteCase{"replaceKeepsBlanksAndCase", "[Form]\r\n  Form1.Top =  80 \r\n", "form", "form1.top", 500, "[Form]\r\n  Form1.Top =  500 \r\n"},
    WriteCase{"replaceEmptyValue", "[form]\nform1.top=\nx=1\n", "form", "form1.top", 5, "[form]\nform1.top=5\nx=1\n"},
    WriteCase{"replaceGarbage", "[form]\nform1.top=12abc\n", "form", "form1.top", -5, "[form]\nform1.top=-5\n"},
    WriteCase{"smallest", "", "s", "k", std::numeric_limits<std::int32_t>::min(), "[s]\nk=-2147483648\n"},
    WriteCase{"zero", "[s]\nk=000\n", "s", "k", 0, "[s]\nk=0\n"},
    WriteCase{"addAfterLastKeyBeforeBlanksAndComments", "[form]\na=1\n\n; next\n[x]\n", "form", "k", 5, "[form]\na=1\nk=5\n\n; next\n[x]\n"},
    WriteCase{"addToSectionWithoutKeys", "[form]\n\n[x]\ny=1\n", "form", "k", 5, "[form]\nk=5\n\n[x]\ny=1\n"},
    WriteCase{"addSectionAtEnd", "; top\r\n[x]\r\ny=1\r\n", "form", "k", 5, "; top\r\n[x]\r\ny=1\r\n[form]\r\nk=5\r\n"},
    WriteCase{"addSectionNoFinalNewline", "[x]\ny=1", "form", "k", 5, "[x]\ny=1\n[form]\nk=5"},
    WriteCase{"addKeyNoFinalNewline", "[form]\na=1", "form", "k", 5, "[form]\na=1\nk=5"},
    WriteCase{"addKeyAfterHeaderWithoutNewline", "[form]", "form", "k", 5, "[form]\nk=5"},
    WriteCase{"replaceNoFinalNewline", "[form]\r\nk=1", "form", "k", 5, "[form]\r\nk=5"},
    WriteCase{"crOnly", "[form]\ra=1\r", "form", "k", 5, "[form]\ra=1\rk=5\r"},
    // The new line takes the ending of the line before it; a lone CR would
    // have joined the blank line's LF into one CRLF line ending.
    WriteCase{"mixedEndings", "[form]\ra=1\n\n", "form", "k", 5, "[form]\ra=1\nk=5\n\n"},
    WriteCase{"firstOfTwoKeys", "[form]\nk=1\nk=2\n", "form", "k", 5, "[form]\nk=5\nk=2\n"},
    WriteCase{"firstOfTwoSections", "[form]\na=1\n[FORM]\nk=2\n", "form", "k", 5, "[form]\na=1\nk=5\n[FORM]\nk=2\n"},
    WriteCase{"keyBeforeAnySection", "k=1\n", "form", "k", 5, "k=1\n[form]\nk=5\n"},
    WriteCase{"byteOrderMarkOnly", "\xEF\xBB\xBF", "form", "k", 5, "\xEF\xBB\xBF[form]\nk=5\n"},
    WriteCase{"byteOrderMarkKept", "\xEF\xBB\xBF[form]\r\nk=1\r\n", "form", "k", 5, "\xEF\xBB\xBF[form]\r\nk=5\r\n"},
    WriteCase{"utf8Names", "[設定]\n", "設定", "位置", 3, "[設定]\n位置=3\n"},
    WriteCase{"binaryElsewhere", bytes("\xFF\x00\x01\n[form]\nk=1\n"), "form", "k", 5, bytes("\xFF\x00\x01\n[form]\nk=5\n")}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST_F(IniFileTest, CommentsAndUnknownSectionsStayByteForByte)
{
    // Mixes CRLF and LF lines, text after a key, a tab, a non-ASCII key and bytes that are not
    // valid UTF-8, and ends without a newline, so any rewrite of lines besides the key's own would
    // show.
    const QByteArray before = "; Kalvio\r\n"
                              "[unknown]\r\n"
                              "  anything goes = here ; really\r\n"
                              "\r\n"
                              "[form]\r\n"
                              "; where the window was\r\n"
                              "form1.top=80\r\n"
                              "[more]\n"
                              "x\ty\n"
                              "\xE8\xA8\xAD=\xFF\xFE";
    put(before);
    // The upper-case names still find [form] and form1.top, and the line keeps the file's own
    // spelling of the key.
    IniFile(path()).writeInteger(QStringLiteral("FORM"), QStringLiteral("FORM1.TOP"), 500);
    QByteArray expected = before;
    // The expected file is the original with only the value on that one line changed.
    expected.replace("form1.top=80", "form1.top=500");
    EXPECT_EQ(shown(contents()), shown(expected));
}

TEST_F(IniFileTest, NamesThatCouldNotBeReadBackAreRefusedAndTheFileKept)
{
    // The file that each refused write must leave unchanged.
    const QByteArray before = "[form]\nk=1\n";
    put(before);
    const IniFile ini(path());
    // clang-format off
    const struct {
        // Every name below is empty, blank, or holds a line break or a character that ends a
        // header, starts a header or comment, or splits key from value.
        const char *section;
        const char *key;
    } refused[] = {
        {"", "k"},
        {"  ", "k"},
        {"a]b", "k"},
        {"a\nb", "k"},
        {"form", ""},
        {"form", "a=b"},
        {"form", "[k"},
        {"form", ";k"},
        {"form", "a\rb"},
        {"form", "a\nb"},
    };
    // clang-format on
    for (const auto &r : refused) {
        // Names the failing pair, since the loop runs inside one test.
        SCOPED_TRACE(std::string(r.section) + " / " + r.key);
        EXPECT_THROW(ini.writeInteger(QString::fromUtf8(r.section), QString::fromUtf8(r.key), 5),
                     IniWriteError);
        // A name that cannot be written cannot be found when reading either, so the default comes
        // back.
        EXPECT_EQ(ini.readInteger(QString::fromUtf8(r.section), QString::fromUtf8(r.key), kDefault),
                  kDefault);
    }
    // The check runs once after the loop, so any one refused write that had touched the file fails
    // it.
    EXPECT_EQ(contents(), before);
}

TEST_F(IniFileTest, WritesThroughALinkToTheFileItNames)
{
    const QString real = dir_.filePath(QStringLiteral("real.ini"));
    // QFile::link takes the target first, so path() becomes a link to real.ini, made before
    // real.ini itself exists.
    ASSERT_TRUE(QFile::link(real, path()));
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[form]\nk=1\n");
    }
    IniFile(path()).writeInteger(QStringLiteral("form"), QStringLiteral("k"), 5);
    // The link stays a link after the write, and reading through it shows the new value in the
    // file it names.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(shown(contents()), "[form]\\nk=5\\n");
}

TEST_F(IniFileTest, Utf16FilesAreNeitherReadNorWritten)
{
    // "[form]\r\nk=5\r\n" in UTF-16, little and big endian.
    for (const QByteArray &before : {bytes("\xFF\xFE[\0f\0o\0r\0m\0]\0\r\0\n\0k\0=\0005\0\r\0\n\0"),
                                     bytes("\xFE\xFF\0[\0f\0o\0r\0m\0]\0\r\0\n\0k\0=\0005\0\r\0\n")}) {
        put(before);
        const IniFile ini(path());
        EXPECT_EQ(ini.readInteger(QStringLiteral("form"), QStringLiteral("k"), kDefault), kDefault);
        EXPECT_THROW(ini.writeInteger(QStringLiteral("form"), QStringLiteral("k"), 6), IniWriteError);
        // The refused write leaves the UTF-16 bytes as they were.
        EXPECT_EQ(contents(), before);
    }
}

TEST_F(IniFileTest, ReplacesTheFileKeepingItsPermissions)
{
    put("[form]\nk=1\n");
    // Owner read and write plus group read, so a replacement file with a default mode would
    // differ.
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path(), mode));
    IniFile(path()).writeInteger(QStringLiteral("form"), QStringLiteral("k"), 2);
    // The user bits follow the running user; owner, group and others are the file's.
    const QFile::Permissions fileBits(0x7077);
    // Masking leaves out the user bits, which describe the running user and not the file.
    EXPECT_EQ(QFile::permissions(path()) & fileBits, mode);
    // Hidden entries are listed too, so a temporary file with a leading dot would still be caught.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Kalvio.ini")})
        << "no temporary file is left behind";
}

} // namespace
} // namespace kalvio
