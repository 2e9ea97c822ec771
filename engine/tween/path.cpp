/*
 * Measures a curve once into a table of running chord lengths, then uses that table to turn a
 * fraction of the length into a point. The constructor and Evaluate must number the steps alike:
 * step k lies in segment k / steps_.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace engine {
namespace {

// Gives p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the tangents, so neighbouring segments
// meet at their shared point.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

}  // namespace

Path::Path(std::vector<Vec3> points, PathType type, int resolution)
    : points_(std::move(points)),
      type_(type),
      steps_(type == PathType::Linear ? 1 : std::max(1, resolution) * kStepsPerResolution) {
    const std::size_t segments = SegmentCount();
    // One entry more than there are steps, for the leading 0: three points at 80 steps give 161.
    // Without a segment the table is a lone 0 and the length is 0.
    distances_.assign(segments * steps_ + 1, 0.0f);
    Vec3 previous = points_.empty() ? Vec3{} : points_.front();
    for (std::size_t k = 1; k < distances_.size(); ++k) {
        const std::size_t segment = (k - 1) / steps_;
        const float u = static_cast<float>((k - 1) % steps_ + 1) / static_cast<float>(steps_);
        const Vec3 point = SegmentPoint(segment, u);
        distances_[k] = distances_[k - 1] + Vec3::Distance(previous, point);
        previous = point;
    }
    length_ = distances_.back();
}

Vec3 Path::SegmentPoint(std::size_t segment, float u) const {
    const std::size_t n = points_.size();
    if (n == 0) return {};
    if (n == 1) return points_.front();
    segment = std::min(segment, n - 2);
    const Vec3 p1 = points_[segment], p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return Lerp(p1, p2, u);
    const Vec3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
    const Vec3 p3 = segment + 2 < n ? points_[segment + 2] : p2 * 2.0f - p1;
    return CatmullRom(p0, p1, p2, p3, u);
}

Vec3 Path::Evaluate(float fraction) const {
    if (points_.empty()) return {};
    // With no length to divide, the path jumps to its last point once the fraction reaches 1.
    if (SegmentCount() == 0 || length_ <= 0) return fraction < 1.0f ? points_.front() : points_.back();
    const float distance = Clamp01(fraction) * length_;
    // The measuring step that holds this distance, then the parameter within it in proportion.
    const auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
    // For distances 0, 2, 5 and a distance of 3, the bound is index 2 and k is 1. At the full
    // length the bound is past the end, and the clamp picks the last step.
    const std::size_t k =
        std::clamp<std::size_t>(static_cast<std::size_t>(it - distances_.begin()), 1, distances_.size() - 1) -
        1;
    const float span = distances_[k + 1] - distances_[k];
    const float within = span > 0 ? std::clamp((distance - distances_[k]) / span, 0.0f, 1.0f) : 0.0f;
    const std::size_t segment = k / steps_;
    const float u = (static_cast<float>(k % steps_) + within) / static_cast<float>(steps_);
    return SegmentPoint(segment, u);
}

}  // namespace engine
