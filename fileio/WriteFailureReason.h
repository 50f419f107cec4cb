// The short Japanese reasons a failed file write gives the user: one for each
// cause the system reports (errno) that a user can meet, and the refusals the
// safe writer makes of its own before it writes anything.  Plain C++, UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kalvio {

class WriteFailureReason {
public:
    static constexpr std::string_view kNoFileName = "ファイル名がない";
    static constexpr std::string_view kFolderTaken = "同じ名前のフォルダーがある";
    static constexpr std::string_view kSpecialFile = "パイプや装置など、ふつうのファイルではないものがある";
    static constexpr std::string_view kDanglingLink = "リンクの指す先がない（壊れたリンク）";
    static constexpr std::string_view kLinkLoop = "リンクが循環している";
    static constexpr std::string_view kWriteStopped = "書き込みが途中で止まった";
    static constexpr std::string_view kNotProduced = "書き出しに失敗しました";
    static constexpr std::string_view kOutOfMemory = "メモリ不足";
    // A folder that is there but takes no new file (/proc, /sys), which the
    // system reports as if the folder were missing.
    static constexpr std::string_view kNoNewFiles = "新しいファイルを作れないフォルダー";

    // The reason for an errno value; never empty, also for an unknown one.
    static std::string of(int error);
};

} // namespace kalvio
