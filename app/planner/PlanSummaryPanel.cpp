// The summary pane.  Its labels are kept and only their texts change, so a
// keystroke does not rebuild the pane.
#include "app/planner/PlanSummaryPanel.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/planner/model/PlanPresentation.h"

namespace kalvio {

namespace {

// Converts exactly text.size() bytes of UTF-8.
QString qs(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Returns a read-only plain-text label that the user can select and copy with the mouse or
// keyboard. Wrapping is on unless the caller turns it off.
QLabel *selectable(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The form stays empty until showPlan fills it. The comparison table, the effects and the notes
// sit below it in that order.
PlanSummaryPanel::PlanSummaryPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlanSummary"));
    auto *layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    layout->addLayout(form_);
    comparisonCaption_ = new QLabel(
        QStringLiteral("繰上返済の比較（すべて期間短縮型・すべて返済額軽減型・繰上返済なし）"), this);
    layout->addWidget(comparisonCaption_);
    comparison_ = new QTableWidget(this);
    comparison_->setObjectName(QStringLiteral("PlanComparison"));
    comparison_->setAccessibleName(QStringLiteral("繰上返済の比較"));
    comparison_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    comparison_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Fixed rows and height: measuring every cell again on each keystroke
    // would cost more than the whole recompute.
    comparison_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    comparison_->verticalHeader()->setDefaultSectionSize(comparison_->fontMetrics().height() + 6);
    // The table shows eight rows of the fixed row height plus 6 pixels. For example, a font height
    // of 14 gives 20-pixel rows and a table 166 pixels high.
    comparison_->setFixedHeight((comparison_->fontMetrics().height() + 6) * 8 + 6);
    comparison_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(comparison_);
    effects_ = selectable(this);
    effects_->setAccessibleName(QStringLiteral("繰上返済ごとの効果"));
    layout->addWidget(effects_);
    notes_ = selectable(this);
    notes_->setAccessibleName(QStringLiteral("注意"));
    notes_->setStyleSheet(QStringLiteral("color: #a04000;"));
    layout->addWidget(notes_);
    layout->addStretch();
}

// Updates the pane in place. Form rows are rebuilt only when their labels change, and table cells
// are reused, so typing usually changes only texts.
void PlanSummaryPanel::showPlan(const planner_window::PlanOutcome &outcome)
{
    using planner_window::PlanPresentation;
    const std::vector<planner_window::SummaryItem> items = PlanPresentation::summary(outcome);
    // The existing rows are kept only when the new labels match the old ones one for one, in
    // order. A summary that gains, loses or renames a line is rebuilt in full.
    bool sameLabels = items.size() == items_.size();
    for (std::size_t i = 0; sameLabels && i < items.size(); ++i)
        sameLabels = items_[i].first->text() == qs(items[i].label);
    if (!sameLabels) {
        // QFormLayout::removeRow deletes the row's widgets, so items_ is cleared right after to
        // drop its pointers to them.
        while (form_->rowCount() > 0)
            form_->removeRow(0);
        items_.clear();
        for (const planner_window::SummaryItem &item : items) {
            auto *label = new QLabel(qs(item.label), this);
            QLabel *value = selectable(this);
            // One line each: no text layout for a height on every keystroke.
            value->setWordWrap(false);
            // The figure is the value's accessible name (a set name would
            // hide it); the form makes the caption its label, and the
            // description says it again for readers that skip relations.
            value->setAccessibleDescription(qs(item.label));
            QFont bold = value->font();
            bold.setBold(true);
            value->setFont(bold);
            form_->addRow(label, value);
            items_.emplace_back(label, value);
        }
    }
    // After a rebuild, or when the labels matched, items_ has one pair per item, so the indexes
    // line up.
    for (std::size_t i = 0; i < items.size(); ++i)
        items_[i].second->setText(qs(items[i].value));

    const planner_window::Comparison table = PlanPresentation::comparison(outcome);
    // An outcome with no comparison columns hides both the caption and the table.
    const bool hasComparison = !table.columns.empty();
    comparisonCaption_->setVisible(hasComparison);
    comparison_->setVisible(hasComparison);
    if (hasComparison) {
        // The table is resized only when its row count changes, and the existing items are then
        // overwritten.
        if (comparison_->rowCount() != static_cast<int>(table.rows.size())) {
            comparison_->setColumnCount(static_cast<int>(table.columns.size()));
            comparison_->setRowCount(static_cast<int>(table.rows.size()));
        }
        QStringList columns;
        for (const std::string &column : table.columns)
            columns << qs(column);
        QStringList rows;
        for (const std::string &row : table.rows)
            rows << qs(row);
        if (comparison_->rowCount() == 0 || !comparison_->horizontalHeaderItem(0)) {
            comparison_->setHorizontalHeaderLabels(columns);
            comparison_->setVerticalHeaderLabels(rows);
        }
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                QTableWidgetItem *item = comparison_->item(static_cast<int>(r), static_cast<int>(c));
                // Each cell is created once, right-aligned for figures. Later calls only set its
                // text.
                if (!item) {
                    item = new QTableWidgetItem;
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    comparison_->setItem(static_cast<int>(r), static_cast<int>(c), item);
                }
                item->setText(qs(table.cells[r][c]));
            }
    }
    QString effects;
    // The lines are joined with newlines and no leading one: two effects "a" and "b" give "a\nb".
    // An empty result hides the label.
    for (const std::string &line : PlanPresentation::prepaymentEffects(outcome))
        effects += (effects.isEmpty() ? QString() : QStringLiteral("\n")) + qs(line);
    effects_->setText(effects);
    effects_->setVisible(!effects.isEmpty());
    QString notes;
    // Each library note becomes its own line prefixed with 注意：. With no notes the label is hidden.
    for (const std::string &note : outcome.result.notes)
        notes += (notes.isEmpty() ? QString() : QStringLiteral("\n")) + QStringLiteral("注意：") + qs(note);
    notes_->setText(notes);
    notes_->setVisible(!notes.isEmpty());
}

// Compares the caption text exactly and returns the first match's value. An unknown label, or a
// call before the first showPlan, gives an empty string.
QString PlanSummaryPanel::valueOf(const QString &label) const
{
    for (const auto &[name, value] : items_)
        if (name->text() == label)
            return value->text();
    return {};
}

} // namespace kalvio
