#include "services/log/CueILogOutput.h"

#include <fmt/chrono.h>

namespace Game {

std::string LogData::Format() const {
    constexpr std::size_t kRuleLength = 117;

    // The system's clock, because the engine's belongs to the main thread.
    std::string line = fmt::format("{:%F %T}\t{}\n", fmt::localtime(std::time(nullptr)), Log);
    if (Level != LogLevel::ERROR) {
        return line;
    }
    return fmt::format("{0}\n{1}\n{2}\n{0}\n", std::string(kRuleLength, '-'), line, Track);
}

} // namespace Game
