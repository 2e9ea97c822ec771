#pragma once
// The pose of one figure: every bone's local values and its matrix in skeleton space, every slot's
// colour and visibility. Animations are applied over it with a weight, so that tracks layer and
// crossfades blend.
#include <memory>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/math.h"

namespace engine {

class SkeletonPose {
  public:
    struct Bone {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        Mat4 world;  // skeleton space (pixels), after UpdateWorld
    };
    struct Slot {
        Color color;
        bool visible = true;
    };

    SkeletonPose() = default;
    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    const SkeletonData* data() const { return data_.get(); }
    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<Slot>& slots() const { return slots_; }

    void SetToSetupPose();
    // Moves the pose toward the animation's values at `time` by `weight` (1: replaces, 0: leaves it).
    // Visibility switches when the weight is at least one half.
    void Apply(const SkeletonAnimationData& animation, float time, float weight);
    void UpdateWorld();

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine
