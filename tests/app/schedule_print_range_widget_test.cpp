// Printing part of the schedule report: the printer dialog is told how many
// pages the report has, only the pages chosen there are printed, each exactly
// as it stands in the whole report, a range past the end is cut to the pages
// there are, and the file name offered for printing to PDF keeps the whole
// name of the calculation.  The fake dialog makes the user's choices on the
// printer; the pages are read back with poppler.
#include "ScheduleCommandFixture.h"

#include <QPageRanges>
#include <QPageSize>

#include <functional>
#include <vector>

namespace kalvio {
namespace {

constexpr int k420MonthPages = 9;

QPageRanges rangesOf(std::initializer_list<std::pair<int, int>> runs)
{
    QPageRanges ranges;
    for (const auto &[from, to] : runs)
        ranges.addRange(from, to);
    return ranges;
}

// A page's foot "n / m" without the blanks pdftotext may keep or drop.
QString footOf(const QString &page)
{
    const QStringList lines = normalisedLines(page);
    return lines.isEmpty() ? QString() : QString(lines.last()).remove(QLatin1Char(' '));
}

QString pdfTitle(const QString &path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {path});
    if (!tool.waitForFinished(60000))
        return QStringLiteral("<pdfinfo did not finish>");
    const auto match =
        QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(tool.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

class PrintRangeTest : public ScheduleCommandTest {
protected:
    // The print command with the printer pointed at a PDF file in the test's
    // folder and the given choice made in the dialog; the file's path.
    QString print(const QString &name, std::function<void(QPrinter &)> choose = {})
    {
        services_.pdfPath = savePath(name);
        services_.onPrinterSetup = std::move(choose);
        menu()->printAction()->trigger();
        return services_.pdfPath;
    }

    static std::function<void(QPrinter &)> choosePages(QPageRanges ranges)
    {
        return [ranges](QPrinter &printer) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(ranges);
        };
    }
};

TEST_F(PrintRangeTest, DialogIsToldHowManyPagesTheReportHas)
{
    struct Case {
        Request request;
        int pages;
    };
    for (const Case &c : {Case{k420Months, k420MonthPages}, Case{{6, "teiki", false, 10000, 2, 1}, 1},
                          Case{{3, "ganri", true, 30000000, 1.5, 999}, 21}}) {
        calculate(c.request);
        services_.printerSetupPageCounts.clear();
        const QString path = print(QStringLiteral("all-%1.pdf").arg(c.request.periods));
        EXPECT_EQ(services_.printerSetupPageCounts, std::vector<int>{c.pages}) << c.request.periods;
        EXPECT_EQ(pdfPageCount(path), c.pages) << c.request.periods;
    }
}

struct RangeCase {
    const char *name;
    QPageRanges chosen;
    std::vector<int> printed; // the pages of the whole report that come out, in order
};

void PrintTo(const RangeCase &c, std::ostream *out)
{
    *out << c.name;
}

class ChosenPagesTest : public PrintRangeTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ChosenPagesTest, ArePrintedExactlyAsInTheWholeReport)
{
    calculate(k420Months);
    const QStringList whole = pdfPages(print(QStringLiteral("whole.pdf")));
    ASSERT_EQ(whole.size(), k420MonthPages);

    const QString path = print(QStringLiteral("chosen.pdf"), choosePages(GetParam().chosen));
    EXPECT_TRUE(services_.messages.empty());
    const QStringList pages = pdfPages(path);
    const std::vector<int> &expected = GetParam().printed;
    ASSERT_EQ(pdfPageCount(path), static_cast<int>(expected.size()));
    ASSERT_EQ(pages.size(), static_cast<qsizetype>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const int number = expected[i];
        EXPECT_EQ(footOf(pages[i]), QStringLiteral("%1/%2").arg(number).arg(k420MonthPages));
        // Title block, headers, rows and totals: the page as the whole report has it.
        EXPECT_EQ(normalisedLines(pages[i]), normalisedLines(whole[number - 1])) << "page " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ChosenPagesTest,
    ::testing::Values(RangeCase{"MiddlePages", rangesOf({{3, 5}}), {3, 4, 5}},
                      RangeCase{"FirstPageOnly", rangesOf({{1, 1}}), {1}},
                      RangeCase{"LastPageWithTheTotals", rangesOf({{9, 9}}), {9}},
                      RangeCase{"PastTheLastPageCutToIt", rangesOf({{8, 20}}), {8, 9}},
                      RangeCase{"SeveralRuns", rangesOf({{6, 7}, {1, 2}}), {1, 2, 6, 7}},
                      RangeCase{"RangeWithoutPagesIsEveryPage", QPageRanges(), {1, 2, 3, 4, 5, 6, 7, 8, 9}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PrintRangeTest, PaperChangedInTheDialogNumbersThePagesAnew)
{
    calculate(k420Months);
    const auto a3 = [](QPrinter &printer) { printer.setPageSize(QPageSize(QPageSize::A3)); };
    // The range is picked among the nine A4 pages the dialog was told of,
    // then the paper made A3: 2 to 9 is cut to the A3 pages there are.
    const QString path = print(QStringLiteral("a3-range.pdf"), [&a3](QPrinter &printer) {
        a3(printer);
        choosePages(rangesOf({{2, k420MonthPages}}))(printer);
    });
    EXPECT_EQ(services_.printerSetupPageCounts.back(), k420MonthPages);
    const QStringList pages = pdfPages(path);

    const QString whole = print(QStringLiteral("a3-whole.pdf"), a3);
    const int a3Pages = pdfPageCount(whole);
    EXPECT_EQ(services_.printerSetupPageCounts.back(), a3Pages) << "the dialog opens on the paper set last";
    ASSERT_GT(a3Pages, 2);
    ASSERT_LT(a3Pages, k420MonthPages);
    ASSERT_EQ(pages.size(), a3Pages - 1);
    const QStringList wholePages = pdfPages(whole);
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(footOf(pages[i]), QStringLiteral("%1/%2").arg(i + 2).arg(a3Pages));
        EXPECT_EQ(normalisedLines(pages[i]), normalisedLines(wholePages.value(i + 1))) << "page " << i + 2;
    }
}

TEST_F(PrintRangeTest, RangeWhollyPastTheLastPagePrintsNothingAndSaysSo)
{
    calculate(k420Months);
    const QString path = print(QStringLiteral("none.pdf"), choosePages(rangesOf({{10, 12}})));
    const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, QStringLiteral("Kalvio"));
    EXPECT_EQ(errors[0].text,
              QStringLiteral("選んだページ範囲に印刷するページがありません。表は 9 ページです。"));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(saved().isEmpty());
}

TEST_F(PrintRangeTest, DialogOpensOnEveryPageAgainAfterARange)
{
    calculate(k420Months);
    print(QStringLiteral("range.pdf"), choosePages(rangesOf({{3, 5}})));
    QPrinter::PrintRange openedWith = QPrinter::PageRange;
    bool rangesEmpty = false;
    const QString path = print(QStringLiteral("again.pdf"), [&](QPrinter &printer) {
        openedWith = printer.printRange();
        rangesEmpty = printer.pageRanges().isEmpty();
    });
    EXPECT_EQ(openedWith, QPrinter::AllPages);
    EXPECT_TRUE(rangesEmpty);
    EXPECT_EQ(pdfPageCount(path), k420MonthPages);
}

TEST_F(PrintRangeTest, FileNameOfferedForPdfKeepsTheWholeNameOfTheCalculation)
{
    calculate(k420Months);
    const QString path = print(QStringLiteral("first.pdf"));
    // Qt's dialog cuts the document name at its last dot and puts ".pdf" on.
    EXPECT_EQ(services_.printerSetupDocNames.back(), QStringLiteral("元利均等_30000000円_1.5%_420か月.pdf"));
    // The job, and so the PDF's title, is named without the suffix.
    EXPECT_EQ(pdfTitle(path), QStringLiteral("元利均等_30000000円_1.5%_420か月"));

    // The printer now writes files: it offers the folder of the last one
    // with the name of the calculation now on the screen.
    calculate({3, "ganri", true, 30000000, 2.25, 420});
    services_.pdfPath.clear();
    services_.printerSetupResult = false;
    menu()->printAction()->trigger();
    EXPECT_EQ(services_.printerSetupOutputFiles.back(),
              QDir(saveDir_.path()).filePath(QStringLiteral("元利均等_30000000円_2.25%_420か月.pdf")));
    EXPECT_EQ(services_.printerSetupDocNames.back(), QStringLiteral("元利均等_30000000円_2.25%_420か月.pdf"));
}

} // namespace
} // namespace kalvio
