// The numeric label's painting, checked pixel by pixel in rendered images: the
// frame colours, the text placement and clipping, the "&" underline, the
// disabled emboss, and which repaints property changes ask for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTest>

#include <optional>
#include <vector>

#include "controls/NValLabel.h"
#include "numeric/NumberText.h"

namespace kalvio {
namespace {

// Each palette role gets its own colour, so the colour of any pixel in a rendered image shows
// which role painted it. The frame, fill and text checks below depend on these colours being
// distinct.
const QColor kBase(250, 250, 230);
const QColor kText(0, 0, 0);
const QColor kLight(255, 0, 0);
const QColor kDark(0, 128, 0);
const QColor kMidlight(0, 0, 255);
const QColor kShadow(255, 0, 255);
const QColor kFrame(0, 200, 200);
const QColor kBehind(90, 90, 90); // what lies under the label

// Builds an Extended from decimal text through parseDecimal. The result is dereferenced at once,
// so every text passed here must be one that parses.
Extended number(const char *text)
{
    return *parseDecimal<Extended>(text);
}

// A fixed family and pixel size keep the glyph metrics the same from run to run. The exact-colour
// ink searches below need glyphs drawn with no antialiasing, so every glyph pixel is exactly the
// pen colour.
QFont labelFont()
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(15);
    font.setStyleStrategy(QFont::NoAntialias); // glyph pixels in the pen colour only
    return font;
}

// Inclusive bounding box of the pixels of one colour. Every edge stays -1 until the first match,
// so found() only needs to test left.
struct InkBox {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool found() const { return left >= 0; }
};

// Scans rows top to bottom and columns left to right, comparing colours exactly. The first match
// sets all four edges to its own point; each later match can only widen the box.
InkBox findInk(const QImage &image, const QColor &ink)
{
    InkBox box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == ink) {
                if (!box.found()) {
                    box = {x, y, x, y};
                    continue;
                }
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// A window carries the test palette, and the label is its child, so the label inherits those
// colours and its geometry is relative to the window.
class NValLabelPaint : public ::testing::Test {
protected:
    // The properties are set between beginLoading and loaded. As the size tests show, the height
    // is fitted to the font only at loaded(), so the label ends up 121 x 23 with the 15-pixel
    // font, not 121 x 20.
    NValLabelPaint() : label_(&window_)
    {
        QPalette colours = window_.palette();
        colours.setColor(QPalette::Window, kBehind);
        colours.setColor(QPalette::Base, kBase);
        colours.setColor(QPalette::Text, kText);
        colours.setColor(QPalette::Light, kLight);
        colours.setColor(QPalette::Dark, kDark);
        colours.setColor(QPalette::Midlight, kMidlight);
        colours.setColor(QPalette::Shadow, kShadow);
        colours.setColor(QPalette::WindowText, kFrame);
        window_.setPalette(colours);
        window_.resize(300, 100);
        label_.beginLoading();
        label_.setGeometry(10, 10, 121, 20);
        label_.setFixDecimal(0);
        label_.setZeroDisplay(true);
        label_.setFont(labelFont());
        label_.loaded();
    }

    // The image is filled with kBehind first, so any pixel the label leaves unpainted reads as
    // kBehind. The null source region renders the whole widget with its top-left at the image
    // origin.
    QImage render()
    {
        QImage image(label_.size(), QImage::Format_RGB32);
        image.fill(kBehind);
        label_.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }

    // The window is declared before the label, so it is constructed first for label_(&window_).
    // Members are destroyed in reverse order, so the label goes before its parent, and the window
    // never deletes a stack member.
    QWidget window_;
    NValLabel label_;
};

struct FramePixel {
    // For example, on the 121-pixel-wide label, x = -2 is column 119.
    int x, y; // negative: counted from the right or bottom edge (-1 is the last)
    QColor colour;
};

// Negative coordinates are resolved against the image actually rendered. This lets one list of
// pixels fit the label whatever height AutoSize has fitted.
void expectFrame(const QImage &image, const std::vector<FramePixel> &pixels)
{
    for (const FramePixel &p : pixels) {
        const int x = p.x < 0 ? image.width() + p.x : p.x;
        const int y = p.y < 0 ? image.height() + p.y : p.y;
        EXPECT_EQ(image.pixelColor(x, y), p.colour) << "at " << x << "," << y;
    }
}

// A corner pixel shows which of two crossing lines was drawn last. With value 0 and ZeroDisplay
// on, only a "0" is drawn at the right, so column 50 and row 10 stay clear of ink.
TEST_F(NValLabelPaint, SunkenFrameCornersComeFromTheLaterLines)
{
    label_.setValue(0);
    const QImage image = render();
    expectFrame(image, {
                           // outer ring: highlight, then the shadow over its left and top
                           {0, 0, kDark},
                           {-1, 0, kLight},
                           {0, -1, kDark},
                           {-1, -1, kLight},
                           {50, 0, kDark},
                           {50, -1, kLight},
                           {0, 10, kDark},
                           {-1, 10, kLight},
                           // inner ring: 3D light, then the dark shadow over its left and top
                           {1, 1, kShadow},
                           {-2, 1, kMidlight},
                           {1, -2, kShadow},
                           {-2, -2, kMidlight},
                           {50, 1, kShadow},
                           {50, -2, kMidlight},
                           {1, 10, kShadow},
                           {-2, 10, kMidlight},
                           // the background inside
                           {2, 2, kBase},
                           {-3, -3, kBase},
                           {3, 10, kBase},
                       });
}

TEST_F(NValLabelPaint, FlatFrameIsOneLineInTheFrameColour)
{
    // With AutoSize on, turning the 3D frame off also refits the height, here 23 to 21. The text
    // rectangle then starts just inside the single frame line.
    label_.setCtl3D(false);
    label_.setValue(0);
    ASSERT_EQ(label_.textRect(), QRect(QPoint(1, 1), QPoint(label_.width() - 3, label_.height() - 3)));
    expectFrame(render(), {
                              {0, 0, kFrame},
                              {-1, 0, kFrame},
                              {0, -1, kFrame},
                              {-1, -1, kFrame},
                              {50, 0, kFrame},
                              {0, 10, kFrame},
                              {1, 1, kBase},
                              {-2, -2, kBase},
                          });
}

// A transparent label paints no fill and no frame, so the frame positions and the first inner
// pixels keep the kBehind fill made by render(). The text rectangle widens to the whole label.
TEST_F(NValLabelPaint, TransparentLabelFillsAndFramesNothing)
{
    label_.setTransparent(true);
    EXPECT_TRUE(label_.Transparent());
    EXPECT_EQ(label_.textRect(), label_.rect());
    label_.setValue(number("1234567.5"));
    const QImage image = render();
    expectFrame(image, {{0, 0, kBehind}, {-1, -1, kBehind}, {1, 1, kBehind}, {2, 2, kBehind}});
    EXPECT_TRUE(findInk(image, kText).found());
    // No kBase pixel anywhere shows that no part of the background was filled.
    EXPECT_FALSE(findInk(image, kBase).found());
}

TEST_F(NValLabelPaint, TextIsRightAlignedInsideTheTextRectangle)
{
    // With the label at 121 x 23, the sunken text area runs from (4, 3) to (115, 19), six pixels
    // short of the right edge and four short of the bottom.
    ASSERT_EQ(label_.textRect(), QRect(QPoint(4, 3), QPoint(115, 19)));
    label_.setValue(number("1234567.5"));
    ASSERT_EQ(label_.text(), QStringLiteral("1,234,568"));
    const InkBox ink = findInk(render(), kText);
    ASSERT_TRUE(ink.found());
    EXPECT_LE(ink.right, label_.textRect().right());
    // The right edge of the ink may fall up to two pixels short of the area's edge, which allows
    // for the glyph's right bearing.
    EXPECT_GE(ink.right, label_.textRect().right() - 2);
    // A left edge more than 20 pixels inside shows the text was not left-aligned by accident.
    EXPECT_GT(ink.left, label_.textRect().left() + 20);
}

// name becomes the instantiated test's name suffix through the lambda in INSTANTIATE_TEST_SUITE_P.
struct Placement {
    TAlignment alignment;
    const char *name;
};

class NValLabelAlignment : public NValLabelPaint, public ::testing::WithParamInterface<Placement> {};

// The gaps are measured from the ink box to the text rectangle. Both must be non-negative, which
// means no ink outside the area. The tolerances of 2 and 3 allow for glyph bearings and the
// rounding of a centred position.
TEST_P(NValLabelAlignment, PlacesTheTextHorizontally)
{
    label_.setAlignment(GetParam().alignment);
    label_.setValue(number("1234"));
    const QRect area = label_.textRect();
    const InkBox ink = findInk(render(), kText);
    ASSERT_TRUE(ink.found());
    const int leftGap = ink.left - area.left();
    const int rightGap = area.right() - ink.right;
    ASSERT_GE(leftGap, 0);
    ASSERT_GE(rightGap, 0);
    // The switch has a case for each of the three alignments instantiated. Any other value would
    // check only the two non-negative gaps.
    switch (GetParam().alignment) {
    case taLeftJustify:
        EXPECT_LE(leftGap, 2);
        break;
    case taRightJustify:
        EXPECT_LE(rightGap, 2);
        break;
    case taCenter:
        EXPECT_NEAR(leftGap, rightGap, 3);
        break;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Alignments, NValLabelAlignment, ::testing::Values(
    Placement{taLeftJustify, "left"},
    Placement{taRightJustify, "right"},
    Placement{taCenter, "centre"}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST_F(NValLabelPaint, LayoutMovesTheTextFromTopToBottom)
{
    // resize does not refit the height (see the size tests), so the 60-pixel height stays. That
    // leaves room for three clearly separate vertical positions.
    label_.resize(121, 60);
    label_.setValue(number("1234"));
    std::vector<InkBox> boxes;
    // Each layout is rendered separately. Its ink box is kept, so index 0 is top, 1 is centre and
    // 2 is bottom.
    for (TTextLayout layout : {tlTop, tlCenter, tlBottom}) {
        label_.setTextLayout(layout);
        boxes.push_back(findInk(render(), kText));
        ASSERT_TRUE(boxes.back().found());
    }
    const QRect area = label_.textRect();
    EXPECT_LT(boxes[0].top - area.top(), 6);
    // Strictly below, with no overlap: each layout's ink starts under the previous one's last row.
    EXPECT_LT(boxes[0].bottom, boxes[1].top);
    EXPECT_LT(boxes[1].bottom, boxes[2].top);
    EXPECT_LT(area.bottom() - boxes[2].bottom, 6);
    EXPECT_LE(boxes[2].bottom, area.bottom());
}

TEST_F(NValLabelPaint, TextIsClippedToTheTextRectangle)
{
    // The label is made 40 pixels wide. With 14 fixed decimals the text
    // "-123,456,789.25000000000000" is far wider than that, so every alignment has to clip.
    label_.resize(40, label_.height());
    label_.setFixDecimal(14);
    label_.setValue(number("-123456789.25"));
    // setCtl3D refits the height, so textRect() is read after each render, for the frame style
    // being checked.
    for (bool flat : {false, true}) {
        label_.setCtl3D(!flat);
        for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
            label_.setAlignment(alignment);
            const QImage image = render();
            const InkBox ink = findInk(image, kText);
            ASSERT_TRUE(ink.found());
            EXPECT_TRUE(
                label_.textRect().contains(QRect(QPoint(ink.left, ink.top), QPoint(ink.right, ink.bottom))))
                << "Ctl3D " << !flat << " alignment " << alignment;
        }
    }
}

// The plain image of "7" is the baseline. The "&" prefix must add only an underline, which shows
// the label draws with mnemonic processing.
TEST_F(NValLabelPaint, AmpersandUnderlinesTheNextCharacter)
{
    label_.setValue(number("7"));
    const QImage plain = render();
    label_.setLeadingChar('&');
    ASSERT_EQ(label_.text(), QStringLiteral("&7"));
    const QImage marked = render();

    // The ampersand itself is not drawn: the digit stays where it was, and
    // the only new pixels are one horizontal run under it.
    const InkBox digit = findInk(plain, kText);
    ASSERT_TRUE(digit.found());
    // This holds the row of the first added pixel. Every later added pixel must be on the same
    // row.
    std::optional<int> underlineRow;
    int added = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const bool before = plain.pixelColor(x, y) == kText;
            const bool after = marked.pixelColor(x, y) == kText;
            EXPECT_FALSE(before && !after) << "digit pixel lost at " << x << "," << y;
            if (after && !before) {
                ++added;
                if (!underlineRow)
                    underlineRow = y;
                EXPECT_EQ(y, *underlineRow) << "more than one underline row";
                EXPECT_GE(x, digit.left - 2);
                EXPECT_LE(x, label_.textRect().right()); // the underline spans the advance
            }
        }
    ASSERT_TRUE(underlineRow.has_value());
    // The underline sits on or below the digit's last two rows, and it is at least about as wide
    // as the digit's ink.
    EXPECT_GT(*underlineRow, digit.bottom - 2);
    EXPECT_GE(added, digit.right - digit.left - 1);
}

// A label whose drawn text is not its own: shows that painting goes through
// displayText, and how a doubled ampersand draws.
class FixedTextLabel : public NValLabel {
public:
    using NValLabel::NValLabel;
    // Public so a test can set the text to draw directly, with no value or format involved.
    QString shown;
    QString displayText() const override { return shown; }
};

// This custom label is not put through beginLoading and loaded. It is compared only by its ink
// box, against Qt drawing the same text into its textRect.
TEST_F(NValLabelPaint, DoubledAmpersandDrawsOneAmpersand)
{
    FixedTextLabel custom(&window_);
    custom.setGeometry(label_.geometry());
    custom.setFont(labelFont());
    custom.setAlignment(taLeftJustify);
    custom.shown = QStringLiteral("&&");

    QImage drawn(custom.size(), QImage::Format_RGB32);
    drawn.fill(kBehind);
    custom.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());

    // The same single ampersand drawn literally into the same rectangle.
    QImage expected(custom.size(), QImage::Format_RGB32);
    // The fill colour does not matter to the result, because only kText pixels are compared.
    expected.fill(kBase);
    {
        QPainter painter(&expected);
        painter.setFont(labelFont());
        painter.setPen(kText);
        // QPainter::drawText without Qt::TextShowMnemonic draws "&" literally. So a matching ink
        // box means the label turned "&&" into one visible ampersand.
        painter.drawText(custom.textRect(), Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("&"));
    }
    const InkBox a = findInk(drawn, kText);
    const InkBox b = findInk(expected, kText);
    ASSERT_TRUE(a.found());
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.bottom, b.bottom);
}

// With the label disabled, no pixel may be in the enabled text colour. The text instead shows as
// dark glyph pixels with light ones offset one pixel down and to the right.
TEST_F(NValLabelPaint, DisabledTextIsEmbossed)
{
    label_.setValue(number("1234567.5"));
    label_.setEnabled(false);
    const QImage image = render();
    // Inside the frame only: the frame uses the same two colours.
    const QRect inside(QPoint(2, 2), QPoint(label_.width() - 3, label_.height() - 3));
    int highlights = 0;
    int shadows = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            EXPECT_NE(c, kText) << "enabled text colour at " << x << "," << y;
            if (c == kDark) {
                ++shadows;
                // Where the shadow glyph covers its own highlight, the pixel at (+1, +1) can also
                // be dark, so both colours are accepted.
                const QColor below = image.pixelColor(x + 1, y + 1);
                EXPECT_TRUE(below == kLight || below == kDark) << "no highlight under " << x << "," << y;
            } else if (c == kLight) {
                ++highlights;
                EXPECT_EQ(image.pixelColor(x - 1, y - 1), kDark)
                    << "highlight without shadow at " << x << "," << y;
            }
        }
    // These minimum counts make sure the embossed text was actually drawn, not just that no wrong
    // colour appeared.
    EXPECT_GT(shadows, 20);
    EXPECT_GT(highlights, 5);
}

// Records the paint events the label gets once it is on screen.
class PaintRecorder : public QObject {
public:
    // These are the rectangles of every paint event seen, in order. They are cleared only by
    // paintedRects().
    std::vector<QRect> rects;
    // Returning false lets the label still handle each paint event, so recording does not change
    // what gets drawn.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent *>(event)->rect());
        return false;
    }
};

// The window is shown for these tests because update() only leads to paint events for a visible,
// exposed widget.
class NValLabelRepaint : public NValLabelPaint {
protected:
    // Runs after the fixture constructor. The initial show paints are flushed by settle() before
    // the filter is installed, so the recorder starts empty.
    void SetUp() override
    {
        label_.setValue(number("1234567.5"));
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        settle();
        label_.installEventFilter(&recorder_);
    }

    // Delivers the pending repaints, then hands back what was painted.
    std::vector<QRect> paintedRects()
    {
        // The swap empties the recorder, so each call returns only the paints since the previous
        // call.
        settle();
        std::vector<QRect> painted;
        painted.swap(recorder_.rects);
        return painted;
    }

    // Several rounds of event processing let events posted while handling earlier ones be
    // delivered too.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    PaintRecorder recorder_;
};

// Each setter gets either the value the label already has or one that gives the same text. '\t' is
// refused as a leading character, as the model test shows. The value change from .5 to .6 must
// still be stored, even though nothing is repainted.
TEST_F(NValLabelRepaint, UnchangedTextOrPlacementPaintsNothing)
{
    label_.setValue(number("1234567.6")); // same text "1,234,568"
    label_.setPutAComma(true);
    label_.setZeroDisplay(true);
    label_.setFixDecimal(0);
    label_.setAlignment(taRightJustify);
    label_.setTextLayout(tlCenter);
    label_.setLeadingChar('\t');
    label_.setTransparent(false);
    label_.setAutoSize(true);
    EXPECT_TRUE(paintedRects().empty());
    EXPECT_EQ(label_.Value(), number("1234567.6"));
}

TEST_F(NValLabelRepaint, ChangedTextRepaintsOnlyTheTextRectangle)
{
    // An ASSERT inside this lambda returns only from the lambda. The test then goes on to the next
    // property change.
    const auto textOnly = [&](const char *what) {
        const std::vector<QRect> painted = paintedRects();
        ASSERT_FALSE(painted.empty()) << what;
        for (const QRect &r : painted)
            EXPECT_TRUE(label_.textRect().contains(r)) << what;
    };
    label_.setValue(number("2"));
    textOnly("Value");
    label_.setPutAComma(false);
    // PutAComma is turned off here, so the later setPutAComma(true) is a real change of text.
    label_.setValue(number("1234567.5"));
    textOnly("Value again");
    label_.setPutAComma(true);
    textOnly("PutAComma");
    label_.setAlignment(taCenter);
    textOnly("Alignment");
    label_.setTextLayout(tlBottom);
    textOnly("Layout");
    // 15 is clamped to 14, which gives the 14 decimals checked on the last line.
    label_.setFixDecimal(15);
    textOnly("FixDecimal");
    EXPECT_EQ(label_.text(), QStringLiteral("1,234,567.50000000000000"));
}

TEST_F(NValLabelRepaint, FontChangeOfTheSameHeightRepaintsOnlyTheText)
{
    // Bold at the same pixel size keeps the fitted height at 23, so only the text area is
    // repainted.
    QFont bold = labelFont();
    bold.setBold(true);
    label_.setFont(bold);
    EXPECT_EQ(label_.height(), 23);
    const std::vector<QRect> painted = paintedRects();
    ASSERT_FALSE(painted.empty());
    for (const QRect &r : painted)
        EXPECT_TRUE(label_.textRect().contains(r));

    // The 18-pixel font refits the height to 26. The repaint then spans the whole label, frame
    // included.
    QFont larger = labelFont();
    larger.setPixelSize(18);
    label_.setFont(larger);
    EXPECT_EQ(label_.height(), 26);
    QRegion covered;
    for (const QRect &r : paintedRects())
        covered += r;
    EXPECT_EQ(covered.boundingRect(), label_.rect());
}

// AutoSize is off, so neither the larger font nor the flat frame changes the height fitted at
// loaded(). Neither change asks for any paint.
TEST_F(NValLabelRepaint, WithoutAutoSizeFontAndFrameChangesWaitForTheNextRepaint)
{
    label_.setAutoSize(false);
    QFont larger = labelFont();
    larger.setPixelSize(18);
    label_.setFont(larger);
    label_.setCtl3D(false);
    EXPECT_TRUE(paintedRects().empty());
    EXPECT_EQ(label_.height(), 23);
}

TEST_F(NValLabelRepaint, TransparentLabelRepaintsItsWholeAreaForANewText)
{
    label_.setTransparent(true);
    // This discards the repaint caused by switching transparency on, so only the value change is
    // measured.
    paintedRects();
    label_.setValue(number("42"));
    QRegion covered;
    for (const QRect &r : paintedRects())
        covered += r;
    EXPECT_EQ(covered.boundingRect(), label_.rect());
}

TEST_F(NValLabelRepaint, TextOnlyRepaintLeavesTheFrameAndDrawsTheNewText)
{
    // The full render puts the kLight corner into the image before the palette changes.
    QImage image = render();
    // Change a frame colour; a text-only repaint must not show it.
    QPalette colours = label_.palette();
    colours.setColor(QPalette::Light, QColor(1, 2, 3));
    label_.setPalette(colours);
    label_.setValue(number("5"));
    // Only the text rectangle is rendered, at its own position, over the earlier image. The frame
    // pixels therefore keep the colours from the first render.
    label_.render(&image, label_.textRect().topLeft(), QRegion(label_.textRect()), QWidget::RenderFlags());
    EXPECT_EQ(image.pixelColor(label_.width() - 1, label_.height() - 1), kLight);
    const InkBox ink = findInk(image, kText);
    ASSERT_TRUE(ink.found());
    // The old text "1,234,568" reached well left of the middle. Ink only on the right half shows
    // the repainted area replaced the old glyphs.
    EXPECT_GT(ink.left, label_.width() / 2); // only the one digit at the right
}

TEST_F(NValLabelRepaint, TransparencyChangeRepaintsTheWholeLabel)
{
    // Turning transparency on, starting from the opaque default, must repaint the frame as well as
    // the text.
    label_.setTransparent(true);
    const std::vector<QRect> painted = paintedRects();
    ASSERT_FALSE(painted.empty());
    QRegion covered;
    for (const QRect &r : painted)
        covered += r;
    EXPECT_EQ(covered.boundingRect(), label_.rect());
}

} // namespace
} // namespace kalvio
