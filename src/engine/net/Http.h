#pragma once

#include <chrono>
#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Head, Post };

    std::string url; ///< http, https or file.
    Method method = Method::Get;
    std::chrono::milliseconds timeout{10000};
    std::string body;                 ///< Of a POST: a form, sent as it is.
    std::vector<std::string> cookies; ///< From an earlier response.
};

struct HttpResponse {
    std::string error; ///< Why it failed, a status of 400 or more included; empty on success.
    std::string body;
    std::vector<std::string> cookies; ///< The request's, with those that the server set.

    bool Ok() const { return error.empty(); }
};

/// Carries the request out on the calling thread, which may be any. Certificates are checked, redirects lead
/// to web addresses only, the connection is not kept, and nothing is logged or thrown.
HttpResponse Fetch(const HttpRequest& request, const std::stop_token& stop = {});

/// Escapes everything but letters, digits, "-._~" and the characters of `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = "");

/// The "file:" address of an absolute path.
std::string FileUrl(const std::filesystem::path& path);

} // namespace engine
