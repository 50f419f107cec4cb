// Plan to Qt Charts.
#include "app/chart/ChartSceneBuilder.h"

#include "app/chart/ChartPlan.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QStackedBarSeries>

#include <array>

namespace kalvio {

namespace {

// Above 60 periods, the columns are drawn at full width with no gaps.
constexpr int kMaxSpacedColumns = 60;
// Series take these colours in plan order and wrap around after the fourth.
constexpr std::array<QRgb, 4> kColours{0x4e79a7, 0xf28e2b, 0xc0392b, 0x59a14f};

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// Labels stand exactly on the plan's values; the first one is placed just
// above the axis start, since a category must end above where it starts.
QCategoryAxis *amountAxis(const ChartPlan::AmountAxis &plan, const QFont &font)
{
    // With min 0 and max 1e6, the start becomes -0.001, just below the first label at 0.
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const double span = plan.max - plan.min;
    axis->setStartValue(plan.min - span * 1e-9);
    for (const ChartPlan::Tick &tick : plan.ticks)
        axis->append(qs(tick.label), tick.value);
    axis->setRange(plan.min, plan.max);
    axis->setTitleText(qs(plan.title));
    axis->setTitleFont(font);
    axis->setLabelsFont(font);
    return axis;
}

QCategoryAxis *periodAxis(const ChartPlan &plan, const QFont &font)
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(-0.5);
    for (const int period : plan.periodTicks)
        axis->append(QString::number(period), period - 1);
    axis->setRange(-0.5, plan.periods - 0.5);
    axis->setGridLineVisible(false);
    axis->setTitleText(qs(plan.periodTitle));
    axis->setTitleFont(font);
    axis->setLabelsFont(font);
    return axis;
}

} // namespace

QColor ChartSceneBuilder::seriesColour(int index)
{
    // Index 4 gets the same colour as index 0.
    return QColor(kColours[static_cast<std::size_t>(index) % kColours.size()]);
}

void ChartSceneBuilder::fill(QChart &chart, const ChartPlan &plan, const QFont &font)
{
    // The axes are deleted by hand because removeAxis hands their ownership back. The title and
    // legend font are set even for an undrawable plan, which leaves an empty chart with just its
    // heading.
    chart.removeAllSeries();
    for (QAbstractAxis *axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setTitle(qs(plan.heading));
    QFont titleFont = font;
    titleFont.setBold(true);
    chart.setTitleFont(titleFont);
    chart.legend()->setFont(font);
    chart.legend()->setAlignment(Qt::AlignBottom);
    if (!plan.drawable())
        return;

    QCategoryAxis *xAxis = periodAxis(plan, font);
    chart.addAxis(xAxis, Qt::AlignBottom);
    QCategoryAxis *left = plan.leftAxis ? amountAxis(*plan.leftAxis, font) : nullptr;
    QCategoryAxis *right = plan.rightAxis ? amountAxis(*plan.rightAxis, font) : nullptr;
    if (left)
        chart.addAxis(left, Qt::AlignLeft);
    if (right) {
        right->setGridLineVisible(false); // the left axis' lines are the chart's grid
        chart.addAxis(right, Qt::AlignRight);
    }

    // All stacked series share one QStackedBarSeries, created at the first one and attached to
    // that series' amount axis. Later sets join it on that same axis.
    QStackedBarSeries *columns = nullptr;
    for (std::size_t i = 0; i < plan.series.size(); ++i) {
        const ChartPlan::Series &series = plan.series[i];
        const QColor colour = seriesColour(static_cast<int>(i));
        QCategoryAxis *yAxis = series.axis == ChartPlan::AxisSide::Right ? right : left;
        if (series.kind == ChartPlan::SeriesKind::StackedColumns) {
            if (!columns) {
                columns = new QStackedBarSeries;
                // Gaps help count a few columns; hundreds read better as one surface.
                columns->setBarWidth(plan.periods > kMaxSpacedColumns ? 1.0 : 0.7);
                chart.addSeries(columns);
                columns->attachAxis(xAxis);
                columns->attachAxis(yAxis);
            }
            auto *set = new QBarSet(qs(series.name));
            set->setColor(colour);
            set->setBorderColor(colour);
            set->setPen(Qt::NoPen);
            // One bar per period, placed by its index.
            QList<qreal> values(series.values.begin(), series.values.end());
            set->append(values);
            columns->append(set);
        } else {
            auto *line = new QLineSeries;
            line->setName(qs(series.name));
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(series.values.size()));
            for (std::size_t k = 0; k < series.values.size(); ++k)
                points.append(QPointF(static_cast<qreal>(k), series.values[k]));
            line->replace(points);
            line->setPen(QPen(colour, 2));
            chart.addSeries(line);
            line->attachAxis(xAxis);
            line->attachAxis(yAxis);
        }
    }
}

} // namespace kalvio
