// The plan's summary: the figures, the comparison of the two prepayment
// types with the baseline, each prepayment's effect and the library's notes.
#pragma once

#include <QWidget>

#include <vector>

#include "app/planner/model/PlanOutcome.h"

class QFormLayout;
class QLabel;
class QTableWidget;

namespace kalvio {

class PlanSummaryPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlanSummaryPanel(QWidget *parent = nullptr);

    void showPlan(const planner_window::PlanOutcome &outcome);

    // The value shown for a label ("毎月返済額"), empty when not shown.
    QString valueOf(const QString &label) const;
    QTableWidget *comparison() const { return comparison_; }

private:
    QFormLayout *form_ = nullptr;
    std::vector<std::pair<QLabel *, QLabel *>> items_;
    QLabel *comparisonCaption_ = nullptr;
    QTableWidget *comparison_ = nullptr;
    QLabel *effects_ = nullptr;
    QLabel *notes_ = nullptr;
};

} // namespace kalvio
