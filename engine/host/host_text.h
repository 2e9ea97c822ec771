#pragma once
// A host's text as it may go to the log: the host is outside the game, so its texts are cut to a few
// dozen characters and anything but printable ASCII shows as '?'. One form for every log line that quotes
// a callback, so a long or binary text never floods or garbles the log.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kMostShownHostText = 40;

// The text quoted, cut to kMostShownHostText characters (then "..."), unprintable bytes as '?'.
std::string ShownHostText(std::string_view text);

}  // namespace engine
