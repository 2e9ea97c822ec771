// Loading animator controllers from their JSON files (the format is described in animator_controller.h).
#include <map>

#include "engine/anim/animator_controller.h"
#include "engine/anim/json_fields.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

using anim_json::Json;
using anim_json::Reader;

// Accepts two spellings of the same key: a list such as [0.5, 2] or [0.5, 2, "stepped"], and an
// object with "time", "value" and an optional "curve". An unusable key is logged and returned as
// nullopt, so the caller loses that key and not the track. A bad curve alone does not reject the
// key, because Interpolation falls back to linear.
std::optional<Keyframe> ReadKey(const Json& item, Reader& reader, std::string_view where) {
    Keyframe key;
    if (item.is_array()) {
        // The element types are checked before get<float>, which throws on a JSON value of another
        // type.
        if (item.size() < 2 || item.size() > 3 || !item[0].is_number() || !item[1].is_number()) {
            reader.Problem("{}: a key must be [time, value] or [time, value, curve]", where);
            return std::nullopt;
        }
        key.time = item[0].get<float>();
        key.value = item[1].get<float>();
        if (item.size() == 3) reader.Interpolation(item[2], key, where);
    } else if (item.is_object()) {
        // Both fields must be present because the 0 fallback below would otherwise turn a
        // forgotten field into a plausible key. A field that is present but has the wrong type is
        // logged and does read as 0.
        if (!item.contains("time") || !item.contains("value")) {
            reader.Problem("{}: a key needs a \"time\" and a \"value\"", where);
            return std::nullopt;
        }
        key.time = reader.Float(item, "time", 0, where);
        key.value = reader.Float(item, "value", 0, where);
        if (const auto curve = item.find("curve"); curve != item.end())
            reader.Interpolation(*curve, key, where);
    } else {
        reader.Problem("{}: a key must be a list or an object", where);
        return std::nullopt;
    }
    // The list form reads its numbers directly, without Reader::Float's finiteness test, and a
    // large double can become infinite once narrowed to float. Testing here covers both forms
    // before the key reaches a curve.
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
        reader.Problem("{}: a key's time and value must be finite", where);
        return std::nullopt;
    }
    return key;
}

// Builds one clip, dropping bad tracks, keys and events one at a time so the rest of the clip
// survives. Only a value that is not an object gives null; the caller then leaves the name out of
// its clip table, and a state that uses it is reported as naming a clip that does not exist.
std::shared_ptr<const AnimationClip> ReadClip(const std::string& name, const Json& object, Reader& reader) {
    const std::string where = "clip '" + name + "'";
    if (!object.is_object()) {
        reader.Problem("{} is not an object", where);
        return nullptr;
    }
    AnimationClip::Builder builder(name);
    // Length is passed on only when the file gives one, so a clip without the field leaves the
    // builder's own length handling untouched.
    if (object.contains("length")) builder.Length(reader.Float(object, "length", 0, where));
    builder.Loop(reader.Bool(object, "loop", false, where));
    for (const Json& track : reader.Array(object, "tracks", where)) {
        if (!track.is_object()) {
            reader.Problem("{}: a track is not an object", where);
            continue;
        }
        // An empty or missing path is legal here: binding takes it to mean the animated object
        // itself.
        const std::string path = reader.String(track, "path", "", where);
        const std::string propertyName = reader.String(track, "property", "", where);
        const std::optional<AnimatedProperty> property = PropertyFromName(propertyName);
        if (!property) {
            reader.Problem("{}: unknown property '{}'; track dropped", where, propertyName);
            continue;
        }
        // From here on messages name the track as well as the clip, for example "clip 'walk' track
        // 'body' " followed by the property name.
        const std::string trackWhere = where + " track '" + path + "' " + propertyName;
        std::vector<Keyframe> keys;
        for (const Json& item : reader.Array(track, "keys", trackWhere))
            if (auto key = ReadKey(item, reader, trackWhere)) keys.push_back(*key);
        // This catches both a missing or empty "keys" list and one whose entries were all
        // rejected, so the builder gets at least one key for each track.
        if (keys.empty()) {
            reader.Problem("{}: no keys; track dropped", trackWhere);
            continue;
        }
        builder.Track(path, *property, std::move(keys));
    }
    for (const Json& event : reader.Array(object, "events", where)) {
        if (!event.is_object() || !event.contains("method")) {
            reader.Problem("{}: an event needs a \"method\"", where);
            continue;
        }
        builder.Event(reader.Float(event, "time", 0, where), reader.String(event, "method", "", where));
    }
    return builder.Build();
}

// Names match exactly, including case. An unknown name yields nullopt so that the caller can log
// it with the parameter it belongs to.
std::optional<ParameterType> TypeFromName(std::string_view name) {
    if (name == "trigger") return ParameterType::Trigger;
    if (name == "bool") return ParameterType::Bool;
    if (name == "int") return ParameterType::Int;
    return std::nullopt;
}

std::optional<ConditionOp> OpFromName(std::string_view name) {
    if (name == "trigger") return ConditionOp::Trigger;
    if (name == "equals") return ConditionOp::Equals;
    if (name == "notEquals") return ConditionOp::NotEquals;
    if (name == "greater") return ConditionOp::Greater;
    if (name == "less") return ConditionOp::Less;
    return std::nullopt;
}

// Turns one entry of a transition's "conditions" into a Condition. There are three accepted
// shapes: "param" alone, which keeps the default operator; "param" with op "trigger", where a
// value is ignored; and "param" with a comparing op and a value. Any other shape is logged and
// gives nullopt, which makes the caller drop the whole transition.
std::optional<Condition> ReadCondition(const Json& item, Reader& reader, std::string_view where) {
    if (!item.is_object() || !item.contains("param")) {
        reader.Problem("{}: a condition needs a \"param\"", where);
        return std::nullopt;
    }
    Condition c;
    c.parameter = reader.String(item, "param", "", where);
    const auto op = item.find("op");
    if (op == item.end()) {
        // A value without an operator is ambiguous, so it is rejected instead of being silently
        // ignored.
        if (item.contains("value")) {
            reader.Problem("{}: the condition on '{}' has a value but no \"op\"", where, c.parameter);
            return std::nullopt;
        }
        return c;
    }
    // The type test comes first because get<std::string> throws on a non-string; a non-string "op"
    // ends up as the same error as an unknown name.
    const std::optional<ConditionOp> parsed =
        op->is_string() ? OpFromName(op->get<std::string>()) : std::nullopt;
    if (!parsed) {
        reader.Problem("{}: the condition on '{}' has an unknown \"op\"", where, c.parameter);
        return std::nullopt;
    }
    c.op = *parsed;
    if (c.op == ConditionOp::Trigger) return c;
    const auto value = item.find("value");
    // Fractions are refused: 2 and true pass, 2.0 and 1.5 do not, since JSON stores those as
    // floating-point numbers.
    if (value == item.end() || !(value->is_boolean() || value->is_number_integer())) {
        reader.Problem("{}: the condition on '{}' needs a whole-number or true/false \"value\"", where,
                       c.parameter);
        return std::nullopt;
    }
    // onBool records which kind of literal was written, because Int then turns true into 1 and
    // false into 0 and the difference would be lost.
    c.onBool = value->is_boolean();
    c.value = reader.Int(item, "value", 0, where);
    return c;
}

}  // namespace

// Parses the text and feeds a Builder in dependency order: parameters, clips, states, the default
// state, then transitions. Text that is not a JSON object gives null at once. Later problems are
// logged and cost only the entry or field concerned, so a controller can still be built from a
// partly bad file.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                       std::string_view source) {
    Reader reader(source);
    const std::optional<Json> doc = reader.Parse(text);
    if (!doc) return nullptr;
    Builder builder;

    for (const Json& p : reader.Array(*doc, "parameters", "parameters")) {
        if (!p.is_object() || !p.contains("name")) {
            reader.Problem("parameters: an entry needs a \"name\"");
            continue;
        }
        const std::string name = reader.String(p, "name", "", "parameters");
        // A missing "type" means a trigger. So does one that is not a string, after it has been
        // logged; only an unrecognised string drops the parameter.
        const std::string typeName = reader.String(p, "type", "trigger", "parameter '" + name + "'");
        const std::optional<ParameterType> type = TypeFromName(typeName);
        if (!type) {
            reader.Problem("parameter '{}': unknown type '{}'; dropped", name, typeName);
            continue;
        }
        if (*type == ParameterType::Trigger)
            builder.Trigger(name);
        else if (*type == ParameterType::Bool)
            builder.Bool(name, reader.Bool(p, "default", false, "parameter '" + name + "'"));
        else
            builder.Int(name, reader.Int(p, "default", 0, "parameter '" + name + "'"));
    }

    // States refer to clips by name, so this table must be filled before the states are read.
    // Several states may share one clip through it.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    if (const auto it = doc->find("clips"); it != doc->end()) {
        if (!it->is_object())
            reader.Problem("\"clips\" is not an object of named clips");
        else
            for (const auto& [name, clip] : it->items())
                if (auto read = ReadClip(name, clip, reader)) clips[name] = std::move(read);
    }

    for (const Json& s : reader.Array(*doc, "states", "states")) {
        if (!s.is_object() || !s.contains("name")) {
            reader.Problem("states: an entry needs a \"name\"");
            continue;
        }
        const std::string name = reader.String(s, "name", "", "states");
        const std::string where = "state '" + name + "'";
        std::shared_ptr<const AnimationClip> clip;
        // A state without a clip is valid and says nothing in the log. A name that is not found is
        // logged, but the state is still added with a null clip, so transitions that mention it
        // keep their endpoint.
        if (const std::string clipName = reader.String(s, "clip", "", where); !clipName.empty()) {
            const auto found = clips.find(clipName);
            if (found == clips.end())
                reader.Problem("{}: clip '{}' does not exist; the state is empty", where, clipName);
            else
                clip = found->second;
        }
        builder.State(name, std::move(clip), reader.Float(s, "speed", 1, where));
    }
    if (doc->contains("defaultState"))
        builder.DefaultState(reader.String(*doc, "defaultState", "", "defaultState"));

    for (const Json& t : reader.Array(*doc, "transitions", "transitions")) {
        if (!t.is_object()) {
            reader.Problem("transitions: an entry is not an object");
            continue;
        }
        TransitionDesc desc;
        const bool any = reader.Bool(t, "any", false, "transition");
        desc.from = reader.String(t, "from", "", "transition");
        desc.to = reader.String(t, "to", "", "transition");
        // The label is built before the remaining fields are read so their messages can identify
        // the transition, as in "transition any state -> hit".
        const std::string where =
            "transition " + (any ? std::string("any state") : desc.from) + " -> " + desc.to;
        // The presence of the field is what switches exit time on. The fallback of 1 is therefore
        // used only when the field is there but is not a usable number.
        if (t.contains("exitTime")) {
            desc.hasExitTime = true;
            desc.exitTime = reader.Float(t, "exitTime", 1, where);
        }
        desc.canTransitionToSelf = reader.Bool(t, "canTransitionToSelf", false, where);
        bool valid = true;
        for (const Json& c : reader.Array(t, "conditions", where)) {
            std::optional<Condition> condition = ReadCondition(c, reader, where);
            // One unreadable condition condemns the transition: keeping it with fewer conditions
            // than the file lists would change when it may fire. Reading stops at the first bad
            // one.
            if (!condition) {
                valid = false;
                break;
            }
            desc.conditions.push_back(std::move(*condition));
        }
        if (!valid) {
            reader.Problem("{}: dropped for its bad condition", where);
            continue;
        }
        // With "any" set, the entry goes to the any-state list of the builder, and the label above
        // leaves out whatever "from" says.
        if (any)
            builder.AnyStateTransition(std::move(desc));
        else
            builder.Transition(std::move(desc));
    }
    return builder.Build(source);
}

// The resource name doubles as the source name, so messages about the contents carry it too. A
// missing resource and unparsable text both return null, each after an error in the log.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourceName) {
    const std::optional<std::string> text = Resources::LoadText(resourceName);
    if (!text) {
        log::Error("Animator controller '{}' was not found", resourceName);
        return nullptr;
    }
    return FromJson(*text, resourceName);
}

}  // namespace engine
