#include "engine/core/settings.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

bool Settings::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        log::Error("settings file {} could not be read", path.string());
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    LoadText(ss.str(), path.string());
    return true;
}

int Settings::LoadText(std::string_view text, std::string_view sourceName) {
    int bad = 0, lineNo = 0;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        auto eq = line.find('=');
        std::string_view key = eq == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, eq));
        if (key.empty()) {
            log::Error("{}:{}: expected \"key = value\"", sourceName, lineNo);
            ++bad;
            continue;
        }
        Set(key, std::string(Trim(line.substr(eq + 1))));
    }
    return bad;
}

void Settings::Set(std::string_view key, std::string value) {
    Values()[std::string(key)] = std::move(value);
}

std::optional<std::string> Settings::Find(std::string_view key) {
    auto it = Values().find(key);
    if (it == Values().end()) return std::nullopt;
    return it->second;
}

std::string Settings::Get(std::string_view key, std::string_view defaultValue) {
    auto v = Find(key);
    return v ? *v : std::string(defaultValue);
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    auto v = Find(key);
    if (!v) return defaultValue;
    int out = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    if (ec != std::errc{} || p != v->data() + v->size()) {
        log::Error("setting {} is not a whole number; using {}", key, defaultValue);
        return defaultValue;
    }
    return out;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) {
    auto v = Find(key);
    if (!v) return defaultValue;
    if (*v == "1" || *v == "true" || *v == "on" || *v == "yes") return true;
    if (*v == "0" || *v == "false" || *v == "off" || *v == "no") return false;
    log::Error("setting {} is not true or false; using {}", key, defaultValue ? "true" : "false");
    return defaultValue;
}

void Settings::Clear() {
    Values().clear();
}

}  // namespace engine
