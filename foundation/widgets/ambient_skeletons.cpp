/*
 * Describes two animals as JSON text, each with bones, coloured shapes hung on those bones, and
 * timed keys that move the bones. The text is parsed the first time an accessor is called, and
 * later calls hand out the same read-only data. A slot names its bone and an animation names the
 * bones it moves, so renaming a bone means changing its slots, its child bones and its keys
 * together. The animation names are part of the contract too, since whoever plays them asks by
 * name.
 */
#include "foundation/widgets/ambient_skeletons.h"

namespace {

// A cow standing on the grass, about 150 x 110 skeleton pixels, its feet at the origin.
constexpr const char* kCow = R"({
  "bones": [ {"name": "root"},
             {"name": "body", "parent": "root", "x": 0, "y": 52},
             {"name": "head", "parent": "body", "x": 58, "y": 18},
             {"name": "tail", "parent": "body", "x": -60, "y": 14} ],
  "slots": [
    {"name": "legBack", "bone": "root", "order": 0, "part": {"shape": "rectangle", "width": 14, "height": 36, "x": -38, "y": 18, "color": "e9e2d6"}},
    {"name": "legFront", "bone": "root", "order": 0, "part": {"shape": "rectangle", "width": 14, "height": 36, "x": 34, "y": 18, "color": "e9e2d6"}},
    {"name": "hoofBack", "bone": "root", "order": 1, "part": {"shape": "rectangle", "width": 14, "height": 8, "x": -38, "y": 4, "color": "4a3a30"}},
    {"name": "hoofFront", "bone": "root", "order": 1, "part": {"shape": "rectangle", "width": 14, "height": 8, "x": 34, "y": 4, "color": "4a3a30"}},
    {"name": "tailTuft", "bone": "tail", "order": 1, "part": {"shape": "rectangle", "width": 6, "height": 30, "x": -2, "y": -12, "rotation": -20, "color": "4a3a30"}},
    {"name": "body", "bone": "body", "order": 2, "part": {"shape": "ellipse", "width": 130, "height": 70, "color": "ffffff"}},
    {"name": "spot1", "bone": "body", "order": 3, "part": {"shape": "ellipse", "width": 38, "height": 26, "x": -22, "y": 10, "color": "2e2a28"}},
    {"name": "spot2", "bone": "body", "order": 3, "part": {"shape": "ellipse", "width": 24, "height": 20, "x": 24, "y": -12, "color": "2e2a28"}},
    {"name": "hornLeft", "bone": "head", "order": 4, "part": {"shape": "ellipse", "width": 8, "height": 16, "x": -8, "y": 28, "rotation": 20, "color": "f3e2b0"}},
    {"name": "hornRight", "bone": "head", "order": 4, "part": {"shape": "ellipse", "width": 8, "height": 16, "x": 12, "y": 28, "rotation": -20, "color": "f3e2b0"}},
    {"name": "ear", "bone": "head", "order": 4, "part": {"shape": "ellipse", "width": 26, "height": 12, "x": -20, "y": 16, "rotation": 25, "color": "2e2a28"}},
    {"name": "head", "bone": "head", "order": 5, "part": {"shape": "ellipse", "width": 46, "height": 50, "x": 6, "y": 4, "color": "ffffff"}},
    {"name": "muzzle", "bone": "head", "order": 6, "part": {"shape": "ellipse", "width": 40, "height": 24, "x": 12, "y": -16, "color": "f7b3b8"}},
    {"name": "nostril", "bone": "head", "order": 7, "part": {"shape": "ellipse", "width": 6, "height": 5, "x": 20, "y": -16, "color": "b56a70"}},
    {"name": "eye", "bone": "head", "order": 7, "part": {"shape": "ellipse", "width": 8, "height": 10, "x": 14, "y": 10, "color": "1e2230"}}
  ],
  "animations": {
    "into": { "duration": 0.6,
      "bones": { "root": { "scale": [ {"time": 0, "x": 0.2, "y": 0.2}, {"time": 0.35, "x": 1.12, "y": 1.12},
                                      {"time": 0.6, "x": 1, "y": 1} ] } } },
    "standby": { "duration": 2.4,
      "bones": { "head": { "rotate": [ {"time": 0, "angle": 0}, {"time": 0.6, "angle": -8}, {"time": 1.2, "angle": 0},
                                       {"time": 2.4, "angle": 0} ] },
                 "tail": { "rotate": [ {"time": 0, "angle": 0}, {"time": 0.8, "angle": 25}, {"time": 1.6, "angle": -10},
                                       {"time": 2.4, "angle": 0} ] },
                 "body": { "scale": [ {"time": 0, "x": 1, "y": 1}, {"time": 1.2, "x": 1.02, "y": 0.98},
                                      {"time": 2.4, "x": 1, "y": 1} ] } } }
  },
  "mixes": [ {"from": "into", "to": "standby", "duration": 0.2} ]
})";

// A bee of about 40 x 30 skeleton pixels that buzzes along a small loop.
constexpr const char* kBee = R"({
  "bones": [ {"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "wing", "parent": "body", "x": 0, "y": 10} ],
  "slots": [
    {"name": "wingBack", "bone": "wing", "order": 0, "part": {"shape": "ellipse", "width": 16, "height": 22, "x": -6, "y": 4, "rotation": 20, "color": "dff2ff"}},
    {"name": "body", "bone": "body", "order": 1, "part": {"shape": "ellipse", "width": 34, "height": 24, "color": "ffcc33"}},
    {"name": "stripe1", "bone": "body", "order": 2, "part": {"shape": "rectangle", "width": 5, "height": 22, "x": -4, "color": "2e2a28"}},
    {"name": "stripe2", "bone": "body", "order": 2, "part": {"shape": "rectangle", "width": 5, "height": 20, "x": 6, "color": "2e2a28"}},
    {"name": "eye", "bone": "body", "order": 3, "part": {"shape": "ellipse", "width": 5, "height": 5, "x": 13, "y": 3, "color": "1e2230"}},
    {"name": "wingFront", "bone": "wing", "order": 4, "part": {"shape": "ellipse", "width": 16, "height": 22, "x": 4, "y": 4, "rotation": -20, "color": "eef8ff"}}
  ],
  "animations": {
    "animation": { "duration": 4.4,
      "bones": { "wing": { "scale": [ {"time": 0, "x": 1, "y": 1}, {"time": 0.1, "x": 1, "y": 0.3}, {"time": 0.2, "x": 1, "y": 1},
                                      {"time": 0.3, "x": 1, "y": 0.3}, {"time": 0.4, "x": 1, "y": 1}, {"time": 4.4, "x": 1, "y": 1} ] },
                 "root": { "translate": [ {"time": 0, "x": 0, "y": 0}, {"time": 1.1, "x": 40, "y": 20}, {"time": 2.2, "x": 80, "y": 0},
                                          {"time": 3.3, "x": 40, "y": -20}, {"time": 4.4, "x": 0, "y": 0} ] } } }
  }
})";

}  // namespace

// The legs and hooves hang on the root while the head and tail are children of the body, so the
// breathing in "standby" (body scale 1.02 by 0.98) leaves the feet planted. "into" scales the root
// instead, so the whole cow pops up: 0.2 at the start, 1.12 at 0.35 s, then 1 at 0.6 s. The last
// keys of "standby" equal its first, which lets it repeat without a jump.
std::shared_ptr<const engine::SkeletonData> CowSkeleton() {
    // A function-local static is initialised once, even when threads race to the first call. The
    // result is then kept for the rest of the process.
    static const auto data = engine::SkeletonData::FromJson(kCow, "cow");
    return data;
}

// Both wings share one bone, so a single scale track flaps them together; their orders, 0 and 4,
// put one behind the body and one in front of it. The flight is on the root, so body and wings
// travel as one: (0, 0), (40, 20), (80, 0), (40, -20) and back to (0, 0), 1.1 s a leg. The path
// reaches 80 to the right of where the bee is placed and never goes left of it.
std::shared_ptr<const engine::SkeletonData> BeeSkeleton() {
    // Pointer to const, because the bees on screen share this one object: playback state has to
    // live with each user, not in here.
    static const auto data = engine::SkeletonData::FromJson(kBee, "bee");
    return data;
}
