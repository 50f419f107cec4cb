// The mode table: every mode once, in the order of its id, found by its id
// and by kalvio-cli's word for it, and nothing found for any other word.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/CalcMode.h"

namespace kalvio {
namespace {

TEST(CalcMode, EachIdAndWordLeadsToTheSameEntry)
{
    const auto modes = CalcMode::all();
    ASSERT_EQ(modes.size(), 10U);
    std::set<std::string_view> words;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const CalcMode &mode = modes[i];
        EXPECT_EQ(static_cast<std::size_t>(mode.id), i);
        EXPECT_EQ(&CalcMode::of(mode.id), &mode);
        EXPECT_EQ(CalcMode::find(mode.cliWord), &mode) << mode.cliWord;
        EXPECT_FALSE(mode.caption.empty());
        words.insert(mode.cliWord);
    }
    EXPECT_EQ(words.size(), modes.size());
    EXPECT_EQ(CalcMode::of(ModeId::EqualInstalmentLoan).cliWord, "ganri");
    EXPECT_EQ(CalcMode::of(ModeId::EraYearTable).cliWord, "seireki");
}

TEST(CalcMode, WordsCompareExactly)
{
    for (const char *word : {"Ganri", "ganri ", " ganri", "gan", "", "seireki\n"})
        EXPECT_EQ(CalcMode::find(word), nullptr) << word;
}

TEST(CalcMode, AnIdOutsideTheTableIsABug)
{
    EXPECT_THROW(CalcMode::of(static_cast<ModeId>(10)), std::out_of_range);
}

} // namespace
} // namespace kalvio
