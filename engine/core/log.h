#pragma once
// The engine log: one stream of lines for the engine and the game, capturable by tests.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error, Off };

void Write(Level level, std::string_view message);
void SetLevel(Level level);
// "debug", "info", "warn", "error" or "off"; anything else keeps the level and returns false.
bool SetLevel(std::string_view name);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

// While alive, every line written (at any level) is also kept here, in order.
class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<std::string>& Lines() const;
    bool Contains(std::string_view text) const;
    // A line written at that level holds the text.
    bool ContainsAt(Level level, std::string_view text) const;
    void Clear();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::log
