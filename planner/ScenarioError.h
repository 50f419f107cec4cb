// A scenario the planner refuses: the field at fault (as the scenario file
// names it, "loan.amount", "prepayments[2].type") and the reason in Japanese.
#pragma once

#include <stdexcept>
#include <string>

namespace kalvio::planner {

class ScenarioError : public std::runtime_error {
public:
    ScenarioError(std::string field, const std::string &reason)
        : std::runtime_error(field.empty() ? reason : "項目 " + field + ": " + reason),
          field_(std::move(field)), reason_(reason)
    {
    }

    const std::string &field() const { return field_; }
    const std::string &reason() const { return reason_; }

private:
    std::string field_;
    std::string reason_;
};

} // namespace kalvio::planner
