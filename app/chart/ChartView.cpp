// Hover texts over the chart's periods.
#include "app/chart/ChartView.h"

#include <QChart>
#include <QGraphicsScene>
#include <QHelpEvent>
#include <QToolTip>

#include <cmath>

namespace kalvio {

ChartView::ChartView(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing, true);
    // Up to 999 x 2 column items come and go with each calculation; the
    // scene's spatial index costs more to keep than it saves on lookups.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
}

void ChartView::setHoverTexts(std::vector<std::string> texts, int periods)
{
    hoverTexts_ = std::move(texts);
    periods_ = periods;
}

QString ChartView::hoverTextAt(const QPointF &viewPoint) const
{
    if (periods_ <= 0 || chart()->series().isEmpty())
        return {};
    const QPointF scenePoint = mapToScene(viewPoint.toPoint());
    const QPointF chartPoint = chart()->mapFromScene(scenePoint);
    if (!chart()->plotArea().contains(chartPoint))
        return {};
    // Period k stands at x = k - 1 on the period axis.
    const QPointF value = chart()->mapToValue(chartPoint, chart()->series().first());
    const long index = std::lround(value.x());
    if (index < 0 || index >= periods_ || static_cast<std::size_t>(index) >= hoverTexts_.size())
        return {};
    return QString::fromStdString(hoverTexts_[static_cast<std::size_t>(index)]);
}

// The usual tooltip request, answered before the scene would answer it (the
// scene hides any tooltip when none of its items has one).
bool ChartView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = hoverTextAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QChartView::viewportEvent(event);
}

} // namespace kalvio
