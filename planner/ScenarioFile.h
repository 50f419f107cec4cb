// The scenario file (.kalvioplan): JSON in UTF-8, "format": "kalvio-plan",
// "version": 1.  Reading refuses unknown fields, wrong types and values out
// of range with one Japanese message naming the field; writing gives the
// file's bytes, for the caller to put where it belongs.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "planner/Scenario.h"

namespace kalvio::planner {

class ScenarioFile {
public:
    static constexpr std::string_view kFormat = "kalvio-plan";
    static constexpr int kVersion = 1;
    static constexpr std::string_view kExtension = ".kalvioplan";
    // Larger texts are refused before they are parsed.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    // Throws ScenarioError.
    static Scenario read(std::string_view text);
    static Scenario fromJson(const nlohmann::json &document);

    static nlohmann::ordered_json toJson(const Scenario &scenario);
    static std::string write(const Scenario &scenario);
};

} // namespace kalvio::planner
