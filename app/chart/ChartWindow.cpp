// The chart window.
#include "app/chart/ChartWindow.h"

#include "app/chart/ChartHost.h"
#include "app/chart/ChartSceneBuilder.h"
#include "app/chart/ChartView.h"

#include <QChart>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QVBoxLayout>

namespace kalvio {

// Qt::Window makes it a separate top-level window, though it is still owned and deleted by its
// parent.
ChartWindow::ChartWindow(ChartHost &host, QWidget *parent) : QWidget(parent, Qt::Window), host_(host)
{
    // There are two pages, the chart view and the note label, and showPlan switches between them.
    pages_ = new QStackedWidget(this);
    view_ = new ChartView(pages_);
    view_->chart()->setAnimationOptions(QChart::NoAnimation);
    note_ = new QLabel(pages_);
    note_->setAlignment(Qt::AlignCenter);
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    pages_->addWidget(view_);
    pages_->addWidget(note_);

    save_ = new QPushButton(QStringLiteral("画像を保存(&S)..."), this);
    copy_ = new QPushButton(QStringLiteral("画像をコピー(&C)"), this);
    auto *close = new QPushButton(QStringLiteral("閉じる"), this);
    // Both buttons pass this window to the host, which does the actual saving and copying.
    connect(save_, &QPushButton::clicked, this, [this] { host_.saveChart(*this); });
    connect(copy_, &QPushButton::clicked, this, [this] { host_.copyChart(*this); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window, as it does a dialog.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addWidget(copy_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    resize(kDefaultWidth, kDefaultHeight);
    // The default plan has periods 0, so the window starts on an empty note with both buttons
    // disabled and the title "グラフ".
    showPlan(plan_);
}

ChartWindow::~ChartWindow() = default;

QChart &ChartWindow::chart()
{
    return *view_->chart();
}

void ChartWindow::showPlan(const ChartPlan &plan)
{
    plan_ = plan;
    setWindowTitle(
        QString::fromStdString(plan_.windowTitle.empty() ? std::string("グラフ") : plan_.windowTitle));
    ChartSceneBuilder::fill(chart(), plan_, font());
    // An undrawable plan gives the view 0 periods, so hovering then shows nothing.
    view_->setHoverTexts(plan_.hoverTexts, plan_.drawable() ? plan_.periods : 0);
    const bool drawable = plan_.drawable();
    note_->setText(QString::fromStdString(plan_.note));
    pages_->setCurrentWidget(drawable ? static_cast<QWidget *>(view_) : note_);
    save_->setEnabled(drawable);
    copy_->setEnabled(drawable);
}

// Qt Charts lays out and drops replaced items through posted events; a
// picture taken right after a redraw must not show the previous chart.
void ChartWindow::settle()
{
    // Deferred deletes go first, so the replaced items are gone before the remaining posted events
    // lay out the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
}

QImage ChartWindow::image()
{
    // Returns before settling, giving a null image whenever there is no chart.
    if (!plan_.drawable())
        return {};
    settle();
    return view_->grab().toImage();
}

bool ChartWindow::writeSvg(QIODevice &device)
{
    if (!plan_.drawable())
        return false;
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    // The picture is taken at the view's current size. settle runs just before painting so the SVG
    // shows the chart as it is now.
    generator.setSize(view_->size());
    generator.setViewBox(QRect(QPoint(0, 0), view_->size()));
    generator.setTitle(windowTitle());
    generator.setDescription(QString::fromStdString(plan_.heading));
    settle();
    QPainter painter;
    // If painting cannot begin, nothing is written. Otherwise the result of painter.end() is
    // returned.
    if (!painter.begin(&generator))
        return false;
    view_->render(&painter);
    return painter.end();
}

} // namespace kalvio
