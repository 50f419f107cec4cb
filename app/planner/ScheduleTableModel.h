// The plan's whole schedule for a table view: every payment with its
// year-month, the cells as kalvio-cli plan prints them ("#,0", right-aligned)
// and a last column naming the row's marks (bonus, prepayment, rate change,
// unpaid interest), which also tint the row.  Texts are made when a row is
// first shown, so a recompute costs nothing for rows out of sight.
#pragma once

#include <QAbstractTableModel>

#include <optional>
#include <vector>

#include "planner/PlanResult.h"
#include "planner/PlanTexts.h"

namespace kalvio {

class ScheduleTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kMarkColumn = static_cast<int>(planner::PlanTexts::kColumns);
    // The row's marks (PlanPresentation::RowMark) for delegates and tests.
    static constexpr int kMarksRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setPlan(const std::vector<planner::PaymentRow> &rows, std::vector<int> marks);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const planner::PlanTexts::Row &cells(int row) const;

    std::vector<planner::PaymentRow> rows_;
    std::vector<int> marks_;
    mutable std::vector<std::optional<planner::PlanTexts::Row>> cells_;
};

} // namespace kalvio
