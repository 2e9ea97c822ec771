#include "engine/tween/tween_kinds.h"

#include <algorithm>
#include <cmath>

namespace engine {

PathTween::PathTween(Vec3Getter getter, Vec3Setter setter, std::vector<Vec3> waypoints, float seconds,
                     PathType type, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution) {
    duration = std::max(0.0f, seconds);
}

void PathTween::Startup() {
    const Vec3 start = getter_ ? getter_() : Vec3{};
    std::vector<Vec3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(start);
    for (const Vec3& p : waypoints_)
        points.push_back(relative ? start + p : p);
    path_ = Path(std::move(points), type_, resolution_);
}

void PathTween::Apply(int, float, int toLoop, float toPosition, bool) {
    if (setter_) setter_(path_.Evaluate(EasedProgress(toLoop, toPosition)));
}

JumpTween::JumpTween(Vec3Getter getter, Vec3Setter setter, Vec3 end, float power, int count, float seconds)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      endArgument_(end),
      power_(power),
      count_(std::max(1, count)) {
    duration = std::max(0.0f, seconds);
}

void JumpTween::Startup() {
    start_ = getter_ ? getter_() : Vec3{};
    end_ = relative ? start_ + endArgument_ : endArgument_;
}

void JumpTween::Apply(int, float, int toLoop, float toPosition, bool) {
    const float e = EasedProgress(toLoop, toPosition);
    Vec3 p = Lerp(start_, end_, e);
    // Hop k covers progress k/n .. (k+1)/n; within it the height is the parabola 4u(1 - u).
    const float hops = Clamp01(e) * static_cast<float>(count_);
    const float u = hops - std::min(std::floor(hops), static_cast<float>(count_ - 1));
    p.y += power_ * 4.0f * u * (1.0f - u);
    if (setter_) setter_(p);
}

VibrationTween::VibrationTween(Vec3Getter getter, Vec3Setter setter, VibrationSteps steps, float seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), steps_(std::move(steps)) {
    duration = std::max(0.0f, seconds);
}

void VibrationTween::Startup() {
    start_ = getter_ ? getter_() : Vec3{};
}

void VibrationTween::Apply(int, float, int toLoop, float toPosition, bool) {
    // The ease shapes each swing, not the whole: the progress through the steps is plain time.
    float t = duration > 0 ? toPosition / duration : 1.0f;
    if (loopType == LoopType::Yoyo && toLoop % 2 != 0) t = 1.0f - t;
    if (setter_) setter_(start_ + VibrationOffset(steps_, ease, t));
}

TextTween::TextTween(Setter setter, std::string text, float seconds, bool richText)
    : setter_(std::move(setter)), text_(std::move(text)), characters_(SplitForTyping(text_, richText)) {
    duration = std::max(0.0f, seconds);
}

void TextTween::Apply(int, float, int toLoop, float toPosition, bool) {
    const float e = Clamp01(EasedProgress(toLoop, toPosition));
    const long count = static_cast<long>(characters_.size());
    // Character k appears once k/n of the (eased) duration has passed, the last one exactly at the end; the
    // small allowance keeps float error at those instants from holding a character back a frame.
    const long shown =
        std::clamp(static_cast<long>(std::floor(e * static_cast<float>(count) + 1e-4f)), 0L, count);
    if (shown == shown_) return;
    shown_ = shown;
    if (setter_) setter_(TypedPrefix(text_, characters_, static_cast<std::size_t>(shown)));
}

}  // namespace engine
