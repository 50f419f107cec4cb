// The real main window on the offscreen platform, with recorded desktop
// services and a temporary folder standing in for the executable's folder
// (so its settings file Kalvio.ini lives there).
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "FakeAppServices.h"
#include "app/grid/ResultGridModel.h"
#include "app/grid/ResultGridView.h"
#include "app/widgets/DatePicker.h"
#include "app/window/MainWindow.h"
#include "controls/NValEdit.h"
#include "controls/NValLabel.h"

namespace kalvio {

// Call create or createShown before any helper that reaches the window through form_, which stays
// empty until then.
class MainWindowFixture : public ::testing::Test {
protected:
    // The window gets a path inside dir_, so its settings file lands in the same temporary folder
    // that settingsPath names.
    QString executablePath() const { return dir_.filePath(QStringLiteral("kalvio")); }
    QString settingsPath() const { return dir_.filePath(QStringLiteral("Kalvio.ini")); }

    void writeSettings(const QByteArray &content) const
    {
        QFile file(settingsPath());
        // ASSERT_TRUE returns from this void helper on failure, so nothing is written when the
        // file cannot be opened.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray readSettings() const
    {
        QFile file(settingsPath());
        // A missing or unreadable file reads as empty bytes, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    MainWindow &create()
    {
        // The new window replaces any earlier one, which is then destroyed.
        form_ = std::make_unique<MainWindow>(services_, executablePath());
        return *form_;
    }

    // Shown, activated (the start state is set) and painted.
    MainWindow &createShown()
    {
        create();
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        // EXPECT rather than ASSERT: a window not exposed or not activated within 5 seconds fails
        // the test, but the helper still returns it.
        EXPECT_TRUE(QTest::qWaitFor([this] { return form_->activationDone(); }, 5000));
        QApplication::processEvents();
        return *form_;
    }

    template <class W> W *child(const char *name) const
    {
        W *widget = form_->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Object names are the prefix plus the number, so edit(1) finds "NValEdit1".
    NValEdit *edit(int n) const { return child<NValEdit>(("NValEdit" + std::to_string(n)).c_str()); }
    NValLabel *total(int n) const { return child<NValLabel>(("NValLabel" + std::to_string(n)).c_str()); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QRadioButton *radio(int n) const
    {
        return child<QRadioButton>(("RadioButton" + std::to_string(n)).c_str());
    }
    ResultGridView *grid() const { return child<ResultGridView>("StringGrid1"); }
    DatePicker *picker(int n) const
    {
        return child<DatePicker>(("DateTimePicker" + std::to_string(n)).c_str());
    }
    QString cell(int col, int row) const { return grid()->cellText(col, row); }

    void click(QAbstractButton *target) const
    {
        ASSERT_NE(target, nullptr);
        // Left part of the control: on a radio button that is its indicator.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, target->height() / 2));
        // Pending events are processed so that the click's effects are done when click returns.
        QApplication::processEvents();
    }

    void typeInto(NValEdit *field, const QString &keys) const
    {
        for (const QChar ch : keys)
            QTest::keyClick(field, ch.toLatin1());
    }

    // 1,000,000 yen at 3% for 10 years typed into the fields, then the
    // calculate button.
    void calculateExample()
    {
        typeInto(edit(1), QStringLiteral("1000000"));
        typeInto(edit(2), QStringLiteral("3"));
        typeInto(edit(3), QStringLiteral("10"));
        click(button("Button1"));
    }

    QString totalsText() const
    {
        QStringList texts;
        for (int n = 1; n <= 5; ++n)
            texts << total(n)->text();
        // The five label texts are joined by '|', so an empty label shows as two bars side by
        // side.
        return texts.join(QLatin1Char('|'));
    }

    QString rowText(int row) const
    {
        QStringList texts;
        for (int col = 0; col < 5; ++col)
            texts << cell(col, row);
        // Columns 0 to 4 of one grid row are joined the same way, so rowText(0) gives the header
        // row.
        return texts.join(QLatin1Char('|'));
    }

    // Members are destroyed in reverse order, so the window in form_ goes first while the services
    // and folder it was built with still exist.
    QTemporaryDir dir_;
    FakeAppServices services_;
    std::unique_ptr<MainWindow> form_;
};

} // namespace kalvio
