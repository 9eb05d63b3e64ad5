/*
 * Logs in over HTTP in nested calls on the caller's thread. Each step gives Ask its message
 * members and a small reader; Ask posts them, parses the reply and runs the reader, and its result
 * decides whether the next step is called. The order is fixed: the token request carries the
 * server id that the list step stored, and each request sends the cookies left by the last good
 * response. What the readers store in AppConst is later read by the socket code.
 */
#include "services/server/HTTPClient.h"

#include "data/JsonFields.h"
#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "framework/AppConst.h"
#include "framework/Prelude.h"
#include "services/log/SpecialDebug.h"
#include "services/server/Protocol.h"

namespace Game {
namespace {

/// The server sends its time with fractions of a second after these digits.
constexpr std::size_t kSecondsDigits = 10;

/// Each step blocks its caller, so a silent server must not hold it for long.
constexpr std::chrono::seconds kRequestTimeout{10};

void Note(std::string_view text) {
    SpecialDebug::Log(text, SpecialDebug::kLoginColor);
}

/// The form goes out unencoded, so only what would end its one field, or be decoded, is escaped.
std::string FormSafe(std::string_view text) {
    std::string safe;
    // Goes byte by byte, so multi-byte characters pass through unchanged, while `a&b` becomes
    // `a%26b`. Of the members sent, only the user name needs this.
    for (const char byte : text) {
        const std::string one(1, byte);
        safe += one.find_first_of("%&+;") != std::string::npos ? PercentEncode(one) : one;
    }
    return safe;
}

// The result refers into `reply` and must not outlive it. An empty or too short list is refused
// under its key.
const Json& Element(const Json& reply, std::string_view key, std::size_t index) {
    if (index >= reply[key].Items().size()) {
        JsonFields::Refuse(key);
    }
    return reply[key].Items()[index];
}

} // namespace

void HTTPClient::GetServerTime(Action onLoggedIn) {
    if (AppConst::Get().ServerTimeDifferToClientTime != 0) {
        return;
    }
    // Stored before the first request, because the rest of the chain runs inside this call and its
    // last step reads it.
    mCallBakc = std::move(onLoggedIn);
    Note("获取服务器时间");
    const auto take = [](const Json& reply) {
        // A time of 17000000001234567 is cut to 1700000000. With a local clock at 1699999990 the
        // stored difference is 10, which is later added to local time.
        const std::string seconds = JsonFields::Text(reply, "nt").substr(0, kSecondsDigits);
        AppConst::Get().ServerTimeDifferToClientTime =
            JsonFields::ToNumber<std::int64_t>(seconds, "nt") - GetLocalUnixTimeStamp();
    };
    if (Ask("获取服务器时间", "'m':5001", take)) {
        loginHttpServer(World::Setting("account", "tq"), World::Setting("password", "807139"));
    }
}

void HTTPClient::loginHttpServer(const std::string& username, const std::string& /*password*/) {
    Note("登录Http服务器:  user: " + username);
    const std::string members =
        fmt::format("'m':1, 'username':{}, 'token':'', 'pt':0, 'rt':1, 'flag':'ofgxni'",
                    FormSafe(Protocol::Quoted(username)));
    const auto take = [](const Json& reply) { AppConst::Get().UserID = JsonFields::Text(reply, "uid"); };
    if (Ask("登录Http服务器", members, take)) {
        HttpGetServerList();
    }
}

void HTTPClient::HttpGetServerList() {
    Note("获取服务器列表");
    const auto take = [](const Json& reply) {
        // The first server listed is the one selected.
        AppConst::Get().SelectServerID = JsonFields::Number<int>(Element(reply, "se", 0), "id");
    };
    if (Ask("获取服务器列表", "'m':5000", take)) {
        GetSelectServerToken();
    }
}

void HTTPClient::GetSelectServerToken() {
    Note("获取Token信息");
    const auto take = [](const Json& reply) {
        AppConst& session = AppConst::Get();
        session.SocketServerToken = JsonFields::Text(reply, "login_token");
        session.SocketServerIP = JsonFields::ToText(Element(reply, "ts", 0), "ts");
        session.SocketServerPort = JsonFields::ToText(Element(reply, "ts", 1), "ts");
        // The port stays text in the session, but must read as a 16-bit number, since NetMgr
        // parses it again to connect.
        if (!JsonFields::ParseNumber<std::uint16_t>(session.SocketServerPort)) {
            JsonFields::Refuse("ts");
        }
    };
    if (Ask("获取Token信息", fmt::format("'m':2, 'sid': {}", AppConst::Get().SelectServerID), take) &&
        mCallBakc) {
        mCallBakc();
    }
}

bool HTTPClient::Ask(std::string_view step, const std::string& members,
                     const std::function<void(const Json&)>& take) {
    // Stands outside the try block, so a failed request throws through the whole chain, whereas a
    // JsonError below only makes this step fail.
    const std::string text = HttpResultMessage(AppConst::HttpAddress() + "/msg", "p={" + members + "}");
    Note(fmt::format("{}内容: {}", step, Protocol::Redacted(text)));
    bool succeeded = false;
    try {
        const Json reply = Json::Parse(text);
        if (JsonFields::Number<int>(reply, "s") == Protocol::kSuccess) {
            // Runs before the flag is set, so a reader that throws leaves the step failed.
            take(reply);
            succeeded = true;
        }
    } catch (const JsonError&) { // NOLINT(bugprone-empty-catch)
        // Counts as a refusal; the reply is in the log already.
    }
    Note(fmt::format("{}{}", step, succeeded ? "成功" : "失败"));
    return succeeded;
}

std::string HTTPClient::HttpResultMessage(const std::string& url, const std::string& putData) {
    // Starts out as an error, so that a missing network ends in the same throw as a failed
    // request.
    HttpResponse response{.error = "no network"};
    if (Network::IsReachable()) {
        response = Fetch({.url = url,
                          .method = HttpRequest::Method::Post,
                          .timeout = kRequestTimeout,
                          .body = putData,
                          .cookies = mCookies});
    }
    if (!response.Ok()) {
        throw std::runtime_error(fmt::format("{}: {}", url, response.error));
    }
    // Reached only after a good response; a failure leaves the earlier cookies in place.
    mCookies = std::move(response.cookies);
    // The move is needed, as returning a member of a local object would copy it.
    return std::move(response.body);
}

std::int64_t HTTPClient::GetLocalUnixTimeStamp() {
    return static_cast<std::int64_t>(Time::UnixNow());
}

std::int64_t HTTPClient::GetReallServerTime() {
    return GetLocalUnixTimeStamp() + AppConst::Get().ServerTimeDifferToClientTime;
}

} // namespace Game
