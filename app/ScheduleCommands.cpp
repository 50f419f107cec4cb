// The schedule commands.
#include "app/ScheduleCommands.h"

#include "app/AppServices.h"
#include "app/PrintFailure.h"
#include "app/ScheduleReportPainter.h"
#include "controls/SafeFileWriter.h"
#include "engine/ScheduleCsv.h"
#include "engine/ScheduleTsv.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

namespace kalvio {

namespace {

QString qs(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString caption()
{
    return QStringLiteral("Kalvio");
}

} // namespace

ScheduleCommands::ScheduleCommands(AppServices &services, QWidget &window)
    : services_(services), window_(window)
{
}

ScheduleCommands::~ScheduleCommands() = default;

void ScheduleCommands::setSchedule(ScheduleSnapshot snapshot)
{
    schedule_ = std::move(snapshot);
}

void ScheduleCommands::clear()
{
    schedule_.reset();
}

QString ScheduleCommands::saveFolder() const
{
    if (!lastFolder_.isEmpty())
        return lastFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

ScheduleReport ScheduleCommands::currentReport() const
{
    const QDate date = QDate::currentDate();
    return schedule_->report(date.year(), date.month(), date.day());
}

void ScheduleCommands::copyAll()
{
    if (!schedule_)
        return;
    services_.setClipboardText(qs(ScheduleTsv::AllRows(schedule_->result)));
}

void ScheduleCommands::saveCsv()
{
    if (!schedule_)
        return;
    const auto path = askSavePath(QStringLiteral("CSVファイルに保存"), QStringLiteral("csv"),
                                  QStringLiteral("CSVファイル (*.csv);;すべてのファイル (*)"));
    if (!path)
        return;
    writeFile(*path, QByteArray::fromStdString(ScheduleCsv::Text(schedule_->result)));
}

void ScheduleCommands::savePdf()
{
    if (!schedule_)
        return;
    const auto path = askSavePath(QStringLiteral("PDFに保存"), QStringLiteral("pdf"),
                                  QStringLiteral("PDFファイル (*.pdf);;すべてのファイル (*)"));
    if (!path)
        return;
    const ScheduleReport report = currentReport();
    writeFile(*path, [&report](QIODevice &device) {
        QPdfWriter writer(&device);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Kalvio"));
        writer.setTitle(qs(report.title));
        ScheduleReportPainter::setDefaultPage(writer);
        return ScheduleReportPainter::paint(writer, report);
    });
}

void ScheduleCommands::printReport()
{
    if (!schedule_)
        return;
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ScheduleReportPainter::setDefaultPage(*printer_);
    }
    // The job's name, and the file name the dialog offers for printing to a file.
    printer_->setDocName(qs(schedule_->fileStem()));
    if (!services_.printerSetup(&window_, *printer_))
        return;
    if (!ScheduleReportPainter::paint(*printer_, currentReport()) ||
        printer_->printerState() == QPrinter::Error) {
        PrintFailure::discardOutputFile(*printer_);
        services_.errorMessage(
            &window_, caption(),
            PrintFailure::message(*printer_, QStringLiteral("表を印刷できませんでした。")));
    }
}

std::optional<QString> ScheduleCommands::askSavePath(const QString &dialogCaption, const QString &suffix,
                                                     const QString &filter)
{
    const QString suggested =
        QDir(saveFolder()).filePath(qs(schedule_->fileStem()) + QLatin1Char('.') + suffix);
    std::optional<QString> chosen = services_.saveFileName(&window_, dialogCaption, suggested, filter);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    const QFileInfo target(path);
    lastFolder_ = target.absolutePath();
    if (target.exists()) {
        if (target.isDir()) {
            showSaveFailure(path, QStringLiteral("同じ名前のフォルダーがあります"));
            return std::nullopt;
        }
        const QString question =
            QStringLiteral("%1 は既にあります。\n上書きしますか？").arg(target.fileName());
        if (!services_.question(&window_, dialogCaption, question))
            return std::nullopt;
    }
    return path;
}

void ScheduleCommands::writeFile(const QString &path, const std::function<bool(QIODevice &)> &fill)
{
    const SafeFileWriter::Outcome outcome = SafeFileWriter::write(path, fill);
    if (!outcome.ok)
        showSaveFailure(path, outcome.reason);
}

void ScheduleCommands::writeFile(const QString &path, const QByteArray &bytes)
{
    const SafeFileWriter::Outcome outcome = SafeFileWriter::write(path, bytes);
    if (!outcome.ok)
        showSaveFailure(path, outcome.reason);
}

void ScheduleCommands::showSaveFailure(const QString &path, const QString &reason)
{
    QString text = QStringLiteral("%1 に保存できませんでした。").arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        text += QStringLiteral("\n理由：%1").arg(reason);
    services_.errorMessage(&window_, caption(), text);
}

} // namespace kalvio
