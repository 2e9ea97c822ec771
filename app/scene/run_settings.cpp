#include "app/scene/run_settings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/net/http.h"

namespace app {
namespace {

// Every setting the game reads (the README's table).
constexpr std::array<std::string_view, 13> kKnownKeys = {
    "log_level",   "developer_keys",      "server_scheme",  "server_host",          "level_key",
    "layout_key",  "fonts.dir",           "host_behaviour", "host_answer_delay_ms", "host_offerwall_coins",
    "start_level", "start_pyramid_level", "renderer",
};

std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

void ReportUnknownKeys() {
    for (const std::string& key : engine::Settings::Keys()) {
        if (std::find(kKnownKeys.begin(), kKnownKeys.end(), key) != kKnownKeys.end()) continue;
        std::string_view nearest;
        std::size_t best = SIZE_MAX;
        for (std::string_view known : kKnownKeys) {
            if (const std::size_t d = EditDistance(key, known); d < best) {
                best = d;
                nearest = known;
            }
        }
        // The value is not shown: it may be a key or a password put under the wrong name.
        if (best <= std::max<std::size_t>(2, key.size() / 3)) {
            engine::log::Error("unknown setting \"{}\" (did you mean \"{}\"?); it is ignored", key, nearest);
        } else {
            engine::log::Error(
                "unknown setting \"{}\"; it is ignored (see corvane --help for the README's list)", key);
        }
    }
}

}  // namespace

bool LoadRunSettings(const Options& options, const std::filesystem::path& dataDir) {
    std::error_code ec;
    const auto defaultFile = dataDir / "settings.ini";
    const bool named = options.settingsFile.has_value();
    const std::filesystem::path file = named ? *options.settingsFile : defaultFile;
    // The default file is read when there is anything by its name: a folder or a FIFO there is refused
    // like a named one, not passed over.
    if (named || std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        std::string why;
        if (!engine::Settings::LoadFile(file, &why)) {
            std::fprintf(stderr, "corvane: the settings file %s %s\n", file.c_str(), why.c_str());
            return false;
        }
    }
    for (const auto& [key, value] : options.overrides)
        engine::Settings::Set(key, value);
    ReportUnknownKeys();
    const std::string host = engine::Settings::Get("server_host", "");
    if (!engine::IsServerHost(host)) {
        // Shown only when it cannot hold a user name and password.
        const bool showable = host.find('@') == std::string::npos && host.size() <= 200;
        std::fprintf(stderr,
                     "corvane: server_host must be a host name or an IP address with an optional port "
                     "(example.com, example.com:8080, 192.0.2.1, [2001:db8::1]:443)%s%s%s\n",
                     showable ? ", not \"" : "", showable ? host.c_str() : "", showable ? "\"" : "");
        return false;
    }
    ApplyEngineSettings();
    return true;
}

void ApplyEngineSettings() {
    using engine::Settings;
    if (auto level = Settings::Find("log_level"); level && !engine::log::SetLevel(*level))
        engine::log::Error("log_level must be debug, info, warn, error or off, not \"{}\"", *level);
    engine::Input::SetDeveloperKeys(Settings::GetBool("developer_keys", false));
    engine::HttpConfig http;
    // The server's replies decide promotions, links and the clock's offset, so they travel over TLS
    // unless a setting asks for plain http (the loopback test server does).
    http.scheme = Settings::Get("server_scheme", "https");
    if (http.scheme != "http" && http.scheme != "https") {
        engine::log::Error("server_scheme must be http or https, not \"{}\"; using https", http.scheme);
        http.scheme = "https";
    }
    http.host = Settings::Get("server_host", "");
    if (!engine::IsServerHost(http.host)) {
        engine::log::Error(
            "server_host is not a host name or an IP address with an optional port; no "
            "request is sent");
        http.host.clear();
    }
    engine::Http::Configure(http);
}

}  // namespace app
