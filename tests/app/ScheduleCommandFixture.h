// The grid menu's commands on the real window, and what their files hold:
// a calculation typed in as a user does it, a temporary folder to save and
// print into, and the text of a PDF file page by page as poppler's pdftotext
// reads it.
#pragma once

#include "MainWindowFixture.h"

#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>

#include <array>
#include <string>

#include "EngineTestSupport.h"
#include "app/grid/ResultGridMenu.h"
#include "engine/RunCalculation.h"

namespace kalvio {

struct Request {
    int modeButton; // RadioButton3 ("ganri") to RadioButton12 ("seireki")
    const char *mode;
    bool months;
    int principal;
    double rate;
    int periods;
};

inline constexpr Request k420Months{3, "ganri", true, 30000000, 1.5, 420};

inline QStringList pdfPages(const QString &path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

inline int pdfPageCount(const QString &path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {path});
    if (!tool.waitForFinished(60000))
        return -1;
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(tool.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A page's lines with their runs of blanks made one space.
inline QStringList normalisedLines(const QString &page)
{
    QStringList lines;
    for (const QString &line : page.split(QLatin1Char('\n'))) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines << simple;
    }
    return lines;
}

inline QString joined(const std::array<std::string, kGridColumns> &cells)
{
    QStringList parts;
    for (const std::string &cell : cells)
        if (!cell.empty())
            parts << QString::fromStdString(cell);
    return parts.join(QLatin1Char(' '));
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class ScheduleCommandTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        createShown();
        ASSERT_TRUE(saveDir_.isValid());
    }

    void TearDown() override { chmod(QFile::encodeName(saveDir_.path()).constData(), 0700); }

    ResultGridMenu *menu() const { return form_->findChild<ResultGridMenu *>(); }

    // As a user does it: the period unit, the mode, the three fields, the button.
    void calculate(const Request &r)
    {
        click(radio(r.months ? 2 : 1));
        click(radio(r.modeButton));
        edit(1)->setValue(r.principal);
        edit(2)->setValue(Extended(r.rate));
        edit(3)->setValue(r.periods);
        click(button("Button1"));
        services_.messages.clear();
    }

    static CalcResult resultOf(const Request &r)
    {
        return runCalculation(test::makeRequest(r.mode, r.principal, Extended(r.rate), r.periods,
                                                r.months ? test::kMonths : test::kYears));
    }

    QString savePath(const QString &name) const { return saveDir_.filePath(name); }

    QStringList saved() const
    {
        return QDir(saveDir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir saveDir_;
};

} // namespace kalvio
