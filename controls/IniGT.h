// The settings file component: names the program's INI file after the
// executable and reads and writes whole numbers in it by section and key,
// keeping a per-user copy where the file's own folder cannot be written.
// DefaultDir, FileName, Fence, ReadInteger and WriteInteger keep the
// component's documented names.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kalvio {

enum TIniGTDefaultDir : unsigned char { ddApplication = 0, ddWindows = 1, ddNone = 2 };
enum TIniGTFence : unsigned char { fnDoubleQuote = 0, fnParenthesis = 1, fnVer11Mode = 2, fnNone = 3 };

// A failed write: what() is "<resolved path> に書き込めません" (UTF-8).
class IniWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniGT {
public:
    // executablePath: the program's full path (QCoreApplication::applicationFilePath()
    // in the program; tests pass their own).  systemConfigDir: the folder
    // ddWindows places a bare file name in ("/etc").
    explicit IniGT(QString executablePath, QString systemConfigDir = QStringLiteral("/etc"));
    IniGT(const IniGT &) = delete;
    IniGT &operator=(const IniGT &) = delete;

    TIniGTDefaultDir DefaultDir() const;
    void setDefaultDir(TIniGTDefaultDir dir);
    QString FileName() const;
    void setFileName(const QString &name);
    TIniGTFence Fence() const;
    // Kept as set; reading and writing do not depend on it.
    void setFence(TIniGTFence fence);

    void loaded();
    QString resolvedPath() const;

    std::int32_t ReadInteger(const QString &section, const QString &key, std::int32_t defaultValue) const;
    void WriteInteger(const QString &section, const QString &key, std::int32_t value); // throws IniWriteError
    // Several keys of a section written as WriteInteger writes each, in
    // order, under one lock beside the file: another copy of the program
    // writing the same keys at the same time never leaves a mix of its
    // values and these (see IniFile::writeIntegers).  Throws IniWriteError.
    void writeIntegers(const QString &section, const std::vector<std::pair<QString, std::int32_t>> &values);

    // Where the resolved file's folder cannot be written (an installed program),
    // reads and writes go to a copy of the same name in userFolder instead, so
    // each user keeps settings of their own without touching the installed
    // folder: the copy is read once it exists, and a write creates it (and its
    // folder) when the folder beside the program refuses writes.  An empty
    // userFolder switches this off (the default).  folderWritable decides for
    // a folder; left empty, the platform's own check is used.
    void setUserCopyFolder(QString userFolder,
                           std::function<bool(const QString &folder)> folderWritable = {});
    // The copy's path for the current file; empty when there is none.
    QString userCopyPath() const;
    // The file the next read (or write) uses.
    QString readPath() const;
    QString writePath() const;

    // The settings file's name for an executable: its extension replaced by
    // ".ini", ASCII letters lower-cased, the first one upper-cased.
    static QString defaultFileName(const QString &executablePath);

private:
    QString executablePath_;
    QString systemConfigDir_;
    QString resolvedPath_;
    TIniGTDefaultDir defaultDir_ = ddApplication;
    QString fileName_;
    TIniGTFence fence_ = fnNone;
    QString userFolder_;
    std::function<bool(const QString &)> folderWritable_;
};

} // namespace kalvio
