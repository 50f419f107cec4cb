// The integrity check of a library loaded at run time; see PluginLibraryCheck.h.
#include "app/platform/PluginLibraryCheck.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <optional>

#include "app/platform/RegularFile.h"

namespace kalvio {

namespace {

// A SHA-256 digest is 32 bytes, which is 64 hex digits.
constexpr qsizetype kHexDigestLength = 64;

// The digest the build recorded: the first word of the file, 64 hex digits.
std::optional<QByteArray> recordedDigest(const QString &digestPath)
{
    const std::optional<QByteArray> text =
        RegularFile::read(digestPath, PluginLibraryCheck::kLargestDigestFile);
    if (!text)
        return std::nullopt;
    // Trimming drops leading white space and the line ending; left keeps only the digest and drops
    // sha256sum's file name after it; lower case matches what toHex writes, so an upper-case
    // digest file still matches.
    const QByteArray digest = text->trimmed().left(kHexDigestLength).toLower();
    // A file shorter than 64 characters, or with any character among the first 64 that is not a
    // hex digit, gives no digest and the library is refused.
    const bool hex = digest.size() == kHexDigestLength &&
                     std::all_of(digest.begin(), digest.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    return hex ? std::optional<QByteArray>(digest) : std::nullopt;
}

} // namespace

QString PluginLibraryCheck::digestPathFor(const QString &libraryPath)
{
    return libraryPath + QStringLiteral(".sha256");
}

QString PluginLibraryCheck::problemWith(const QString &libraryPath)
{
    const QString digestName = QFileInfo(digestPathFor(libraryPath)).fileName();
    // The small digest file is read before the library, so a missing digest is reported without
    // reading a library of up to kLargestLibrary bytes.
    const std::optional<QByteArray> expected = recordedDigest(digestPathFor(libraryPath));
    if (!expected)
        return QStringLiteral("確認用のファイル %1 がないか、読めません。").arg(digestName);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!RegularFile::readInPieces(libraryPath, kLargestLibrary,
                                   [&hash](QByteArrayView piece) { hash.addData(piece); }))
        return QStringLiteral("ふつうのファイルでないか、読めません。");
    // Both sides are lower-case hex, compared byte for byte.
    if (hash.result().toHex() != *expected)
        return QStringLiteral("壊れているか、このプログラムのものではありません（%1 と一致しません）。")
            .arg(digestName);
    return {};
}

} // namespace kalvio
