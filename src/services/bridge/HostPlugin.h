#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Game {

/// The platform's side of the bridge: store, adverts, analytics, mail and rating. The game calls it by method
/// name; it answers later through `Answer`. The desktop's is in host/.
class HostPlugin {
public:
    using Arguments = std::vector<std::string>;
    using Result = std::variant<std::monostate, bool, std::string>;

    virtual ~HostPlugin() = default;
    virtual Result Call(std::string_view method, const Arguments& arguments) = 0;

    /// Makes `plugin` the host of this run. Without one the game does not start.
    static void Attach(std::unique_ptr<HostPlugin> plugin);
    static HostPlugin* Attached();

    /// Calls one of the bridge's callbacks by name, on the main thread.
    static void Answer(std::string_view callback, std::string text = {});
};

} // namespace Game
