#pragma once
// Skeleton data written for the tests: a bone that rotates and moves, timed animations of known lengths.
#include <string>

#include "engine/anim/skeleton_data.h"

namespace anim_testing {

// "three" lasts 3 s and "one" 1 s; "spin" turns the arm a full turn in 2 s, looping; "raise" moves the
// arm up 100 px over 1 s; "fade" keys only the hand's alpha (for layering on a second track).
inline const char* kTimedSkeleton = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
    "slots": [{"name": "hand", "bone": "arm", "part": {"shape": "rectangle", "width": 10, "height": 10}}],
    "animations": {
        "three": {"duration": 3, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 3, "angle": 30}]}}},
        "one": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": 90}, {"time": 1, "angle": 60}]}}},
        "spin": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 360}]}}},
        "raise": {"bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 100}]}}},
        "fade": {"slots": {"hand": {"alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}}
    },
    "mixes": [{"from": "raise", "to": "one", "duration": 0.5}]
})";

inline std::shared_ptr<const engine::SkeletonData> TimedSkeleton() {
    return engine::SkeletonData::FromJson(kTimedSkeleton, "timed");
}

}  // namespace anim_testing
