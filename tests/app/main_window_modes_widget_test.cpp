// Mode and period selection: the radio buttons, by mouse and arrow keys, and
// the period label.
#include "MainWindowFixture.h"

#include <QImage>
#include <QLabel>

namespace kalvio {
namespace {

struct ModeButton {
    int button;
    const char *key;
};

class ModeClickTest : public MainWindowFixture, public ::testing::WithParamInterface<ModeButton> {};

TEST_P(ModeClickTest, ClickingAModeSetsItsKeyAndNothingElse)
{
    createShown();
    // Each mode radio must set its own command word, leave the period unit at years and show no
    // message.
    click(radio(GetParam().button));
    EXPECT_TRUE(radio(GetParam().button)->isChecked());
    EXPECT_EQ(form_->selectedMode().cliWord, GetParam().key);
    EXPECT_EQ(form_->periodUnit(), PeriodUnit::Years);
    EXPECT_TRUE(services_.messages.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Modes, ModeClickTest, ::testing::Values(
    ModeButton{3, "ganri"},
    ModeButton{4, "gankin"},
    ModeButton{5, "nenkin"},
    ModeButton{6, "teiki"},
    ModeButton{7, "hukuri"},
    ModeButton{8, "tanri"},
    ModeButton{9, "hukurigenka"},
    ModeButton{10, "nenkingenka"},
    ModeButton{11, "tanrigenka"},
    ModeButton{12, "seireki"}));
// clang-format on

using ModeTest = MainWindowFixture;

TEST_F(ModeTest, ArrowKeysInsideTheGroupMoveTheSelectionAndItsHandlerFollows)
{
    createShown();
    radio(3)->setFocus();
    // Down moves within the mode group from radio 3 to 4, Right goes from 4 to 8, and the selected
    // mode follows each move.
    QTest::keyClick(radio(3), Qt::Key_Down);
    EXPECT_TRUE(radio(4)->isChecked());
    EXPECT_EQ(form_->selectedMode().cliWord, "gankin");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(radio(8)->isChecked());
    EXPECT_EQ(form_->selectedMode().cliWord, "tanri");

    // The period radios form their own group: Down from years selects months, and Up goes back.
    radio(1)->setFocus();
    QTest::keyClick(radio(1), Qt::Key_Down);
    EXPECT_TRUE(radio(2)->isChecked());
    EXPECT_EQ(form_->periodUnit(), PeriodUnit::Months);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(radio(1)->isChecked());
    EXPECT_EQ(form_->periodUnit(), PeriodUnit::Years);
}

// Text strokes in a strong red (anti-aliasing blends their edges).
bool hasRedInk(const QImage &image)
{
    // Scans the pixels and stops at the first one that is red above 180 with green and blue below
    // 90, so only the strong part of a stroke counts.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}

TEST_F(ModeTest, MonthsShowTheRedMonthLabelAndYearsBringTheYearLabelBack)
{
    createShown();
    auto *years = child<QLabel>("Label3");
    auto *months = child<QLabel>("Label4");
    // The years label shows no red before months are chosen.
    EXPECT_FALSE(hasRedInk(form_->grab(years->geometry()).toImage()));

    click(radio(2));
    EXPECT_EQ(form_->periodUnit(), PeriodUnit::Months);
    EXPECT_TRUE(months->isVisible());
    EXPECT_FALSE(years->isVisible());
    EXPECT_EQ(months->text(), QStringLiteral("期間 （月）"));
    EXPECT_TRUE(hasRedInk(form_->grab(months->geometry()).toImage()));

    click(radio(1));
    EXPECT_EQ(form_->periodUnit(), PeriodUnit::Years);
    EXPECT_TRUE(years->isVisible());
    EXPECT_FALSE(months->isVisible());
    EXPECT_FALSE(hasRedInk(form_->grab(years->geometry()).toImage()));
}

TEST_F(ModeTest, ClickingTheSelectedOptionRunsNothing)
{
    createShown();
    auto *years = child<QLabel>("Label3");
    // Were the handler of the selected "年額計算" to run, it would show the label again.
    years->hide();
    click(radio(1));
    EXPECT_TRUE(radio(1)->isChecked());
    EXPECT_FALSE(years->isVisible());
}

TEST_F(ModeTest, ChangingTheModeAfterACalculationKeepsTheResultShown)
{
    createShown();
    // Calculates with the window's starting values, then drops any messages it raised.
    click(button("Button1"));
    services_.messages.clear();
    const QString row1 = rowText(1);
    const QString totals = totalsText();
    // Mode 5 and months are chosen after the calculation; the rows, totals and year header already
    // shown must stay as they were.
    click(radio(5));
    click(radio(2));
    EXPECT_EQ(rowText(1), row1);
    EXPECT_EQ(totalsText(), totals);
    EXPECT_EQ(cell(0, 0), QStringLiteral("年"));
}

} // namespace
} // namespace kalvio
