#pragma once
// The number rules of the server's plain-text replies: a decimal integer with white space around it and
// an optional leading sign, nothing else, within the range of int.
#include <optional>
#include <string_view>

namespace reply_fields {

std::string_view Trim(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace reply_fields
