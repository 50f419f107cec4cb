// Checks a library the program loads at run time (the chart window's)
// before it is loaded: a library cut short (a broken copy, a full disk
// during an update) or a foreign file of the same name would crash the
// program as the loader maps it (SIGBUS), so its SHA-256 must match the one
// the build wrote beside it, in "<library>.sha256" (sha256sum's format).
// Only a regular file of a sane size is read, so a pipe or a device in its
// place cannot hang the check.
#pragma once

#include <QString>

namespace kalvio {

class PluginLibraryCheck {
public:
    // Larger files are neither the library nor its digest.
    static constexpr qint64 kLargestLibrary = 256 * 1024 * 1024;
    static constexpr qint64 kLargestDigestFile = 4096;

    // The digest file's path for a library.
    static QString digestPathFor(const QString &libraryPath);

    // Empty when the library is the one the build made; otherwise why not,
    // in Japanese, for an error box that names the file.
    static QString problemWith(const QString &libraryPath);
};

} // namespace kalvio
