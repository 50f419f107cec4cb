// The grid's context menu.  Its events are taken with an event filter so the
// grid view itself stays as the window designs it.
#include "app/grid/ResultGridMenu.h"

#include "app/widgets/GothicFont.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

namespace kalvio {

ResultGridMenu::ResultGridMenu(QAbstractItemView &grid) : QMenu(&grid), grid_(grid)
{
    setObjectName(QStringLiteral("ResultGridMenu"));
    // A popup is a window of its own and takes no font from the grid.
    setFont(GothicFont::ofPixelSize(GothicFont::kWindowPixels));

    copyAll_ = addItem(QStringLiteral("全期間をコピー(&C)"));
    addSeparator();
    saveCsv_ = addItem(QStringLiteral("CSVファイルに保存(&S)..."));
    print_ = addItem(QStringLiteral("表を印刷(&P)..."));
    savePdf_ = addItem(QStringLiteral("PDFに保存(&D)..."));
    // Further commands on the schedule are added after these, each with its
    // own enabling; setScheduleAvailable touches only the four above.
    setScheduleAvailable(false);
    addSeparator();
    chart_ = addItem(QStringLiteral("グラフ(&G)..."));
    setChartAvailable(false);
    plan_ = addItem(QStringLiteral("返済プラン(&L)..."));
    setPlanAvailable(false);

    // The right button on the cells arrives at the viewport, on the fixed row
    // and column at the headers; the keyboard's requests at the view.
    grid_.installEventFilter(this);
    grid_.viewport()->installEventFilter(this);
    if (auto *table = qobject_cast<QTableView *>(&grid_)) {
        table->horizontalHeader()->installEventFilter(this);
        table->verticalHeader()->installEventFilter(this);
    }
}

QAction *ResultGridMenu::addItem(const QString &text)
{
    QAction *action = addAction(text);
    action->setMenuRole(QAction::NoRole);
    return action;
}

void ResultGridMenu::setScheduleAvailable(bool available)
{
    for (QAction *action : {copyAll_, saveCsv_, print_, savePdf_})
        action->setEnabled(available);
}

void ResultGridMenu::setChartAvailable(bool available)
{
    chart_->setEnabled(available);
}

void ResultGridMenu::setPlanAvailable(bool available)
{
    plan_->setEnabled(available);
}

void ResultGridMenu::openAt(const QPoint &globalPos)
{
    popup(globalPos);
}

QPoint ResultGridMenu::keyboardPosition() const
{
    QWidget *cells = grid_.viewport();
    const QModelIndex current = grid_.currentIndex();
    QRect rect = current.isValid() ? grid_.visualRect(current) : QRect();
    if (!rect.isValid() || !cells->rect().intersects(rect))
        return cells->mapToGlobal(QPoint(0, 0));
    return cells->mapToGlobal(rect.bottomLeft());
}

bool ResultGridMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        auto *request = static_cast<QContextMenuEvent *>(event);
        openAt(request->reason() == QContextMenuEvent::Mouse ? request->globalPos() : keyboardPosition());
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == &grid_) {
        // The platform turns the context-menu key into a request of its own;
        // Shift+F10, the other usual way, it leaves to the program.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            openAt(keyboardPosition());
            return true;
        }
    }
    return QMenu::eventFilter(watched, event);
}

} // namespace kalvio
