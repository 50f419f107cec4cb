// The solve-for pane.
#include "app/planner/PlanSolvePanel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/NValEdit.h"

namespace kalvio {

namespace {

// Converts exactly text.size() bytes of UTF-8, so the conversion does not depend on a terminating
// zero.
QString qs(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Passes the field's displayed text, as UTF-8, to the solve questions, which take their figures as
// strings.
std::string text(const NValEdit *field)
{
    return field->text().toStdString();
}

} // namespace

// Builds one number field that accepts no negatives, with the given digit limit and fixed
// decimals. Every field's changed signal re-runs refresh, so each keystroke recomputes all four
// answers.
NValEdit *PlanSolvePanel::makeField(int digits, int decimals, const QString &name)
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
    field->loaded();
    field->setAccessibleName(name);
    // The cap fits a twelve-digit figure with its commas plus 30 pixels, so the fields do not
    // stretch across the whole group box.
    field->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("999,999,999,999")) + 30);
    connect(field, &NValEdit::changed, this, &PlanSolvePanel::refresh);
    return field;
}

// The caller adds the label and button to its own form. The returned Question holds no plan, so
// the button stays disabled until show gives it one.
PlanSolvePanel::Question PlanSolvePanel::makeAnswer(const QString &useCaption, const QString &name)
{
    Question question;
    question.answer = new QLabel(this);
    question.answer->setTextFormat(Qt::PlainText);
    question.answer->setWordWrap(true);
    question.answer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The answer is the label's accessible name once there is one; what it
    // answers is its description.
    question.answer->setAccessibleDescription(name);
    question.use = new QPushButton(useCaption, this);
    question.use->setAutoDefault(false);
    question.use->setEnabled(false);
    return question;
}

// Builds four groups, each with its input fields, an answer label and a use button. refresh runs
// last so that every label starts with its hint.
PlanSolvePanel::PlanSolvePanel(ControlServices &services, PlanSource plan, QWidget *parent)
    : QWidget(parent), services_(services), plan_(std::move(plan))
{
    setObjectName(QStringLiteral("PlanSolve"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(
        QStringLiteral("左のプランの金利・期間・借入額・ボーナス返済月をもとに、元利均等返済で逆算します。"),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto group = [this, layout](const QString &title) {
        auto *box = new QGroupBox(title, this);
        auto *form = new QFormLayout(box);
        layout->addWidget(box);
        return form;
    };

    QFormLayout *amount = group(QStringLiteral("借入可能額（毎月の返済額から）"));
    payment_ = makeField(12, 0, QStringLiteral("毎月の返済額"));
    bonusPayment_ = makeField(12, 0, QStringLiteral("ボーナス時の返済額"));
    amount->addRow(QStringLiteral("毎月の返済額（円）"), payment_);
    amount->addRow(QStringLiteral("ボーナス時の返済額（円、なしは 0）"), bonusPayment_);
    amount_ = makeAnswer(QStringLiteral("この借入額をプランにする(&1)"), QStringLiteral("借入可能額"));
    amountAnswer_ = amount_.answer;
    useAmount_ = amount_.use;
    amount->addRow(amount_.answer);
    amount->addRow(amount_.use);

    QFormLayout *income = group(QStringLiteral("借入可能額（年収と返済負担率から）"));
    income_ = makeField(12, 0, QStringLiteral("年収"));
    ratio_ = makeField(3, 1, QStringLiteral("返済負担率（％）"));
    other_ = makeField(12, 0, QStringLiteral("他の借入の毎月返済額"));
    income->addRow(QStringLiteral("年収（円）"), income_);
    income->addRow(QStringLiteral("返済負担率（％）"), ratio_);
    income->addRow(QStringLiteral("他の借入の毎月返済額（円）"), other_);
    incomeAnswer_ =
        makeAnswer(QStringLiteral("この借入額をプランにする(&2)"), QStringLiteral("年収からの借入可能額"));
    income->addRow(incomeAnswer_.answer);
    income->addRow(incomeAnswer_.use);

    QFormLayout *months = group(QStringLiteral("返済期間（毎月の返済額から）"));
    termPayment_ = makeField(12, 0, QStringLiteral("期間を求める毎月の返済額"));
    months->addRow(QStringLiteral("毎月の返済額（円）"), termPayment_);
    months_ = makeAnswer(QStringLiteral("この期間をプランにする(&3)"), QStringLiteral("最短の返済期間"));
    months->addRow(months_.answer);
    months->addRow(months_.use);

    QFormLayout *rate = group(QStringLiteral("金利（金融機関が示した毎月の返済額から）"));
    quoted_ = makeField(12, 0, QStringLiteral("示された毎月の返済額"));
    rate->addRow(QStringLiteral("示された毎月の返済額（円）"), quoted_);
    rate_ = makeAnswer(QStringLiteral("この金利をプランにする(&4)"), QStringLiteral("返済額から求めた金利"));
    rate->addRow(rate_.answer);
    rate->addRow(rate_.use);
    layout->addStretch();

    // The lambdas hold pointers to the Question members, which live as long as the panel. A click
    // emits the plan stored at the last refresh and does nothing when none is held.
    for (Question *question : {&amount_, &incomeAnswer_, &months_, &rate_})
        connect(question->use, &QPushButton::clicked, this, [this, question] {
            if (question->plan)
                emit planChosen(*question->plan);
        });
    refresh();
}

// The button is enabled only when the answer came with a plan, so an answer that is only text
// cannot be applied.
void PlanSolvePanel::show(Question &question, const planner_window::SolveAnswer &answer)
{
    question.answer->setText(qs(answer.text));
    question.plan = answer.asPlan;
    question.use->setEnabled(answer.asPlan.has_value());
}

// Reads the current plan through the source function on every call, so the answers follow the
// inputs without being handed them. It runs on each field change and when the window calls it.
void PlanSolvePanel::refresh()
{
    const planner_window::PlanInputs plan = plan_();
    using planner_window::PlanSolveQuestions;
    // A field counts as empty when its value is zero, so an explicit 0 gets the hint just like no
    // input.
    auto empty = [](const NValEdit *field) { return field->Value() == 0; };
    // Dropping the stored plan here keeps the button from applying a plan computed from an earlier
    // input.
    auto none = [](Question &question, const char *hint) {
        question.answer->setText(QString::fromUtf8(hint));
        question.plan.reset();
        question.use->setEnabled(false);
    };
    if (empty(payment_))
        none(amount_, "毎月の返済額を入力すると、借りられる額を示します");
    else
        show(amount_, PlanSolveQuestions::amountFromPayment(plan, text(payment_), text(bonusPayment_)));
    if (empty(income_))
        none(incomeAnswer_, "年収と返済負担率を入力すると、借りられる額を示します");
    else
        show(incomeAnswer_,
             PlanSolveQuestions::amountFromIncome(plan, text(income_), text(ratio_), text(other_)));
    if (empty(termPayment_))
        none(months_, "毎月の返済額を入力すると、最短の返済期間を示します");
    else
        show(months_, PlanSolveQuestions::months(plan, text(termPayment_)));
    if (empty(quoted_))
        none(rate_, "示された毎月の返済額を入力すると、その金利を示します");
    else
        show(rate_, PlanSolveQuestions::rate(plan, text(quoted_)));
}

} // namespace kalvio
