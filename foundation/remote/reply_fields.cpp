/*
 * Strips the surrounding blanks first, then leaves the strict number check to the engine's parser.
 */
#include "foundation/remote/reply_fields.h"

#include "engine/core/strings.h"

namespace reply_fields {

std::string_view Trim(std::string_view text) {
    return engine::TrimBlanks(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return engine::ParseStrictInt(engine::TrimBlanks(text));
}

}  // namespace reply_fields
