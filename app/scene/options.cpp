/*
 * Turns the command line into an Options value in one pass from left to right, stopping at the
 * first word it can't accept. Mistakes come back as text in the result; nothing here prints or
 * exits. Whether options fit together is judged only after the last word, so their order doesn't
 * matter there.
 */
#include "app/scene/options.h"

#include <cstdlib>
#include <optional>

#include "engine/core/strings.h"

namespace app {
namespace {

// Splits at the first x, so "540x960" gives 540 and 960, each of which must lie within 64 to 8192.
// Use the outputs only on true: "800x10" has already set w to 800 when the height is refused.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    auto num = [](std::string_view t, int& out) {
        const std::optional<int> value = engine::ParseStrictInt(t, {.plus = false});
        if (!value || *value < 64 || *value > 8192) return false;
        out = *value;
        return true;
    };
    return num(std::string_view(s).substr(0, x), w) && num(std::string_view(s).substr(x + 1), h);
}

bool ParseSeconds(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole word must be a number, so "5s" fails at the s. An empty word needs its own test
    // because strtod then stops on the terminator at once. NaN fails the comparisons, and the
    // upper bound of 30 days also shuts out infinity.
    return end && *end == '\0' && !s.empty() && out >= 0 && out <= 86400.0 * 30;
}

}  // namespace

std::string UsageText() {
    return "Usage: corvane [options]\n"
           "\n"
           "Plays the game in a window. Options:\n"
           "  --help                 show this text and exit\n"
           "  --window WxH           window size in pixels (default 540x960)\n"
           "  --headless             run without a window (offscreen drawing)\n"
           "  --advance SECONDS      with --headless: run that much game time, then exit\n"
           "  --screenshot FILE      with --headless: write what the screen shows at the end as PNG\n"
           "  --data-dir DIR         where the player's data lives (default: the XDG data folder)\n"
           "  --settings FILE        read settings from FILE (default: DIR/settings.ini when present)\n"
           "  --set KEY=VALUE        override one setting\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    auto& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the following word, so the loop won't read it again as an option. Null
        // means r.error is already set and the caller just returns r.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                r.error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad word after --help is still an error.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--advance") {
            const auto* v = value("--advance");
            if (!v) return r;
            double s = 0;
            if (!ParseSeconds(*v, s)) {
                r.error = "--advance needs a number of seconds, not \"" + *v + "\"";
                return r;
            }
            o.advanceSeconds = s;
        } else if (a == "--screenshot") {
            const auto* v = value("--screenshot");
            if (!v) return r;
            o.screenshot = *v;
        } else if (a == "--window") {
            const auto* v = value("--window");
            if (!v) return r;
            if (!ParseSize(*v, o.windowWidth, o.windowHeight)) {
                r.error = "--window needs a size like 540x960, not \"" + *v + "\"";
                return r;
            }
        } else if (a == "--data-dir") {
            const auto* v = value("--data-dir");
            if (!v) return r;
            o.dataDir = *v;
        } else if (a == "--settings") {
            const auto* v = value("--settings");
            if (!v) return r;
            o.settingsFile = *v;
        } else if (a == "--set") {
            const auto* v = value("--set");
            if (!v) return r;
            // Only the first equals sign splits: "a=b=c" gives key "a" and value "b=c". "a=" is
            // accepted with an empty value, while "=b" has no key and is refused.
            auto eq = v->find('=');
            if (eq == std::string::npos || eq == 0) {
                r.error = "--set needs KEY=VALUE, not \"" + *v + "\"";
                return r;
            }
            o.overrides.emplace_back(v->substr(0, eq), v->substr(eq + 1));
        } else {
            r.error = "unknown option \"" + a + "\"";
            return r;
        }
    }
    // Tests whether --advance was given, not its value, so "--advance 0" needs --headless too.
    if ((o.advanceSeconds || o.screenshot) && !o.headless) {
        r.error = "--advance and --screenshot need --headless";
        return r;
    }
    return r;
}

// A variable that is set but empty counts as unset. The last fallback is relative, so it depends
// on the working directory.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "corvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "corvane";
    return std::filesystem::path("corvane-data");
}

}  // namespace app
