/*
 * Probes whether an address answers and uploads error reports as query parameters. One flag links
 * the two: probes set it, and `HttpResultMessage` sends only while it is true. A report passes
 * from `ReportError` through `SendBugLog` to `HttpResultMessage`. The flag is atomic and the
 * reporter's name has a mutex, since several threads may use them.
 */
#include "services/network/SimpleHttp.h"

#include "engine/net/Network.h"
#include "framework/AppConst.h"
#include "framework/loop/MainLoop.h"

namespace Game::SimpleHttp {
namespace {

using namespace std::chrono_literals;

constexpr auto kReportTimeout = 1500ms;
constexpr auto kBlockingProbeTimeout = 200ms;

/// The server adds the same number when it checks a report.
constexpr std::size_t kCheckAddend = 1024;

struct State : Object {
    std::atomic<bool> netFlag = false;
    std::mutex reporterMutex;
    std::string reporter;
};

std::string Reporter() {
    State& state = PerRun<State>();
    const std::scoped_lock lock(state.reporterMutex);
    // Returns a copy, made while the lock is still held, so a later `SetReporter` cannot change
    // it.
    return state.reporter.empty() ? "DefalutPlayer" : state.reporter;
}

/// The server counts in UTF-16, where a character of four UTF-8 bytes is two units.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const unsigned char byte : text) {
        const bool isContinuation = (byte & 0xC0) == 0x80;
        // A continuation byte counts 0, a lead byte 1, and a lead byte from 0xF0 up 2; so a
        // two-byte character gives 1 unit and a four-byte one 2.
        units += (isContinuation ? 0 : 1) + (byte >= 0xF0 ? 1 : 0);
    }
    return units;
}

bool Answers(const std::string& url) {
    return Network::IsReachable() &&
           Fetch({.url = url, .method = HttpRequest::Method::Head, .timeout = kBlockingProbeTimeout}).Ok();
}

} // namespace

bool NetFlag() {
    return PerRun<State>().netFlag;
}

void SetNetFlag(bool reachable) {
    PerRun<State>().netFlag = reachable;
}

void SetReporter(std::string name) {
    State& state = PerRun<State>();
    const std::scoped_lock lock(state.reporterMutex);
    state.reporter = std::move(name);
}

void ReportError(const std::string& message, const std::string& trace) {
    SendBugLog(AppConst::SimulateVersionHttpAddr(), message + "\n\n\n" + trace, Reporter());
}

void SendBugLog(const std::string& url, const std::string& bug, const std::string& uid) {
    // Counted on the raw text, before percent-encoding lengthens it: 10 units of bug and 5 of name
    // give 10 + 5 + 1024 = 1039.
    const std::size_t check = Utf16Length(bug) + Utf16Length(uid) + kCheckAddend;
    HttpResultMessage(
        fmt::format("{}?bug={}&uid={}&flag={}", url, PercentEncode(bug), PercentEncode(uid), check));
}

void HttpResultMessage(const std::string& url) {
    if (NetFlag()) {
        Network::Post({.url = url, .timeout = kReportTimeout});
    }
}

bool GetWebStatusSyn(const std::string& url) {
    const bool reachable = Answers(url) || Answers(AppConst::SimulateVersionDefaultAddr());
    if (!reachable) {
        Log::Info("no net...");
    }
    SetNetFlag(reachable);
    return reachable;
}

void GetWebStatusAsyn(Handler<bool> callback, const std::string& url, int flag) {
    Network::Send({.url = url}, &PerRun<State>(), [callback, flag](const HttpResponse& response) {
        // A first failure goes on to the default address with a flag of 1, so a second failure is
        // final and the retry cannot loop. The callback and `NetFlag` wait for the last answer.
        if (!response.Ok() && flag == 0) {
            GetWebStatusAsyn(callback, AppConst::SimulateVersionDefaultAddr(), 1);
            return;
        }
        SetNetFlag(response.Ok());
        MainLoop::DispatchMainQueue([callback, reachable = response.Ok()] { callback(reachable); });
    });
}

} // namespace Game::SimpleHttp
