// The planner window's inputs: the loan, the bonus part, the rate changes
// with the review rules and the prepayments, in that Tab order, each with
// an accessible name.  Amounts and rates are the project's entry fields.
// It reports every edit, gives the inputs as typed and shows a problem at
// its field.
#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "app/planner/model/PlanField.h"
#include "app/planner/model/PlanInputs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kalvio {

class ControlServices;
class NValEdit;
class YearMonthEdit;

class PlanInputPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlanInputPanel(ControlServices &services, QWidget *parent = nullptr);

    planner_window::PlanInputs inputs() const;
    // Shows the inputs without reporting an edit.
    void setInputs(const planner_window::PlanInputs &inputs);
    // Marks the field (nothing marked for none) and shows the message under the inputs.
    void showProblem(const std::optional<planner_window::FieldProblem> &problem);

    // For the keyboard: a new row of each table, focused.
    void addRateChange();
    void addPrepayment();

    NValEdit *amountField() const { return amount_; }
    QWidget *firstField() const;
    QWidget *widgetFor(const planner_window::FieldProblem &problem) const;
    QLabel *problemLabel() const { return problemLabel_; }
    int rateChangeRows() const { return static_cast<int>(rateRows_.size()); }
    int prepaymentRows() const { return static_cast<int>(prepaymentRows_.size()); }

signals:
    void edited();

private:
    struct WhenWidgets {
        QComboBox *kind = nullptr;
        NValEdit *payment = nullptr;
        YearMonthEdit *yearMonth = nullptr;
    };
    struct RateRow {
        QWidget *row = nullptr;
        WhenWidgets when;
        NValEdit *rate = nullptr;
        QPushButton *remove = nullptr;
    };
    struct PrepaymentRow {
        QWidget *row = nullptr;
        WhenWidgets when;
        NValEdit *amount = nullptr;
        QComboBox *type = nullptr;
        QComboBox *rounding = nullptr;
        QPushButton *remove = nullptr;
    };

    NValEdit *makeField(int digits, int decimals, const QString &name);
    QWidget *makeLoanGroup();
    QWidget *makeBonusGroup();
    QWidget *makeRateGroup();
    QWidget *makePrepaymentGroup();
    WhenWidgets makeWhen(QWidget *row, const QString &name);
    void addRateRow(const planner_window::RateChangeInput &input);
    void addPrepaymentRow(const planner_window::PrepaymentInput &input);
    void removeRow(QWidget *row);
    void renumberRows();
    void showBonusKind();
    void showWhen(const WhenWidgets &when);
    void fillWhen(const WhenWidgets &when, planner_window::WhenKind kind, const std::string &payment,
                  int year, int month);
    void report();

    ControlServices &services_;
    bool filling_ = false;
    NValEdit *amount_ = nullptr;
    NValEdit *rate_ = nullptr;
    NValEdit *term_ = nullptr;
    QComboBox *termUnit_ = nullptr;
    QComboBox *method_ = nullptr;
    YearMonthEdit *first_ = nullptr;
    QComboBox *bonusKind_ = nullptr;
    NValEdit *bonusAmount_ = nullptr;
    NValEdit *bonusShare_ = nullptr;
    QLabel *bonusUnit_ = nullptr;
    QComboBox *bonusMonth1_ = nullptr;
    QComboBox *bonusMonth2_ = nullptr;
    QVBoxLayout *rateRowsLayout_ = nullptr;
    QPushButton *addRate_ = nullptr;
    QCheckBox *review_ = nullptr;
    QComboBox *unpaid_ = nullptr;
    QVBoxLayout *prepaymentRowsLayout_ = nullptr;
    QPushButton *addPrepayment_ = nullptr;
    std::vector<RateRow> rateRows_;
    std::vector<PrepaymentRow> prepaymentRows_;
    QLabel *problemLabel_ = nullptr;
    QWidget *marked_ = nullptr;
};

} // namespace kalvio
