/*
 * Passes each message first to every live Capture and then to one shared stderr logger. The level
 * set by SetLevel filters only the logger, so captures also receive lines that are not printed.
 * Captures are found through a process-wide list of plain pointers, which the Capture constructor
 * and destructor keep in step with the objects' lives.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine::log {
namespace {

// The two vectors run in parallel: levels[i] belongs to lines[i], so they must grow and be cleared
// together.
struct CaptureLines {
    std::vector<std::string> lines;
    std::vector<Level> levels;
};

std::vector<CaptureLines*>& Captures() {
    static std::vector<CaptureLines*> captures;
    return captures;
}

spdlog::logger& Logger() {
    // Built on first use, so logging also works from static initialisers.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<spdlog::logger>("corvane", sink);
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warn:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
        case Level::Off:
            // As a threshold this lets nothing through.
            return spdlog::level::off;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    for (auto* capture : Captures()) {
        capture->lines.emplace_back(message);
        capture->levels.push_back(level);
    }
    // The message goes in as an argument, so braces inside it are printed and not parsed as a
    // format.
    Logger().log(ToSpd(level), "{}", message);
}

void SetLevel(Level level) {
    Logger().set_level(ToSpd(level));
}

bool SetLevel(std::string_view name) {
    static const std::pair<std::string_view, Level> names[] = {{"debug", Level::Debug},
                                                               {"info", Level::Info},
                                                               {"warn", Level::Warn},
                                                               {"error", Level::Error},
                                                               {"off", Level::Off}};
    for (const auto& [n, l] : names) {
        // The match is exact and case-sensitive: "warn" is accepted, "Warn" is not.
        if (n == name) {
            SetLevel(l);
            return true;
        }
    }
    return false;
}

// Impl is private to Capture, so the list above works with this base type, which the file's free
// functions can name.
struct Capture::Impl : CaptureLines {};

Capture::Capture() : impl_(std::make_unique<Impl>()) {
    Captures().push_back(impl_.get());
}

Capture::~Capture() {
    auto& c = Captures();
    // The pointer leaves the list before impl_ is freed, so Write never reaches a dead capture.
    // Removal is by value, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), impl_.get()), c.end());
}

const std::vector<std::string>& Capture::Lines() const {
    return impl_->lines;
}

bool Capture::Contains(std::string_view text) const {
    return std::any_of(impl_->lines.begin(), impl_->lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

bool Capture::ContainsAt(Level level, std::string_view text) const {
    for (std::size_t i = 0; i < impl_->lines.size(); ++i) {
        if (impl_->levels[i] == level && impl_->lines[i].find(text) != std::string::npos) return true;
    }
    return false;
}

void Capture::Clear() {
    impl_->lines.clear();
    impl_->levels.clear();
}

}  // namespace engine::log
