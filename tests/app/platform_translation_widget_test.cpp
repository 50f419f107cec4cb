// Qt's own texts in Japanese: the catalogue found in Qt's translations
// folder, and a missing catalogue that leaves Qt's English without an error.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/QtTranslation.h"

namespace kalvio {
namespace {

QString qtText(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

struct QtText {
    const char *context;
    const char *english;
    const char *japanese;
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

TEST(QtTranslation, QtsOwnTextsReadInJapanese)
{
    QTranslator *translator = QtTranslation::installJapanese(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr) << "no qtbase_ja.qm in "
                                   << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    for (const QtText &text : kTexts)
        EXPECT_EQ(qtText(text.context, text.english), QString::fromUtf8(text.japanese)) << text.english;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(qtText("QPrintDialog", "Print"), QStringLiteral("Print"));
}

TEST(QtTranslation, AMissingCatalogueLeavesQtInEnglish)
{
    QTemporaryDir empty;
    EXPECT_EQ(QtTranslation::installJapanese(*QCoreApplication::instance(), empty.path()), nullptr);
    EXPECT_EQ(qtText("QPrintDialog", "Print"), QStringLiteral("Print"));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
}

} // namespace
} // namespace kalvio
