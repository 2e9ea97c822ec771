/*
 * Holds a figure's current bone and slot values and turns them into skeleton-space matrices. A
 * frame starts from the setup pose, layers one or more weighted Apply calls over it, then calls
 * UpdateWorld, since the first two leave the matrices untouched. A pose without data has no bones
 * or slots, and these methods return at once.
 */
#include "engine/anim/skeleton_pose.h"

namespace engine {

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    SetToSetupPose();
    UpdateWorld();
}

void SkeletonPose::SetToSetupPose() {
    if (!data_) return;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones_[i].position = b.position;
        bones_[i].rotation = b.rotation;
        bones_[i].scale = b.scale;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = data_->slots[i].color;
        slots_[i].visible = data_->slots[i].visible;
    }
}

// Blends from whatever the pose holds now, so call order matters, and repeating a partial weight
// without a reset creeps toward the animation. Timeline indices are used unchecked: the animation
// must belong to this skeleton's data.
void SkeletonPose::Apply(const SkeletonAnimationData& animation, float time, float weight) {
    if (!data_ || weight <= 0) return;
    for (const BoneTimeline& t : animation.bones) {
        const BoneData& setup = data_->bones[static_cast<std::size_t>(t.bone)];
        Bone& bone = bones_[static_cast<std::size_t>(t.bone)];
        const float v = t.curve.Evaluate(time);
        switch (t.channel) {
            case BoneChannel::X:
                // Position keys are offsets from setup: setup 10, key 5 and current 20 at weight
                // 0.5 give 17.5.
                bone.position.x = Lerp(bone.position.x, setup.position.x + v, weight);
                break;
            case BoneChannel::Y:
                bone.position.y = Lerp(bone.position.y, setup.position.y + v, weight);
                break;
            case BoneChannel::Rotation:
                bone.rotation = Lerp(bone.rotation, setup.rotation + v, weight);
                break;
            case BoneChannel::ScaleX:
                // Scale keys multiply the setup scale, so a key of 1 means unchanged; setup 2 with
                // key 1.5 aims at 3.
                bone.scale.x = Lerp(bone.scale.x, setup.scale.x * v, weight);
                break;
            case BoneChannel::ScaleY:
                bone.scale.y = Lerp(bone.scale.y, setup.scale.y * v, weight);
                break;
        }
    }
    for (const SlotTimeline& t : animation.slots) {
        Slot& slot = slots_[static_cast<std::size_t>(t.slot)];
        const float v = t.curve.Evaluate(time);
        switch (t.channel) {
            case SlotChannel::R:
                // Colour keys are absolute values that replace the setup colour instead of
                // offsetting it.
                slot.color.r = Lerp(slot.color.r, v, weight);
                break;
            case SlotChannel::G:
                slot.color.g = Lerp(slot.color.g, v, weight);
                break;
            case SlotChannel::B:
                slot.color.b = Lerp(slot.color.b, v, weight);
                break;
            case SlotChannel::A:
                slot.color.a = Lerp(slot.color.a, v, weight);
                break;
            case SlotChannel::Visible:
                // A flag cannot be blended, so below half weight the earlier value stands.
                if (weight >= 0.5f) slot.visible = v >= 0.5f;
                break;
        }
    }
}

void SkeletonPose::UpdateWorld() {
    if (!data_) return;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        const Mat4 local =
            Mat4::TRS({b.position.x, b.position.y, 0}, {0, 0, b.rotation}, {b.scale.x, b.scale.y, 1});
        const int parent = data_->bones[i].parent;
        // Parents come first (the data guarantees it), so theirs is already up to date.
        b.world = parent < 0 ? local : bones_[static_cast<std::size_t>(parent)].world * local;
    }
}

}  // namespace engine
