#include "engine/host/host_text.h"

namespace engine {

std::string ShownHostText(std::string_view text) {
    std::string shown = "\"";
    for (const char c : text.substr(0, kMostShownHostText)) {
        const auto u = static_cast<unsigned char>(c);
        shown += (u >= 0x20 && u < 0x7f) ? c : '?';
    }
    if (text.size() > kMostShownHostText) shown += "...";
    shown += '"';
    return shown;
}

}  // namespace engine
