/*
 * Holds three skeletons as JSON text and turns each into shared data when it is first asked for.
 * Each text gives bones, the sprites hung on them, and named animations with keys in seconds. The
 * opening animations form chains: a later one begins in the pose where the one before it ended, so
 * changing an end pose means changing the start of what follows. The animations are reached by
 * name, so spellings such as "oppen1" have to stay as they are.
 */
#include "rewards/boxes/box_skeletons.h"

namespace {

// A box of 220 x 210 skeleton pixels, its foot at the origin; the lid hinges at the body's top.
constexpr const char* kLevelBox = R"({
  "bones": [ {"name": "root"},
             {"name": "body", "parent": "root", "x": 0, "y": 0},
             {"name": "lid", "parent": "body", "x": 0, "y": 122} ],
  "slots": [
    {"name": "body", "bone": "body", "order": 0, "part": {"shape": "sprite", "sprite": "box/level/body", "width": 220, "height": 130, "y": 65}},
    {"name": "lid", "bone": "lid", "order": 1, "part": {"shape": "sprite", "sprite": "box/level/lid", "width": 220, "height": 80, "y": 36}}
  ],
  "animations": {
    "close": { "duration": 2.4,
      "bones": { "root": { "scale": [ {"time": 0, "x": 1, "y": 1}, {"time": 1.2, "x": 1.03, "y": 0.97}, {"time": 2.4, "x": 1, "y": 1} ] },
                 "lid": { "rotate": [ {"time": 0, "angle": 0}, {"time": 2.0, "angle": 0}, {"time": 2.1, "angle": 3}, {"time": 2.2, "angle": -2}, {"time": 2.4, "angle": 0} ] } } },
    "oppen1": { "duration": 0.8,
      "bones": { "root": { "rotate": [ {"time": 0, "angle": 0}, {"time": 0.1, "angle": 6}, {"time": 0.2, "angle": -6}, {"time": 0.3, "angle": 5},
                                       {"time": 0.4, "angle": -5}, {"time": 0.5, "angle": 0}, {"time": 0.8, "angle": 0} ],
                           "scale": [ {"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.1, "y": 0.9}, {"time": 0.8, "x": 1, "y": 1} ] },
                 "lid": { "translate": [ {"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 0}, {"time": 0.8, "x": -20, "y": 70} ],
                          "rotate": [ {"time": 0, "angle": 0}, {"time": 0.5, "angle": 0}, {"time": 0.8, "angle": 28} ] } } },
    "oppen2": { "duration": 1.2,
      "bones": { "lid": { "translate": [ {"time": 0, "x": -20, "y": 70}, {"time": 0.6, "x": -20, "y": 78}, {"time": 1.2, "x": -20, "y": 70} ],
                          "rotate": [ {"time": 0, "angle": 28}, {"time": 0.6, "angle": 31}, {"time": 1.2, "angle": 28} ] },
                 "root": { "scale": [ {"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": 1.02, "y": 0.98}, {"time": 1.2, "x": 1, "y": 1} ] } } }
  }
})";

// Warm rays behind the box, 400 x 400 skeleton pixels around the origin.
constexpr const char* kLight = R"({
  "bones": [ {"name": "root"}, {"name": "rays", "parent": "root"} ],
  "slots": [
    {"name": "rays", "bone": "rays", "order": 0, "part": {"shape": "sprite", "sprite": "box/light", "width": 400, "height": 400}}
  ],
  "animations": {
    "close": { "duration": 1, "slots": { "rays": { "alpha": [ {"time": 0, "value": 0} ] } } },
    "oppen3": { "duration": 0.8,
      "bones": { "rays": { "scale": [ {"time": 0, "x": 0.1, "y": 0.1}, {"time": 0.8, "x": 1, "y": 1} ] } },
      "slots": { "rays": { "alpha": [ {"time": 0, "value": 0}, {"time": 0.5, "value": 1} ] } } },
    "oppen4": { "duration": 6,
      "bones": { "rays": { "rotate": [ {"time": 0, "angle": 0}, {"time": 3, "angle": -180}, {"time": 6, "angle": -360} ] } } }
  }
})";

// Built like the level box, with its own sprites and animations. "whereabouts" drops the box from
// y = 420 to the floor in 0.3 seconds, squashes it there, and lets it bounce to 24 before it rests
// at 0.6. "oppen1" leaves the lid at (-24, 80), turned by 30. "oppen2" starts and ends in that
// pose, so it can be repeated for one card after another, and "box" starts there too and can
// follow either without a jump. The only mix blends the landing into "standby" over 0.1 seconds.
constexpr const char* kStarBox = R"({
  "bones": [ {"name": "root"},
             {"name": "body", "parent": "root", "x": 0, "y": 0},
             {"name": "lid", "parent": "body", "x": 0, "y": 122} ],
  "slots": [
    {"name": "body", "bone": "body", "order": 0, "part": {"shape": "sprite", "sprite": "box/star/body", "width": 220, "height": 130, "y": 65}},
    {"name": "lid", "bone": "lid", "order": 1, "part": {"shape": "sprite", "sprite": "box/star/lid", "width": 220, "height": 80, "y": 36}}
  ],
  "animations": {
    "whereabouts": { "duration": 0.6,
      "bones": { "root": { "translate": [ {"time": 0, "x": 0, "y": 420}, {"time": 0.3, "x": 0, "y": 0}, {"time": 0.45, "x": 0, "y": 24}, {"time": 0.6, "x": 0, "y": 0} ],
                           "scale": [ {"time": 0, "x": 0.9, "y": 1.1}, {"time": 0.3, "x": 1.18, "y": 0.82}, {"time": 0.45, "x": 0.96, "y": 1.04}, {"time": 0.6, "x": 1, "y": 1} ] } } },
    "standby": { "duration": 1.6,
      "bones": { "root": { "scale": [ {"time": 0, "x": 1, "y": 1}, {"time": 0.8, "x": 1.04, "y": 0.96}, {"time": 1.6, "x": 1, "y": 1} ] },
                 "lid": { "translate": [ {"time": 0, "x": 0, "y": 0}, {"time": 0.8, "x": 0, "y": 4}, {"time": 1.6, "x": 0, "y": 0} ] } } },
    "oppen1": { "duration": 1.0,
      "bones": { "root": { "rotate": [ {"time": 0, "angle": 0}, {"time": 0.1, "angle": -6}, {"time": 0.2, "angle": 6}, {"time": 0.3, "angle": -4}, {"time": 0.4, "angle": 0} ],
                           "scale": [ {"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 1.12, "y": 0.88}, {"time": 0.6, "x": 0.95, "y": 1.06}, {"time": 1.0, "x": 1, "y": 1} ] },
                 "lid": { "translate": [ {"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 0}, {"time": 0.7, "x": -24, "y": 80} ],
                          "rotate": [ {"time": 0, "angle": 0}, {"time": 0.4, "angle": 0}, {"time": 0.7, "angle": 30} ] } } },
    "oppen2": { "duration": 0.85,
      "bones": { "root": { "scale": [ {"time": 0, "x": 1, "y": 1}, {"time": 0.25, "x": 1.1, "y": 0.9}, {"time": 0.5, "x": 0.97, "y": 1.04}, {"time": 0.85, "x": 1, "y": 1} ] },
                 "lid": { "translate": [ {"time": 0, "x": -24, "y": 80}, {"time": 0.3, "x": -30, "y": 110}, {"time": 0.85, "x": -24, "y": 80} ],
                          "rotate": [ {"time": 0, "angle": 30}, {"time": 0.3, "angle": 40}, {"time": 0.85, "angle": 30} ] } } },
    "box": { "duration": 1.6,
      "bones": { "lid": { "translate": [ {"time": 0, "x": -24, "y": 80}, {"time": 0.8, "x": -24, "y": 86}, {"time": 1.6, "x": -24, "y": 80} ],
                          "rotate": [ {"time": 0, "angle": 30} ] } } }
  },
  "mixes": [ {"from": "whereabouts", "to": "standby", "duration": 0.1} ]
})";

}  // namespace

// In this skeleton "oppen1" ends at 0.8 seconds with the lid at (-20, 70), turned by 28, and
// "oppen2" starts and ends in that pose. "close" also ends as it began, with the lid rattling only
// between 2.0 and 2.4 seconds, so both can loop without a visible seam.
std::shared_ptr<const engine::SkeletonData> LevelBoxSkeleton() {
    // The static is filled on the first call and kept for the rest of the run, so the text is
    // parsed once. The data is const, so figures can share it and none can alter what another
    // draws.
    static const auto data = engine::SkeletonData::FromJson(kLevelBox, "level box");
    return data;
}

// "oppen4" has keys for the rotation alone, and so does nothing to reveal the rays: scale and
// alpha are brought to 1 by "oppen3", which belongs before it. The turn goes through -180 to -360
// and ends where it started, so it can loop.
std::shared_ptr<const engine::SkeletonData> BoxLightSkeleton() {
    static const auto data = engine::SkeletonData::FromJson(kLight, "box light");
    return data;
}

// Used by the star bonus box and by its information panel, which therefore hold the same data
// object.
std::shared_ptr<const engine::SkeletonData> StarBoxSkeleton() {
    static const auto data = engine::SkeletonData::FromJson(kStarBox, "star box");
    return data;
}
