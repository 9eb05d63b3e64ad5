/*
 * Fetches a URL with libcurl and builds URLs for it. `Fetch` creates a handle, has `Configure` set
 * it up, lets `Perform` drive it to its end or until a stop is asked for, and then collects the
 * cookies. The handle keeps pointers into the request's body and the response's, so both must stay
 * in place until `Perform` returns. Failures come back as text in `error`.
 */
#include "engine/net/Http.h"

#include <cstdlib>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxBodyBytes = std::size_t{16} << 20;
constexpr int kStopCheckMs = 20;

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

std::size_t AppendBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodyBytes) {
        // Taking fewer bytes than offered makes libcurl abort with a write error. A body of
        // exactly 16 MiB still passes.
        return 0;
    }
    body.append(bytes, count);
    return count;
}

/// This machine is never reached through a proxy, whatever else the user has excepted.
std::string HostsWithoutProxy() {
    std::string hosts = "localhost,127.0.0.1,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* excepted = std::getenv(variable)) {
            // The star means every host only when it stands alone, so it is returned without the
            // local names.
            return std::string_view(excepted) == "*" ? excepted : hosts + ',' + excepted;
        }
    }
    return hosts;
}

void Configure(CURL* transfer, const HttpRequest& request, std::string& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the line above: a redirect must not lead from a server to a local file.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_FORBID_REUSE, 1L);
    // Keeps libcurl from using signals for its timeouts, which would not do in a program with
    // several threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);

    curl_easy_setopt(transfer, CURLOPT_COOKIEFILE, ""); // accept cookies, starting with none
    for (const std::string& cookie : request.cookies) {
        // Takes lines in the form that `Cookies` returns, so one response's cookies can go into
        // the next request.
        curl_easy_setopt(transfer, CURLOPT_COOKIELIST, cookie.c_str());
    }
    if (request.method == HttpRequest::Method::Head) {
        curl_easy_setopt(transfer, CURLOPT_NOBODY, 1L);
    } else if (request.method == HttpRequest::Method::Post) {
        // With the size given, a body that contains zero bytes is sent whole. libcurl does not
        // copy the data.
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    }
}

/// Steps the transfer itself, so that quitting need not wait for a silent server.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(), &curl_multi_cleanup);
    curl_multi_add_handle(loop.get(), transfer);
    int running = 0;
    while (curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(loop.get(), nullptr, 0, kStopCheckMs, nullptr);
    }
    int unread = 0;
    const CURLMsg* done = curl_multi_info_read(loop.get(), &unread);
    // A transfer that was stopped has left no message and counts as aborted. The result is copied
    // here because removing the handle invalidates the message.
    const CURLcode result = done != nullptr ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(loop.get(), transfer);
    return result;
}

std::vector<std::string> Cookies(CURL* transfer) {
    curl_slist* list = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_COOKIELIST, &list);
    std::vector<std::string> cookies;
    for (const curl_slist* entry = list; entry != nullptr; entry = entry->next) {
        cookies.emplace_back(entry->data);
    }
    curl_slist_free_all(list);
    return cookies;
}

} // namespace

HttpResponse Fetch(const HttpRequest& request, const std::stop_token& stop) {
    // Initialised once, even if several threads make the first call together; a failure is
    // remembered for later calls.
    static const CURLcode kLibrary = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Transfer transfer(kLibrary == CURLE_OK ? curl_easy_init() : nullptr, &curl_easy_cleanup);
    if (!transfer) {
        return {.error = "the HTTP library did not start"};
    }
    HttpResponse response;
    Configure(transfer.get(), request, response.body);
    // On failure `body` may hold the part that had arrived.
    if (const CURLcode result = Perform(transfer.get(), stop); result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    }
    response.cookies = Cookies(transfer.get());
    return response;
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (kPlain.find(byte) != kPlain.npos || keep.find(byte) != keep.npos) {
            encoded += byte;
        } else {
            // Works byte by byte, so a character of two UTF-8 bytes becomes two escapes. Without
            // the cast, bytes from 0x80 up could be negative and print with a minus sign.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string FileUrl(const std::filesystem::path& path) {
    // The path must be absolute, or its first part would be read as a host. Slashes are kept:
    // `/data/a b` becomes `/data/a%20b`.
    return "file://" + PercentEncode(path.string(), "/");
}

} // namespace engine
