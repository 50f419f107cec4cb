// UTF-8 decoding and encoding for the entry field's texts.
#include "text/Utf8.h"

namespace kalvio {

namespace {

// Stands in for each malformed byte in decodeLenient and for each out-of-range code point in
// encode.
constexpr char32_t kReplacement = 0xFFFD;

// Reads one sequence at text[pos]; returns its length, or 0 when malformed.
std::size_t readOne(std::string_view text, std::size_t pos, char32_t &out)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // The lead byte's prefix gives the length and its payload bits. min is the smallest code point
    // that needs that length, so an overlong form such as C0 80 (giving 0 < 0x80) is rejected
    // below.
    if ((lead & 0xE0) == 0xC0) {
        len = 2;
        cp = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3;
        cp = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4;
        cp = lead & 0x07;
        min = 0x10000;
    } else {
        // A lone continuation byte or F8..FF cannot start a sequence.
        return 0;
    }
    if (pos + len > text.size())
        return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const auto cont = static_cast<unsigned char>(text[pos + i]);
        if ((cont & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E3 81 82 gives 3, then 0xC1, then 0x3042.
        cp = (cp << 6) | (cont & 0x3F);
    }
    // Rejects overlong forms, values past U+10FFFF (from F4 90 onward) and surrogates (ED A0 80).
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    out = cp;
    return len;
}

} // namespace

std::optional<std::u32string> Utf8::decode(std::string_view utf8)
{
    std::u32string result;
    // Each code point takes at least one byte, so the byte count is an upper bound.
    result.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = readOne(utf8, pos, cp);
        if (len == 0)
            return std::nullopt;
        result.push_back(cp);
        pos += len;
    }
    return result;
}

std::u32string Utf8::decodeLenient(std::string_view utf8)
{
    std::u32string result;
    result.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = readOne(utf8, pos, cp);
        result.push_back(len == 0 ? kReplacement : cp);
        // Only one byte is skipped, so E3 81 'A' gives U+FFFD, U+FFFD, 'A'.
        pos += len == 0 ? 1 : len;
    }
    return result;
}

std::string Utf8::encode(std::u32string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (char32_t cp : text) {
        // Invalid code points are replaced rather than rejected, so encode has no failure result.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = kReplacement;
        if (cp < 0x80) {
            result.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // U+3042 becomes E3 81 82.
            result.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return result;
}

} // namespace kalvio
