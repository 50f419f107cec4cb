// Setting up the console for kalvio-cli's UTF-8 input and output.
#include "cli/Utf8Console.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// shellapi.h needs windows.h before it.
#include <shellapi.h>
#endif

namespace kalvio {

namespace {

#ifdef _WIN32
std::string ToUtf8(const wchar_t *wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return std::string();
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating zero
    return text;
}
#endif

} // namespace

Utf8Console::Utf8Console(int argc, char **argv)
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // GetConsoleOutputCP gives 0 without a console (output redirected from a
    // program that has none), and then there is nothing to switch.
    const UINT previous = GetConsoleOutputCP();
    if (previous != 0 && previous != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        previousCodePage_ = previous;
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide != nullptr) {
        for (int i = 0; i < count; ++i)
            arguments_.push_back(ToUtf8(wide[i]));
        LocalFree(wide);
    }
#endif
    if (arguments_.empty()) {
        for (int i = 0; i < argc; ++i)
            arguments_.emplace_back(argv[i]);
    }
    for (const std::string &argument : arguments_)
        pointers_.push_back(argument.c_str());
    pointers_.push_back(nullptr);
}

Utf8Console::~Utf8Console()
{
#ifdef _WIN32
    if (previousCodePage_ != 0) {
        // Whatever is still buffered must reach the console while it reads UTF-8.
        std::fflush(nullptr);
        SetConsoleOutputCP(previousCodePage_);
    }
#endif
}

} // namespace kalvio
