// The grid menu's commands on the real window: every computed row copied,
// saved as CSV and as the PDF report (read back with poppler's pdftotext),
// printed; the save dialog's suggestion and folder, the overwrite question,
// and failed saves that leave the old file whole.
#include "ScheduleCommandFixture.h"

#include <QStandardPaths>

#include "AsUnprivilegedUser.h"
#include "FileSizeLimit.h"
#include "resulttext/ResultRowTexts.h"
#include "resulttext/ScheduleCsv.h"
#include "resulttext/ScheduleTsv.h"

namespace kalvio {
namespace {

// The expected text comes from ScheduleTsv::allRows on a result computed apart from the window, so
// this checks that the command copies the last calculation through that formatter; lines[420] is
// row 420 because index 0 is the header.
TEST_F(ScheduleCommandTest, CopyAllPutsEveryComputedRowOfTheLastCalculationOnTheClipboard)
{
    calculate(k420Months);
    menu()->copyAllAction()->trigger();
    ASSERT_TRUE(services_.clipboard.has_value());
    const QString copied = *services_.clipboard;
    EXPECT_EQ(copied, QString::fromStdString(ScheduleTsv::allRows(resultOf(k420Months))));
    const QStringList lines = copied.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 422); // the header, 420 rows, nothing after the last CR LF
    EXPECT_TRUE(lines[420].startsWith(QStringLiteral("420\t"))) << lines[420].toStdString();

    // Fields and mode changed without calculating: the copy is still of the last result.
    edit(1)->setValue(5);
    click(radio(7));
    // Cleared first, so the comparison below shows that the second trigger wrote the clipboard
    // again, and still with the old result's text.
    services_.clipboard.reset();
    menu()->copyAllAction()->trigger();
    EXPECT_EQ(services_.clipboard, copied);
}

TEST_F(ScheduleCommandTest, CsvSavedWithASuggestedNameInTheLastFolder)
{
    calculate(k420Months);
    // The answer lacks .csv, yet the file checked below is schedule.csv, so the suffix comes from
    // the chosen format.
    services_.saveAnswer = savePath(QStringLiteral("schedule")); // typed without a suffix
    menu()->saveCsvAction()->trigger();

    ASSERT_EQ(services_.saveDialogs.size(), 1u);
    const auto &first = services_.saveDialogs[0];
    EXPECT_EQ(QFileInfo(first.suggestedPath).fileName(),
              QStringLiteral("元利均等_30000000円_1.5%_420か月.csv"));
    EXPECT_TRUE(QFileInfo(QFileInfo(first.suggestedPath).path()).isDir())
        << first.suggestedPath.toStdString();
    EXPECT_TRUE(first.filter.contains(QStringLiteral("*.csv")));
    EXPECT_EQ(first.parent, form_.get());

    // Compared byte for byte with ScheduleCsv::text of the same result, so any difference in
    // encoding or line ends fails here.
    const QByteArray expected = QByteArray::fromStdString(ScheduleCsv::text(resultOf(k420Months)));
    EXPECT_EQ(readAll(savePath(QStringLiteral("schedule.csv"))), expected);
    EXPECT_TRUE(expected.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(expected.count("\r\n"), 422); // the headers, 420 rows, the totals
    EXPECT_TRUE(services_.messages.empty());

    // The next save starts where the last one went.
    services_.saveAnswer.reset();
    // With no answer set, the PDF dialog is cancelled; only its suggestion is checked, which must
    // be the folder of the CSV just saved with the PDF form of the same name.
    menu()->savePdfAction()->trigger();
    ASSERT_EQ(services_.saveDialogs.size(), 2u);
    EXPECT_EQ(QFileInfo(services_.saveDialogs[1].suggestedPath).absolutePath(),
              QFileInfo(saveDir_.path()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(services_.saveDialogs[1].suggestedPath).fileName(),
              QStringLiteral("元利均等_30000000円_1.5%_420か月.pdf"));
}

// A reset answer stands for Cancel in both dialogs: each dialog is still recorded, but no file
// appears and no message is shown.
TEST_F(ScheduleCommandTest, CancelledDialogWritesNothing)
{
    calculate(k420Months);
    services_.saveAnswer.reset();
    menu()->saveCsvAction()->trigger();
    menu()->savePdfAction()->trigger();
    EXPECT_EQ(services_.saveDialogs.size(), 2u);
    EXPECT_TRUE(saved().isEmpty());
    EXPECT_TRUE(services_.messages.empty());
}

struct OverwriteCase {
    const char *name;
    bool pdf;            // the PDF report, else the CSV file
    bool yes;            // the answer to the overwrite question
    const char *another; // the name picked when the dialog comes back; nullptr: Cancel
};

// Lets googletest show each case by its name field in test names and failure output instead of
// dumping the struct's bytes.
void PrintTo(const OverwriteCase &c, std::ostream *out)
{
    *out << c.name;
}

class OverwriteTest : public ScheduleCommandTest, public ::testing::WithParamInterface<OverwriteCase> {};

// Yes replaces the file; No brings the dialog back at the refused name, and
// only a name picked there (or Cancel) decides; the old file stays as it was.
TEST_P(OverwriteTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    const OverwriteCase &c = GetParam();
    const QString suffix = c.pdf ? QStringLiteral("pdf") : QStringLiteral("csv");
    calculate(k420Months);
    // The old file sits at exactly the name the first dialog returns, so the save meets it and has
    // to ask.
    const QString path = savePath(QStringLiteral("schedule.") + suffix);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old,file\r\n");
    }
    // The first dialog answers with the existing path. With No, a second dialog is expected below,
    // so a second answer is queued: the other name, or nullopt for Cancel.
    services_.saveAnswers = {path};
    if (!c.yes)
        services_.saveAnswers.push_back(c.another ? std::optional(savePath(QString::fromUtf8(c.another)))
                                                  : std::nullopt);
    services_.saveAnswer.reset();
    services_.questionAnswer = c.yes;
    (c.pdf ? menu()->savePdfAction() : menu()->saveCsvAction())->trigger();

    const auto questions = services_.messagesOf(FakeAppServices::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].text.contains(QStringLiteral("schedule.") + suffix))
        << questions[0].text.toStdString();
    EXPECT_TRUE(questions[0].text.contains(QStringLiteral("上書き")));
    // Yes ends after one dialog; No reopens it with the same caption and filter, suggesting the
    // refused file by its absolute path.
    ASSERT_EQ(services_.saveDialogs.size(), c.yes ? 1u : 2u);
    if (!c.yes) {
        EXPECT_EQ(services_.saveDialogs[1].suggestedPath, QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(services_.saveDialogs[1].caption, services_.saveDialogs[0].caption);
        EXPECT_EQ(services_.saveDialogs[1].filter, services_.saveDialogs[0].filter);
    }

    // The old file is always listed. A new name adds its own file with the suffix put on:
    // schedule2 becomes schedule2.csv, and the PDF case's name gets .pdf.
    QStringList expectedFiles{QFileInfo(path).fileName()};
    QString written = c.yes ? path : QString();
    if (!c.yes && c.another) {
        written = savePath(QString::fromUtf8(c.another) + QLatin1Char('.') + suffix);
        expectedFiles << QFileInfo(written).fileName();
    }
    // Whenever the write went elsewhere or nowhere, the old bytes must be untouched; after Yes the
    // file is checked as new content instead.
    if (written != path) {
        EXPECT_EQ(readAll(path), QByteArray("old,file\r\n"));
    }
    // A PDF is checked here only for its leading %PDF- marker; its content is PdfReportTest's
    // concern.
    if (!written.isEmpty() && c.pdf) {
        EXPECT_TRUE(readAll(written).startsWith("%PDF-")) << written.toStdString();
    } else if (!written.isEmpty()) {
        EXPECT_EQ(readAll(written), QByteArray::fromStdString(ScheduleCsv::text(resultOf(k420Months))));
    }
    // Sorted so the comparison with saved() does not depend on which name was added first.
    expectedFiles.sort();
    EXPECT_EQ(saved(), expectedFiles);
    EXPECT_TRUE(services_.messagesOf(FakeAppServices::Kind::Error).empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, OverwriteTest, ::testing::Values(
    OverwriteCase{"CsvYes", false, true, nullptr},
    OverwriteCase{"CsvNoThenAnotherName", false, false, "schedule2"},
    OverwriteCase{"CsvNoThenCancel", false, false, nullptr},
    OverwriteCase{"PdfYes", true, true, nullptr},
    OverwriteCase{"PdfNoThenAnotherName", true, false, "別名"},
    OverwriteCase{"PdfNoThenCancel", true, false, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

struct ReportCase {
    const char *name;
    Request request;
    bool totals;
};

void PrintTo(const ReportCase &c, std::ostream *out)
{
    *out << c.name;
}

class PdfReportTest : public ScheduleCommandTest, public ::testing::WithParamInterface<ReportCase> {
protected:
    // Every row once, in order, the headers on every page, the totals on the
    // last page only, "n / m" at every foot, m the document's page count.
    void checkReport(const QString &path)
    {
        const ReportCase &c = GetParam();
        // The result is computed again from the request, apart from the window. The number of text
        // pages read back must equal the page count the PDF itself states.
        const CalcResult result = resultOf(c.request);
        const QStringList pages = pdfPages(path);
        const int pageCount = pdfPageCount(path);
        ASSERT_GT(pageCount, 0);
        ASSERT_EQ(pages.size(), pageCount);

        // Headers are stripped of padding by ScheduleCsv::withoutPadding and joined into the one
        // line that each page must contain.
        std::array<std::string, kGridColumns> headers = ResultRowTexts::headerTexts(result);
        for (std::string &header : headers)
            header = std::string(ScheduleCsv::withoutPadding(header));
        const QString headerLine = joined(headers);

        // row is a cursor over the expected rows: it advances only when a line equals the next
        // expected row. A row that is missing or out of order stops it, and the check after the
        // loop reports which one; with 420 rows all in order it ends at 421.
        int row = 1;
        const int rows = ResultRowTexts::count(result);
        for (int p = 0; p < pageCount; ++p) {
            const QStringList lines = normalisedLines(pages[p]);
            EXPECT_TRUE(lines.contains(headerLine)) << "page " << p + 1;
            // pdftotext keeps or drops the blanks around the slash as the glyphs fall.
            EXPECT_EQ(QString(lines.last()).remove(QLatin1Char(' ')),
                      QStringLiteral("%1/%2").arg(p + 1).arg(pageCount));
            for (const QString &line : lines)
                if (row <= rows && line == joined(ResultRowTexts::texts(result, row)))
                    ++row;
            // Totals are found as a line that starts with the label and a blank. They must appear
            // on the last page, and only there, and only when the case has totals.
            const bool hasTotals = std::any_of(lines.begin(), lines.end(),
                                               [](const QString &l) { return l.startsWith("合計 "); });
            EXPECT_EQ(hasTotals, c.totals && p == pageCount - 1) << "page " << p + 1;
        }
        EXPECT_EQ(row, rows + 1) << "row " << row << " is missing or out of order";
        if (c.totals) {
            // The expected totals line has the label in the first column; each later column col
            // takes the text of total(col + 1), so col 1 reads total(2).
            std::array<std::string, kGridColumns> totals{"合計"};
            for (int col = 1; col < kGridColumns; ++col)
                totals[col] = total(col + 1)->text().toStdString();
            EXPECT_TRUE(normalisedLines(pages.last()).contains(joined(totals)));
        }
    }
};

// Both routes must give the same report: one goes through the save dialog, the other through the
// printer dialog writing to pdfPath.
TEST_P(PdfReportTest, SavedThroughTheWindowsAction)
{
    calculate(GetParam().request);
    const QString path = savePath(QStringLiteral("report.pdf"));
    services_.saveAnswer = path;
    menu()->savePdfAction()->trigger();
    EXPECT_TRUE(services_.messages.empty());
    checkReport(path);
}

TEST_P(PdfReportTest, PrintedThroughThePrinterDialog)
{
    calculate(GetParam().request);
    const QString path = savePath(QStringLiteral("printed.pdf"));
    services_.pdfPath = path;
    menu()->printAction()->trigger();
    EXPECT_EQ(services_.printerSetupCalls, 1);
    EXPECT_TRUE(services_.messages.empty());
    checkReport(path);
}

// The first two cases expect totals; EraTable expects none, so none of its pages may hold a totals
// line.
INSTANTIATE_TEST_SUITE_P(
    Cases, PdfReportTest,
    ::testing::Values(ReportCase{"Ganri999Months", {3, "ganri", true, 30000000, 1.5, 999}, true},
                      ReportCase{"Teiki1Year", {6, "teiki", false, 10000, 2, 1}, true},
                      ReportCase{"EraTable", {12, "seireki", false, 0, 0, 0}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScheduleCommandTest, ReportHeadIsTheModeWithTheInputsAndTheirUnits)
{
    calculate(k420Months);
    const QString path = savePath(QStringLiteral("report.pdf"));
    services_.saveAnswer = path;
    menu()->savePdfAction()->trigger();
    // value(0) gives an empty page, and so an empty list, when there are no pages; the assertion
    // below then catches it.
    const QStringList first = normalisedLines(pdfPages(path).value(0));
    ASSERT_GE(first.size(), 4);
    EXPECT_EQ(first[0], QStringLiteral("元利均等 返済予定表"));
    const QString head = first.mid(1, 4).join(QLatin1Char('|'));
    for (const char *expected : {"計算元本 30,000,000 円", "年利 1.500 %", "期間 420 か月", "作成日"})
        EXPECT_TRUE(head.contains(QString::fromUtf8(expected))) << expected << " in " << head.toStdString();
}

TEST_F(ScheduleCommandTest, CancelledPrinterDialogPrintsNothing)
{
    calculate(k420Months);
    services_.pdfPath = savePath(QStringLiteral("printed.pdf"));
    // A false setup result is the user cancelling the printer dialog: it is still opened once, but
    // nothing is written or shown.
    services_.printerSetupResult = false;
    menu()->printAction()->trigger();
    EXPECT_EQ(services_.printerSetupCalls, 1);
    EXPECT_TRUE(saved().isEmpty());
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(ScheduleCommandTest, PrintThatCannotStartIsReportedNotPassedOver)
{
    calculate(k420Months);
    // The subfolder missing does not exist, so the output file cannot be created; the error must
    // name that path, and no file may appear.
    services_.pdfPath = savePath(QStringLiteral("missing/printed.pdf"));
    menu()->printAction()->trigger();
    const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.startsWith(QStringLiteral("表を印刷できませんでした。")))
        << errors[0].text.toStdString();
    EXPECT_TRUE(errors[0].text.contains(services_.pdfPath));
    EXPECT_FALSE(QFileInfo::exists(services_.pdfPath));
}

TEST_F(ScheduleCommandTest, PrintThatCannotOpenItsFileLeavesTheFileThatWasThere)
{
    calculate(k420Months);
    const QString path = savePath(QStringLiteral("mine.pdf"));
    const QByteArray mine = "a file of the user's own\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mine);
    }
    // The folder lets anyone remove the file; only the file refuses writing.
    ASSERT_EQ(chmod(QFile::encodeName(saveDir_.path()).constData(), 0777), 0);
    // A read-only file in a folder open to all: replacing it through the folder would be possible,
    // so bytes unchanged at the end show that the print left the file alone.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);
    services_.pdfPath = path;

    // Permissions do not bind root, so the print runs as an unprivileged user. The lambda reduces
    // its check to an int, 0 when exactly one error names the path.
    const int outcome = test::asUnprivilegedUser([&] {
        menu()->printAction()->trigger();
        const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
        return errors.size() == 1 && errors[0].text.contains(path) ? 0 : 1;
    });
    if (outcome == test::kNoUnprivilegedUser)
        GTEST_SKIP() << "running as root without the user nobody, so permissions do not apply";
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(readAll(path), mine);
}

// A save that cannot be done: the error box names the file and the reason,
// and the file that was there is kept byte for byte.
struct FailureCase {
    const char *name;
    // A pointer to a ResultGridMenu member that returns the action; it is called on menu() with
    // ->*, so one fixture drives either save.
    QAction *(ResultGridMenu::*item)() const;
    const char *fileName;
};

void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << c.name;
}

class SaveFailureTest : public ScheduleCommandTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    // 0 when the save was refused with an error box naming the file and a reason.
    int saveAndExpectRefusal(const QString &path)
    {
        services_.saveAnswer = path;
        services_.questionAnswer = true;
        (menu()->*GetParam().item)()->trigger();
        const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
        // 1 means not exactly one error box, and 2 means a box missing the path or the reason
        // word; the distinct codes show in the comparison with 0.
        if (errors.size() != 1)
            return 1;
        const QString text = errors[0].text;
        if (!text.contains(path) || !text.contains(QStringLiteral("理由")))
            return 2;
        return 0;
    }

    // Writes kOld at the case's file name. EXPECT is used rather than ASSERT because the helper
    // returns a value; the QFile closes at scope end, before the save runs.
    QString oldFile()
    {
        const QString path = savePath(QString::fromUtf8(GetParam().fileName));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kOld);
        return path;
    }

    static constexpr const char *kOld = "the old file, whole\r\n";
};

TEST_P(SaveFailureTest, FolderWithoutWritePermission)
{
    calculate(k420Months);
    const QString path = oldFile();
    // 0555 forbids new entries in the folder and 0444 forbids writing the file, so neither a fresh
    // write nor a replacement can succeed.
    ASSERT_EQ(chmod(QFile::encodeName(saveDir_.path()).constData(), 0555), 0);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);

    const int outcome = test::asUnprivilegedUser([&] { return saveAndExpectRefusal(path); });
    if (outcome == test::kNoUnprivilegedUser)
        GTEST_SKIP() << "running as root without the user nobody, so permissions do not apply";
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(readAll(path), QByteArray(kOld));
    // Only the old file is listed afterwards, so the failed save left no partial or extra file
    // behind.
    EXPECT_EQ(saved(), QStringList{QString::fromUtf8(GetParam().fileName)});
}

TEST_P(SaveFailureTest, DiskThatTakesNoMoreBytes)
{
    calculate(k420Months);
    const QString path = oldFile();
    // The save runs through underFileSizeLimit; whatever the write runs into there, the old file
    // must still be whole and alone in the folder.
    EXPECT_EQ(test::underFileSizeLimit([&] { return saveAndExpectRefusal(path); }), 0);
    EXPECT_EQ(readAll(path), QByteArray(kOld));
    EXPECT_EQ(saved(), QStringList{QString::fromUtf8(GetParam().fileName)});
}

// A folder is never offered for overwriting: the error box says a folder
// has the name, and the folder stays.
TEST_P(SaveFailureTest, NameTakenByAFolder)
{
    calculate(k420Months);
    const QString path = savePath(QString::fromUtf8(GetParam().fileName));
    // A folder is created at exactly the name the dialog returns. No overwrite question may be
    // asked, and the folder must still exist afterwards.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(saveAndExpectRefusal(path), 0);
    EXPECT_TRUE(services_.messagesOf(FakeAppServices::Kind::Question).empty());
    const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.contains(QStringLiteral("同じ名前のフォルダー")))
        << errors[0].text.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// /proc is there but takes no new file: the reason says so, not that the
// folder is missing.
TEST_P(SaveFailureTest, FolderThatTakesNoNewFile)
{
    if (!QFileInfo(QStringLiteral("/proc/self")).isDir())
        GTEST_SKIP() << "no /proc here";
    calculate(k420Months);
    const QString path = QStringLiteral("/proc/") + QString::fromUtf8(GetParam().fileName);
    EXPECT_EQ(saveAndExpectRefusal(path), 0);
    const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.endsWith(QStringLiteral("理由：新しいファイルを作れないフォルダー")))
        << errors[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Each failure test runs once for the CSV save and once for the PDF save, each with a file name of
// its own type.
INSTANTIATE_TEST_SUITE_P(Saves, SaveFailureTest,
                         ::testing::Values(FailureCase{"Csv", &ResultGridMenu::saveCsvAction, "schedule.csv"},
                                           FailureCase{"Pdf", &ResultGridMenu::savePdfAction, "report.pdf"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvio
