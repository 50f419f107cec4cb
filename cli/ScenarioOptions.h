// kalvio-cli plan's scenario written as options (--amount 30000000 --rate 1.5
// --years 35 ...): registered with the command's parser and turned into the
// same scenario the file would hold, checked by the same rules, with each
// refusal naming the option.
#pragma once

#include <string>
#include <vector>

#include "planner/Scenario.h"

namespace CLI {
class App;
} // namespace CLI

namespace kalvio {

class ScenarioOptions {
public:
    void addTo(CLI::App &app);
    bool given() const;
    // Throws std::invalid_argument with the user's message.
    planner::Scenario toScenario() const;

private:
    std::string amount_;
    std::string rate_;
    std::string years_;
    std::string months_;
    std::string method_;
    std::string first_;
    std::string bonus_;
    std::string bonusMonths_;
    std::string review_;
    std::vector<std::string> rateFrom_;
    std::vector<std::string> prepay_;
};

} // namespace kalvio
