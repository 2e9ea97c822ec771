#pragma once
// Reading the animation data files (controllers and skeletons) with nlohmann::json, for this module's
// loaders only. A file's problems are logged with its name and the item they are in; a bad item is
// skipped or given its default, never thrown out of the loader.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/keyframe_curve.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine::anim_json {

using Json = nlohmann::json;

class Reader {
  public:
    explicit Reader(std::string_view source) : source_(source) {}

    const std::string& source() const { return source_; }
    int problems() const { return problems_; }

    template <class... A>
    void Problem(fmt::format_string<A...> f, A&&... a) {
        ++problems_;
        log::Error("{}: {}", source_, fmt::format(f, std::forward<A>(a)...));
    }

    // The parsed document, or nullopt (logged) when it is not JSON or not an object.
    std::optional<Json> Parse(std::string_view text);

    // Optional fields: the fallback when missing; a field of the wrong type is logged and also falls back.
    float Float(const Json& object, const char* key, float fallback, std::string_view where);
    int Int(const Json& object, const char* key, int fallback, std::string_view where);
    bool Bool(const Json& object, const char* key, bool fallback, std::string_view where);
    std::string String(const Json& object, const char* key, std::string fallback, std::string_view where);
    // "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    Color ColorField(const Json& object, const char* key, Color fallback, std::string_view where);
    // The array under `key`; a missing one reads as empty, anything else is logged and reads as empty.
    const Json& Array(const Json& object, const char* key, std::string_view where);

    // A key's "curve": "linear", "stepped", or [c1x, c1y, c2x, c2y] for a Bezier.
    void Interpolation(const Json& curve, Keyframe& key, std::string_view where);

  private:
    std::string source_;
    int problems_ = 0;
};

std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine::anim_json
