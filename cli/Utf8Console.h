// kalvio-cli's arguments and output as UTF-8 bytes on every platform.  On
// Windows the C runtime would hand over the arguments in the ANSI code page
// and turn every "\n" written into "\r\n" (so the table's CR LF became
// CR CR LF); there the arguments are taken from the wide command line, both
// standard output and standard error (the Japanese messages) are switched to
// binary, and the console shows UTF-8 until the object goes, when it gets its
// own code page back (a Japanese console is left in 932, not 65001, for the
// programs run after this one).
#pragma once

#include <string>
#include <vector>

namespace kalvio {

class Utf8Console {
public:
    Utf8Console(int argc, char **argv);
    ~Utf8Console();
    Utf8Console(const Utf8Console &) = delete;
    Utf8Console &operator=(const Utf8Console &) = delete;

    int argc() const { return static_cast<int>(pointers_.size()) - 1; }
    const char *const *argv() const { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<const char *> pointers_;
    [[maybe_unused]] unsigned int previousCodePage_ = 0; // 0: the console's was not changed; Windows only
};

} // namespace kalvio
