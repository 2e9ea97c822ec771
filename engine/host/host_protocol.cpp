/*
 * Turns a message code into its log name by scanning the ranges in order; where ranges overlap,
 * the first match wins.
 */
#include "engine/host/host_protocol.h"

#include <fmt/format.h>

namespace engine {

std::string HostProtocol::Describe(std::int32_t code) const {
    for (const CodeName& entry : codeNames) {
        if (code < entry.first || code > entry.last) continue;
        if (entry.first == entry.last) return entry.name;
        return fmt::format("{} {}", entry.name, static_cast<std::int64_t>(code) - entry.base);
    }
    return "";
}

}  // namespace engine
