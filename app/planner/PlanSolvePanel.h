// 逆算: the questions asked the other way round about the plan being edited
// (how much can be borrowed, how long it takes, what rate a quoted
// instalment implies), answered as the user types, each answer one button
// away from becoming the plan.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/planner/model/PlanSolveQuestions.h"

class QLabel;
class QPushButton;

namespace kalvio {

class ControlServices;
class NValEdit;

class PlanSolvePanel : public QWidget {
    Q_OBJECT
public:
    using PlanSource = std::function<planner_window::PlanInputs()>;

    PlanSolvePanel(ControlServices &services, PlanSource plan, QWidget *parent = nullptr);

    // The plan changed: the answers follow.
    void refresh();

    NValEdit *paymentField() const { return payment_; }
    NValEdit *quotedField() const { return quoted_; }
    QLabel *amountAnswer() const { return amountAnswer_; }
    QPushButton *useAmount() const { return useAmount_; }

signals:
    // The user chose an answer as the plan.
    void planChosen(const planner_window::PlanInputs &inputs);

private:
    struct Question {
        QLabel *answer = nullptr;
        QPushButton *use = nullptr;
        std::optional<planner_window::PlanInputs> plan;
    };
    NValEdit *makeField(int digits, int decimals, const QString &name);
    void show(Question &question, const planner_window::SolveAnswer &answer);
    Question makeAnswer(const QString &useCaption, const QString &name);

    ControlServices &services_;
    PlanSource plan_;
    NValEdit *payment_ = nullptr;
    NValEdit *bonusPayment_ = nullptr;
    NValEdit *income_ = nullptr;
    NValEdit *ratio_ = nullptr;
    NValEdit *other_ = nullptr;
    NValEdit *termPayment_ = nullptr;
    NValEdit *quoted_ = nullptr;
    QLabel *amountAnswer_ = nullptr;
    QPushButton *useAmount_ = nullptr;
    Question amount_;
    Question incomeAnswer_;
    Question months_;
    Question rate_;
};

} // namespace kalvio
