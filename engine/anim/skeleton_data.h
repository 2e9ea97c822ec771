#pragma once
// Skeleton data: the bones of a 2D figure, the slots that draw its parts, named animations and the
// crossfade times between them. Immutable once made; shared by every figure drawn from it.
//
// Lengths are in the art's pixels, y up, angles in degrees counter-clockwise. A bone's pose is its
// parent's pose times its own position, rotation and scale. A slot hangs one drawn part on a bone: a
// sprite (its name is looked up through the game's sprite lookup when drawn) or, without art, a solid
// rectangle or ellipse. Slots draw in ascending "order" (equal orders: in the file's order).
//
// Animations key bones and slots. A bone's translate adds to its setup position, rotate adds to its setup
// rotation, scale multiplies its setup scale; a slot's colour or alpha replaces its setup colour, and
// "visible" shows or hides its part (on at 0.5 and above, as keys are numbers). An animation lasts until
// its last key unless it gives a duration.
//
// File format ("anim/..." under assets/):
//   {
//     "bones": [ {"name": "root"},
//                {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}
//                ],
//     "slots": [ {"name": "body", "bone": "root", "order": 0, "color": "ffffff", "visible": true,
//                 "part": {"shape": "sprite", "sprite": "dealer_body", "width": 0, "height": 0,
//                          "x": 0, "y": 0, "rotation": 0, "pivot": [0.5, 0.5]}},
//                {"name": "hand", "bone": "arm", "part": {"shape": "ellipse", "width": 20, "height": 20,
//                                                          "color": "f0c8a0"}} ],
//     "animations": {
//       "wave": { "duration": 1,
//                 "bones": { "arm": { "rotate": [ {"time": 0, "angle": 0},
//                                                 {"time": 0.5, "angle": 30, "curve": [0.25, 0, 0.75, 1]},
//                                                 {"time": 1, "angle": 0} ],
//                                     "translate": [ {"time": 0, "x": 0, "y": 0} ],
//                                     "scale": [ {"time": 0, "x": 1, "y": 1} ] } },
//                 "slots": { "hand": { "color": [ {"time": 0, "color": "ffffffff"} ],
//                                      "alpha": [ {"time": 0, "value": 1} ],
//                                      "visible": [ {"time": 0.5, "visible": false} ] } } } },
//     "mixes": [ {"from": "into", "to": "standby", "duration": 0.2} ],
//     "defaultMix": 0
//   }
// A part's width and height of 0 (the default) take a sprite's own pixel size; "pivot" is the point of
// the part (0..1 from its lower-left) placed at x, y. A key's "curve" is "linear" (the default), "stepped"
// or the Bezier [c1x, c1y, c2x, c2y]; "visible" keys always hold until the next key.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/keyframe_curve.h"
#include "engine/core/math.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // an index earlier in the list; -1 for a root
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

enum class PartShape { Sprite, Rectangle, Ellipse };

struct PartData {
    PartShape shape = PartShape::Rectangle;
    std::string sprite;
    Vec2 size;  // pixels; 0 takes a sprite's own size
    Vec2 offset;
    float rotation = 0;
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::White();
};

struct SlotData {
    std::string name;
    int bone = 0;
    int order = 0;
    Color color = Color::White();
    bool visible = true;
    PartData part;
};

enum class BoneChannel { X, Y, Rotation, ScaleX, ScaleY };
enum class SlotChannel { R, G, B, A, Visible };

struct BoneTimeline {
    int bone = 0;
    BoneChannel channel = BoneChannel::X;
    FloatCurve curve;
};

struct SlotTimeline {
    int slot = 0;
    SlotChannel channel = SlotChannel::A;
    FloatCurve curve;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in drawing order once made
    std::vector<SkeletonAnimationData> animations;
    std::map<std::pair<std::string, std::string>, float, std::less<>> mixes;
    float defaultMix = 0;

    int BoneIndex(std::string_view boneName) const;
    int SlotIndex(std::string_view slotName) const;
    const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;
    // The crossfade time from one animation to another (defaultMix when the pair has none).
    float Mix(std::string_view from, std::string_view to) const;

    // Checks and finishes data built in code: bones whose parent is not before them become roots, slots
    // on a bone that does not exist go on the first, slots are put in drawing order, timelines naming
    // what does not exist are dropped, durations are filled in. Problems are logged with `source`.
    // nullptr (logged) when there are no bones.
    static std::shared_ptr<const SkeletonData> Make(SkeletonData data, std::string_view source);
    // The file's problems are logged; what could be read is kept. nullptr when nothing usable was read.
    static std::shared_ptr<const SkeletonData> FromJson(std::string_view text, std::string_view source);
    // Through Resources ("anim/dealer").
    static std::shared_ptr<const SkeletonData> Load(std::string_view resourceName);
};

}  // namespace engine
