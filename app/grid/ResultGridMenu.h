// The result grid's context menu: the commands that work on the whole
// schedule of the last calculation (copy, save, print).  It opens on the
// right mouse button anywhere on the grid, on the keyboard's context-menu key
// and on Shift+F10 while the grid has the focus.
#pragma once

#include <QMenu>

class QAbstractItemView;

namespace kalvio {

class ResultGridMenu : public QMenu {
    Q_OBJECT
public:
    // Watches the grid for the ways of asking for the menu; the grid owns it.
    explicit ResultGridMenu(QAbstractItemView &grid);

    QAction *copyAllAction() const { return copyAll_; }
    QAction *saveCsvAction() const { return saveCsv_; }
    QAction *printAction() const { return print_; }
    QAction *savePdfAction() const { return savePdf_; }
    QAction *chartAction() const { return chart_; }
    QAction *planAction() const { return plan_; }

    // The schedule items need a calculation's result: off before the first
    // calculation and after clear.
    void setScheduleAvailable(bool available);
    // The chart needs a money calculation with at least one period.
    void setChartAvailable(bool available);
    // The planner takes an equal-instalment or equal-principal loan.
    void setPlanAvailable(bool available);

    // Shows the menu without waiting for it (tests and the event hooks).
    void openAt(const QPoint &globalPos);
    // Where the keyboard opens it: under the grid's current cell, or at the
    // top-left of the cells when there is none.
    QPoint keyboardPosition() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addItem(const QString &text);

    QAbstractItemView &grid_;
    QAction *copyAll_ = nullptr;
    QAction *saveCsv_ = nullptr;
    QAction *print_ = nullptr;
    QAction *savePdf_ = nullptr;
    QAction *chart_ = nullptr;
    QAction *plan_ = nullptr;
};

} // namespace kalvio
