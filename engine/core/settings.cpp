/*
 * Keeps one process-wide table of text settings, filled from "key = value" files or by direct
 * calls. LoadFile vets and reads the file, LoadText splits it into lines, and Set stores each
 * pair, so a later value replaces an earlier one. Values stay text and are converted at each read;
 * GetInt and GetBool log a value they cannot convert and return the caller's default.
 */
#include "engine/core/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// Created at first use, so it is ready even for calls made during static initialization.
// std::less<> allows lookup by string_view without building a string.
std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // Lines are split at '\n' alone, so the '\r' of a Windows line ending is removed here.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

// Returns false, with the reason in why if given, when the file cannot be read; the table is then
// untouched. Malformed lines do not make it fail: they are logged and skipped.
bool Settings::LoadFile(const std::filesystem::path& path, std::string* why) {
    auto refuse = [&](std::string reason) {
        log::Error("the settings file {} {}", path.string(), reason);
        if (why) *why = std::move(reason);
        return false;
    };
    // Non-blocking, so that a FIFO without a writer cannot hold the start; its type is checked on the
    // open file itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refuse(fmt::format("could not be read: {}", std::strerror(errno)));
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(fmt::format("could not be read: {}", std::strerror(errno)));
    if (S_ISDIR(st.st_mode)) return refuse("is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return refuse("is not a regular file (a device, a FIFO or a socket)");
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
        return refuse(fmt::format("is larger than {} bytes", kMaxFileBytes));
    }
    std::string text;
    text.resize(static_cast<std::size_t>(st.st_size) + 1);  // one more: a file that grew is noticed
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        // A signal interrupted the read before any data arrived; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(fmt::format("could not be read: {}", std::strerror(errno)));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // The earlier check used the size at opening. A file then exactly at the limit may have grown
    // since, and the spare byte makes got exceed the limit by one.
    if (got > kMaxFileBytes) return refuse(fmt::format("is larger than {} bytes", kMaxFileBytes));
    text.resize(got);
    LoadText(text, path.string());
    return true;
}

// Returns the number of malformed lines. "volume = 5 # loud" stores "5" under "volume". The first
// '=' splits, so "x = a=b" stores "a=b", and "x =" stores an empty value. A '#' starts a comment
// anywhere, so no value can contain one.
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
        // Covers both a line without '=' and one with nothing before it, such as "= 5".
        if (key.empty()) {
            // Every bad line is counted but just the first few are logged, so a wrong file cannot
            // flood the log; the summary below reports the rest.
            if (++bad <= kLoggedBadLines) log::Error("{}:{}: expected \"key = value\"", sourceName, lineNo);
            continue;
        }
        Set(key, std::string(Trim(line.substr(eq + 1))));
    }
    if (bad > kLoggedBadLines) {
        log::Error("{}: {} more lines are not \"key = value\" ({} in all); they were skipped", sourceName,
                   bad - kLoggedBadLines, bad);
    }
    return bad;
}

void Settings::Set(std::string_view key, std::string value) {
    Values()[std::string(key)] = std::move(value);
}

// Returns a copy, which stays valid after a later Set or Clear.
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
    const std::optional<int> out = ParseStrictInt(*v, {.plus = false});
    if (!out) {
        log::Error("setting {} is not a whole number; using {}", key, defaultValue);
        return defaultValue;
    }
    return *out;
}

// The words are case-sensitive: "True" or an empty value is logged and gives the default, while a
// missing key gives it silently.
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

// The map is ordered, so the keys come out sorted.
std::vector<std::string> Settings::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Values())
        keys.push_back(key);
    return keys;
}

}  // namespace engine
