// The numeric label as the main window sets it up: construction defaults,
// loading, the height fitted to the font and the frame, and mouse clicks.
#include <gtest/gtest.h>

#include <QFont>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "controls/NValLabel.h"
#include "numeric/NumberText.h"

namespace kalvio {
namespace {

// Unlike the paint tests, no antialiasing setting is made, because only sizes are checked here.
QFont pixelFont(int pixels)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixels);
    return font;
}

TEST(NValLabelSetup, ConstructsWithTheDefaultsAndNoText)
{
    QWidget window;
    // The label inherits the 30-pixel font. Its size stays at the default 121 x 20, because
    // nothing is fitted until loaded().
    window.setFont(pixelFont(30)); // construction fits no height
    NValLabel label(&window);
    EXPECT_EQ(label.size(), QSize(121, 20));
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(label.Value(), 0);
    EXPECT_EQ(label.FixDecimal(), -1);
    EXPECT_TRUE(label.PutAComma());
    EXPECT_FALSE(label.ZeroDisplay());
    EXPECT_EQ(label.LeadingChar(), ' ');
    EXPECT_EQ(label.Alignment(), taRightJustify);
    EXPECT_EQ(label.Layout(), tlCenter);
    EXPECT_TRUE(label.AutoSize());
    EXPECT_TRUE(label.Ctl3D());
    EXPECT_FALSE(label.Transparent());
    // The opaque-paint attribute is set while the label is not transparent.
    EXPECT_TRUE(label.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(label.Color(), label.palette().color(QPalette::Base));
    // Value 0 with ZeroDisplay off gives an empty text.
    EXPECT_EQ(label.text(), QString());
}

// The way the main window creates its five totals.
class NValLabelAsTotal : public ::testing::Test {
protected:
    // loaded() is left to each test, so a test can change properties both before and after the
    // fit.
    NValLabelAsTotal() : label_(&window_)
    {
        label_.beginLoading();
        label_.setGeometry(8, 16, 97, 20);
        label_.setFixDecimal(0);
        label_.setZeroDisplay(true);
        label_.setFont(pixelFont(15));
    }
    QWidget window_;
    NValLabel label_;
};

TEST_F(NValLabelAsTotal, ShowsWholeNumbersAndZero)
{
    label_.loaded();
    // ZeroDisplay, set before loaded(), shows zero as "0" rather than an empty text.
    EXPECT_EQ(label_.text(), QStringLiteral("0"));
    label_.setValue(*parseDecimal<Extended>("1234567.5"));
    EXPECT_EQ(label_.text(), QStringLiteral("1,234,568"));
    label_.setValue(0);
    EXPECT_EQ(label_.text(), QStringLiteral("0"));
}

// Frame changes before loaded() do not resize. At loaded() only the height changes: 20 to 23 for
// the 15-pixel font, with position and width kept.
TEST_F(NValLabelAsTotal, HeightFollowsTheFontOnlyAfterLoading)
{
    EXPECT_EQ(label_.height(), 20);
    label_.setCtl3D(false);
    label_.setCtl3D(true);
    EXPECT_EQ(label_.height(), 20);
    label_.loaded();
    EXPECT_EQ(label_.geometry(), QRect(8, 16, 97, 23));
}

// With this font, the flat frame gives 15 + 6 = 21 and the 3D frame gives 15 + 8 = 23.
TEST_F(NValLabelAsTotal, FlatFrameIsTwoPixelsLower)
{
    label_.loaded();
    label_.setCtl3D(false);
    EXPECT_EQ(label_.height(), 21);
    label_.setCtl3D(true);
    EXPECT_EQ(label_.height(), 23);
    EXPECT_EQ(label_.width(), 97);
}

// In each case here the 3D height is the pixel size plus 8: 20 gives 28 and 12 gives 20. The width
// stays 97.
TEST_F(NValLabelAsTotal, FontChangeRefitsTheHeightButNeverTheWidth)
{
    label_.loaded();
    label_.setFont(pixelFont(20));
    EXPECT_EQ(label_.size(), QSize(97, 28));
    label_.setFont(pixelFont(12));
    EXPECT_EQ(label_.size(), QSize(97, 20));
    label_.resize(200, 50);
    label_.setFont(pixelFont(12)); // same font: no change event, nothing refitted
    EXPECT_EQ(label_.size(), QSize(200, 50));
}

// AutoSize is switched off before loaded(), so loaded(), the font and the frame all leave the
// height at 20.
TEST_F(NValLabelAsTotal, WithoutAutoSizeTheHeightStays)
{
    label_.setAutoSize(false);
    label_.loaded();
    EXPECT_EQ(label_.height(), 20);
    label_.setFont(pixelFont(20));
    label_.setCtl3D(false);
    EXPECT_EQ(label_.height(), 20);
    label_.setAutoSize(true); // switching it on fits at once
    EXPECT_EQ(label_.height(), 26);
}

// An explicitly set colour does not follow the parent's Base colour when the parent palette
// changes later.
TEST_F(NValLabelAsTotal, ColorIsTheLabelsOwnBackground)
{
    label_.loaded();
    label_.setColor(QColor(10, 20, 30));
    EXPECT_EQ(label_.Color(), QColor(10, 20, 30));
    QPalette parentColours = window_.palette();
    parentColours.setColor(QPalette::Base, QColor(200, 0, 0));
    window_.setPalette(parentColours);
    EXPECT_EQ(label_.Color(), QColor(10, 20, 30));
}

// The label is shown so the simulated mouse events reach a visible widget.
TEST_F(NValLabelAsTotal, ClicksAreReportedButTakeNoFocus)
{
    label_.loaded();
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    QSignalSpy clicks(&label_, &NValLabel::clicked);
    QSignalSpy doubleClicks(&label_, &NValLabel::doubleClicked);
    QTest::mouseClick(&label_, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&label_, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
    // The first half of a double click is a click, the second half is not.
    QTest::mouseClick(&label_, Qt::LeftButton);
    QTest::mouseDClick(&label_, Qt::LeftButton);
    // The double-click press counts as a double click only. The first click of the pair raised
    // clicks to 2.
    QTest::mouseRelease(&label_, Qt::LeftButton);
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(clicks.count(), 2);
    QTest::mousePress(&label_, Qt::LeftButton);
    // A press followed by a release outside the label is not a click.
    QTest::mouseRelease(&label_, Qt::LeftButton, {}, QPoint(label_.width() + 5, 2)); // released outside
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_FALSE(label_.hasFocus());
}

} // namespace
} // namespace kalvio
