// The chart's view: Qt Charts' view that answers hovering over a period
// with that period's row as the grid shows it.
#pragma once

#include <QChartView>

#include <string>
#include <vector>

namespace kalvio {

class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QWidget *parent = nullptr);

    void setHoverTexts(std::vector<std::string> texts, int periods);
    // The text for a point of the view (the viewport's coordinates): the row
    // of the period under it, or nothing outside the plot area.
    QString hoverTextAt(const QPointF &viewPoint) const;

protected:
    bool viewportEvent(QEvent *event) override;

private:
    std::vector<std::string> hoverTexts_;
    int periods_ = 0;
};

} // namespace kalvio
