// The year-month input.
#include "app/planner/YearMonthEdit.h"

#include <QHBoxLayout>
#include <QSpinBox>

#include "app/planner/model/JapaneseEra.h"

namespace kalvio {

namespace {

// The year with its era year after it; typing reads the leading digits.
class EraYearSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // For example, 2019 shows as "2019年（令和元年）". A year for which eraYear gives nothing gets no
    // parentheses.
    QString textFromValue(int value) const override
    {
        const std::string era = planner_window::JapaneseEra::eraYear(value);
        return QStringLiteral("%1年").arg(value) +
               (era.empty() ? QString() : QStringLiteral("（%1）").arg(QString::fromStdString(era)));
    }
    // Only the leading digits are read, so the era part is ignored. digitValue maps any Unicode
    // digit, such as full-width ２０２７, to ASCII before toInt. Text that starts with a non-digit
    // gives 0.
    int valueFromText(const QString &text) const override
    {
        QString digits;
        for (const QChar c : text) {
            if (!c.isDigit())
                break;
            digits += QChar(c.digitValue() + '0');
        }
        return digits.toInt();
    }
    // Input is never Invalid, so every keystroke is accepted while typing. Empty or out-of-range
    // text stays Intermediate and is not committed.
    QValidator::State validate(QString &text, int &) const override
    {
        const int value = valueFromText(text);
        if (value >= minimum() && value <= maximum())
            return QValidator::Acceptable;
        return QValidator::Intermediate;
    }
};

} // namespace

YearMonthEdit::YearMonthEdit(const QString &name, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    year_ = new EraYearSpinBox(this);
    year_->setRange(1900, 2200);
    year_->setValue(2027);
    // The width is measured on a four-digit year with a two-digit era year, plus a margin, so the
    // era text is not clipped.
    year_->setMinimumWidth(year_->fontMetrics().horizontalAdvance(QStringLiteral("2027年（令和99年）")) + 30);
    month_ = new QSpinBox(this);
    month_->setRange(1, 12);
    month_->setSuffix(QStringLiteral("月"));
    // Wrapping takes the arrows from 12月 to 1月 and back without changing the year.
    month_->setWrapping(true);
    layout->addWidget(year_);
    layout->addWidget(month_);
    layout->addStretch();
    setFocusProxy(year_);
    setName(name);
    connect(year_, &QSpinBox::valueChanged, this, &YearMonthEdit::changed);
    connect(month_, &QSpinBox::valueChanged, this, &YearMonthEdit::changed);
}

int YearMonthEdit::year() const
{
    return year_->value();
}

int YearMonthEdit::month() const
{
    return month_->value();
}

// Blocking both boxes means a programmatic set emits no changed() at all, not even one per box.
void YearMonthEdit::setYearMonth(int year, int month)
{
    const QSignalBlocker yearBlock(year_);
    const QSignalBlocker monthBlock(month_);
    year_->setValue(year);
    month_->setValue(month);
}

void YearMonthEdit::setName(const QString &name)
{
    year_->setAccessibleName(name + QStringLiteral(" 年"));
    month_->setAccessibleName(name + QStringLiteral(" 月"));
}

} // namespace kalvio
