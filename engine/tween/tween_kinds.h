#pragma once
// The tweens that are more than a value from A to B: a path, a jump, a punch or shake, text typing.
// Each samples its start value when it starts (after its delay) and is built by the manager's factories.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/path.h"
#include "engine/tween/rich_text.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/vibration.h"

namespace engine {

using Vec3Getter = std::function<Vec3()>;
using Vec3Setter = std::function<void(Vec3)>;

// Through the waypoints from wherever the value is when the tween starts; relative: the waypoints are
// offsets from that start. The ease runs along the length; overshoot stops at the ends.
class PathTween final : public TweenNode {
  public:
    PathTween(Vec3Getter getter, Vec3Setter setter, std::vector<Vec3> waypoints, float seconds, PathType type,
              int resolution);
    const Path& path() const { return path_; }

  protected:
    void Startup() override;
    void Apply(int, float, int toLoop, float toPosition, bool) override;

  private:
    Vec3Getter getter_;
    Vec3Setter setter_;
    std::vector<Vec3> waypoints_;
    PathType type_;
    int resolution_;
    Path path_;
};

// From the start to `end` (relative: start + end) with the tween's ease, plus `count` hops up the y axis of
// the value's space, each a parabola `power` high; the hops are spread over the eased progress.
class JumpTween final : public TweenNode {
  public:
    JumpTween(Vec3Getter getter, Vec3Setter setter, Vec3 end, float power, int count, float seconds);

  protected:
    void Startup() override;
    void Apply(int, float, int toLoop, float toPosition, bool) override;

  private:
    Vec3Getter getter_;
    Vec3Setter setter_;
    Vec3 endArgument_, start_{}, end_{};
    float power_;
    int count_;
};

// A punch or a shake: the start value plus the offsets of the steps (vibration.h), each step eased.
class VibrationTween final : public TweenNode {
  public:
    VibrationTween(Vec3Getter getter, Vec3Setter setter, VibrationSteps steps, float seconds);

  protected:
    void Startup() override;
    void Apply(int, float, int toLoop, float toPosition, bool) override;

  private:
    Vec3Getter getter_;
    Vec3Setter setter_;
    VibrationSteps steps_;
    Vec3 start_{};
};

// Types `text` out over the duration (eased): character k of n shows once k/n of it has passed. The setter
// gets the visible part on the first update and whenever it grows or shrinks; rich-text tags stay whole
// (rich_text.h). It types from empty, whatever the text showed before. The setter's last call is the whole
// text, exactly.
class TextTween final : public TweenNode {
  public:
    using Setter = std::function<void(const std::string&)>;
    TextTween(Setter setter, std::string text, float seconds, bool richText);

  protected:
    void Apply(int, float, int toLoop, float toPosition, bool) override;

  private:
    Setter setter_;
    std::string text_;
    std::vector<TypedCharacter> characters_;
    long shown_ = -1;
};

}  // namespace engine
