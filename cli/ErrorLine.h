// kalvio-cli's messages on stderr: whatever a user typed is echoed so that it
// can neither draw on the terminal nor break the message into several lines
// nor flood it.
#pragma once

#include <string>
#include <string_view>

namespace kalvio {

class ErrorLine {
public:
    // Longest echo of one argument, in characters, before it is cut with "…".
    static constexpr std::size_t kLongestEcho = 40;
    // Longest whole message, in characters.
    static constexpr std::size_t kLongestLine = 400;

    // An argument as a message shows it: in double quotes, control characters,
    // invisible direction marks and bytes that are not UTF-8 escaped (\n, \x1B,
    // \xFF, \u202E), shortened to kLongestEcho characters.
    static std::string quote(std::string_view argument);

    // A whole message made safe the same way and cut to kLongestLine
    // characters; the line ending is the caller's.
    static std::string safe(std::string_view message);
};

} // namespace kalvio
