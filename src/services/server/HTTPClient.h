#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace Game {

/// The game server's login chain: its time, a user id, a server, and that server's address and token. Each
/// step blocks, stores its findings in `AppConst` and calls the next. A step that is refused, or whose reply
/// is malformed, is logged and ends the chain; a request that fails altogether throws.
class HTTPClient {
public:
    /// Starts the chain, unless the server's time is known already. `onLoggedIn` follows the last step.
    void GetServerTime(engine::Action onLoggedIn);

    /// The server does not ask for the password, so it is neither sent nor logged.
    void loginHttpServer(const std::string& username, const std::string& password);
    void HttpGetServerList();
    void GetSelectServerToken();

    /// One POST of a form, with the cookies of the earlier replies.
    std::string HttpResultMessage(const std::string& url, const std::string& putData);

    /// Whole seconds since 1970, by the device's clock and by the server's.
    static std::int64_t GetLocalUnixTimeStamp();
    static std::int64_t GetReallServerTime();

private:
    /// Sends `members`, lets `take` read a successful reply, and logs it all under `step`.
    bool Ask(std::string_view step, const std::string& members,
             const std::function<void(const engine::Json&)>& take);

    std::vector<std::string> mCookies;
    engine::Action mCallBakc;
};

} // namespace Game
