// The planner window's inputs.
#include "app/planner/PlanInputPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/planner/YearMonthEdit.h"
#include "controls/NValEdit.h"

namespace kalvio {

namespace {

using planner_window::BonusKind;
using planner_window::FieldProblem;
using planner_window::PlanField;
using planner_window::PlanInputs;
using planner_window::WhenKind;

QString qs(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The field's text as displayed, which can include grouping commas, since the planner's fields put
// commas in.
std::string text(const NValEdit *field)
{
    return field->text().toStdString();
}

// A field given its value as text ("30,000,000", "1.500").
void setText(NValEdit *field, const std::string &value)
{
    // Commas are stripped so that "30,000,000" parses as 30000000 and "1.500" as 1.5. Empty text
    // becomes 0, and any text std::stold rejects or cannot hold becomes 0 too.
    std::string plain;
    for (const char c : value)
        if (c != ',')
            plain += c;
    try {
        field->setValue(plain.empty() ? Extended(0) : Extended(std::stold(plain)));
    } catch (const std::exception &) {
        field->setValue(0);
    }
}

// On Linux a combo box's accessible name is its current choice and the name
// set here is not passed on: the description carries it, so that a screen
// reader says what the choice is for.
void nameCombo(QComboBox *combo, const QString &name)
{
    combo->setAccessibleName(name);
    combo->setAccessibleDescription(name);
}

QComboBox *makeCombo(QWidget *parent, const QString &name, std::initializer_list<QString> items)
{
    auto *combo = new QComboBox(parent);
    for (const QString &item : items)
        combo->addItem(item);
    nameCombo(combo, name);
    return combo;
}

QComboBox *monthCombo(QWidget *parent, const QString &name)
{
    // Item index is month minus 1. inputs() adds 1 back and setInputs subtracts it.
    auto *combo = new QComboBox(parent);
    for (int month = 1; month <= 12; ++month)
        combo->addItem(QStringLiteral("%1月").arg(month));
    nameCombo(combo, name);
    return combo;
}

QLabel *buddyLabel(const QString &caption, QWidget *buddy)
{
    // The & in a caption gives a mnemonic, and the buddy is the widget that mnemonic focuses.
    auto *label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

QWidget *inRow(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    // No margins, so a row's widgets line up with the form's other fields. The trailing stretch
    // keeps them to the left.
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return row;
}

} // namespace

// Builds the four groups, then the problem line, then fills the defaults. setInputs sets filling_,
// so construction emits no edited().
PlanInputPanel::PlanInputPanel(ControlServices &services, QWidget *parent)
    : QWidget(parent), services_(services)
{
    setObjectName(QStringLiteral("PlanInputPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeLoanGroup());
    layout->addWidget(makeBonusGroup());
    layout->addWidget(makeRateGroup());
    layout->addWidget(makePrepaymentGroup());
    problemLabel_ = new QLabel(this);
    problemLabel_->setObjectName(QStringLiteral("PlanProblem"));
    problemLabel_->setWordWrap(true);
    problemLabel_->setTextFormat(Qt::PlainText);
    problemLabel_->setStyleSheet(QStringLiteral("color: #c00000;"));
    problemLabel_->setAccessibleName(QStringLiteral("入力の問題"));
    layout->addWidget(problemLabel_);
    layout->addStretch();
    setInputs(PlanInputs{});
}

// Every setting comes between beginLoading and loaded(). The width fits twelve digits with commas
// plus 16 pixels, and may grow by 20 at most. Each change goes through report.
NValEdit *PlanInputPanel::makeField(int digits, int decimals, const QString &name)
{
    auto *field = new NValEdit(this);
    field->beginLoading();
    field->setServices(&services_);
    field->setMaxDigits(digits);
    field->setPrmtNegative(false);
    field->setFixDecimal(decimals);
    field->setDelAllClear(true);
    field->setZeroDisplay(true);
    field->setPutAComma(true);
    field->setEnterNext(true);
    field->setArrowNext(false);
    field->loaded();
    field->setAccessibleName(name);
    field->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("999,999,999,999")) + 16);
    field->setMaximumWidth(field->minimumWidth() + 20);
    connect(field, &NValEdit::changed, this, &PlanInputPanel::report);
    return field;
}

QWidget *PlanInputPanel::makeLoanGroup()
{
    auto *group = new QGroupBox(QStringLiteral("借入の条件"), this);
    auto *form = new QFormLayout(group);
    // Fields stay at their size hint instead of stretching across the form.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    amount_ = makeField(12, 0, QStringLiteral("借入額"));
    amount_->setObjectName(QStringLiteral("PlanAmount"));
    form->addRow(buddyLabel(QStringLiteral("借入額(&A)"), amount_),
                 inRow({amount_, new QLabel(QStringLiteral("円"))}));
    rate_ = makeField(5, 3, QStringLiteral("金利（年利 ％）"));
    rate_->setObjectName(QStringLiteral("PlanRate"));
    form->addRow(buddyLabel(QStringLiteral("金利(&R)"), rate_),
                 inRow({rate_, new QLabel(QStringLiteral("％（年利）"))}));
    term_ = makeField(3, 0, QStringLiteral("期間"));
    term_->setObjectName(QStringLiteral("PlanTerm"));
    termUnit_ =
        makeCombo(group, QStringLiteral("期間の単位"), {QStringLiteral("年"), QStringLiteral("か月")});
    connect(termUnit_, &QComboBox::currentIndexChanged, this, &PlanInputPanel::report);
    form->addRow(buddyLabel(QStringLiteral("期間(&T)"), term_), inRow({term_, termUnit_}));
    method_ = makeCombo(group, QStringLiteral("返済方式"),
                        {QStringLiteral("元利均等"), QStringLiteral("元金均等")});
    method_->setObjectName(QStringLiteral("PlanMethod"));
    connect(method_, &QComboBox::currentIndexChanged, this, &PlanInputPanel::report);
    form->addRow(buddyLabel(QStringLiteral("返済方式(&W)"), method_), method_);
    first_ = new YearMonthEdit(QStringLiteral("初回返済"), group);
    connect(first_, &YearMonthEdit::changed, this, &PlanInputPanel::report);
    // The mnemonic targets the year box, since a buddy must be a widget that can take focus.
    form->addRow(buddyLabel(QStringLiteral("初回返済(&I)"), first_->yearBox()), first_);
    return group;
}

QWidget *PlanInputPanel::makeBonusGroup()
{
    auto *group = new QGroupBox(QStringLiteral("ボーナス返済"), this);
    auto *form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    bonusKind_ = makeCombo(
        group, QStringLiteral("ボーナス返済"),
        {QStringLiteral("なし"), QStringLiteral("金額で指定"), QStringLiteral("借入額に対する割合で指定")});
    bonusKind_->setObjectName(QStringLiteral("PlanBonusKind"));
    form->addRow(buddyLabel(QStringLiteral("ボーナス返済(&B)"), bonusKind_), bonusKind_);
    bonusAmount_ = makeField(12, 0, QStringLiteral("ボーナス返済分の金額"));
    bonusAmount_->setObjectName(QStringLiteral("PlanBonusAmount"));
    bonusShare_ = makeField(3, 1, QStringLiteral("ボーナス返済分の割合（％）"));
    bonusShare_->setObjectName(QStringLiteral("PlanBonusShare"));
    bonusUnit_ = new QLabel(QStringLiteral("円"), group);
    auto *valueLabel = buddyLabel(QStringLiteral("ボーナス返済分(&U)"), bonusAmount_);
    // The amount and share fields share one row; showBonusKind decides which of them shows and
    // which unit follows.
    form->addRow(valueLabel, inRow({bonusAmount_, bonusShare_, bonusUnit_}));
    bonusMonth1_ = monthCombo(group, QStringLiteral("ボーナス返済月 1"));
    bonusMonth2_ = monthCombo(group, QStringLiteral("ボーナス返済月 2"));
    form->addRow(buddyLabel(QStringLiteral("返済月(&N)"), bonusMonth1_),
                 inRow({bonusMonth1_, new QLabel(QStringLiteral("と")), bonusMonth2_}));
    for (QComboBox *combo : {bonusKind_, bonusMonth1_, bonusMonth2_})
        connect(combo, &QComboBox::currentIndexChanged, this, &PlanInputPanel::report);
    // A change of kind both reports the edit and switches the visible field.
    connect(bonusKind_, &QComboBox::currentIndexChanged, this, &PlanInputPanel::showBonusKind);
    return group;
}

QWidget *PlanInputPanel::makeRateGroup()
{
    auto *group = new QGroupBox(QStringLiteral("金利の変更（変動金利）"), this);
    auto *layout = new QVBoxLayout(group);
    // Rate-change rows go into their own layout above the add button, so new rows stay above it.
    rateRowsLayout_ = new QVBoxLayout;
    layout->addLayout(rateRowsLayout_);
    addRate_ = new QPushButton(QStringLiteral("金利の変更を追加(&K)"), group);
    addRate_->setAutoDefault(false);
    connect(addRate_, &QPushButton::clicked, this, &PlanInputPanel::addRateChange);
    review_ = new QCheckBox(QStringLiteral("5年ルール・125%ルールを適用(&5)"), group);
    review_->setObjectName(QStringLiteral("PlanReview"));
    unpaid_ = makeCombo(group, QStringLiteral("未払利息の扱い"),
                        {QStringLiteral("未払利息は最終回に精算"), QStringLiteral("未払利息は毎回先に充当")});
    connect(review_, &QCheckBox::toggled, this, &PlanInputPanel::report);
    // The unpaid-interest choice is enabled only while the review rules are ticked.
    connect(review_, &QCheckBox::toggled, unpaid_, &QWidget::setEnabled);
    connect(unpaid_, &QComboBox::currentIndexChanged, this, &PlanInputPanel::report);
    layout->addWidget(inRow({addRate_}));
    layout->addWidget(inRow({review_, unpaid_}));
    return group;
}

QWidget *PlanInputPanel::makePrepaymentGroup()
{
    auto *group = new QGroupBox(QStringLiteral("繰上返済"), this);
    auto *layout = new QVBoxLayout(group);
    prepaymentRowsLayout_ = new QVBoxLayout;
    layout->addLayout(prepaymentRowsLayout_);
    addPrepayment_ = new QPushButton(QStringLiteral("繰上返済を追加(&P)"), group);
    addPrepayment_->setObjectName(QStringLiteral("PlanAddPrepayment"));
    addPrepayment_->setAutoDefault(false);
    connect(addPrepayment_, &QPushButton::clicked, this, &PlanInputPanel::addPrepayment);
    layout->addWidget(inRow({addPrepayment_, new QLabel(QStringLiteral("（行の削除は Ctrl+Delete）"))}));
    return group;
}

PlanInputPanel::WhenWidgets PlanInputPanel::makeWhen(QWidget *row, const QString &name)
{
    WhenWidgets when;
    // Item 0 means by payment number and item 1 by year and month; showWhen, inputs and widgetFor
    // all rely on this order.
    when.kind = makeCombo(row, name + QStringLiteral(" 指定方法"),
                          {QStringLiteral("返済回"), QStringLiteral("年月")});
    when.payment = makeField(3, 0, name + QStringLiteral(" 返済回"));
    // makeField parents to the panel. Reparenting to the row means deleting the row also deletes
    // this field.
    when.payment->setParent(row);
    when.payment->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("9999")) + 16);
    when.payment->setMaximumWidth(when.payment->minimumWidth());
    when.yearMonth = new YearMonthEdit(name, row);
    connect(when.kind, &QComboBox::currentIndexChanged, this, &PlanInputPanel::report);
    connect(when.yearMonth, &YearMonthEdit::changed, this, &PlanInputPanel::report);
    // The pointers are copied into the lambda because the local struct is gone once this function
    // returns.
    const WhenWidgets copy = when;
    connect(when.kind, &QComboBox::currentIndexChanged, this, [this, copy] { showWhen(copy); });
    return when;
}

void PlanInputPanel::showWhen(const WhenWidgets &when)
{
    // Only one of the payment field and the year-month edit shows at a time.
    const bool byPayment = when.kind->currentIndex() == 0;
    when.payment->setVisible(byPayment);
    when.yearMonth->setVisible(!byPayment);
}

void PlanInputPanel::fillWhen(const WhenWidgets &when, WhenKind kind, const std::string &payment, int year,
                              int month)
{
    // Both the payment number and the year and month are filled, whatever the kind, so switching
    // kind later shows the stored value. showWhen is called directly because setting an unchanged
    // index emits no change.
    when.kind->setCurrentIndex(kind == WhenKind::Payment ? 0 : 1);
    setText(when.payment, payment);
    when.yearMonth->setYearMonth(year, month);
    showWhen(when);
}

void PlanInputPanel::addRateRow(const planner_window::RateChangeInput &input)
{
    RateRow row;
    row.row = new QWidget(this);
    // Rows are numbered from the current count plus 1; renumberRows puts the names right after a
    // row is removed.
    const QString name = QStringLiteral("金利変更 %1").arg(rateRows_.size() + 1);
    row.when = makeWhen(row.row, name);
    row.rate = makeField(5, 3, name + QStringLiteral(" 新しい金利（％）"));
    row.rate->setParent(row.row);
    row.rate->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("99.999")) + 24);
    auto *remove = new QPushButton(QStringLiteral("削除"), row.row);
    row.remove = remove;
    remove->setAutoDefault(false);
    remove->setAccessibleName(name + QStringLiteral(" を削除"));
    auto *layout = new QHBoxLayout(row.row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : {static_cast<QWidget *>(row.when.kind), static_cast<QWidget *>(row.when.payment),
                            static_cast<QWidget *>(row.when.yearMonth)})
        layout->addWidget(widget);
    layout->addWidget(new QLabel(QStringLiteral("から"), row.row));
    layout->addWidget(row.rate);
    layout->addWidget(new QLabel(QStringLiteral("％"), row.row));
    layout->addWidget(remove);
    layout->addStretch();
    QWidget *widget = row.row;
    connect(remove, &QPushButton::clicked, this, [this, widget] { removeRow(widget); });
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), row.row);
    // The shortcut fires only while focus is inside this row, so Ctrl+Delete removes the row being
    // edited.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, widget] { removeRow(widget); });
    rateRowsLayout_->addWidget(row.row);
    // The previous flag is restored, not cleared, because setInputs calls this while it is already
    // filling.
    const bool wasFilling = filling_;
    filling_ = true;
    fillWhen(row.when, input.when, input.payment, input.year, input.month);
    setText(row.rate, input.rate);
    filling_ = wasFilling;
    // The row is listed only after it is filled. The tab chain then runs through its widgets and
    // ends at the add button.
    rateRows_.push_back(row);
    setTabOrder(row.when.kind, row.when.payment);
    setTabOrder(row.when.payment, row.when.yearMonth->yearBox());
    setTabOrder(row.when.yearMonth->yearBox(), row.when.yearMonth->monthBox());
    setTabOrder(row.when.yearMonth->monthBox(), row.rate);
    setTabOrder(row.rate, remove);
    setTabOrder(remove, addRate_);
}

void PlanInputPanel::addPrepaymentRow(const planner_window::PrepaymentInput &input)
{
    PrepaymentRow row;
    row.row = new QWidget(this);
    const QString name = QStringLiteral("繰上返済 %1").arg(prepaymentRows_.size() + 1);
    row.when = makeWhen(row.row, name);
    row.amount = makeField(12, 0, name + QStringLiteral(" 金額"));
    row.amount->setParent(row.row);
    row.type = makeCombo(row.row, name + QStringLiteral(" 種類"),
                         {QStringLiteral("期間短縮"), QStringLiteral("返済額軽減")});
    row.rounding = makeCombo(row.row, name + QStringLiteral(" 期間短縮の端数"),
                             {QStringLiteral("金額どおり"), QStringLiteral("回数単位・金額以上"),
                              QStringLiteral("回数単位・金額以内")});
    QComboBox *rounding = row.rounding;
    connect(row.type, &QComboBox::currentIndexChanged, rounding,
            [rounding](int type) { rounding->setEnabled(type == 0); });
    for (QComboBox *combo : {row.type, row.rounding})
        connect(combo, &QComboBox::currentIndexChanged, this, &PlanInputPanel::report);
    auto *remove = new QPushButton(QStringLiteral("削除"), row.row);
    row.remove = remove;
    remove->setAutoDefault(false);
    remove->setAccessibleName(name + QStringLiteral(" を削除"));
    auto *layout = new QHBoxLayout(row.row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row.when.kind);
    layout->addWidget(row.when.payment);
    layout->addWidget(row.when.yearMonth);
    layout->addWidget(row.amount);
    layout->addWidget(new QLabel(QStringLiteral("円"), row.row));
    layout->addWidget(row.type);
    layout->addWidget(row.rounding);
    layout->addWidget(remove);
    layout->addStretch();
    QWidget *widget = row.row;
    connect(remove, &QPushButton::clicked, this, [this, widget] { removeRow(widget); });
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), row.row);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, widget] { removeRow(widget); });
    prepaymentRowsLayout_->addWidget(row.row);
    const bool wasFilling = filling_;
    filling_ = true;
    fillWhen(row.when, input.when, input.payment, input.year, input.month);
    setText(row.amount, input.amount);
    row.type->setCurrentIndex(input.type == planner::PrepaymentType::Shorten ? 0 : 1);
    // The combo's item order must match planner::Rounding's order. Enabling is set directly, since
    // an unchanged index sends no signal.
    row.rounding->setCurrentIndex(static_cast<int>(input.rounding));
    row.rounding->setEnabled(input.type == planner::PrepaymentType::Shorten);
    filling_ = wasFilling;
    prepaymentRows_.push_back(row);
    setTabOrder(row.when.kind, row.when.payment);
    setTabOrder(row.when.payment, row.when.yearMonth->yearBox());
    setTabOrder(row.when.yearMonth->yearBox(), row.when.yearMonth->monthBox());
    setTabOrder(row.when.yearMonth->monthBox(), row.amount);
    setTabOrder(row.amount, row.type);
    setTabOrder(row.type, row.rounding);
    setTabOrder(row.rounding, remove);
    setTabOrder(remove, addPrepayment_);
}

void PlanInputPanel::addRateChange()
{
    planner_window::RateChangeInput input;
    // A new rate change starts at the loan's current rate text.
    input.rate = text(rate_);
    addRateRow(input);
    rateRows_.back().when.kind->setFocus();
    // addRateRow emits nothing, so this single report announces the new row.
    report();
}

void PlanInputPanel::addPrepayment()
{
    planner_window::PrepaymentInput input;
    // Defaults to the month before the fifth anniversary of the first payment. A first payment in
    // April 2027 gives March 2032; one in January 2027 gives December 2031.
    input.year = first_->year() + 5 - (first_->month() == 1 ? 1 : 0);
    input.month = first_->month() == 1 ? 12 : first_->month() - 1;
    addPrepaymentRow(input);
    prepaymentRows_.back().when.kind->setFocus();
    report();
}

void PlanInputPanel::removeRow(QWidget *row)
{
    auto rates =
        std::find_if(rateRows_.begin(), rateRows_.end(), [row](const RateRow &r) { return r.row == row; });
    // The row is looked for in both lists. Focus moves to that list's add button so it does not
    // stay on a widget about to vanish.
    if (rates != rateRows_.end()) {
        rateRows_.erase(rates);
        addRate_->setFocus();
    }
    auto prepayments = std::find_if(prepaymentRows_.begin(), prepaymentRows_.end(),
                                    [row](const PrepaymentRow &r) { return r.row == row; });
    if (prepayments != prepaymentRows_.end()) {
        prepaymentRows_.erase(prepayments);
        addPrepayment_->setFocus();
    }
    // The marked widget is forgotten if it lies inside the row, so showProblem never restyles a
    // deleted widget.
    if (marked_ && row->isAncestorOf(marked_))
        marked_ = nullptr;
    row->hide();
    // Deletion is deferred because this runs from a signal of the row's own button or shortcut.
    // Hiding removes the row from view at once.
    row->deleteLater();
    renumberRows();
    report();
}

void PlanInputPanel::renumberRows()
{
    for (std::size_t i = 0; i < rateRows_.size(); ++i) {
        // Names follow position: after row 2 of 3 is removed, the old row 3 becomes "金利変更 2".
        const QString name = QStringLiteral("金利変更 %1").arg(i + 1);
        nameCombo(rateRows_[i].when.kind, name + QStringLiteral(" 指定方法"));
        rateRows_[i].when.payment->setAccessibleName(name + QStringLiteral(" 返済回"));
        rateRows_[i].when.yearMonth->setName(name);
        rateRows_[i].remove->setAccessibleName(name + QStringLiteral(" を削除"));
        rateRows_[i].rate->setAccessibleName(name + QStringLiteral(" 新しい金利（％）"));
    }
    for (std::size_t i = 0; i < prepaymentRows_.size(); ++i) {
        const QString name = QStringLiteral("繰上返済 %1").arg(i + 1);
        nameCombo(prepaymentRows_[i].when.kind, name + QStringLiteral(" 指定方法"));
        prepaymentRows_[i].when.payment->setAccessibleName(name + QStringLiteral(" 返済回"));
        prepaymentRows_[i].when.yearMonth->setName(name);
        prepaymentRows_[i].remove->setAccessibleName(name + QStringLiteral(" を削除"));
        prepaymentRows_[i].amount->setAccessibleName(name + QStringLiteral(" 金額"));
        nameCombo(prepaymentRows_[i].type, name + QStringLiteral(" 種類"));
        nameCombo(prepaymentRows_[i].rounding, name + QStringLiteral(" 期間短縮の端数"));
    }
}

void PlanInputPanel::showBonusKind()
{
    // Index 0 is none, 1 an amount and 2 a share. With none, the amount field stays visible but
    // disabled, and both month choices are disabled.
    const int kind = bonusKind_->currentIndex();
    bonusAmount_->setVisible(kind != 2);
    bonusShare_->setVisible(kind == 2);
    bonusAmount_->setEnabled(kind == 1);
    bonusUnit_->setText(kind == 2 ? QStringLiteral("％") : QStringLiteral("円"));
    bonusMonth1_->setEnabled(kind != 0);
    bonusMonth2_->setEnabled(kind != 0);
}

void PlanInputPanel::report()
{
    // Programmatic fills set filling_, so only the user's edits emit edited().
    if (!filling_)
        emit edited();
}

QWidget *PlanInputPanel::firstField() const
{
    return amount_;
}

PlanInputs PlanInputPanel::inputs() const
{
    PlanInputs inputs;
    // Fields are passed on as their displayed text, commas included; rows follow their on-screen
    // order.
    inputs.amount = text(amount_);
    inputs.rate = text(rate_);
    inputs.term = text(term_);
    inputs.termUnit =
        termUnit_->currentIndex() == 0 ? planner_window::TermUnit::Years : planner_window::TermUnit::Months;
    inputs.method =
        method_->currentIndex() == 0 ? planner::Method::EqualPayment : planner::Method::EqualPrincipal;
    inputs.firstYear = first_->year();
    inputs.firstMonth = first_->month();
    // Casting the combo index relies on BonusKind's order matching the three items.
    inputs.bonusKind = static_cast<BonusKind>(bonusKind_->currentIndex());
    inputs.bonusAmount = text(bonusAmount_);
    inputs.bonusShare = text(bonusShare_);
    inputs.bonusMonth1 = bonusMonth1_->currentIndex() + 1;
    inputs.bonusMonth2 = bonusMonth2_->currentIndex() + 1;
    inputs.review = review_->isChecked();
    inputs.unpaid = unpaid_->currentIndex() == 0 ? planner::UnpaidRule::AtEnd : planner::UnpaidRule::First;
    auto when = [](const WhenWidgets &widgets) {
        return widgets.kind->currentIndex() == 0 ? WhenKind::Payment : WhenKind::YearMonth;
    };
    for (const RateRow &row : rateRows_)
        inputs.rateChanges.push_back({when(row.when), text(row.when.payment), row.when.yearMonth->year(),
                                      row.when.yearMonth->month(), text(row.rate)});
    for (const PrepaymentRow &row : prepaymentRows_)
        inputs.prepayments.push_back({when(row.when), text(row.when.payment), row.when.yearMonth->year(),
                                      row.when.yearMonth->month(), text(row.amount),
                                      row.type->currentIndex() == 0 ? planner::PrepaymentType::Shorten
                                                                    : planner::PrepaymentType::Reduce,
                                      static_cast<planner::Rounding>(row.rounding->currentIndex())});
    return inputs;
}

void PlanInputPanel::setInputs(const PlanInputs &inputs)
{
    // filling_ stays set for the whole fill and is cleared at the end, so no edited() escapes.
    filling_ = true;
    setText(amount_, inputs.amount);
    setText(rate_, inputs.rate);
    setText(term_, inputs.term);
    termUnit_->setCurrentIndex(inputs.termUnit == planner_window::TermUnit::Years ? 0 : 1);
    method_->setCurrentIndex(inputs.method == planner::Method::EqualPayment ? 0 : 1);
    first_->setYearMonth(inputs.firstYear, inputs.firstMonth);
    bonusKind_->setCurrentIndex(static_cast<int>(inputs.bonusKind));
    setText(bonusAmount_, inputs.bonusAmount);
    setText(bonusShare_, inputs.bonusShare);
    bonusMonth1_->setCurrentIndex(inputs.bonusMonth1 - 1);
    bonusMonth2_->setCurrentIndex(inputs.bonusMonth2 - 1);
    review_->setChecked(inputs.review);
    // Enabled directly because setChecked sends toggled only when the state changes.
    unpaid_->setEnabled(inputs.review);
    unpaid_->setCurrentIndex(inputs.unpaid == planner::UnpaidRule::AtEnd ? 0 : 1);
    for (const RateRow &row : rateRows_)
        delete row.row;
    rateRows_.clear();
    for (const PrepaymentRow &row : prepaymentRows_)
        delete row.row;
    prepaymentRows_.clear();
    // Cleared because the marked widget may have been inside a row just deleted.
    marked_ = nullptr;
    for (const auto &change : inputs.rateChanges)
        addRateRow(change);
    for (const auto &prepayment : inputs.prepayments)
        addPrepaymentRow(prepayment);
    // Called directly because setting an unchanged index emits no signal.
    showBonusKind();
    filling_ = false;
}

QWidget *PlanInputPanel::widgetFor(const FieldProblem &problem) const
{
    const auto row = static_cast<std::size_t>(problem.row);
    // A problem with a date points at whichever of the payment field and the year-month edit is
    // showing.
    auto whenWidget = [](const WhenWidgets &when) -> QWidget * {
        return when.kind->currentIndex() == 0 ? static_cast<QWidget *>(when.payment) : when.yearMonth;
    };
    switch (problem.field) {
    case PlanField::Amount:
        return amount_;
    case PlanField::Rate:
        return rate_;
    case PlanField::Term:
        return term_;
    case PlanField::FirstPayment:
        return first_;
    case PlanField::Bonus:
        return bonusKind_->currentIndex() == 2 ? bonusShare_ : bonusAmount_;
    case PlanField::BonusMonths:
        return bonusMonth1_;
    case PlanField::Review:
        return review_;
    case PlanField::RateChangeWhen:
        // Row fields take problem.row as an index into their list. An index past the end gives no
        // widget.
        return row < rateRows_.size() ? whenWidget(rateRows_[row].when) : nullptr;
    case PlanField::RateChangeRate:
        return row < rateRows_.size() ? rateRows_[row].rate : nullptr;
    case PlanField::PrepaymentWhen:
        return row < prepaymentRows_.size() ? whenWidget(prepaymentRows_[row].when) : nullptr;
    case PlanField::PrepaymentAmount:
        return row < prepaymentRows_.size() ? prepaymentRows_[row].amount : nullptr;
    case PlanField::PrepaymentRounding:
        return row < prepaymentRows_.size() ? prepaymentRows_[row].rounding : nullptr;
    // A problem with the plan as a whole has no widget to mark, so only the problem line shows it.
    case PlanField::Plan:
        break;
    }
    return nullptr;
}

void PlanInputPanel::showProblem(const std::optional<FieldProblem> &problem)
{
    QWidget *widget = problem ? widgetFor(*problem) : nullptr;
    // The earlier mark is removed only when the widget changes. The same widget is restyled with
    // the new message.
    if (marked_ && marked_ != widget) {
        marked_->setStyleSheet(QString());
        marked_->setToolTip(QString());
        marked_->setAccessibleDescription(QString());
        marked_->setProperty("planProblem", false);
    }
    marked_ = widget;
    if (widget) {
        widget->setStyleSheet(QStringLiteral("background-color: #ffd8d8;"));
        widget->setToolTip(qs(problem->message));
        widget->setAccessibleDescription(qs(problem->message));
        widget->setProperty("planProblem", true);
    }
    if (!problem) {
        problemLabel_->clear();
        return;
    }
    QString where = widget ? widget->accessibleName() : QString();
    // A year-month edit with no accessible name is referred to as "年月". An amount problem, for
    // example, reads "借入額：" followed by the message and the note that the last result is still
    // shown.
    if (where.isEmpty() && widget)
        where = qobject_cast<YearMonthEdit *>(widget) ? QStringLiteral("年月") : QString();
    problemLabel_->setText((where.isEmpty() ? QString() : where + QStringLiteral("：")) +
                           qs(problem->message) + QStringLiteral("（表示は最後に計算できた結果のままです）"));
}

} // namespace kalvio
