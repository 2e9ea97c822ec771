#pragma once
// A float over time given by keys; shared by animator clips and skeleton animations. Each key says how
// the value travels to the next key: in a straight line, held until the next key (stepped), or along a
// cubic Bezier whose two inner control points are given in the segment's own 0..1 time and value
// (0, 0 to 1, 1 is the segment's start and end), as an ease is drawn in an editor.
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class KeyInterpolation { Linear, Stepped, Bezier };

struct Keyframe {
    float time = 0;
    float value = 0;
    KeyInterpolation interpolation = KeyInterpolation::Linear;  // towards the next key
    Vec2 control1{1.0f / 3, 1.0f / 3};                          // Bezier only
    Vec2 control2{2.0f / 3, 2.0f / 3};
};

class FloatCurve {
  public:
    FloatCurve() = default;
    // Keys are sorted by time (keys of equal time keep their order: the later one wins after that time).
    explicit FloatCurve(std::vector<Keyframe> keys);

    bool empty() const { return keys_.empty(); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    // Before the first key: its value; after the last: the last's. An empty curve reads 0.
    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> keys_;
};

// The eased fraction 0..1 of a segment at fraction `t` of its time, for a Bezier from (0, 0) through the
// two control points to (1, 1). Control times are clamped to 0..1 so that the curve is a function.
float BezierEase(Vec2 control1, Vec2 control2, float t);

}  // namespace engine
