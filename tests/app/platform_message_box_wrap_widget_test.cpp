// A message box naming a long path (a failed save in a deep folder, a file
// name too long for the disk) wraps the path inside the screen instead of
// growing past it and cutting it off, and Ctrl+C still copies the path as
// it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "app/platform/CentredMessageBox.h"

namespace kalvio {
namespace {

QString longPath()
{
    QString path = QStringLiteral("/home/user/ドキュメント");
    for (int i = 0; i < 6; ++i)
        path += QStringLiteral("/a_rather_long_folder_name_%1").arg(i);
    return path + QLatin1Char('/') + QString(200, QLatin1Char('x')) + QStringLiteral(".csv");
}

TEST(MessageBoxWrapTest, ALongPathWrapsInsideTheScreenAndCopiesWhole)
{
    const QString text =
        longPath() + QStringLiteral(" に保存できませんでした。\n理由：ファイル名が長すぎます");
    CentredMessageBox box(QMessageBox::Critical, QStringLiteral("Kalvio"), text, nullptr);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().width(), screen.width());
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    // Every line of the wrapped text fits the label as laid out.
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_LE(label->geometry().right(), box.width());
    EXPECT_EQ(QString(box.text()).remove(QChar(0x200B)), text);
    EXPECT_TRUE(box.copyText().contains(text)) << box.copyText().toStdString();
    box.close();
}

TEST(MessageBoxWrapTest, ShortTextsAndJapaneseAreShownAsTheyAre)
{
    for (const QString &text :
         {QStringLiteral("日数は60日です"), QStringLiteral("<b>not markup</b>"),
          QStringLiteral("金額の入力がないためダミーの数字を入れました。入力し直してください。"),
          QStringLiteral("/tmp/short.csv に保存できませんでした。")})
        EXPECT_EQ(CentredMessageBox::wrappable(text), text) << text.toStdString();
    const QString path = longPath();
    const QString shown = CentredMessageBox::wrappable(path);
    EXPECT_GT(shown.count(QChar(0x200B)), 10);
    EXPECT_EQ(QString(shown).remove(QChar(0x200B)), path);
}

} // namespace
} // namespace kalvio
