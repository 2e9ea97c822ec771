#pragma once
// HTTP GET of text and images over libcurl's multi interface. Requests never block: the multi handle is
// polled once a frame (Http::Attach puts the poll into the scene's frame) and completions arrive on the
// main thread. A routine waits for one with `co_await *request`.
//
// Every request has a connect and a total time-out, a cap on the body size, and follows redirects only
// to its own scheme and host (http or https; nothing else is ever fetched). Transfers still running at
// the exit are abandoned, never waited for (a name lookup that never answers does not hold the exit).
//
// libcurl is loaded on the first request, not at start (curl_library.h): a game without a configured
// server never loads it. When it cannot be loaded, each request fails with the reason, logged.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/routine.h"

namespace engine {

class Scene;

// True for what the game's server may be named: a host name, an IPv4 address or a bracketed IPv6 address,
// each with an optional ":port" (1 to 65535), and nothing else (no user, path, query, blank or line end).
// The empty text (no server) is accepted too.
bool IsServerHost(std::string_view hostAndPort);

struct HttpConfig {
    std::string scheme = "http";  // "http" or "https"
    std::string host;             // host[:port] of the game's server
    long connectTimeoutSeconds = 15;
    long totalTimeoutSeconds = 30;
};

struct HttpResponse {
    bool ok = false;    // a complete 2xx reply within the limits
    long status = 0;    // HTTP status, 0 when no reply came
    std::string body;   // the reply's bytes (possibly partial when !ok)
    std::string error;  // why it failed, for the log
};

class HttpRequest {
  public:
    const std::string& url() const { return url_; }
    bool done() const { return done_; }
    const HttpResponse& response() const { return response_; }

    // Lets a routine wait for the request: `co_await *request;`.
    WaitUntil operator co_await() const {
        return WaitUntil([this] { return done_; });
    }

  private:
    friend struct HttpAccess;
    std::string url_;
    std::size_t maxBytes_ = 0;
    bool done_ = false;
    HttpResponse response_;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

class Http {
  public:
    static void Configure(HttpConfig config);
    static const HttpConfig& config();

    static constexpr std::size_t kSmallReply = 64 * 1024;    // clock and ad replies
    static constexpr std::size_t kLargeReply = 1024 * 1024;  // layouts and images

    // GET of a path on the configured server ("/game_config/get_config.php?package=163").
    static HttpRequestPtr Get(std::string_view pathAndQuery, std::size_t maxBytes = kSmallReply);
    // GET of a full URL (promotion images); refused unless its scheme is http or https.
    static HttpRequestPtr GetUrl(std::string_view url, std::size_t maxBytes = kLargeReply);

    // Advances every transfer without blocking; completes the finished ones.
    static void Poll();
    // Puts Poll into the scene's frame (before the updates).
    static void Attach(Scene& scene);
    // Fails every outstanding request (used at shutdown).
    static void CancelAll();
    static std::size_t Outstanding();

    // The shared library the requests are made with ("libcurl.so.4"). Changing it cancels what is under
    // way; the library is loaded on the next request.
    static void SetClientLibrary(std::string_view soname);
    static const std::string& clientLibrary();
    // Whether a request has loaded and started the library.
    static bool clientStarted();
};

}  // namespace engine
