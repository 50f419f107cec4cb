// The main window's controls: every child with its object name, place, size,
// caption, font, colours and settings as the window is designed, in pixels
// (no layout managers, no scaling), and the tab order.  The object names are
// the controls' stable names for automation and tests.
#include "app/window/MainWindow.h"

#include "app/grid/ResultGridMenu.h"
#include "app/platform/AppServices.h"
#include "app/resources/AppPictures.h"
#include "app/widgets/CompactStyle.h"
#include "app/widgets/DatePicker.h"
#include "app/widgets/EnterPressesButton.h"
#include "app/widgets/FieldNameFromLabel.h"
#include "app/widgets/GothicFont.h"
#include "app/widgets/RadioGroupTabStop.h"
#include "app/widgets/ReadableColour.h"
#include "controls/NValEdit.h"
#include "controls/NValLabel.h"
#include "resulttext/TotalsLabelStyle.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace kalvio {

namespace {

// Names the widget, gives it its designed pixel rectangle inside its parent and returns it with
// its own type, so callers can create, place and keep a control in one expression.
template <class W> W *place(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// Captions show their text literally, with no rich-text markup, and sit at the top left with no
// margin, so the text starts exactly at the designed pixel origin.
QLabel *makeLabel(QWidget *parent, const char *name, int left, int top, int width, int height,
                  const QString &caption)
{
    auto *label = place(new QLabel(caption, parent), name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    return label;
}

QRadioButton *makeRadio(QWidget *parent, const char *name, int left, int top, int width, int height,
                        const QString &caption)
{
    return place(new QRadioButton(caption, parent), name, left, top, width, height);
}

// The length is passed explicitly because a string_view need not end in a null character.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every command button is 33 pixels high and 34 wide unless a width is given. Both default-button
// properties are turned off, so no button becomes the one that Enter presses through the push
// button's own default mechanism.
QPushButton *makeButton(QWidget *parent, const char *name, int left, int top, const QString &caption,
                        int width = 34)
{
    auto *button = place(new QPushButton(caption, parent), name, left, top, width, 33);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// All three text roles are set, so the colour holds whichever role the widget's style uses for its
// text.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

} // namespace

// The order matters. The radio buttons must all exist before the loop that gives them the compact
// style, and every control must exist before the tab chain and the key handlers are set up.
void MainWindow::createControls()
{
    setWindowTitle(caption());
    setWindowIcon(AppPictures::windowIcon());
    setFont(GothicFont::ofPixelSize(GothicFont::kWindowPixels));
    QPalette background = palette();
    // The window background takes the palette's button colour instead of the window colour.
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    // The designed position, always replaced by the stored one.
    setGeometry(289, 141, kOuterWidth, kOuterHeight);
    setFixedSize(kOuterWidth, kOuterHeight);

    createInputs();
    createPeriodGroup();
    createModeGroup();
    createButtons();
    createTotals();
    createDayCount();

    resultGrid_ = place(new ResultGridView(this), "StringGrid1", 0, 112, 627, 213);
    resultGrid_->setFont(GothicFont::ofPixelSize(GothicFont::kEntryPixels));
    resultGrid_->setAccessibleName(QStringLiteral("計算結果の表"));
    // The menu works on the grid just created, so it can only be made after the grid.
    gridMenu_ = new ResultGridMenu(*resultGrid_);

    // One style object, owned by the window, is shared by every radio button and both date
    // pickers.
    auto *compact = new CompactStyle(this);
    for (QWidget *widget : findChildren<QRadioButton *>())
        widget->setStyle(compact);
    startDatePicker_->setStyle(compact);
    endDatePicker_->setStyle(compact);

    setTabOrderChain();
    // Typing starts in the principal field.
    principalField_->setFocus();

    // The keyboard as on the window's home platform.
    new RadioGroupTabStop(periodBox_);
    new RadioGroupTabStop(modeBox_);
    // The platform's help key opens the help wherever the focus is.
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    // The shortcut goes through guarded(), so an exception from showHelp is shown and does not
    // escape the event loop.
    connect(help, &QShortcut::activated, this, [this] { guarded(&MainWindow::showHelp); });
    auto *enter = new EnterPressesButton(this);
    // Only the six command buttons are watched; the date pickers and the grid are not.
    for (QPushButton *button :
         {calculateButton_, helpButton_, printButton_, aboutButton_, clearButton_, copyButton_})
        enter->watch(button);
}

// The three entry fields share one left edge and size. They differ only in top, digit count and
// fixed decimals, so one table drives a single loop.
void MainWindow::createInputs()
{
    struct EntrySetting {
        // A pointer to member lets the loop store each new field into its own member of this
        // window.
        NValEdit *MainWindow::*field;
        const char *name;
        int top;
        int maxDigits;
        int fixDecimal;
    };
    // Example: the rate field allows 5 digits with 3 fixed decimals; the principal and period
    // fields have no fixed decimals.
    const EntrySetting entries[] = {{&MainWindow::principalField_, "NValEdit1", 8, 12, 0},
                                    {&MainWindow::rateField_, "NValEdit2", 40, 5, 3},
                                    {&MainWindow::periodField_, "NValEdit3", 72, 3, 0}};
    for (const EntrySetting &entry : entries) {
        auto *edit = place(new NValEdit(this), entry.name, 64, entry.top, 129, 23);
        edit->beginLoading();
        edit->setServices(&services_);
        edit->setFont(GothicFont::ofPixelSize(GothicFont::kEntryPixels));
        edit->setMaxDigits(entry.maxDigits);
        edit->setPrmtNegative(false);
        edit->setFixDecimal(entry.fixDecimal);
        edit->setDelAllClear(true);
        edit->setZeroDisplay(true);
        edit->setEnterNext(true);
        edit->setArrowNext(true);
        // Only after this assignment are principalField_, rateField_ and periodField_ non-null, so
        // the caption code below must come after the loop.
        this->*entry.field = edit;
    }

    principalCaption_ = makeLabel(this, "Label1", 8, 8, 48, 12, QStringLiteral("計算元本"));
    rateCaption_ = makeLabel(this, "Label2", 8, 40, 52, 12, QStringLiteral("年利 （％）"));
    // The years and months captions occupy the same rectangle. Only one is meant to show, and the
    // months one starts hidden because the years button starts checked.
    yearsCaption_ = makeLabel(this, "Label3", 8, 72, 52, 12, QStringLiteral("期間 （年）"));
    monthsCaption_ = makeLabel(this, "Label4", 8, 72, 52, 12, QStringLiteral("期間 （月）"));
    // The red is passed through ReadableColour against the window's background colour before it is
    // used.
    setTextColour(monthsCaption_, ReadableColour::on(QColor(255, 0, 0), palette().color(QPalette::Window)));
    monthsCaption_->hide();
    principalField_->setPasteUnits({QStringLiteral("円")});
    rateField_->setPasteUnits({QStringLiteral("%"), QStringLiteral("％")});
    new FieldNameFromLabel(principalField_, {principalCaption_});
    new FieldNameFromLabel(rateField_, {rateCaption_});
    // The period field takes its name from both captions, because either one may be the caption in
    // view.
    new FieldNameFromLabel(periodField_, {yearsCaption_, monthsCaption_});
}

void MainWindow::createPeriodGroup()
{
    periodBox_ = place(new QGroupBox(QStringLiteral("期間"), this), "GroupBox1", 400, 0, 89, 65);
    yearsButton_ = makeRadio(periodBox_, "RadioButton1", 8, 16, 73, 17, QStringLiteral("年額計算"));
    monthsButton_ = makeRadio(periodBox_, "RadioButton2", 8, 40, 73, 17, QStringLiteral("月額計算"));
    periodButtons_ = new QButtonGroup(this);
    // The button ids are the PeriodUnit values, so the checked id converts straight back to a
    // unit.
    periodButtons_->addButton(yearsButton_, static_cast<int>(PeriodUnit::Years));
    periodButtons_->addButton(monthsButton_, static_cast<int>(PeriodUnit::Months));
    // Years is the starting unit, which matches the months caption being hidden.
    yearsButton_->setChecked(true);
}

void MainWindow::createModeGroup()
{
    modeBox_ = place(new QGroupBox(QStringLiteral("計算"), this), "GroupBox2", 200, 0, 193, 105);
    modeButtons_ = new QButtonGroup(this);
    // Each mode's button, in the order of the engine's mode table: object
    // name and place.  The era table's button is created first, so it comes
    // first among the group's children.
    struct ModeButton {
        const char *name;
        int left;
        int top;
        int width;
    };
    // Row i of this table belongs to mode i of CalcMode::all(), so a button's id, caption and mode
    // share one index.
    constexpr std::array<ModeButton, 10> buttons{{{"RadioButton3", 8, 16, 73},
                                                  {"RadioButton4", 8, 32, 113},
                                                  {"RadioButton5", 8, 48, 89},
                                                  {"RadioButton6", 8, 64, 89},
                                                  {"RadioButton7", 96, 16, 73},
                                                  {"RadioButton8", 96, 32, 73},
                                                  {"RadioButton9", 96, 48, 73},
                                                  {"RadioButton10", 96, 64, 89},
                                                  {"RadioButton11", 96, 80, 89},
                                                  {"RadioButton12", 8, 80, 81}}};
    const auto modes = CalcMode::all();
    static_assert(buttons.size() == 10);
    auto addModeButton = [&](std::size_t index) {
        const ModeButton &b = buttons[index];
        auto *button =
            makeRadio(modeBox_, b.name, b.left, b.top, b.width, 17, fromUtf8(modes[index].caption));
        modeButtons_->addButton(button, static_cast<int>(index));
        return button;
    };
    // With ten entries, eraTable is 9, the RadioButton12 row at (8, 80). It is added first with id
    // 9 and coloured magenta, and then ids 0 to 8 follow in table order.
    const std::size_t eraTable = buttons.size() - 1;
    setTextColour(addModeButton(eraTable), QColor(255, 0, 255));
    for (std::size_t index = 0; index < eraTable; ++index)
        addModeButton(index);
    // Id 0 is RadioButton3, the first mode in the table, not the era button that was created
    // first.
    modeButtons_->button(0)->setChecked(true);
}

void MainWindow::createButtons()
{
    calculateButton_ = makeButton(this, "Button1", 400, 72, QStringLiteral("計　算"), 50);
    helpButton_ = makeButton(this, "BitBtn1", 558, 72, QStringLiteral("Help"));
    // The print and about buttons have empty captions; their pictures are set at the end of this
    // method.
    printButton_ = makeButton(this, "BitBtn2", 491, 72, QString());
    aboutButton_ = makeButton(this, "BitBtn3", 591, 72, QString());
    clearButton_ = makeButton(this, "BitBtn4", 458, 72, QStringLiteral("clear"));
    copyButton_ = makeButton(this, "BitBtn5", 525, 72, QStringLiteral("Exce"));
    copyButton_->setToolTip(QStringLiteral("Clipboardにコピー"));

    // What each button does, for the pointer and for assistive technology:
    // the picture buttons have no caption to be read out.
    struct ButtonHint {
        QPushButton *button;
        const char *name;
        const char *hint;
    };
    // The copy button has no hint here because its tooltip is set just above. A null hint skips
    // setToolTip, so that earlier tooltip stays.
    const ButtonHint hints[] = {
        {calculateButton_, "計算", "入力した元本・年利・期間を、選んだ計算方法で計算します"},
        {helpButton_, "ヘルプ", "ヘルプを開きます (F1)"},
        {printButton_, "ウィンドウを印刷",
         "このウィンドウの画面をそのまま印刷します（返済予定表の印刷は表を右クリックしたメニューから）"},
        {aboutButton_, "バージョン情報", "このプログラムの版と連絡先を表示します"},
        {clearButton_, "クリア", "入力と計算結果をすべて消去します"},
        {copyButton_, "クリップボードにコピー", nullptr}};
    for (const ButtonHint &hint : hints) {
        hint.button->setAccessibleName(QString::fromUtf8(hint.name));
        if (hint.hint)
            hint.button->setToolTip(QString::fromUtf8(hint.hint));
    }

    const QPixmap printer = AppPictures::printerPicture();
    printButton_->setIcon(QIcon(printer));
    // The icon size is set to the picture's own size, so the picture is drawn at that size instead
    // of the default icon size.
    printButton_->setIconSize(printer.size());
    const QPixmap portrait = AppPictures::portraitPicture();
    aboutButton_->setIcon(QIcon(portrait));
    aboutButton_->setIconSize(portrait.size());
}

void MainWindow::createTotals()
{
    totalsBox_ = place(new QGroupBox(QStringLiteral("合　計"), this), "GroupBox3", 0, 328, 625, 57);
    struct TotalSetting {
        const char *name;
        int left;
        int width;
    };
    // One label per grid column, left to right; each label's left edge and width follow the
    // designed pixel plan of the totals box.
    constexpr std::array<TotalSetting, kGridColumns> totals{{{"NValLabel1", 16, 105},
                                                             {"NValLabel2", 120, 121},
                                                             {"NValLabel3", 240, 126},
                                                             {"NValLabel4", 366, 122},
                                                             {"NValLabel5", 488, 121}}};
    for (std::size_t column = 0; column < totals.size(); ++column) {
        const TotalSetting &total = totals[column];
        auto *label = new NValLabel(totalsBox_);
        label->beginLoading();
        place(label, total.name, total.left, 16, total.width, 23);
        label->setFont(GothicFont::ofPixelSize(GothicFont::kEntryPixels));
        label->setFixDecimal(TotalsLabelStyle::kFixDecimal);
        label->setPutAComma(TotalsLabelStyle::kPutAComma);
        label->setZeroDisplay(TotalsLabelStyle::kZeroDisplay);
        // Named after the group and the column it totals, for assistive technology.
        label->setAccessibleName(QStringLiteral("合計 %1").arg(column + 1));
        totalLabels_[column] = label;
    }
}

// Both pickers stack in the left part of the box, with their captions to the right of them.
void MainWindow::createDayCount()
{
    dayCountBox_ = place(new QGroupBox(QStringLiteral("日数計算"), this), "GroupBox4", 496, 0, 129, 65);
    startDatePicker_ = place(new DatePicker(dayCountBox_), "DateTimePicker1", 6, 16, 87, 20);
    endDatePicker_ = place(new DatePicker(dayCountBox_), "DateTimePicker2", 6, 40, 87, 20);
    fromCaption_ = makeLabel(dayCountBox_, "Label5", 96, 24, 22, 12, QStringLiteral("から"));
    toCaption_ = makeLabel(dayCountBox_, "Label6", 96, 40, 22, 12, QStringLiteral("まで"));
    startDatePicker_->setAccessibleName(QStringLiteral("開始日"));
    endDatePicker_->setAccessibleName(QStringLiteral("終了日"));
    startDatePicker_->setToolTip(QStringLiteral("日数を数える最初の日"));
    endDatePicker_->setToolTip(QStringLiteral("日数を数える最後の日：カレンダーで選ぶと日数を表示します"));
}

void MainWindow::setTabOrderChain()
{
    // The mode group's stop is its selected button, whichever it is; the
    // chain lists the era table's first, as the group's children come.
    const auto modes = modeButtons_->buttons();
    std::vector<QWidget *> chain{principalField_, rateField_,    periodField_,
                                 yearsButton_,    monthsButton_, calculateButton_};
    // The last id is the era button: with ten buttons this is id 9, and ids 0 to 8 are pushed
    // after it. The chain therefore follows the order in which the group's children were created.
    chain.push_back(modeButtons_->button(static_cast<int>(modes.size()) - 1));
    for (int index = 0; index + 1 < static_cast<int>(modes.size()); ++index)
        chain.push_back(modeButtons_->button(index));
    for (QWidget *widget : {static_cast<QWidget *>(helpButton_), static_cast<QWidget *>(printButton_),
                            static_cast<QWidget *>(aboutButton_), static_cast<QWidget *>(clearButton_),
                            static_cast<QWidget *>(startDatePicker_), static_cast<QWidget *>(endDatePicker_),
                            static_cast<QWidget *>(copyButton_), static_cast<QWidget *>(resultGrid_)})
        chain.push_back(widget);
    // Linking each entry to the next makes Tab move through the chain in list order, ending at the
    // grid.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The captions are set to take no focus, so they never become tab stops in this chain.
    for (QLabel *label :
         {principalCaption_, rateCaption_, yearsCaption_, monthsCaption_, fromCaption_, toCaption_})
        label->setFocusPolicy(Qt::NoFocus);
}

} // namespace kalvio
