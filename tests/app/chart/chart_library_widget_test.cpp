// The chart library is checked before it is loaded: the library the build
// made passes; a copy cut short (which the loader would map past its end and
// die of SIGBUS), a foreign library under its name, a missing or garbled
// digest file, and a pipe or a device in its place are refused by name, and
// the chart window reports them in its error box without crashing.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "app/chart/ChartLauncher.h"
#include "app/platform/PluginLibraryCheck.h"
#include "tests/app/MainWindowFixture.h"

namespace kalvio {
namespace {

class ChartLibraryCheckTest : public MainWindowFixture {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString path(const QString &name) const { return folder_.filePath(name); }

    // The library the build made, with its digest, under `name` and name.sha256.
    QString copyOfBuiltLibrary(const QString &name) const
    {
        const QString built = QStringLiteral(KALVIO_CHART_LIBRARY_FILE);
        EXPECT_TRUE(QFile::copy(built, path(name)));
        EXPECT_TRUE(QFile::copy(PluginLibraryCheck::digestPathFor(built),
                                PluginLibraryCheck::digestPathFor(path(name))));
        return path(name);
    }

    static void put(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    static QByteArray contents(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

TEST_F(ChartLibraryCheckTest, OnlyTheLibraryTheBuildMadePasses)
{
    const QString good = copyOfBuiltLibrary(QStringLiteral("good.so"));
    EXPECT_EQ(PluginLibraryCheck::problemWith(good), QString());
    const QByteArray library = contents(good);
    const QByteArray digest = contents(PluginLibraryCheck::digestPathFor(good));
    ASSERT_GT(library.size(), 70000);
    EXPECT_EQ(digest.mid(64), QByteArray("  kalvio-chart.so\n"))
        << "sha256sum's line: digest, two blanks, name";

    const auto variant = [&](const char *name, const QByteArray &bytes, const QByteArray &digestFile) {
        const QString file = path(QString::fromLatin1(name));
        put(file, bytes);
        if (!digestFile.isNull())
            put(PluginLibraryCheck::digestPathFor(file), digestFile);
        return file;
    };
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("fifo.so"))).constData(), 0644), 0);
    put(PluginLibraryCheck::digestPathFor(path(QStringLiteral("fifo.so"))), digest);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.so"))));
    put(PluginLibraryCheck::digestPathFor(path(QStringLiteral("zero.so"))), digest);
    QByteArray changed = library;
    changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 1);

    const struct {
        QString library;
        const char *problem;
    } cases[] = {
        {variant("cut.so", library.left(70000), digest), "壊れているか、このプログラムのものではありません"},
        {variant("changed.so", changed, digest), "壊れているか、このプログラムのものではありません"},
        {variant("foreign.so", contents(QStringLiteral("/proc/self/exe")), digest),
         "壊れているか、このプログラムのものではありません"},
        {variant("undigested.so", library, QByteArray()),
         "確認用のファイル undigested.so.sha256 がないか、読めません。"},
        {variant("garbled.so", library, "not a digest\n"),
         "確認用のファイル garbled.so.sha256 がないか、読めません。"},
        {variant("empty-digest.so", library, ""),
         "確認用のファイル empty-digest.so.sha256 がないか、読めません。"},
        {path(QStringLiteral("fifo.so")), "ふつうのファイルでないか、読めません。"},
        {path(QStringLiteral("zero.so")), "ふつうのファイルでないか、読めません。"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(PluginLibraryCheck::problemWith(c.library).startsWith(QString::fromUtf8(c.problem)))
            << c.library.toStdString() << ": " << PluginLibraryCheck::problemWith(c.library).toStdString();
    // The digest may be written in capitals and without the name.
    EXPECT_EQ(PluginLibraryCheck::problemWith(variant("upper.so", library, digest.left(64).toUpper() + "\n")),
              QString());
}

// The cut library of a broken update: the chart does not open, the box names
// the library and says what is wrong with it, and the program goes on.
TEST_F(ChartLibraryCheckTest, TheChartReportsACutLibraryInsteadOfCrashing)
{
    const QString good = copyOfBuiltLibrary(QStringLiteral("kalvio-chart.so"));
    put(good, contents(good).left(70000));
    createShown();
    click(button("Button1"));
    ChartLauncher &launcher = form_->chartLauncher();
    launcher.setLibraryCandidates({good});
    launcher.open();
    EXPECT_EQ(launcher.chart(), nullptr);
    const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    const QString text = errors[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("グラフの部品 kalvio-chart.so を読み込めません。")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(good) + QStringLiteral(": 壊れているか")))
        << text.toStdString();
}

} // namespace
} // namespace kalvio
