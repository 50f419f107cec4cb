// The real save dialog and question box behind the grid menu's saves, each
// read and closed by a timer while it is open, alone and one after another
// as the save flow opens them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <ostream>

#include "DialogCloser.h"
#include "app/platform/QtAppServices.h"
#include "app/schedule/SaveFileFlow.h"

namespace kalvio {
namespace {

using test::closeNextDialog;

struct QuestionCase {
    const char *name;
    std::function<void(QMessageBox &)> close;
    bool expected;
};

void PrintTo(const QuestionCase &c, std::ostream *out)
{
    *out << c.name;
}

QAbstractButton *buttonWithRole(QMessageBox &box, QMessageBox::ButtonRole role)
{
    for (QAbstractButton *button : box.buttons())
        if (box.buttonRole(button) == role)
            return button;
    return nullptr;
}

class QuestionTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuestionTest, YesOnlyWhenTheUserSaysYes)
{
    QtAppServices services;
    QWidget parent;
    QStringList seen;
    closeNextDialog<QMessageBox>(
        [&seen](QMessageBox &box) {
            seen << box.windowTitle() << box.text();
            for (QAbstractButton *button : box.buttons())
                seen << button->text();
            seen << box.defaultButton()->text();
        },
        GetParam().close);
    const bool answer = services.question(&parent, QStringLiteral("CSVファイルに保存"),
                                          QStringLiteral("a.csv は既にあります。\n上書きしますか？"));
    EXPECT_EQ(answer, GetParam().expected);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("CSVファイルに保存"),
                                 QStringLiteral("a.csv は既にあります。\n上書きしますか？"),
                                 QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)"),
                                 QStringLiteral("いいえ(&N)")}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, QuestionTest, ::testing::Values(
    QuestionCase{"Yes", [](QMessageBox &box) { buttonWithRole(box, QMessageBox::YesRole)->click(); }, true},
    QuestionCase{"No", [](QMessageBox &box) { buttonWithRole(box, QMessageBox::NoRole)->click(); }, false},
    QuestionCase{"Enter", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
    QuestionCase{"Escape", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); }, false}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

// Types a whole path into the dialog's name field and accepts it.
// QFileDialog::selectFile leaves a name field that has the focus as it is,
// so it would answer with the old name, depending on when the focus came.
void acceptTyped(QFileDialog &dialog, const QString &path)
{
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) {
        ADD_FAILURE() << "the save dialog has no name field";
        dialog.reject();
        return;
    }
    name->setText(path);
    QMetaObject::invokeMethod(&dialog, "accept");
}

class SaveDialogTest : public ::testing::Test {
protected:
    QtAppServices services_;
    QWidget parent_;
    QTemporaryDir dir_;
};

// The dialog opens in the suggested folder with the suggested name and
// leaves the question about an existing file to the caller.
TEST_F(SaveDialogTest, OpensAtTheSuggestionAndReturnsTheChosenPath)
{
    const QString existing = dir_.filePath(QStringLiteral("元利均等_1000000円_3%_10年.csv"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QString folder;
    QStringList selected;
    bool asksItself = true;
    closeNextDialog<QFileDialog>(
        [&](QFileDialog &dialog) {
            folder = dialog.directory().absolutePath();
            selected = dialog.selectedFiles();
            asksItself = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
        },
        [](QFileDialog &dialog) {
            // A dialog that asks about the existing file itself would block here.
            QMetaObject::invokeMethod(
                &dialog, dialog.testOption(QFileDialog::DontConfirmOverwrite) ? "accept" : "reject");
        });
    const auto chosen = services_.saveFileName(&parent_, QStringLiteral("CSVファイルに保存"), existing,
                                               QStringLiteral("CSVファイル (*.csv)"));
    EXPECT_EQ(folder, QFileInfo(dir_.path()).absoluteFilePath());
    EXPECT_EQ(selected, QStringList{existing});
    EXPECT_FALSE(asksItself);
    EXPECT_EQ(chosen, existing);
}

TEST_F(SaveDialogTest, CancelGivesNothing)
{
    closeNextDialog<QFileDialog>([](QFileDialog &) {}, [](QFileDialog &dialog) { dialog.reject(); });
    EXPECT_FALSE(services_.saveFileName(&parent_, QStringLiteral("PDFに保存"),
                                        dir_.filePath(QStringLiteral("a.pdf")),
                                        QStringLiteral("PDFファイル (*.pdf)")));
}

// No to the overwrite question brings the dialog back at the refused folder
// and name; the name picked there is the one saved to, the old file untouched.
TEST_F(SaveDialogTest, NoToOverwritingReopensTheDialogAtTheRefusedName)
{
    const QString existing = dir_.filePath(QStringLiteral("old.csv"));
    const QString another = dir_.filePath(QStringLiteral("new.csv"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();

    QString question;
    QString folderAgain;
    QStringList selectedAgain;
    const auto reopenedAndRenamed = [&] {
        closeNextDialog<QFileDialog>(
            [&](QFileDialog &dialog) {
                folderAgain = dialog.directory().absolutePath();
                selectedAgain = dialog.selectedFiles();
            },
            [&another](QFileDialog &dialog) { acceptTyped(dialog, another); });
    };
    const auto saidNo = [&] {
        closeNextDialog<QMessageBox>([&question](QMessageBox &box) { question = box.text(); },
                                     [&reopenedAndRenamed](QMessageBox &box) {
                                         reopenedAndRenamed();
                                         buttonWithRole(box, QMessageBox::NoRole)->click();
                                     });
    };
    closeNextDialog<QFileDialog>([](QFileDialog &) {},
                                 [&](QFileDialog &dialog) {
                                     saidNo();
                                     acceptTyped(dialog, existing);
                                 });

    SaveFileFlow flow(services_);
    const auto chosen = flow.askPath(&parent_, QStringLiteral("CSVファイルに保存"), QStringLiteral("old"),
                                     QStringLiteral("csv"), QStringLiteral("CSVファイル (*.csv)"));
    EXPECT_EQ(question, QStringLiteral("old.csv は既にあります。\n上書きしますか？"));
    EXPECT_EQ(folderAgain, QFileInfo(dir_.path()).absoluteFilePath());
    EXPECT_EQ(selectedAgain, QStringList{QFileInfo(existing).absoluteFilePath()});
    EXPECT_EQ(chosen, another);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(flow.write(&parent_, *chosen, QByteArray("new")));
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    QFile written(another);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("new"));
}

} // namespace
} // namespace kalvio
