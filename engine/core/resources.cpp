/*
 * Finds files below one process-wide root folder and reads them whole into memory. LoadText calls
 * LoadBytes, which calls Resolve, which checks the name before it touches the disk, so a refused
 * name never becomes a path. Each step passes failure up as nullopt. A name that matches nothing
 * is not logged here, while a refused name or an unreadable file is.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

#ifndef CORVANE_DEFAULT_ASSETS
#define CORVANE_DEFAULT_ASSETS "assets"
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

// The initializer runs once, at first use: a non-empty environment variable wins over the built-in
// default. Changing the variable later has no effect; SetRoot has.
fs::path& RootRef() {
    static fs::path root = [] {
        if (const char* env = std::getenv("CORVANE_ASSETS"); env && *env) return fs::path(env);
        return fs::path(CORVANE_DEFAULT_ASSETS);
    }();
    return root;
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    RootRef() = std::move(root);
}
const fs::path& Resources::Root() {
    return RootRef();
}

bool Resources::IsSafeName(std::string_view name) {
    // A leading '/' must not get through: joining an absolute path to the root with operator/
    // would drop the root altogether.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::string_view rest = name;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        auto part = rest.substr(0, slash);
        // The empty-part test catches doubled slashes: "Sound//Click" splits into "Sound", "" and
        // "Click" and is refused at the second part.
        if (part == ".." || part == "." || part.empty()) return false;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return name.find(':') == std::string_view::npos;
}

std::optional<fs::path> Resources::Resolve(std::string_view name) {
    if (!IsSafeName(name)) {
        log::Error("resource name refused: \"{}\"", name);
        return std::nullopt;
    }
    fs::path exact = Root() / fs::path(std::string(name));
    std::error_code ec;
    if (fs::is_regular_file(exact, ec)) return exact;
    fs::path dir = exact.parent_path();
    std::string stem = exact.filename().string();
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    // Error codes throughout: an unreadable folder is a missing resource, not an exception.
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        // stem() drops just the last extension, so "Sound/Click" matches Click.ogg, and "a.b"
        // matches a.b.png but not a.png.
        if (it->is_regular_file(fileEc) && it->path().stem().string() == stem) matches.push_back(it->path());
    }
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified; sorting makes Click.ogg win over Click.wav on every machine.
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view name) {
    auto path = Resolve(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary | std::ios::ate);
    if (!in) {
        log::Error("resource \"{}\" could not be read", name);
        return std::nullopt;
    }
    // Read at its size in one go: no buffer grown (and copied) step by step, so no transient double.
    const std::streamoff size = in.tellg();
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read sets eofbit and failbit but not badbit, so it passes here and is trimmed below.
    if (size < 0 || in.bad()) {
        log::Error("resource \"{}\" could not be read", name);
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));  // a file cut short meanwhile gives what is there
    return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto bytes = LoadBytes(name);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // A UTF-8 byte-order mark is not part of the text.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

}  // namespace engine
