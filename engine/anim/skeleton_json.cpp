// Loading skeletons from their JSON files (the format is described in skeleton_data.h).
#include "engine/anim/json_fields.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

using anim_json::Json;
using anim_json::Reader;

// Starts from a default part, a white rectangle of size 0, and returns it as it is when "part" is
// not an object. BuildSkeletonMesh then draws nothing for that slot, since a solid without a size
// is skipped.
PartData ReadPart(const Json& object, Reader& reader, const std::string& where) {
    PartData part;
    if (!object.is_object()) {
        reader.Problem("{}: \"part\" is not an object", where);
        return part;
    }
    // Without a "shape", the presence of "sprite" decides: {"sprite": "coin"} is a sprite part,
    // while {"width": 20, "height": 10} is a rectangle.
    const std::string shape =
        reader.String(object, "shape", object.contains("sprite") ? "sprite" : "rectangle", where);
    if (shape == "sprite") {
        part.shape = PartShape::Sprite;
        part.sprite = reader.String(object, "sprite", "", where);
        if (part.sprite.empty()) reader.Problem("{}: a sprite part needs a \"sprite\" name", where);
    } else if (shape == "rectangle") {
        part.shape = PartShape::Rectangle;
    } else if (shape == "ellipse") {
        part.shape = PartShape::Ellipse;
    } else {
        reader.Problem("{}: unknown shape '{}'; a rectangle is drawn", where, shape);
    }
    // Negative sizes become 0, so a sprite part with width -5 takes its sprite's own size, as if
    // no width were given.
    part.size = {std::max(0.0f, reader.Float(object, "width", 0, where)),
                 std::max(0.0f, reader.Float(object, "height", 0, where))};
    part.offset = {reader.Float(object, "x", 0, where), reader.Float(object, "y", 0, where)};
    part.rotation = reader.Float(object, "rotation", 0, where);
    part.color = reader.ColorField(object, "color", Color::White(), where);
    if (const auto pivot = object.find("pivot"); pivot != object.end()) {
        if (pivot->is_array() && pivot->size() == 2 && (*pivot)[0].is_number() && (*pivot)[1].is_number())
            part.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
        else
            reader.Problem("{}: \"pivot\" must be [x, y]", where);
    }
    // Only solids need a size here, as a sprite can supply its own. The part is still returned, so
    // the slot keeps its place in the list and timelines can still name it, even though nothing is
    // drawn.
    if (part.shape != PartShape::Sprite && (part.size.x <= 0 || part.size.y <= 0))
        reader.Problem("{}: a {} needs a width and a height", where, shape);
    return part;
}

// Reads a list of keys into one curve per field named in `fields` (a missing field keeps `fallback`).
std::vector<FloatCurve> ReadKeys(const Json& list, std::initializer_list<const char*> fields,
                                 std::initializer_list<float> fallbacks, bool stepped, Reader& reader,
                                 const std::string& where) {
    // keys[i] gathers the keys of the i-th field. `fields` and `fallbacks` are walked side by side
    // below, so they must have the same length.
    std::vector<std::vector<Keyframe>> keys(fields.size());
    if (!list.is_array()) {
        reader.Problem("{}: the keys are not a list", where);
        // An empty result tells callers that the list was unusable, which is why they check the
        // number of curves before indexing. A list with no keys in it, by contrast, still gives
        // one curve per field.
        return {};
    }
    for (const Json& item : list) {
        if (!item.is_object() || !item.contains("time")) {
            reader.Problem("{}: a key needs a \"time\"", where);
            continue;
        }
        Keyframe key;
        key.time = reader.Float(item, "time", 0, where);
        if (stepped)
            key.interpolation = KeyInterpolation::Stepped;
        else if (const auto curve = item.find("curve"); curve != item.end())
            reader.Interpolation(*curve, key, where);
        std::size_t i = 0;
        auto fallback = fallbacks.begin();
        for (const char* field : fields) {
            // One key object is reused, so the curves of all fields get the same time and
            // interpolation and differ only in value. For translate, {"time": 0.5, "x": 3} puts 3
            // in the x curve and 0 in the y curve at 0.5.
            key.value = reader.Float(item, field, *fallback++, where);
            keys[i++].push_back(key);
        }
    }
    std::vector<FloatCurve> curves;
    for (auto& k : keys)
        curves.emplace_back(std::move(k));
    return curves;
}

// Splits each named timeline into single-channel curves for the one bone, whose index the caller
// has already resolved, and appends them to out.bones. An unknown kind is reported and skipped
// without losing the others.
void ReadBoneTimelines(const Json& object, int bone, const std::string& where, Reader& reader,
                       SkeletonAnimationData& out) {
    for (const auto& [kind, list] : object.items()) {
        const std::string at = where + " " + kind;
        if (kind == "translate") {
            auto curves = ReadKeys(list, {"x", "y"}, {0, 0}, false, reader, at);
            if (curves.size() == 2) {
                out.bones.push_back({bone, BoneChannel::X, std::move(curves[0])});
                out.bones.push_back({bone, BoneChannel::Y, std::move(curves[1])});
            }
        } else if (kind == "rotate") {
            auto curves = ReadKeys(list, {"angle"}, {0}, false, reader, at);
            if (curves.size() == 1) out.bones.push_back({bone, BoneChannel::Rotation, std::move(curves[0])});
        } else if (kind == "scale") {
            // Scale falls back to 1, not 0, because it multiplies the setup scale: {"time": 0,
            // "x": 2} doubles the width and leaves the height alone.
            auto curves = ReadKeys(list, {"x", "y"}, {1, 1}, false, reader, at);
            if (curves.size() == 2) {
                out.bones.push_back({bone, BoneChannel::ScaleX, std::move(curves[0])});
                out.bones.push_back({bone, BoneChannel::ScaleY, std::move(curves[1])});
            }
        } else {
            reader.Problem("{}: unknown bone timeline '{}'", where, kind);
        }
    }
}

// Does for slots what ReadBoneTimelines does for bones. Colour and visibility keys are read here
// rather than through ReadKeys, which takes its values from number fields.
void ReadSlotTimelines(const Json& object, int slot, const std::string& where, Reader& reader,
                       SkeletonAnimationData& out) {
    for (const auto& [kind, list] : object.items()) {
        const std::string at = where + " " + kind;
        if (kind == "color") {
            // Colours are keyed as text; read them into four channels.
            if (!list.is_array()) {
                reader.Problem("{}: the keys are not a list", at);
                continue;
            }
            std::vector<Keyframe> channels[4];
            for (const Json& item : list) {
                if (!item.is_object() || !item.contains("time")) {
                    reader.Problem("{}: a key needs a \"time\"", at);
                    continue;
                }
                Keyframe key;
                key.time = reader.Float(item, "time", 0, at);
                if (const auto curve = item.find("curve"); curve != item.end())
                    reader.Interpolation(*curve, key, at);
                const Color c = reader.ColorField(item, "color", Color::White(), at);
                const float values[4] = {c.r, c.g, c.b, c.a};
                // Each colour key becomes four keys with the same time and curve, so the channels
                // change in step. A colour with r = 1 and a = 0.5 puts 1 in channels[0] and 0.5 in
                // channels[3].
                for (int i = 0; i < 4; ++i) {
                    key.value = values[i];
                    channels[i].push_back(key);
                }
            }
            const SlotChannel ids[4] = {SlotChannel::R, SlotChannel::G, SlotChannel::B, SlotChannel::A};
            // The four lists are filled together, so either all have keys or none has. With none,
            // no colour timeline is added for the slot.
            for (int i = 0; i < 4; ++i)
                if (!channels[i].empty())
                    out.slots.push_back({slot, ids[i], FloatCurve(std::move(channels[i]))});
        } else if (kind == "alpha") {
            auto curves = ReadKeys(list, {"value"}, {1}, false, reader, at);
            // Alpha goes to the same channel as the fourth part of a colour key, so a fade can be
            // keyed without any colour keys.
            if (curves.size() == 1) out.slots.push_back({slot, SlotChannel::A, std::move(curves[0])});
        } else if (kind == "visible") {
            if (!list.is_array()) {
                reader.Problem("{}: the keys are not a list", at);
                continue;
            }
            std::vector<Keyframe> keys;
            for (const Json& item : list) {
                if (!item.is_object() || !item.contains("time")) {
                    reader.Problem("{}: a key needs a \"time\"", at);
                    continue;
                }
                Keyframe key;
                key.time = reader.Float(item, "time", 0, at);
                // Curves hold floats, so true is stored as 1 and false as 0. The keys are stepped
                // because a blend from 0 to 1 would cross 0.5 and switch the part on between keys.
                key.value = reader.Bool(item, "visible", true, at) ? 1.0f : 0.0f;
                key.interpolation = KeyInterpolation::Stepped;
                keys.push_back(key);
            }
            out.slots.push_back({slot, SlotChannel::Visible, FloatCurve(std::move(keys))});
        } else {
            reader.Problem("{}: unknown slot timeline '{}'", where, kind);
        }
    }
}

// `data` must already hold its bones and slots, since names are turned into indices here. Slot
// indices are still positions in reading order at this point; Make renumbers them when it sorts.
// An entry that is not an object yields an animation with a name and no timelines.
SkeletonAnimationData ReadAnimation(const std::string& name, const Json& object, const SkeletonData& data,
                                    Reader& reader) {
    SkeletonAnimationData out;
    out.name = name;
    const std::string where = "animation '" + name + "'";
    if (!object.is_object()) {
        reader.Problem("{} is not an object", where);
        return out;
    }
    // A negative duration becomes 0, which Make then replaces with the time of the last key.
    out.duration = std::max(0.0f, reader.Float(object, "duration", 0, where));
    if (const auto bones = object.find("bones"); bones != object.end() && bones->is_object()) {
        for (const auto& [boneName, timelines] : bones->items()) {
            const int bone = data.BoneIndex(boneName);
            // A bad entry costs only its own timelines; the other bones of the animation are still
            // read.
            if (bone < 0 || !timelines.is_object()) {
                reader.Problem("{}: bone '{}' does not exist or has no timelines; skipped", where, boneName);
                continue;
            }
            ReadBoneTimelines(timelines, bone, where + " bone '" + boneName + "'", reader, out);
        }
    }
    if (const auto slots = object.find("slots"); slots != object.end() && slots->is_object()) {
        for (const auto& [slotName, timelines] : slots->items()) {
            const int slot = data.SlotIndex(slotName);
            if (slot < 0 || !timelines.is_object()) {
                reader.Problem("{}: slot '{}' does not exist or has no timelines; skipped", where, slotName);
                continue;
            }
            ReadSlotTimelines(timelines, slot, where + " slot '" + slotName + "'", reader, out);
        }
    }
    return out;
}

}  // namespace

// Bones, slots and animations are read in that order because each refers to names read before it:
// slots look up bones, and animations look up both. Entries that can't be used are reported and
// skipped one at a time. Text that doesn't parse gives nullptr, and so does a result without
// bones, which Make rejects.
std::shared_ptr<const SkeletonData> SkeletonData::FromJson(std::string_view text, std::string_view source) {
    Reader reader(source);
    const std::optional<Json> doc = reader.Parse(text);
    if (!doc) return nullptr;
    SkeletonData data;
    data.name = reader.String(*doc, "name", std::string(source), "name");

    for (const Json& b : reader.Array(*doc, "bones", "bones")) {
        if (!b.is_object() || !b.contains("name")) {
            reader.Problem("bones: an entry needs a \"name\"");
            continue;
        }
        BoneData bone;
        bone.name = reader.String(b, "name", "", "bones");
        const std::string where = "bone '" + bone.name + "'";
        // Names must be unique because BoneIndex returns the first match, so a second bone of the
        // same name could not be reached by name.
        if (data.BoneIndex(bone.name) >= 0) {
            reader.Problem("{} is defined twice; the second is dropped", where);
            continue;
        }
        if (const std::string parent = reader.String(b, "parent", "", where); !parent.empty()) {
            // Only bones kept so far are searched, so a parent found here has a smaller index, as
            // Make requires. A later bone, or the bone itself, is not found, and the -1 that comes
            // back already marks a root.
            bone.parent = data.BoneIndex(parent);
            if (bone.parent < 0)
                reader.Problem("{}: parent '{}' is not listed before it; made a root", where, parent);
        }
        bone.position = {reader.Float(b, "x", 0, where), reader.Float(b, "y", 0, where)};
        bone.rotation = reader.Float(b, "rotation", 0, where);
        bone.scale = {reader.Float(b, "scaleX", 1, where), reader.Float(b, "scaleY", 1, where)};
        data.bones.push_back(std::move(bone));
    }

    int index = 0;
    for (const Json& s : reader.Array(*doc, "slots", "slots")) {
        if (!s.is_object() || !s.contains("name")) {
            reader.Problem("slots: an entry needs a \"name\"");
            continue;
        }
        SlotData slot;
        slot.name = reader.String(s, "name", "", "slots");
        const std::string where = "slot '" + slot.name + "'";
        if (data.SlotIndex(slot.name) >= 0) {
            reader.Problem("{} is defined twice; the second is dropped", where);
            continue;
        }
        const std::string boneName = reader.String(s, "bone", "", where);
        slot.bone = data.BoneIndex(boneName);
        // Unlike a missing parent, a missing bone drops the whole slot. Animation timelines naming
        // that slot are then reported and skipped by ReadAnimation.
        if (slot.bone < 0) {
            reader.Problem("{}: bone '{}' does not exist; dropped", where, boneName);
            continue;
        }
        // The default order is the number of slots kept so far, so slots that give none draw in
        // file order. If the second of three is dropped, the other two get 0 and 1.
        slot.order = reader.Int(s, "order", index, where);
        slot.color = reader.ColorField(s, "color", Color::White(), where);
        slot.visible = reader.Bool(s, "visible", true, where);
        if (const auto part = s.find("part"); part != s.end())
            slot.part = ReadPart(*part, reader, where);
        else
            reader.Problem("{}: no \"part\" to draw", where);
        data.slots.push_back(std::move(slot));
        ++index;
    }

    if (const auto animations = doc->find("animations"); animations != doc->end()) {
        if (!animations->is_object())
            reader.Problem("\"animations\" is not an object of named animations");
        else
            for (const auto& [name, animation] : animations->items())
                data.animations.push_back(ReadAnimation(name, animation, data, reader));
    }

    for (const Json& m : reader.Array(*doc, "mixes", "mixes")) {
        if (!m.is_object() || !m.contains("from") || !m.contains("to")) {
            reader.Problem("mixes: an entry needs \"from\" and \"to\"");
            continue;
        }
        const std::string from = reader.String(m, "from", "", "mix"), to = reader.String(m, "to", "", "mix");
        // A repeated pair overwrites the earlier time. Negative times become 0 here, so Make keeps
        // the entry and the pair cuts over at once instead of falling back to defaultMix.
        data.mixes[{from, to}] = std::max(0.0f, reader.Float(m, "duration", 0, "mix " + from + " -> " + to));
    }
    data.defaultMix = std::max(0.0f, reader.Float(*doc, "defaultMix", 0, "defaultMix"));
    // Make does the work that needs the full lists, such as sorting slots and filling in
    // durations, and its result is passed on as it is, nullptr included.
    return Make(std::move(data), source);
}

// The resource name doubles as the source, so it appears in log messages and becomes the
// skeleton's name when the file gives none.
std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resourceName) {
    const std::optional<std::string> text = Resources::LoadText(resourceName);
    if (!text) {
        log::Error("Skeleton '{}' was not found", resourceName);
        return nullptr;
    }
    return FromJson(*text, resourceName);
}

}  // namespace engine
