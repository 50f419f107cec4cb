// The report's drawing.  Sizes are in points, turned into device pixels once,
// so a 300 dpi PDF and a 600 dpi printer give the same page.
#include "app/schedule/ScheduleReportPainter.h"

#include "app/schedule/ScheduleReport.h"
#include "app/schedule/ScheduleReportLayout.h"
#include "app/widgets/GothicFont.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace kalvio {

namespace {

// setDefaultPage applies this margin to all four sides in millimetres; the painting itself never
// uses it.
constexpr qreal kMarginMm = 15.0;
constexpr qreal kTitlePoints = 14.0;
// These are point sizes; the QFontMetricsF in ReportGeometry are built against the device, so they
// measure in its pixels.
constexpr qreal kTextPoints = 10.0;
constexpr qreal kTablePoints = 9.0;
constexpr qreal kCellPadding = 0.6; // of the table font's height, inside each cell's side

QString qs(const std::string &text)
{
    // The explicit length means no strlen is needed, and a NUL inside the string does not cut it
    // short.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont gothic(qreal points, bool bold = false)
{
    // The face comes from GothicFont, then the point size replaces the pixel size, so the device's
    // resolution decides how many pixels the text spans.
    QFont font = GothicFont::ofPixelSize(GothicFont::kWindowPixels);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The fonts and measures of the report on one device; what the pagination
// needs, so the page count is known before anything is painted.
struct ReportGeometry {
    ReportGeometry(const QPagedPaintDevice &device, const ScheduleReport &report)
        : width(device.width()), height(device.height()), title(gothic(kTitlePoints, true)),
          text(gothic(kTextPoints)), table(gothic(kTablePoints)), tableBold(gothic(kTablePoints, true)),
          titleMetrics(title, &device), textMetrics(text, &device), tableMetrics(table, &device),
          tableBoldMetrics(tableBold, &device)
    {
        // Every table measure is a multiple of the table font's line height. For example, a
        // 40-pixel line gives rows of 60, headers and totals of 76, a cell padding of 24 and a pen
        // of 2.
        const qreal line = tableMetrics.height();
        metrics.pageHeight = height;
        metrics.rowHeight = line * 1.5;
        metrics.headerHeight = line * 1.9;
        metrics.totalsHeight = line * 1.9;
        metrics.footerHeight = textMetrics.height() * 2.5;
        const qreal textLine = textMetrics.height() * 1.5;
        // The date shares its line with the first input. Keeping at least one line leaves room for
        // the date on the era table, which has no inputs; the last textLine is the space under the
        // block.
        const int inputLines = std::max<int>(1, static_cast<int>(report.inputs.size()));
        metrics.titleBlockHeight = titleMetrics.height() * 2.2 + textLine * inputLines + textLine;
        edges = ScheduleReportLayout::columnEdges(width);
        padding = line * kCellPadding;
    }

    ScheduleReportLayout layout(const ScheduleReport &report) const
    {
        // The page count comes from this device's measures, which is why a painter made before the
        // paper changes goes stale.
        return ScheduleReportLayout(static_cast<int>(report.rows.size()), report.totals.has_value(), metrics);
    }

    qreal width;
    qreal height;
    QFont title;
    QFont text;
    QFont table;
    QFont tableBold;
    QFontMetricsF titleMetrics;
    QFontMetricsF textMetrics;
    QFontMetricsF tableMetrics;
    QFontMetricsF tableBoldMetrics;
    ScheduleReportLayout::Metrics metrics;
    std::array<double, ScheduleReportLayout::kColumns + 1> edges{};
    qreal padding = 0;
};

class PageDrawer {
public:
    PageDrawer(QPainter &painter, const ReportGeometry &geometry, const ScheduleReport &report)
        : painter_(painter), geometry_(geometry), report_(report)
    {
    }

    void draw(const ScheduleReportLayout::Page &page, int pageCount)
    {
        qreal y = 0;
        // Only the first page has the title block; every other page starts its headers at the top,
        // y = 0.
        if (page.hasTitleBlock)
            y = drawTitleBlock();
        y = drawHeaders(y);
        // The shading alternates by the row's place on this page, not by its index in the
        // schedule, so every page begins with an unshaded row.
        for (int i = 0; i < page.rowCount; ++i)
            y = drawRow(y, report_.rows[static_cast<size_t>(page.firstRow + i)], geometry_.metrics.rowHeight,
                        geometry_.table, geometry_.tableMetrics, i % 2 == 1);
        // The layout marks totals only when the report had them, but the optional is still checked
        // before it is dereferenced.
        if (page.hasTotals && report_.totals) {
            // The rule above the totals is twice the normal line width, which sets them apart from
            // the last row.
            painter_.setPen(QPen(Qt::black, lineWidth() * 2));
            painter_.drawLine(QPointF(0, y), QPointF(geometry_.width, y));
            y = drawRow(y, *report_.totals, geometry_.metrics.totalsHeight, geometry_.tableBold,
                        geometry_.tableBoldMetrics, false);
        }
        painter_.setFont(geometry_.text);
        painter_.setPen(Qt::black);
        // The page number sits in a box 1.5 text lines tall at the page foot, inside the 2.5 lines
        // the layout reserved, so it never overlaps a row.
        const QRectF foot(0, geometry_.height - geometry_.textMetrics.height() * 1.5, geometry_.width,
                          geometry_.textMetrics.height() * 1.5);
        // The count is that of the whole report, so printing only page 3 of 5 still reads "3 / 5".
        painter_.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom,
                          qs(ScheduleReportLayout::pageNumberText(page.number, pageCount)));
    }

private:
    // The line width scales with the font, so a 40-pixel line draws 2-pixel rules at any
    // resolution.
    qreal lineWidth() const { return geometry_.tableMetrics.height() / 20.0; }

    qreal drawTitleBlock()
    {
        painter_.setPen(Qt::black);
        painter_.setFont(geometry_.title);
        const qreal titleHeight = geometry_.titleMetrics.height() * 1.6;
        painter_.drawText(QRectF(0, 0, geometry_.width, titleHeight), Qt::AlignHCenter | Qt::AlignTop,
                          qs(report_.title));
        qreal y = geometry_.titleMetrics.height() * 2.2;
        painter_.setFont(geometry_.text);
        const qreal line = geometry_.textMetrics.height() * 1.5;
        painter_.drawText(QRectF(0, y, geometry_.width, line), Qt::AlignRight | Qt::AlignTop,
                          qs(report_.dateLine));
        // Label, then the value right-aligned in a column of its own, then the unit.
        const qreal labelWidth = geometry_.textMetrics.horizontalAdvance(QStringLiteral("計算元本")) * 1.5;
        const qreal valueRight =
            labelWidth + geometry_.textMetrics.horizontalAdvance(QStringLiteral("999,999,999,999"));
        for (const ScheduleReport::Input &input : report_.inputs) {
            painter_.drawText(QRectF(0, y, labelWidth, line), Qt::AlignLeft | Qt::AlignTop, qs(input.label));
            painter_.drawText(QRectF(labelWidth, y, valueRight - labelWidth, line),
                              Qt::AlignRight | Qt::AlignTop, qs(input.value));
            painter_.drawText(
                QRectF(valueRight + geometry_.textMetrics.averageCharWidth(), y, geometry_.width, line),
                Qt::AlignLeft | Qt::AlignTop, qs(input.unit));
            y += line;
        }
        // This returns the height the layout counted rather than the running y, so the headers
        // land exactly where the pagination expects them.
        return geometry_.metrics.titleBlockHeight;
    }

    qreal drawHeaders(qreal y)
    {
        const qreal h = geometry_.metrics.headerHeight;
        painter_.fillRect(QRectF(0, y, geometry_.width, h), QColor(0xe8, 0xe8, 0xe8));
        painter_.setPen(QPen(Qt::black, lineWidth()));
        painter_.drawRect(QRectF(0, y, geometry_.width, h));
        painter_.setFont(geometry_.tableBold);
        for (int c = 0; c < ScheduleReport::kColumns; ++c) {
            const QRectF cell(geometry_.edges[c], y, geometry_.edges[c + 1] - geometry_.edges[c], h);
            // The outer frame comes from drawRect, so separators are drawn only between columns.
            if (c > 0)
                painter_.drawLine(cell.topLeft(), cell.bottomLeft());
            drawFitted(cell.adjusted(geometry_.padding, 0, -geometry_.padding, 0), Qt::AlignCenter,
                       qs(report_.headers[c]), geometry_.tableBold, geometry_.tableBoldMetrics);
        }
        return y + h;
    }

    qreal drawRow(qreal y, const ScheduleReport::Row &row, qreal h, const QFont &font,
                  const QFontMetricsF &metrics, bool shaded)
    {
        if (shaded)
            painter_.fillRect(QRectF(0, y, geometry_.width, h), QColor(0xf4, 0xf4, 0xf4));
        painter_.setPen(QPen(QColor(0x80, 0x80, 0x80), lineWidth()));
        // Each row draws only its bottom rule; its top rule is the header frame or the row above.
        painter_.drawLine(QPointF(0, y + h), QPointF(geometry_.width, y + h));
        // The `<=` draws all six edges: both outer sides and the four inner ones.
        for (int c = 0; c <= ScheduleReport::kColumns; ++c)
            painter_.drawLine(QPointF(geometry_.edges[c], y), QPointF(geometry_.edges[c], y + h));
        painter_.setPen(Qt::black);
        for (int c = 0; c < ScheduleReport::kColumns; ++c) {
            const QRectF cell(geometry_.edges[c] + geometry_.padding, y,
                              geometry_.edges[c + 1] - geometry_.edges[c] - 2 * geometry_.padding, h);
            // The period column is centred, and the value columns are right-aligned so their
            // digits line up.
            const Qt::Alignment align = (c == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
            drawFitted(cell, align, qs(row[static_cast<size_t>(c)]), font, metrics);
        }
        return y + h;
    }

    // A text wider than its cell is drawn in a smaller size rather than cut,
    // so that no digit of a figure is lost on paper.
    void drawFitted(const QRectF &cell, Qt::Alignment align, const QString &text, const QFont &font,
                    const QFontMetricsF &metrics)
    {
        if (text.isEmpty())
            return;
        const qreal width = metrics.horizontalAdvance(text);
        if (width <= cell.width()) {
            painter_.setFont(font);
            painter_.drawText(cell, align | Qt::TextSingleLine, text);
            return;
        }
        QFont smaller = font;
        // The point size shrinks in proportion to the overflow. For example, text 120 pixels wide
        // in a 100-pixel cell at 9 pt is drawn at 7.5 pt.
        smaller.setPointSizeF(font.pointSizeF() * cell.width() / width);
        painter_.setFont(smaller);
        painter_.drawText(cell, align | Qt::TextSingleLine, text);
    }

    QPainter &painter_;
    const ReportGeometry &geometry_;
    const ScheduleReport &report_;
};

} // namespace

void ScheduleReportPainter::setDefaultPage(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

// This struct derives from the anonymous-namespace type so the header can forward-declare Geometry
// and hold it by unique_ptr.
struct ScheduleReportPainter::Geometry : ReportGeometry {
    using ReportGeometry::ReportGeometry;
};

// layout_ is initialised from geometry_, so it depends on geometry_ being declared, and therefore
// built, before it in the class.
ScheduleReportPainter::ScheduleReportPainter(QPagedPaintDevice &device, const ScheduleReport &report)
    : device_(device), report_(report), geometry_(std::make_unique<const Geometry>(device, report)),
      layout_(geometry_->layout(report))
{
}

ScheduleReportPainter::~ScheduleReportPainter() = default;

int ScheduleReportPainter::pageCount() const
{
    return layout_.pageCount();
}

ScheduleReportPainter::Outcome
ScheduleReportPainter::paint(const std::vector<ScheduleReportLayout::PageRange> &ranges) const
{
    const std::vector<int> chosen = ScheduleReportLayout::pagesIn(ranges, layout_.pageCount());
    // Nothing chosen is no job at all, not a blank sheet.
    if (chosen.empty())
        return Outcome::NotStarted;
    QPainter painter;
    // If begin fails, nothing has been drawn and no page has been opened, so the result is
    // NotStarted.
    if (!painter.begin(&device_))
        return Outcome::NotStarted;
    PageDrawer drawer(painter, *geometry_, report_);
    bool first = true;
    for (const int number : chosen) {
        // begin already opened the first page, so a new page is started only before the second and
        // later ones.
        if (!first && !device_.newPage()) {
            painter.end();
            return Outcome::StoppedPartWay;
        }
        first = false;
        // pagesIn returns numbers from 1 up to the page count, so number - 1 is always a valid
        // index into pages().
        drawer.draw(layout_.pages()[static_cast<size_t>(number - 1)], layout_.pageCount());
    }
    // Even when every page was drawn, a failed end, such as a file that could not be finished,
    // counts as StoppedPartWay.
    return painter.end() ? Outcome::Painted : Outcome::StoppedPartWay;
}

} // namespace kalvio
