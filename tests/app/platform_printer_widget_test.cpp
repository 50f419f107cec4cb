// Printing the window's image: one page, the client area at its on-screen
// size in inches at the printable area's top-left, and a clear error when
// the printer cannot be opened.  Output goes to PDF files checked with
// poppler's command-line tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

#include "app/window/WindowPrinter.h"

using kalvio::WindowPrinter;

namespace {

// Runs a poppler tool; nullopt when it is not installed.
std::optional<QString> runTool(const QString &tool, const QStringList &arguments)
{
    // An empty result from findExecutable means the tool is not on the PATH, which is the only
    // case that returns nullopt and so makes the caller skip.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    // A run that times out after 30 s or exits non-zero returns an empty string rather than
    // nullopt, so the caller does not skip and fails on its own parse check.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each test gets a fresh temporary folder and a shown 320×200 window, so the printed files and the
// window's state never carry over between tests.
class WindowPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the temporary folder could not be made, pdfPath would point nowhere and every later
        // check would fail for an unrelated reason.
        ASSERT_TRUE(folder_.isValid());
        window_.setWindowTitle(QStringLiteral("printed window"));
        window_.setFixedSize(320, 200);
        // Without auto-fill the palette's Window colour is not painted, and the red that
        // ImageStandsAtTheTopLeftOfThePrintableArea searches for would not appear in the image.
        window_.setAutoFillBackground(true);
        QPalette palette = window_.palette();
        palette.setColor(QPalette::Window, QColor(255, 0, 0));
        window_.setPalette(palette);
        // The window owns the label, so the window's destruction deletes it.
        auto *label = new QLabel(QStringLiteral("計算元本"), &window_);
        label->move(10, 10);
        window_.move(40, 40);
        window_.show();
    }

    QString pdfPath() const { return folder_.filePath(QStringLiteral("window.pdf")); }

    void printToPdf(QPrinter &printer)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath());
        // The left margin is 12.7 mm (0.5 in) and the top is 25.4 mm (1 in), so an image offset by
        // the wrong margin would miss its expected position; at 96 dpi that is 48 px across and 96
        // px down.
        printer.setPageMargins(QMarginsF(12.7, 25.4, 12.7, 12.7), QPageLayout::Millimeter);
        WindowPrinter::printClientArea(window_, printer);
    }

    QTemporaryDir folder_;
    QWidget window_;
};

TEST_F(WindowPrinterTest, PrintsOnePage)
{
    QPrinter printer(QPrinter::HighResolution);
    ASSERT_NO_THROW(printToPdf(printer));
    // This check runs before the tool lookup, so an empty PDF fails the test even where pdfinfo is
    // missing.
    ASSERT_TRUE(QFileInfo(pdfPath()).size() > 0);
    const auto info = runTool(QStringLiteral("pdfinfo"), {pdfPath()});
    if (!info)
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed; the page count is not checked";
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(*info);
    ASSERT_TRUE(pages.hasMatch()) << info->toStdString();
    EXPECT_EQ(pages.captured(1).toInt(), 1);
}

// The embedded image keeps the window's size in inches, whatever the
// printer's resolution.
TEST_F(WindowPrinterTest, ImageKeepsItsOnScreenSizeInInches)
{
    // Both modes must give the same inches: ScreenResolution and HighResolution differ in device
    // resolution, not in the size the window should keep.
    for (const QPrinter::PrinterMode mode : {QPrinter::ScreenResolution, QPrinter::HighResolution}) {
        QPrinter printer(mode);
        ASSERT_NO_THROW(printToPdf(printer));
        const auto list = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath()});
        if (!list)
            GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
        const QStringList lines = list->split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 3) << list->toStdString();
        // simplified collapses the padding between columns, so split gives one field per column:
        // width is field 3, height is field 4, x-ppi is field 12 and y-ppi is field 13.
        const QStringList fields = lines[2].simplified().split(' ');
        ASSERT_GE(fields.size(), 14) << lines[2].toStdString();
        // Pixels divided by pixels per inch gives inches; for example 320 px at 96 ppi gives 3.33
        // in, which matches a 320 px window at a logical 96 dpi.
        const double widthInches = fields[3].toDouble() / fields[12].toDouble();
        const double heightInches = fields[4].toDouble() / fields[13].toDouble();
        EXPECT_NEAR(widthInches, double(window_.width()) / window_.logicalDpiX(), 0.01) << "mode " << mode;
        EXPECT_NEAR(heightInches, double(window_.height()) / window_.logicalDpiY(), 0.01) << "mode " << mode;
    }
}

TEST_F(WindowPrinterTest, ImageStandsAtTheTopLeftOfThePrintableArea)
{
    QPrinter printer(QPrinter::HighResolution);
    ASSERT_NO_THROW(printToPdf(printer));
    const QString stem = folder_.filePath(QStringLiteral("page"));
    // At 96 dpi one inch of the page is 96 px, which the margin and size checks below rely on;
    // with -singlefile the output is stem plus ".png".
    const auto done = runTool(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), pdfPath(), stem});
    if (!done)
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QImage page(stem + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // The red background of the window marks where its image lies.
    QRect red;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The loose thresholds accept pixels tinted by anti-aliasing or colour conversion that
            // are still clearly red.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                red |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(red.isNull());
    // The margins are read back from the layout instead of being hard-coded, so whatever the
    // printer settled on is what the image is checked against.
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Inch);
    EXPECT_NEAR(red.left(), margins.left() * 96.0, 1.5);
    EXPECT_NEAR(red.top(), margins.top() * 96.0, 1.5);
    // 320 px at a logical 96 dpi is 3.33 in, which is 320 px on the 96-dpi rendering; at 120 dpi
    // it would be 256 px.
    EXPECT_NEAR(red.width(), window_.width() * 96.0 / window_.logicalDpiX(), 1.5);
    EXPECT_NEAR(red.height(), window_.height() * 96.0 / window_.logicalDpiY(), 1.5);
}

TEST_F(WindowPrinterTest, PrinterThatCannotBeOpenedThrowsAndWritesNothing)
{
    // The subfolder is never created in the fresh temporary folder, so the PDF file cannot be
    // opened.
    const QString path = folder_.filePath(QStringLiteral("no such folder/window.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    try {
        WindowPrinter::printClientArea(window_, printer);
        FAIL() << "no error for an output file that cannot be created";
    } catch (const std::runtime_error &error) {
        const QString message = QString::fromUtf8(error.what());
        // The message must carry the printing-failed phrase, the missing-folder reason and the
        // folder's own name.
        EXPECT_TRUE(message.contains(QStringLiteral("印刷できませんでした"))) << error.what();
        EXPECT_TRUE(message.contains(QStringLiteral("理由：フォルダーがない"))) << error.what();
        EXPECT_TRUE(message.contains(QStringLiteral("no such folder"))) << error.what();
    }
    // Failing to open the printer must leave no file behind.
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
