// The settings file component: where the file is, what it is called, and the
// hand-over of every read and write to an INI file object for the path in use.
#include "controls/IniGT.h"

#include "controls/IniFile.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace kalvio {

namespace {

// Length of the folder part: up to and including the last "\", ":" or "/".
qsizetype folderPartLength(const QString &path)
{
    for (qsizetype i = path.size(); i > 0; --i) {
        const QChar c = path[i - 1];
        if (c == u'\\' || c == u':' || c == u'/') {
            return i;
        }
    }
    return 0;
}

// /usr belongs to the package manager: a program installed there never writes
// beside itself, not even when root runs it.
bool platformFolderWritable(const QString &folder)
{
    const QFileInfo info(folder);
    const QString absolute = info.absoluteFilePath();
    if (absolute == u"/usr" || absolute.startsWith(u"/usr/"))
        return false;
    return info.isDir() && info.isWritable();
}

} // namespace

IniGT::IniGT(QString executablePath, QString systemConfigDir)
    : executablePath_(std::move(executablePath)), systemConfigDir_(std::move(systemConfigDir))
{
}

TIniGTDefaultDir IniGT::DefaultDir() const
{
    return defaultDir_;
}

void IniGT::setDefaultDir(TIniGTDefaultDir dir)
{
    defaultDir_ = dir;
    // Resolve the same name again under the new rule, also when unchanged.
    setFileName(fileName_);
}

QString IniGT::FileName() const
{
    return fileName_;
}

void IniGT::setFileName(const QString &name)
{
    fileName_ = name;
    if (folderPartLength(name) > 0) {
        resolvedPath_ = name;
        return;
    }
    switch (defaultDir_) {
    case ddApplication:
        resolvedPath_ = executablePath_.first(folderPartLength(executablePath_)) + name;
        break;
    case ddWindows:
        resolvedPath_ = systemConfigDir_ + u'/' + name;
        break;
    case ddNone:
    default:
        resolvedPath_ = name;
        break;
    }
}

TIniGTFence IniGT::Fence() const
{
    return fence_;
}

void IniGT::setFence(TIniGTFence fence)
{
    fence_ = fence;
}

void IniGT::loaded()
{
    if (fileName_.isEmpty()) {
        setFileName(defaultFileName(executablePath_));
    }
}

QString IniGT::resolvedPath() const
{
    return resolvedPath_;
}

void IniGT::setUserCopyFolder(QString userFolder, std::function<bool(const QString &folder)> folderWritable)
{
    userFolder_ = std::move(userFolder);
    folderWritable_ = folderWritable ? std::move(folderWritable) : platformFolderWritable;
}

QString IniGT::userCopyPath() const
{
    const qsizetype folderLength = folderPartLength(resolvedPath_);
    // A bare name has no folder of its own to stand in for.
    if (userFolder_.isEmpty() || folderLength == 0 || folderLength == resolvedPath_.size())
        return QString();
    return QDir(userFolder_).filePath(resolvedPath_.sliced(folderLength));
}

QString IniGT::readPath() const
{
    const QString copy = userCopyPath();
    return !copy.isEmpty() && QFileInfo::exists(copy) ? copy : resolvedPath_;
}

QString IniGT::writePath() const
{
    const QString copy = userCopyPath();
    if (copy.isEmpty())
        return resolvedPath_;
    if (QFileInfo::exists(copy))
        return copy;
    return folderWritable_(resolvedPath_.first(folderPartLength(resolvedPath_))) ? resolvedPath_ : copy;
}

std::int32_t IniGT::ReadInteger(const QString &section, const QString &key, std::int32_t defaultValue) const
{
    return IniFile(readPath()).readInteger(section, key, defaultValue);
}

void IniGT::WriteInteger(const QString &section, const QString &key, std::int32_t value)
{
    writeIntegers(section, {{key, value}});
}

void IniGT::writeIntegers(const QString &section, const std::vector<std::pair<QString, std::int32_t>> &values)
{
    const QString path = writePath();
    // The user's configuration folder may not exist yet; when it cannot be
    // made, the write below reports the copy's path as the one it could not write.
    if (path != resolvedPath_)
        QDir().mkpath(QFileInfo(path).absolutePath());
    IniFile(path).writeIntegers(section, values);
}

QString IniGT::defaultFileName(const QString &executablePath)
{
    QString name = executablePath.sliced(folderPartLength(executablePath));
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0) {
        name.truncate(dot);
    }
    name += QStringLiteral(".INI");
    for (QChar &c : name) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() - u'A' + u'a');
        }
    }
    if (!name.isEmpty() && name[0] >= u'a' && name[0] <= u'z') {
        name[0] = QChar(name[0].unicode() - u'a' + u'A');
    }
    return name;
}

} // namespace kalvio
