// kalvio-cli's arguments and output as UTF-8 bytes on every platform.  On
// Windows the C runtime would hand over the arguments in the ANSI code page
// and turn every "\n" written into "\r\n" (so the table's CR LF became
// CR CR LF); there the arguments are taken from the wide command line and the
// output streams are switched to binary and the console to UTF-8.
#pragma once

#include <string>
#include <vector>

namespace kalvio {

class Utf8Console {
public:
    Utf8Console(int argc, char **argv);

    int argc() const { return static_cast<int>(pointers_.size()) - 1; }
    const char *const *argv() const { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<const char *> pointers_;
};

} // namespace kalvio
