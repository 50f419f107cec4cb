// Qt's own texts in Japanese: the catalogue found in Qt's translations
// folder, our supplement for the texts it leaves in English, and missing
// catalogues that leave Qt's English without an error.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <string>
#include <vector>

#include "app/platform/ProgramDataFile.h"
#include "app/platform/QtTranslation.h"

namespace kalvio {
namespace {

// The supplement as the build puts it beside the program.
const QString kSupplement = QStringLiteral(KALVIO_BUILT_SUPPLEMENT);

QString qtText(const char *context, const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate(context, text, disambiguation);
}

struct QtText {
    const char *context;
    const char *english;
    const char *japanese;
    const char *disambiguation = nullptr;
};

// The printer dialog, the date pickers' and help text's context menus and
// the buttons of the dialogs.
const QtText kTexts[] = {
    {"QPrintDialog", "Print", "印刷"},
    {"QLineEdit", "&Copy", "コピー(&C)"},
    {"QLineEdit", "Select All", "すべてを選択"},
    {"QWidgetTextControl", "Copy &Link Location", "リンクの場所をコピー(&L)"},
    {"QPlatformTheme", "Cancel", "キャンセル"},
};

// What Qt's catalogue leaves in English and the supplement supplies, with
// the disambiguation Qt asks with where it gives one.
const QtText kSupplied[] = {
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "しない"},
    {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
    {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
    {"QPrintDialog", "Invalid Pages Definition", "ページ指定の誤り"},
    {"QCupsPrinterSupport", "Username:", "ユーザ名:"},
    {"QAbstractFileIconProvider", "Folder", "フォルダ", "All other platforms"},
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
};

class QtTranslationTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Every translator the loader installed is the application's child.
        qDeleteAll(
            QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly));
    }
};

TEST_F(QtTranslationTest, QtsOwnTextsReadInJapanese)
{
    QTranslator *translator = QtTranslation::installJapanese(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr) << "no qtbase_ja.qm in "
                                   << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    for (const QtText &text : kTexts)
        EXPECT_EQ(qtText(text.context, text.english), QString::fromUtf8(text.japanese)) << text.english;
    delete translator;
    EXPECT_EQ(qtText("QPrintDialog", "Print"), QStringLiteral("Print"));
}

TEST_F(QtTranslationTest, TheSupplementTranslatesWhatQtsCatalogueLeavesInEnglish)
{
    QTranslator *translator =
        QtTranslation::installJapanese(*QCoreApplication::instance(), QString(), kSupplement);
    ASSERT_NE(translator, nullptr);
    for (const QtText &text : kSupplied)
        EXPECT_EQ(qtText(text.context, text.english, text.disambiguation), QString::fromUtf8(text.japanese))
            << text.context << " " << text.english;
    // Qt's own translations still answer beside it.
    for (const QtText &text : kTexts)
        EXPECT_EQ(qtText(text.context, text.english), QString::fromUtf8(text.japanese)) << text.english;
    // Removing Qt's catalogue removes the supplement with it.
    delete translator;
    EXPECT_EQ(qtText("QPrintSettingsOutput", "Pages"), QStringLiteral("Pages"));
}

TEST_F(QtTranslationTest, TheInstalledProgramFindsTheSupplementInItsDataFolder)
{
    // bin/ and share/kalvio/ of an installed copy.
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/kalvio")));
    const QString installed =
        prefix.filePath(QStringLiteral("share/kalvio/") + QtTranslation::supplementFileName());
    ASSERT_TRUE(QFile::copy(kSupplement, installed));
    const QString found =
        ProgramDataFile::pathFor(prefix.filePath(QStringLiteral("bin")), QtTranslation::supplementFileName());
    EXPECT_EQ(found, installed);
    ASSERT_NE(QtTranslation::installJapanese(*QCoreApplication::instance(), QString(), found), nullptr);
    EXPECT_EQ(qtText("QPrintSettingsOutput", "Pages"), QStringLiteral("ページ指定"));
}

TEST_F(QtTranslationTest, AMissingCatalogueLeavesQtInEnglish)
{
    QTemporaryDir empty;
    // Without Qt's catalogue the supplement is not loaded either: a few
    // Japanese words among Qt's English would read worse than none.
    EXPECT_EQ(QtTranslation::installJapanese(*QCoreApplication::instance(), empty.path(), kSupplement),
              nullptr);
    EXPECT_EQ(qtText("QPrintDialog", "Print"), QStringLiteral("Print"));
    EXPECT_EQ(qtText("QPrintSettingsOutput", "Pages"), QStringLiteral("Pages"));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
}

TEST_F(QtTranslationTest, AMissingSupplementIsNoError)
{
    QTemporaryDir empty;
    QTranslator *translator = QtTranslation::installJapanese(
        *QCoreApplication::instance(), QString(), empty.filePath(QtTranslation::supplementFileName()));
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(qtText("QPrintDialog", "Print"), QStringLiteral("印刷"));
    EXPECT_EQ(qtText("QPrintSettingsOutput", "Pages"), QStringLiteral("Pages"));
    EXPECT_TRUE(translator->findChildren<QTranslator *>().isEmpty());
}

// Answers nothing and notes every text Qt asks for, so the catalogues
// installed before it still give the translations.
class TextRequests final : public QTranslator {
public:
    struct Request {
        std::string context, source, disambiguation;
    };

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        requests_.push_back({context, source, disambiguation ? disambiguation : ""});
        return QString();
    }
    std::vector<Request> taken()
    {
        std::vector<Request> requests;
        requests.swap(requests_);
        return requests;
    }

private:
    mutable std::vector<Request> requests_;
};

// The texts asked for that no catalogue holds, as "context: text" lines
// (some translations are the English itself: "OK", "Alt+Up").
std::string untranslated(const std::vector<TextRequests::Request> &requests,
                         const QList<QTranslator *> &catalogues)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    QStringList missing;
    for (const auto &r : requests) {
        // Key names Qt builds for shortcuts it never shows.
        if (r.context == "QShortcut" || !QString::fromStdString(r.source).contains(word))
            continue;
        const char *disambiguation = r.disambiguation.empty() ? nullptr : r.disambiguation.c_str();
        const bool held =
            std::any_of(catalogues.begin(), catalogues.end(), [&](const QTranslator *catalogue) {
                return !catalogue->translate(r.context.c_str(), r.source.c_str(), disambiguation).isEmpty();
            });
        if (!held)
            missing.append(QString::fromStdString(r.context + ": " + r.source));
    }
    missing.removeDuplicates();
    return missing.join(u'\n').toStdString();
}

// The dialogs as the program shows them: every text Qt puts in them has
// its Japanese, from Qt's catalogue or ours.
TEST_F(QtTranslationTest, QtsDialogsAskForNoTextLeftInEnglish)
{
    QTranslator *qtCatalogue =
        QtTranslation::installJapanese(*QCoreApplication::instance(), QString(), kSupplement);
    ASSERT_NE(qtCatalogue, nullptr);
    QTranslator *supplement = qtCatalogue->findChild<QTranslator *>();
    ASSERT_NE(supplement, nullptr);
    TextRequests requests;
    QCoreApplication::installTranslator(&requests);

    {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.show();
        QCoreApplication::processEvents();
        dialog.grab();
        dialog.reject();
    }
    std::vector<TextRequests::Request> asked = requests.taken();

    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("保存先")));
    QFile file(folder.filePath(QStringLiteral("元利均等.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    {
        QFileDialog dialog(nullptr, QStringLiteral("CSVファイルに保存"), folder.path(),
                           QStringLiteral("CSVファイル (*.csv)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setViewMode(QFileDialog::Detail);
        auto *model = dialog.findChild<QFileSystemModel *>();
        ASSERT_NE(model, nullptr);
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        dialog.show();
        ASSERT_TRUE(loaded.count() > 0 || loaded.wait(5000));
        // The folder's entries as the detail view draws them, type column included.
        const QModelIndex root = model->index(folder.path());
        for (int row = 0; row < model->rowCount(root); ++row)
            for (int column = 0; column < model->columnCount(root); ++column)
                model->data(model->index(row, column, root));
        dialog.grab();
        dialog.reject();
    }
    const std::vector<TextRequests::Request> fileAsked = requests.taken();
    asked.insert(asked.end(), fileAsked.begin(), fileAsked.end());
    QCoreApplication::removeTranslator(&requests);

    EXPECT_GT(asked.size(), 50U) << "the dialogs asked for hardly any text";
    EXPECT_EQ(untranslated(asked, {qtCatalogue, supplement}), "");
}

} // namespace
} // namespace kalvio
