#pragma once
// A path through points in full 3-D, linear or Catmull-Rom, travelled at constant speed.
//
// The curve is measured once, when made: each segment (between two consecutive points) is cut into equal
// steps of its own parameter, `resolution` of them each split 8 times finer, and the chords are summed.
// Evaluate(f) finds the point at fraction f of the measured length, so equal steps of f cover equal arc
// lengths. The finer split matters on tight bends: at 10 plain chords per segment the speed there varies
// by over 10 %, at 80 by well under 1 %. A linear path is exact with one step per segment. The ends of a
// Catmull-Rom path use mirrored phantom points (2 P0 - P1 and 2 Pn - Pn-1), so the curve leaves the first
// point and reaches the last along their chords.
#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class Path {
  public:
    Path() = default;
    Path(std::vector<Vec3> points, PathType type, int resolution = 10);

    // The point at fraction `fraction` (clamped to 0..1) of the path's length.
    Vec3 Evaluate(float fraction) const;
    float Length() const { return length_; }
    const std::vector<Vec3>& points() const { return points_; }
    PathType type() const { return type_; }

    // The curve by its own parameter: segment i (from point i to point i + 1) at u in 0..1.
    Vec3 SegmentPoint(std::size_t segment, float u) const;

  private:
    std::size_t SegmentCount() const { return points_.size() < 2 ? 0 : points_.size() - 1; }

    std::vector<Vec3> points_;
    PathType type_ = PathType::Linear;
    static constexpr int kStepsPerResolution = 8;
    int steps_ = 1;                 // measuring steps per segment
    std::vector<float> distances_;  // arc length from the start to each measuring step
    float length_ = 0;
};

}  // namespace engine
