#include "engine/net/http.h"

#include <arpa/inet.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/scene.h"
#include "engine/net/curl_library.h"

namespace engine {

// Friend access lives in these small helpers.
struct HttpAccess {
    static HttpRequestPtr Make(std::string url, std::size_t maxBytes) {
        auto r = std::make_shared<HttpRequest>();
        r->url_ = std::move(url);
        r->maxBytes_ = maxBytes;
        return r;
    }
    static void Finish(HttpRequest& r, HttpResponse response) {
        r.response_ = std::move(response);
        r.done_ = true;
    }
    static HttpResponse& Response(HttpRequest& r) { return r.response_; }
    static std::size_t MaxBytes(const HttpRequest& r) { return r.maxBytes_; }
};

namespace {

constexpr int kMaxRedirects = 5;

struct Transfer {
    HttpRequestPtr request;
    CURL* easy = nullptr;
    bool tooLarge = false;
    int redirects = 0;
    std::string origin;  // scheme://host:port of the first address: redirects stay within it
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

struct State {
    HttpConfig config;
    std::string library{net::kCurlLibrary};
    // The client, made on the first request: nothing of libcurl is loaded before one is made.
    std::optional<net::CurlApi> curl;
    CURLM* multi = nullptr;
    bool startTried = false;
    std::string startError;  // why the client could not start, given to every request
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;

    ~State() { Close(); }

    // The client's functions, started on first use; null (with startError) when it cannot start.
    const net::CurlApi* Client() {
        if (multi) return &*curl;
        if (startTried) return nullptr;
        startTried = true;
        std::string why;
        curl = net::LoadCurl(library, &why);
        if (!curl) {
            startError = "the HTTP library " + library + " could not be loaded (" + why + ")";
        } else if (curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            startError = "the HTTP library " + library + " could not start";
            curl.reset();
        } else if (multi = curl->multi_init(); !multi) {
            startError = "the HTTP library " + library + " could not make its transfer handle";
            curl->global_cleanup();
            curl.reset();
        }
        if (!multi) {
            log::Error("http: {}; every request fails", startError);
            return nullptr;
        }
        return &*curl;
    }

    void Close() {
        if (multi) {
            for (auto& [easy, t] : transfers) {
                curl->multi_remove_handle(multi, easy);
                curl->easy_cleanup(easy);
            }
            transfers.clear();
            curl->multi_cleanup(multi);
            curl->global_cleanup();
        }
        multi = nullptr;
        curl.reset();
        startTried = false;
        startError.clear();
    }
};

State& S() {
    static State state;
    return state;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    auto& body = HttpAccess::Response(*t->request).body;
    if (body.size() + n > HttpAccess::MaxBytes(*t->request)) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    body.append(data, n);
    return n;
}

std::optional<std::string> SchemeOf(std::string_view url) {
    auto p = url.find("://");
    if (p == std::string_view::npos) return std::nullopt;
    std::string scheme(url.substr(0, p));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return scheme;
}

// "scheme://host:port" of an address (the port filled in from the scheme), or nullopt when curl cannot
// read it.
std::optional<std::string> OriginOf(const net::CurlApi& curl, const std::string& url) {
    CURLU* u = curl.url();
    if (!u) return std::nullopt;
    std::optional<std::string> origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl.url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl.url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl.url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl.url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        std::string h(host);
        std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return std::tolower(c); });
        origin = std::string(scheme) + "://" + h + ":" + port;
    }
    curl.free(scheme);
    curl.free(host);
    curl.free(port);
    curl.url_cleanup(u);
    return origin;
}

bool IsHostName(std::string_view name) {
    if (name.empty() || name.size() > 253) return false;
    bool allDigitsAndDots = true;
    std::size_t label = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : '.';
        if (c == '.') {
            if (label == 0 || label > 63 || name[i - 1] == '-' || name[i - label] == '-') return false;
            label = 0;
            continue;
        }
        const bool digit = c >= '0' && c <= '9';
        if (!digit && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '-') return false;
        allDigitsAndDots = allDigitsAndDots && digit;
        ++label;
    }
    // Numbers only must be an IPv4 address (checked by the caller), not a name.
    return !allDigitsAndDots;
}

}  // namespace

bool IsServerHost(std::string_view text) {
    if (text.empty()) return true;
    std::string_view host = text;
    std::string_view port;
    bool bracketed = false;
    if (host.front() == '[') {
        const auto close = host.find(']');
        if (close == std::string_view::npos) return false;
        port = host.substr(close + 1);
        host = host.substr(1, close - 1);
        bracketed = true;
        if (!port.empty() && port.front() != ':') return false;
        if (!port.empty()) port.remove_prefix(1);
        if (!port.empty() || text.back() == ':') {
            if (port.empty()) return false;
        }
    } else if (const auto colon = host.rfind(':'); colon != std::string_view::npos) {
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
        if (port.empty()) return false;
    }
    if (!port.empty()) {
        if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) return false;
        const int number = std::stoi(std::string(port));
        if (number < 1 || number > 65535) return false;
    }
    const std::string h(host);
    unsigned char address[16];
    if (bracketed) return inet_pton(AF_INET6, h.c_str(), address) == 1;
    if (inet_pton(AF_INET, h.c_str(), address) == 1) return true;
    return IsHostName(host);
}

namespace {
void Fail(HttpRequest& r, std::string why) {
    HttpResponse resp = std::move(HttpAccess::Response(r));
    resp.ok = false;
    resp.error = std::move(why);
    log::Warn("http: {} failed: {}", r.url(), resp.error);
    HttpAccess::Finish(r, std::move(resp));
}
}  // namespace

void Http::Configure(HttpConfig config) {
    S().config = std::move(config);
}
const HttpConfig& Http::config() {
    return S().config;
}

HttpRequestPtr Http::Get(std::string_view pathAndQuery, std::size_t maxBytes) {
    const auto& c = S().config;
    std::string path(pathAndQuery);
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
    if (c.host.empty()) {
        auto r = HttpAccess::Make(path, maxBytes);
        Fail(*r, "no server host is set");
        return r;
    }
    return GetUrl(c.scheme + "://" + c.host + path, maxBytes);
}

HttpRequestPtr Http::GetUrl(std::string_view url, std::size_t maxBytes) {
    auto r = HttpAccess::Make(std::string(url), maxBytes);
    auto scheme = SchemeOf(url);
    if (!scheme) {
        Fail(*r, "only http and https addresses are fetched");
        return r;
    }
    auto& s = S();
    const net::CurlApi* curl = s.Client();
    if (!curl) {
        Fail(*r, s.startError);
        return r;
    }
    CURL* easy = curl->easy_init();
    if (!easy) {
        Fail(*r, "the HTTP client could not start a transfer");
        return r;
    }
    auto t = std::make_unique<Transfer>();
    t->request = r;
    t->easy = easy;
    t->origin = OriginOf(*curl, r->url()).value_or("");
    const auto& c = s.config;
    const auto set = curl->easy_setopt;
    set(easy, CURLOPT_URL, r->url().c_str());
    set(easy, CURLOPT_HTTPGET, 1L);
    set(easy, CURLOPT_NOSIGNAL, 1L);
    // Only the two schemes; a library too old to be told so is not used at all.
    const CURLcode restricted = set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by Poll, which checks each one's scheme and host first.
    set(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // The exit does not wait for a name lookup still running in curl's resolver thread.
    set(easy, CURLOPT_QUICK_EXIT, 1L);
    set(easy, CURLOPT_CONNECTTIMEOUT, c.connectTimeoutSeconds);
    set(easy, CURLOPT_TIMEOUT, c.totalTimeoutSeconds);
    set(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    set(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    set(easy, CURLOPT_WRITEDATA, t.get());
    set(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    set(easy, CURLOPT_USERAGENT, "corvane/1");
    if (restricted != CURLE_OK) {
        curl->easy_cleanup(easy);
        Fail(*r, "the HTTP library cannot be limited to http and https");
        return r;
    }
    if (curl->multi_add_handle(s.multi, easy) != CURLM_OK) {
        curl->easy_cleanup(easy);
        Fail(*r, "the request could not be queued");
        return r;
    }
    s.transfers.emplace(easy, std::move(t));
    return r;
}

void Http::Poll() {
    auto& s = S();
    if (s.transfers.empty() || !s.multi) return;
    const net::CurlApi& curl = *s.curl;
    int running = 0;
    curl.multi_perform(s.multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl.multi_info_read(s.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        auto it = s.transfers.find(easy);
        if (it == s.transfers.end()) continue;
        std::unique_ptr<Transfer> t = std::move(it->second);
        s.transfers.erase(it);
        curl.multi_remove_handle(s.multi, easy);
        HttpRequest& r = *t->request;
        long status = 0;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        HttpAccess::Response(r).status = status;
        char* location = nullptr;
        if (code == CURLE_OK && status >= 300 && status <= 399 &&
            curl.easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
            const std::string next(location);
            const auto origin = OriginOf(curl, next);
            if (!origin || t->origin.empty() || *origin != t->origin) {
                // The reply of another server is never taken as the game server's.
                Fail(r, "redirected to another scheme or host; not followed");
            } else if (t->redirects >= kMaxRedirects) {
                Fail(r, "too many redirects");
            } else {
                ++t->redirects;
                HttpAccess::Response(r) = HttpResponse{};
                t->tooLarge = false;
                curl.easy_setopt(easy, CURLOPT_URL, next.c_str());
                if (curl.multi_add_handle(s.multi, easy) == CURLM_OK) {
                    s.transfers.emplace(easy, std::move(t));
                    continue;
                }
                Fail(r, "the redirect could not be followed");
            }
            curl.easy_cleanup(easy);
            continue;
        }
        if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            Fail(r, "the reply is larger than " + std::to_string(HttpAccess::MaxBytes(r)) + " bytes");
        } else if (code != CURLE_OK) {
            Fail(r, t->errorBuffer[0] ? t->errorBuffer : curl.easy_strerror(code));
        } else if (status < 200 || status > 299) {
            Fail(r, "status " + std::to_string(status));
        } else {
            HttpResponse resp = std::move(HttpAccess::Response(r));
            resp.ok = true;
            HttpAccess::Finish(r, std::move(resp));
        }
        curl.easy_cleanup(easy);
    }
}

void Http::Attach(Scene& scene) {
    scene.AddSystem(FramePhase::Input, [](float) { Poll(); });
}

void Http::CancelAll() {
    auto& s = S();
    auto transfers = std::move(s.transfers);
    s.transfers.clear();
    for (auto& [easy, t] : transfers) {
        s.curl->multi_remove_handle(s.multi, easy);
        s.curl->easy_cleanup(easy);
        Fail(*t->request, "cancelled");
    }
}

void Http::SetClientLibrary(std::string_view soname) {
    auto& s = S();
    CancelAll();
    s.Close();
    s.library = std::string(soname);
}

const std::string& Http::clientLibrary() {
    return S().library;
}

bool Http::clientStarted() {
    return S().multi != nullptr;
}

namespace {
// A test that points the client at another library does not leave it there for the next.
[[maybe_unused]] const bool g_libraryReset = process_reset::OnReset([] {
    if (Http::clientLibrary() != net::kCurlLibrary) Http::SetClientLibrary(net::kCurlLibrary);
});
}  // namespace

std::size_t Http::Outstanding() {
    return S().transfers.size();
}

}  // namespace engine
