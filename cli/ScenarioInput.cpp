// Reading the scenario's bytes.
#include "cli/ScenarioInput.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "cli/PlannerCliMessages.h"
#include "planner/ScenarioFile.h"

namespace kalvio {

namespace {

// At most one byte more than the limit, so that a larger input is known as
// such without being read whole.
std::string readLimited(std::istream &in)
{
    // Reserving kMaxBytes + 1 and shrinking to gcount lets the caller tell an over-limit input by
    // its size alone: a file of exactly the limit comes back whole, and one byte more comes back
    // at limit + 1.
    std::string text(planner::ScenarioFile::kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

} // namespace

std::string ScenarioInput::read(const std::string &path, std::istream &standardInput)
{
    // - reads the stream passed in, so any istream can stand for standard input.
    if (path == "-") {
        std::string text = readLimited(standardInput);
        if (text.size() > planner::ScenarioFile::kMaxBytes)
            throw std::invalid_argument(PlannerCliMessages::inputTooLarge("-"));
        return text;
    }
    std::error_code error;
    // Built from u8string so the path's bytes are taken as UTF-8 whatever the locale, keeping
    // Japanese file names usable.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // A failed status query and a missing file give the same cannot-open message.
    if (error || !std::filesystem::exists(status))
        throw std::invalid_argument(PlannerCliMessages::inputNotOpened(path));
    // Directories, pipes and devices are refused before opening, so only regular files are ever
    // read.
    if (!std::filesystem::is_regular_file(status))
        throw std::invalid_argument(PlannerCliMessages::inputNotRegular(path));
    // Binary mode keeps the bytes exactly, CR LF included, for the scenario parser.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::invalid_argument(PlannerCliMessages::inputNotOpened(path));
    std::string text = readLimited(in);
    if (text.size() > planner::ScenarioFile::kMaxBytes)
        throw std::invalid_argument(PlannerCliMessages::inputTooLarge(path));
    return text;
}

} // namespace kalvio
