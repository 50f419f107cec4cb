// Pasting what spreadsheets and web pages put on the clipboard: the white
// space and line end around a copied cell and a figure's unit are dropped
// before the field's own reading, which still accepts and refuses as before.
#include <gtest/gtest.h>

#include "NValEditTestSupport.h"
#include "controls/NValEditNumberReader.h"

namespace kalvio::test {
namespace {

struct UnitPasteCase {
    const char *name;
    FieldSettings field;
    std::vector<std::string> units;
    std::string clipboard;
    const char *value;
    const char *text;
};

class NValEditUnitPaste : public ::testing::TestWithParam<UnitPasteCase> {};

// The field starts at 42 so that a refused paste shows up as a change: each refused case expects 0
// and "0", because text that is not a number reads as 0 and replaces the old value.
TEST_P(NValEditUnitPaste, ReadsTheNumberInside)
{
    const UnitPasteCase &c = GetParam();
    CountingModel f;
    f.load(c.field, 42);
    // The units must be set before the paste, because a unit is only dropped when it is in this
    // list. "NoUnitsSet" shows that an empty list leaves "円" in the text and the paste is refused.
    f.model.setPasteUnits(c.units);
    f.clipboard = c.clipboard;
    // Key code 22, sent through the input, is what makes the model read f.clipboard in this test.
    // No paste method is called directly.
    f.input.keyPress(22);
    EXPECT_EQ(f.model.Value(), decimal(c.value));
    EXPECT_EQ(f.model.text(), c.text);
}

const std::vector<std::string> kYen{"円"};
// Both percent forms are listed. "FullWidthPercent" ends in the full-width sign, while
// "PercentWithLineEnd" ends in the half-width one.
const std::vector<std::string> kPercent{"%", "％"};

// Trace of " 2,500,000 円\r\n": the line end, the spaces and the one trailing unit come off the
// edges, leaving "2,500,000". The grouped text then goes through the field's usual reading and
// shows as "2,500,000". Rate cases show "1.500" because that field shows three fixed decimals.
const UnitPasteCase kUnitPastes[] = {
    {"SpreadsheetCellLf", kPrincipal, kYen, "2500000\n", "2500000", "2,500,000"},
    {"SpreadsheetCellCrLf", kPrincipal, kYen, "2500000\r\n", "2500000", "2,500,000"},
    {"TrailingTab", kPrincipal, kYen, "2500000\t", "2500000", "2,500,000"},
    {"SpacesAround", kPrincipal, kYen, " 2500000 ", "2500000", "2,500,000"},
    {"IdeographicSpaces", kPrincipal, kYen, "　2500000　", "2500000", "2,500,000"},
    {"GroupedWithYen", kPrincipal, kYen, "2,500,000円", "2500000", "2,500,000"},
    {"YenAfterSpaceAndLineEnd", kPrincipal, kYen, " 2,500,000 円\r\n", "2500000", "2,500,000"},
    {"FullWidthWithYen", kPrincipal, kYen, "２，５００，０００円", "2500000", "2,500,000"},
    {"Percent", kRate, kPercent, "1.5%", "1.5", "1.500"},
    {"FullWidthPercent", kRate, kPercent, "１．５％", "1.5", "1.500"},
    {"PercentWithLineEnd", kRate, kPercent, "1.5%\n", "1.5", "1.500"},
    // Still refused: one unit only, a unit the field has not, text inside.
    {"TwoUnits", kPrincipal, kYen, "2500000円円", "0", "0"},
    {"PercentInTheAmountField", kPrincipal, kYen, "1.5%", "0", "0"},
    {"YenInTheRateField", kRate, kPercent, "1.5円", "0", "0"},
    {"UnitWithoutNumber", kPrincipal, kYen, "円", "0", "0"},
    {"SpaceInsideTheNumber", kPrincipal, kYen, "2 500 000", "0", "0"},
    {"LineBetweenNumbers", kPrincipal, kYen, "25\n00", "0", "0"},
    {"NoUnitsSet", kPrincipal, {}, "2500000円", "0", "0"},
    {"BadGroupingStaysRefused", kPrincipal, kYen, "12,34円", "0", "0"},
};

// The lambda turns each case's name into its test name, so the names must stay unique and must be
// usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Clipboard, NValEditUnitPaste, ::testing::ValuesIn(kUnitPastes),
                         [](const auto &info) { return std::string(info.param.name); });

// pastedNumber only trims the text and does not read it. A unit in front of the number stays, as
// "円1,000" shows. Empty text, or text that is only white space, comes back empty.
TEST(NValEditPastedNumber, OnlyTheEdgesAreTaken)
{
    EXPECT_EQ(NValEditNumberReader::pastedNumber(" \t1,000円\r\n", kYen), "1,000");
    EXPECT_EQ(NValEditNumberReader::pastedNumber("円1,000", kYen), "円1,000");
    EXPECT_EQ(NValEditNumberReader::pastedNumber("", kYen), "");
    EXPECT_EQ(NValEditNumberReader::pastedNumber(" \n ", kYen), "");
}

} // namespace
} // namespace kalvio::test
