// The table of the ten calculation modes: for each, the word kalvio-cli takes
// for it, the caption of the radio button that selects it, and the header
// texts of grid columns 1 to 4 (UTF-8, padded with ideographic spaces as the
// grid shows them).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/ModeId.h"

namespace kalvio {

struct CalcMode {
    ModeId id;
    std::string_view cliWord;
    std::string_view caption;
    std::array<std::string_view, 4> headers; // columns 1 to 4

    // All ten, in the order of the window's radio buttons (and of ModeId).
    static std::span<const CalcMode> all();
    // The entry of a mode.  Throws std::out_of_range for a value that names
    // no mode, which only a cast can make.
    static const CalcMode &of(ModeId id);
    // nullptr when the word names no mode; words compare exactly.
    static const CalcMode *find(std::string_view cliWord);
};

} // namespace kalvio
