// Hover texts over the chart's periods.
#include "app/chart/ChartView.h"

#include <QChart>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QToolTip>

#include <cmath>

namespace kalvio {

ChartView::ChartView(QWidget *parent) : QChartView(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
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

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    const QString text = hoverTextAt(event->position());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
}

void ChartView::leaveEvent(QEvent *event)
{
    QToolTip::hideText();
    QChartView::leaveEvent(event);
}

} // namespace kalvio
