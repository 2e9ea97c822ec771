#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/scene.h"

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

struct Transfer {
    HttpRequestPtr request;
    CURL* easy = nullptr;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

struct State {
    HttpConfig config;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;

    State() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~State() {
        for (auto& [easy, t] : transfers) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(multi);
        curl_global_cleanup();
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

}  // namespace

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
    CURL* easy = curl_easy_init();
    if (!easy || !s.multi) {
        Fail(*r, "the HTTP client could not start");
        if (easy) curl_easy_cleanup(easy);
        return r;
    }
    auto t = std::make_unique<Transfer>();
    t->request = r;
    t->easy = easy;
    const auto& c = s.config;
    curl_easy_setopt(easy, CURLOPT_URL, r->url().c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, scheme->c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, c.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, c.totalTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "corvane/1");
    if (curl_multi_add_handle(s.multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        Fail(*r, "the request could not be queued");
        return r;
    }
    s.transfers.emplace(easy, std::move(t));
    return r;
}

void Http::Poll() {
    auto& s = S();
    if (s.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        auto it = s.transfers.find(easy);
        if (it == s.transfers.end()) continue;
        std::unique_ptr<Transfer> t = std::move(it->second);
        s.transfers.erase(it);
        curl_multi_remove_handle(s.multi, easy);
        HttpRequest& r = *t->request;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        HttpAccess::Response(r).status = status;
        if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            Fail(r, "the reply is larger than " + std::to_string(HttpAccess::MaxBytes(r)) + " bytes");
        } else if (code != CURLE_OK) {
            Fail(r, t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code));
        } else if (status < 200 || status > 299) {
            Fail(r, "status " + std::to_string(status));
        } else {
            HttpResponse resp = std::move(HttpAccess::Response(r));
            resp.ok = true;
            HttpAccess::Finish(r, std::move(resp));
        }
        curl_easy_cleanup(easy);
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
        curl_multi_remove_handle(s.multi, easy);
        curl_easy_cleanup(easy);
        Fail(*t->request, "cancelled");
    }
}

std::size_t Http::Outstanding() {
    return S().transfers.size();
}

}  // namespace engine
