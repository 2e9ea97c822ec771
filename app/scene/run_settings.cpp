#include "app/scene/run_settings.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/net/http.h"

namespace app {

bool LoadRunSettings(const Options& options, const std::filesystem::path& dataDir) {
    if (options.settingsFile) {
        if (!engine::Settings::LoadFile(*options.settingsFile)) {
            std::fprintf(stderr, "corvane: the settings file %s could not be read\n",
                         options.settingsFile->c_str());
            return false;
        }
    } else {
        std::error_code ec;
        auto defaultFile = dataDir / "settings.ini";
        if (std::filesystem::exists(defaultFile, ec)) engine::Settings::LoadFile(defaultFile);
    }
    for (const auto& [key, value] : options.overrides)
        engine::Settings::Set(key, value);
    ApplyEngineSettings();
    return true;
}

void ApplyEngineSettings() {
    using engine::Settings;
    if (auto level = Settings::Find("log_level"); level && !engine::log::SetLevel(*level))
        engine::log::Error("log_level must be debug, info, warn, error or off, not \"{}\"", *level);
    engine::Input::SetDeveloperKeys(Settings::GetBool("developer_keys", false));
    engine::HttpConfig http;
    http.scheme = Settings::Get("server_scheme", "http");
    if (http.scheme != "http" && http.scheme != "https") {
        engine::log::Error("server_scheme must be http or https, not \"{}\"; using http", http.scheme);
        http.scheme = "http";
    }
    http.host = Settings::Get("server_host", "");
    engine::Http::Configure(http);
}

}  // namespace app
