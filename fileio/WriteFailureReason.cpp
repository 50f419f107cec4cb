// Japanese reasons for failed writes; see WriteFailureReason.h.
#include "fileio/WriteFailureReason.h"

#include <cerrno>

namespace kalvio {

// The C library's own texts are English wherever no Japanese locale is set
// up, so every cause a save can meet is worded here.
std::string WriteFailureReason::of(int error)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "空き容量不足";
    case EFBIG:
    case EOVERFLOW:
        return "ファイルが大きすぎます";
    case EACCES:
    case EPERM:
        return "権限なし";
    case EROFS:
        return "読み取り専用の場所";
    case ENOENT:
    case ENOTDIR:
        return "フォルダーがない";
    case EISDIR:
        return std::string(kFolderTaken);
    case ENAMETOOLONG:
        return "ファイル名が長すぎます";
    case ELOOP:
        return std::string(kLinkLoop);
    case EINVAL:
    case EILSEQ:
        return "この場所では使えないファイル名";
    case EIO:
        return "入出力エラー";
    case ENOMEM:
        return std::string(kOutOfMemory);
    case EMFILE:
    case ENFILE:
        return "開いているファイルが多すぎる";
    case EBUSY:
    case ETXTBSY:
        return "ファイルが使用中";
    case ENXIO:
    case ENODEV:
        return std::string(kSpecialFile);
#ifdef ESTALE
    case ESTALE:
#endif
    case ETIMEDOUT:
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return "ネットワーク上の場所に届かない";
    case 0:
        return std::string(kNotProduced);
    default:
        return "書き込みに失敗しました（エラー番号 " + std::to_string(error) + "）";
    }
}

} // namespace kalvio
