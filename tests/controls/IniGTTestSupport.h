// Shared set-up of the settings file component's tests: the names the main
// window keeps its position under, the component placed as the main window
// places it, and whole files written and read back.
#pragma once

#include "controls/IniGT.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace kalvio::test {

inline const QString kSection = QStringLiteral("form");
inline const QString kTop = QStringLiteral("form1.top");
inline const QString kLeft = QStringLiteral("form1.left");

// The main window's property settings, in its order.
inline void loadAsMainWindow(IniGT &ini)
{
    ini.setDefaultDir(ddApplication);
    ini.setFence(fnNone);
    ini.loaded();
}

// Empty when the file cannot be read.
inline std::string fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

inline void putFile(const QString &path, const std::string &text)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

} // namespace kalvio::test
