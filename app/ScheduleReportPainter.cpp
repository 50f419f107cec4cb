// The report's drawing.  Sizes are in points, turned into device pixels once,
// so a 300 dpi PDF and a 600 dpi printer give the same page.
#include "app/ScheduleReportPainter.h"

#include "app/GothicFont.h"
#include "app/ScheduleReport.h"
#include "app/ScheduleReportLayout.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace kalvio {

namespace {

constexpr qreal kMarginMm = 15.0;
constexpr qreal kTitlePoints = 14.0;
constexpr qreal kTextPoints = 10.0;
constexpr qreal kTablePoints = 9.0;
constexpr qreal kCellPadding = 0.6; // of the table font's height, inside each cell's side

QString qs(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont gothic(qreal points, bool bold = false)
{
    // The window's Gothic face is the base; setting a point size replaces the pixel size, so the
    // text scales with the device's resolution.
    QFont font = GothicFont::ofPixelSize(GothicFont::WindowPixels);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

class PageDrawer {
public:
    PageDrawer(QPainter &painter, QPagedPaintDevice &device, const ScheduleReport &report)
        : painter_(painter), report_(report), width_(device.width()), height_(device.height()),
          title_(gothic(kTitlePoints, true)), text_(gothic(kTextPoints)), table_(gothic(kTablePoints)),
          tableBold_(gothic(kTablePoints, true)), titleMetrics_(title_, &device),
          textMetrics_(text_, &device), tableMetrics_(table_, &device)
    {
        // Every table height is a multiple of the table font's line height on this device. A row
        // is 1.5 lines, and the header and totals rows are 1.9 each.
        const qreal line = tableMetrics_.height();
        metrics_.pageHeight = height_;
        metrics_.rowHeight = line * 1.5;
        metrics_.headerHeight = line * 1.9;
        metrics_.totalsHeight = line * 1.9;
        // Reserves 2.5 text lines at the bottom, while the page number itself fills only the
        // lowest 1.5.
        metrics_.footerHeight = textMetrics_.height() * 2.5;
        const qreal textLine = textMetrics_.height() * 1.5;
        // At least one input line is reserved even when the report has no inputs, so the title
        // block never collapses onto the headers.
        const int inputLines = std::max<int>(1, static_cast<int>(report.inputs.size()));
        // Title and gap (2.2 title lines), then the input lines, then one more text line.
        metrics_.titleBlockHeight = titleMetrics_.height() * 2.2 + textLine * inputLines + textLine;
        // kColumns + 1 edges: the left side of each column plus the right side of the last one.
        edges_ = ScheduleReportLayout::columnEdges(width_);
        padding_ = line * kCellPadding;
    }

    const ScheduleReportLayout::Metrics &metrics() const { return metrics_; }

    void draw(const ScheduleReportLayout::Page &page, int pageCount)
    {
        // Only the page the layout marks carries the title block. Every page repeats the column
        // headers.
        qreal y = 0;
        if (page.hasTitleBlock)
            y = drawTitleBlock();
        y = drawHeaders(y);
        // The shade alternates within each page: its second, fourth and later rows are tinted,
        // counted from the page's first row.
        for (int i = 0; i < page.rowCount; ++i)
            y = drawRow(y, report_.rows[static_cast<size_t>(page.firstRow + i)], metrics_.rowHeight, table_,
                        i % 2 == 1);
        // The totals row is drawn only on the page the layout gives it, and only when the report
        // has totals. A double-width line sets it off from the rows above.
        if (page.hasTotals && report_.totals) {
            painter_.setPen(QPen(Qt::black, lineWidth() * 2));
            painter_.drawLine(QPointF(0, y), QPointF(width_, y));
            y = drawRow(y, *report_.totals, metrics_.totalsHeight, tableBold_, false);
        }
        painter_.setFont(text_);
        painter_.setPen(Qt::black);
        // The page number sits centred at the foot, in the space metrics_.footerHeight reserved
        // for it.
        const QRectF foot(0, height_ - textMetrics_.height() * 1.5, width_, textMetrics_.height() * 1.5);
        painter_.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom,
                          qs(ScheduleReportLayout::pageNumberText(page.number, pageCount)));
    }

private:
    // A twentieth of the table line height, so rules keep the same thickness on paper at any
    // resolution.
    qreal lineWidth() const { return tableMetrics_.height() / 20.0; }

    qreal drawTitleBlock()
    {
        painter_.setPen(Qt::black);
        painter_.setFont(title_);
        const qreal titleHeight = titleMetrics_.height() * 1.6;
        painter_.drawText(QRectF(0, 0, width_, titleHeight), Qt::AlignHCenter | Qt::AlignTop,
                          qs(report_.title));
        // The date line and the first input share this row: the date is right-aligned and the
        // inputs run from the left.
        qreal y = titleMetrics_.height() * 2.2;
        painter_.setFont(text_);
        const qreal line = textMetrics_.height() * 1.5;
        painter_.drawText(QRectF(0, y, width_, line), Qt::AlignRight | Qt::AlignTop, qs(report_.dateLine));
        // Label, then the value right-aligned in a column of its own, then the unit.
        const qreal labelWidth = textMetrics_.horizontalAdvance(QStringLiteral("計算元本")) * 1.5;
        const qreal valueRight =
            labelWidth + textMetrics_.horizontalAdvance(QStringLiteral("999,999,999,999"));
        for (const ScheduleReport::Input &input : report_.inputs) {
            painter_.drawText(QRectF(0, y, labelWidth, line), Qt::AlignLeft | Qt::AlignTop, qs(input.label));
            painter_.drawText(QRectF(labelWidth, y, valueRight - labelWidth, line),
                              Qt::AlignRight | Qt::AlignTop, qs(input.value));
            painter_.drawText(QRectF(valueRight + textMetrics_.averageCharWidth(), y, width_, line),
                              Qt::AlignLeft | Qt::AlignTop, qs(input.unit));
            y += line;
        }
        // Returns the height the layout reserved rather than the y reached, so the headers start
        // where the layout placed them.
        return metrics_.titleBlockHeight;
    }

    qreal drawHeaders(qreal y)
    {
        const qreal h = metrics_.headerHeight;
        // Light grey band with a framed outline. Separators are drawn only between columns (c >
        // 0), since the outline already draws both outer sides.
        painter_.fillRect(QRectF(0, y, width_, h), QColor(0xe8, 0xe8, 0xe8));
        painter_.setPen(QPen(Qt::black, lineWidth()));
        painter_.drawRect(QRectF(0, y, width_, h));
        painter_.setFont(tableBold_);
        for (int c = 0; c < ScheduleReport::kColumns; ++c) {
            const QRectF cell(edges_[c], y, edges_[c + 1] - edges_[c], h);
            if (c > 0)
                painter_.drawLine(cell.topLeft(), cell.bottomLeft());
            drawFitted(cell.adjusted(padding_, 0, -padding_, 0), Qt::AlignCenter, qs(report_.headers[c]),
                       tableBold_);
        }
        return y + h;
    }

    qreal drawRow(qreal y, const ScheduleReport::Row &row, qreal h, const QFont &font, bool shaded)
    {
        if (shaded)
            painter_.fillRect(QRectF(0, y, width_, h), QColor(0xf4, 0xf4, 0xf4));
        painter_.setPen(QPen(QColor(0x80, 0x80, 0x80), lineWidth()));
        painter_.drawLine(QPointF(0, y + h), QPointF(width_, y + h));
        // Vertical rules at every edge, both outer sides included, so each row is closed on its
        // own.
        for (int c = 0; c <= ScheduleReport::kColumns; ++c)
            painter_.drawLine(QPointF(edges_[c], y), QPointF(edges_[c], y + h));
        painter_.setPen(Qt::black);
        for (int c = 0; c < ScheduleReport::kColumns; ++c) {
            const QRectF cell(edges_[c] + padding_, y, edges_[c + 1] - edges_[c] - 2 * padding_, h);
            // The first column is centred; every other column holds a figure and is right-aligned.
            const Qt::Alignment align = (c == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
            drawFitted(cell, align, qs(row[static_cast<size_t>(c)]), font);
        }
        return y + h;
    }

    // A text wider than its cell is drawn in a smaller size rather than cut,
    // so that no digit of a figure is lost on paper.
    void drawFitted(const QRectF &cell, Qt::Alignment align, const QString &text, const QFont &font)
    {
        if (text.isEmpty())
            return;
        const QFontMetricsF metrics(font, painter_.device());
        const qreal width = metrics.horizontalAdvance(text);
        if (width <= cell.width()) {
            painter_.setFont(font);
            painter_.drawText(cell, align | Qt::TextSingleLine, text);
            return;
        }
        QFont smaller = font;
        // The font shrinks in proportion to the overflow. For example, 120 units of text in a
        // 100-unit cell at 9 pt gives 9 × 100 / 120 = 7.5 pt.
        smaller.setPointSizeF(font.pointSizeF() * cell.width() / width);
        painter_.setFont(smaller);
        painter_.drawText(cell, align | Qt::TextSingleLine, text);
    }

    QPainter &painter_;
    const ScheduleReport &report_;
    qreal width_;
    qreal height_;
    QFont title_;
    QFont text_;
    QFont table_;
    QFont tableBold_;
    QFontMetricsF titleMetrics_;
    QFontMetricsF textMetrics_;
    QFontMetricsF tableMetrics_;
    ScheduleReportLayout::Metrics metrics_;
    std::array<double, ScheduleReportLayout::kColumns + 1> edges_{};
    qreal padding_ = 0;
};

} // namespace

void ScheduleReportPainter::setDefaultPage(QPagedPaintDevice &device)
{
    // A4 portrait with 15 mm margins on all four sides, so device width and height are the
    // printable area inside them.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

bool ScheduleReportPainter::paint(QPagedPaintDevice &device, const ScheduleReport &report)
{
    QPainter painter;
    // A device that cannot be opened yields false before any drawing.
    if (!painter.begin(&device))
        return false;
    PageDrawer drawer(painter, device, report);
    const ScheduleReportLayout layout(static_cast<int>(report.rows.size()), report.totals.has_value(),
                                      drawer.metrics());
    for (const ScheduleReportLayout::Page &page : layout.pages()) {
        // Each page after the first needs a new page. If one cannot be started, the painter is
        // ended and false returned, leaving the pages drawn so far.
        if (page.number > 1 && !device.newPage()) {
            painter.end();
            return false;
        }
        drawer.draw(page, layout.pageCount());
    }
    // The result of ending the painter is the result of the whole paint.
    return painter.end();
}

} // namespace kalvio
