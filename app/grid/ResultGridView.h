// The result grid: a table view over ResultGridModel whose horizontal header
// is grid row 0, whose vertical header is grid column 0 and whose corner
// button is cell (0, 0), so the fixed row and column stay put while the rest
// scrolls.  Every cell, fixed or not, is painted through one draw-cell
// handler with the grid's (column, row) numbering.
#pragma once

#include <QFontMetrics>
#include <QTableView>

#include <cstddef>
#include <functional>

namespace kalvio {

class ResultGridModel;

class ResultGridView : public QTableView {
    Q_OBJECT
public:
    static constexpr int kColWidth = 120;
    static constexpr int kRowHeight = 20;
    static constexpr int kGridLineWidth = 1;

    struct DrawCellState {
        bool selected = false;
        bool focused = false;
        bool fixed = false;
    };
    // Called with the surface prepared: font, pen in the text colour and brush
    // in the background colour that the cell's state asks for.
    using DrawCellHandler =
        std::function<void(QPainter &canvas, int col, int row, const QRect &rect, DrawCellState state)>;

    explicit ResultGridView(QWidget *parent = nullptr);

    QString cellText(int col, int row) const;
    void setCellText(int col, int row, const QString &text);
    ResultGridModel &gridModel() { return *model_; }
    const ResultGridModel &gridModel() const { return *model_; }

    void setOnDrawCell(DrawCellHandler handler);

    // The text as a cell draws it: whole when it fits the cell's width, else
    // what fits with an ellipsis on the side that runs out of the cell (the
    // left for right-aligned numbers).  White space cut off is no loss.
    static QString fittedText(const QFontMetrics &metrics, const QString &text, int width, bool rightAligned);
    // Numbers end at the cell's right edge; the header row and the period
    // column are centred.
    static bool rightAligned(int col, int row) { return row != 0 && col != 0; }
    // True when the cell cannot show its whole text in the grid's font.
    bool cellIsCut(int col, int row) const;

    // Shows the first cell: a new result or an empty grid must not stay
    // scrolled down to rows it may no longer have.
    void scrollToOrigin();
    // The grid shows rows 1 to 100; with more periods computed its tooltip and
    // accessible description say how many and where the rest can be had.
    void showComputedRows(std::size_t computedRows);

    // The one painting path of all cells; used by the delegate, the headers and the corner.
    void paintCell(QPainter &painter, int col, int row, const QRect &cellRect, DrawCellState state);
    // A fixed cell from its header section, grid lines included.
    void paintFixedSection(QPainter &painter, int col, int row, const QRect &sectionRect);

    // Typed characters select nothing: the grid is no list to search.
    void keyboardSearch(const QString &search) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ResultGridModel *model_;
    QWidget *corner_ = nullptr;
    DrawCellHandler onDrawCell_;
};

} // namespace kalvio
