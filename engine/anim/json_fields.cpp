/*
 * Reads typed fields out of parsed JSON without letting a bad value throw. Parse yields a document
 * whose top level is an object, and the field readers then look up a key, check its type before
 * converting, and log a mismatch through Problem before returning the fallback. A missing key is
 * not a problem and is not logged. Loaders can therefore read field after field without error
 * handling of their own.
 */
#include "engine/anim/json_fields.h"

#include <charconv>

namespace engine::anim_json {
namespace {

// Array returns a reference, so its empty result needs storage that outlives the call; one static
// array serves all such cases.
const Json& EmptyArray() {
    static const Json empty = Json::array();
    return empty;
}

}  // namespace

std::optional<Json> Reader::Parse(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which is why
    // that is tested before anything else.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        Problem("not valid JSON");
        return std::nullopt;
    }
    if (!doc.is_object()) {
        Problem("the top level is not an object");
        return std::nullopt;
    }
    return doc;
}

float Reader::Float(const Json& object, const char* key, float fallback, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) {
        Problem("{}: \"{}\" is not a number", where, key);
        return fallback;
    }
    const double value = it->get<double>();
    if (!std::isfinite(value)) {
        Problem("{}: \"{}\" is not finite", where, key);
        return fallback;
    }
    return static_cast<float>(value);
}

int Reader::Int(const Json& object, const char* key, int fallback, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    // Booleans are accepted as 1 and 0, which lets a condition's true or false value be stored as
    // an int.
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    if (!it->is_number_integer()) {
        Problem("{}: \"{}\" is not a whole number", where, key);
        return fallback;
    }
    const auto value = it->get<long long>();
    // For example, 3000000000 fits a long long but exceeds INT32_MAX, so it is logged and the
    // fallback is returned.
    if (value < INT32_MIN || value > INT32_MAX) {
        Problem("{}: \"{}\" is out of range", where, key);
        return fallback;
    }
    return static_cast<int>(value);
}

bool Reader::Bool(const Json& object, const char* key, bool fallback, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) {
        Problem("{}: \"{}\" is not true or false", where, key);
        return fallback;
    }
    return it->get<bool>();
}

std::string Reader::String(const Json& object, const char* key, std::string fallback,
                           std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) {
        Problem("{}: \"{}\" is not a string", where, key);
        return fallback;
    }
    return it->get<std::string>();
}

Color Reader::ColorField(const Json& object, const char* key, Color fallback, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    const std::optional<Color> color = it->is_string() ? ParseHexColor(it->get<std::string>()) : std::nullopt;
    if (!color) {
        Problem("{}: \"{}\" is not a colour (RRGGBB or RRGGBBAA)", where, key);
        return fallback;
    }
    return *color;
}

// The reference points into the given object unless the result is empty, so that object must stay
// alive and unchanged while the list is being walked.
const Json& Reader::Array(const Json& object, const char* key, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end()) return EmptyArray();
    if (!it->is_array()) {
        Problem("{}: \"{}\" is not a list", where, key);
        return EmptyArray();
    }
    return *it;
}

// Sets the key's interpolation from a name or four Bezier numbers. Anything else, including an
// unknown name or a list of another length, reaches the end, where it is logged and made linear.
void Reader::Interpolation(const Json& curve, Keyframe& key, std::string_view where) {
    if (curve.is_string()) {
        const std::string name = curve.get<std::string>();
        if (name == "linear") {
            key.interpolation = KeyInterpolation::Linear;
            return;
        }
        if (name == "stepped") {
            key.interpolation = KeyInterpolation::Stepped;
            return;
        }
    } else if (curve.is_array() && curve.size() == 4) {
        float c[4];
        bool numbers = true;
        for (std::size_t i = 0; i < 4; ++i) {
            // Once one element is not a number the flag stays false and the others are no longer
            // converted, so get<float> never meets a wrong type. The key is written only after all
            // four have passed.
            numbers = numbers && curve[i].is_number();
            c[i] = numbers ? curve[i].get<float>() : 0;
        }
        if (numbers) {
            key.interpolation = KeyInterpolation::Bezier;
            key.control1 = {c[0], c[1]};
            key.control2 = {c[2], c[3]};
            return;
        }
    }
    Problem("{}: a key's curve must be \"linear\", \"stepped\" or four numbers; linear is used", where);
    key.interpolation = KeyInterpolation::Linear;
}

// Takes six or eight hex digits after an optional '#'; eight digits still fit the 32 bits of an
// unsigned.
std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Checking the end position rejects text that is only partly hex: "12345g" has the right
    // length but stops at the g.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 6) return Color::Hex(value);
    // The last two digits are alpha: "ff8000cc" splits into ff8000 and cc, which is 204 / 255 =
    // 0.8.
    return Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

}  // namespace engine::anim_json
