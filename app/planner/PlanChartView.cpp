// Drawing the plan's charts.  Each redraw makes the chart's series and axes
// afresh: cheaper to get right than updating them in place, and well within
// a frame for 999 points.
#include "app/planner/PlanChartView.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include "app/chart/AmountAxisScale.h"
#include "app/planner/model/JapaneseEra.h"
#include "planner/NumberGrouping.h"

namespace kalvio {

namespace {

// Converts with an explicit length, so the std::string's contents are taken as UTF-8 exactly as
// stored.
QString qs(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString yen(double value)
{
    // The amount is converted to planner::Yen before its digits are grouped.
    return qs(planner::NumberGrouping::grouped(static_cast<planner::Yen>(value))) + QStringLiteral(" 円");
}

double largest(std::initializer_list<const std::vector<double> *> lists)
{
    // Starting at 1 keeps the top above zero for empty, all-zero or negative series, so the amount
    // axis never gets a zero-width range.
    double high = 1;
    for (const std::vector<double> *list : lists)
        for (const double value : *list)
            high = std::max(high, value);
    return high;
}

void setAmountAxis(QCategoryAxis &axis, const std::string &name, double high)
{
    // The tick plan is shared with the chart window's scale, so both windows label amounts the
    // same way.
    const ChartPlan::AmountAxis plan = AmountAxisScale::make(name, 0, high);
    // A category axis keeps its labels across redraws. The old ones are removed first; otherwise
    // every redraw would add another set.
    for (const QString &label : axis.categoriesLabels())
        axis.remove(label);
    axis.setRange(plan.min, plan.max);
    for (const ChartPlan::Tick &tick : plan.ticks)
        axis.append(qs(tick.label), tick.value);
    axis.setTitleText(qs(plan.title));
}

void setPaymentAxis(QValueAxis &axis, int count)
{
    // The range is at least 1 to 2, so a one-payment plan still has a span. Ticks fall every 60
    // payments above 240, every 12 above 60, and otherwise every 6: 420 payments gives a tick
    // every 60, 120 gives every 12, and 36 gives every 6.
    axis.setRange(1, std::max(2, count));
    axis.setTickInterval(count > 240 ? 60 : count > 60 ? 12 : 6);
}

QList<QPointF> points(const std::vector<double> &values)
{
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        list.append(QPointF(static_cast<qreal>(i + 1), values[i]));
    return list;
}

void clear(QChart &chart)
{
    // Used only for the yearly bar chart, which is rebuilt on each draw. removeAxis only detaches
    // an axis, so each one is deleted here.
    chart.removeAllSeries();
    for (QAbstractAxis *axis : chart.axes())
        chart.removeAxis(axis), delete axis;
}

} // namespace

PlanChartView::PlanChartView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlanChart"));
    auto *layout = new QVBoxLayout(this);
    chooser_ = new QComboBox(this);
    chooser_->addItems({QStringLiteral("残高の推移（繰上返済なしとの比較）"),
                        QStringLiteral("年ごとの元金と利息"),
                        QStringLiteral("利息の累計（繰上返済なしとの比較）")});
    chooser_->setAccessibleName(QStringLiteral("グラフの種類"));
    // On Linux the combo box is announced by its choice; the description says
    // what the choice is for.
    chooser_->setAccessibleDescription(QStringLiteral("グラフの種類"));
    layout->addWidget(chooser_);
    view_ = new QChartView(this);
    // Without antialiasing: a 999-point line is drawn within a keystroke's frame.
    view_->setRenderHint(QPainter::Antialiasing, false);
    view_->setAccessibleName(QStringLiteral("グラフ"));
    layout->addWidget(view_, 1);
    // Three charts, one per chooser item and in the same order. The balance and interest charts
    // keep their series and only refill them; chart 1 is rebuilt each time.
    for (QChart *&chart : charts_) {
        chart = new QChart;
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setMargins(QMargins(4, 4, 4, 4));
    }
    balance_ = makeLineChart(*charts_[0], QStringLiteral("残高の推移"), QStringLiteral("残高"));
    interest_ = makeLineChart(*charts_[2], QStringLiteral("利息の累計"), QStringLiteral("利息の累計"));
    view_->setChart(charts_[0]);
    // Switching shows the chosen chart at once; redraw then draws it only if its dirty flag is
    // set.
    connect(chooser_, &QComboBox::currentIndexChanged, this, [this](int index) {
        view_->setChart(charts_[index]);
        redraw();
    });
}

QChart *PlanChartView::currentChart() const
{
    return charts_[chooser_->currentIndex()];
}

// Every chart is marked stale, but only the visible one is drawn now. The others are drawn when
// chosen, or by showEvent if the view is hidden.
void PlanChartView::showPlan(const planner_window::ChartSeries &series, int firstYear, int firstMonth)
{
    series_ = series;
    firstYear_ = firstYear;
    firstMonth_ = firstMonth;
    for (bool &dirty : dirty_)
        dirty = true;
    if (isVisible())
        redraw();
}

void PlanChartView::redraw()
{
    const int index = chooser_->currentIndex();
    // A chart already drawn for the current series is left as it is. The flag is cleared before
    // drawing.
    if (!dirty_[index])
        return;
    dirty_[index] = false;
    if (index == 0)
        drawLines(balance_, series_.planBalance, series_.baselineBalance, "残高");
    else if (index == 1)
        drawYears(*charts_[1]);
    else
        drawLines(interest_, series_.planInterestSum, series_.baselineInterestSum, "利息の累計");
}

void PlanChartView::hover(const QString &text)
{
    QToolTip::showText(QCursor::pos(), text, view_);
}

PlanChartView::LineChart PlanChartView::makeLineChart(QChart &chart, const QString &title,
                                                      const QString &valueName)
{
    LineChart lines;
    chart.setTitle(title);
    lines.plan = new QLineSeries;
    lines.plan->setName(QStringLiteral("このプラン"));
    lines.baseline = new QLineSeries;
    lines.baseline->setName(QStringLiteral("繰上返済なし"));
    QPen dashed = lines.baseline->pen();
    dashed.setStyle(Qt::DashLine);
    dashed.setColor(QColor(0x80, 0x80, 0x80));
    lines.baseline->setPen(dashed);
    // The baseline is added before the plan, so the plan's line is drawn over the dashed grey
    // baseline.
    chart.addSeries(lines.baseline);
    chart.addSeries(lines.plan);
    lines.payments = new QValueAxis;
    lines.payments->setLabelFormat(QStringLiteral("%d"));
    lines.payments->setTitleText(QStringLiteral("返済回"));
    lines.payments->setTickType(QValueAxis::TicksDynamic);
    lines.payments->setTickAnchor(0);
    lines.amounts = new QCategoryAxis;
    lines.amounts->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart.addAxis(lines.payments, Qt::AlignBottom);
    chart.addAxis(lines.amounts, Qt::AlignLeft);
    for (QLineSeries *line : {lines.plan, lines.baseline}) {
        line->attachAxis(lines.payments);
        line->attachAxis(lines.amounts);
        const QString name = line->name();
        connect(
            line, &QLineSeries::hovered, this,
            [this, line, name, valueName](const QPointF &point, bool state) {
                // Rounds the hovered x to the nearest payment, at least 1: x 12.6 gives payment
                // 13. Leave events and points past this line's end are ignored, since the two
                // lines can differ in length.
                const int number = std::max(1, static_cast<int>(point.x() + 0.5));
                if (!state || number > line->count())
                    return;
                // Payment 1 falls in the first month, so payment 13 from January 2027 is January
                // 2028.
                const planner::YearMonth when = planner::YearMonth{firstYear_, firstMonth_}.plus(number - 1);
                hover(QStringLiteral("%1　第 %2 回（%3）\n%4 %5")
                          .arg(name)
                          .arg(number)
                          .arg(qs(planner_window::JapaneseEra::yearMonth(when.year, when.month)))
                          .arg(valueName)
                          .arg(yen(line->at(number - 1).y())));
            });
    }
    return lines;
}

void PlanChartView::drawLines(LineChart &lines, const std::vector<double> &plan,
                              const std::vector<double> &baseline, const std::string &axisName)
{
    lines.plan->replace(points(plan));
    lines.baseline->replace(points(baseline));
    // The payment axis is sized by the baseline's count; the amount axis by the larger of both
    // lines.
    setPaymentAxis(*lines.payments, static_cast<int>(baseline.size()));
    setAmountAxis(*lines.amounts, axisName, largest({&plan, &baseline}));
}

// The chart is cleared and rebuilt each time. Its hover connection goes with the old series, so
// each draw makes exactly one.
void PlanChartView::drawYears(QChart &chart)
{
    clear(chart);
    chart.setTitle(QStringLiteral("年ごとの元金と利息（繰上返済を含む）"));
    auto *principal = new QBarSet(QStringLiteral("元金"));
    auto *interest = new QBarSet(QStringLiteral("利息"));
    QStringList years;
    double high = 1;
    // Reads yearPrincipal and yearInterest at each index of years, so both must be at least as
    // long as years.
    for (std::size_t i = 0; i < series_.years.size(); ++i) {
        principal->append(series_.yearPrincipal[i]);
        interest->append(series_.yearInterest[i]);
        years << QString::number(series_.years[i]);
        // The axis top is the highest stacked total, principal plus interest, so the tallest bar
        // fits.
        high = std::max(high, series_.yearPrincipal[i] + series_.yearInterest[i]);
    }
    auto *bars = new QStackedBarSeries;
    bars->append(principal);
    bars->append(interest);
    chart.addSeries(bars);
    auto *x = new QBarCategoryAxis;
    x->append(years);
    x->setTitleText(QStringLiteral("年"));
    // With more than 20 years the year labels turn vertical.
    x->setLabelsAngle(years.size() > 20 ? -90 : 0);
    auto *y = new QCategoryAxis;
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    setAmountAxis(*y, "年間の返済額", high);
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    connect(bars, &QStackedBarSeries::hovered, this, [this](bool state, int index, QBarSet *) {
        // Indexes outside the years are ignored before series_ is read.
        if (!state || index < 0 || static_cast<std::size_t>(index) >= series_.years.size())
            return;
        const auto i = static_cast<std::size_t>(index);
        hover(QStringLiteral("%1年（%2）\n元金 %3\n利息 %4")
                  .arg(series_.years[i])
                  .arg(qs(planner_window::JapaneseEra::eraYear(series_.years[i])))
                  .arg(yen(series_.yearPrincipal[i]))
                  .arg(yen(series_.yearInterest[i])));
    });
}

void PlanChartView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Catches up on a plan given while the view was hidden.
    redraw();
}

QImage PlanChartView::image()
{
    // Draws any pending change first, so the picture matches the latest plan.
    redraw();
    return view_->grab().toImage();
}

} // namespace kalvio
