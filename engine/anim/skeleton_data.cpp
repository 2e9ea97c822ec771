/*
 * Looks up bones, slots, animations and mix times by name, and turns loosely built skeleton data
 * into a shared constant object. Make works in a fixed order: bones and the slots' bones are
 * repaired first, then slots are sorted, then timelines are checked and renumbered to match the
 * sort. After that, a timeline's or slot's index can be used directly on the lists. Searches of
 * the lists are linear, return the first match, and give -1 or nullptr when nothing matches.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

int SkeletonData::BoneIndex(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int SkeletonData::SlotIndex(std::string_view slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const SkeletonAnimationData& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

// The pair is directional: a time stored for walk -> run is not used for run -> walk, which falls
// back to defaultMix unless it has its own entry.
float SkeletonData::Mix(std::string_view from, std::string_view to) const {
    const auto it = mixes.find(std::make_pair(std::string(from), std::string(to)));
    return it != mixes.end() ? it->second : defaultMix;
}

std::shared_ptr<const SkeletonData> SkeletonData::Make(SkeletonData data, std::string_view source) {
    if (data.bones.empty()) {
        log::Error("Skeleton '{}': there are no bones", source);
        return nullptr;
    }
    // One forward pass is enough: when each parent's index is below the bone's own, poses can be
    // computed in list order and no cycle can form. Bone 2 with parent 2 or 5 becomes a root,
    // while parent 1 is kept.
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        BoneData& b = data.bones[i];
        if (b.parent >= static_cast<int>(i) || b.parent < -1) {
            log::Error("Skeleton '{}': bone '{}' must come after its parent; made a root", source, b.name);
            b.parent = -1;
        }
    }
    const int boneCount = static_cast<int>(data.bones.size());
    for (SlotData& s : data.slots)
        if (s.bone < 0 || s.bone >= boneCount) {
            log::Error("Skeleton '{}': slot '{}' hangs on a bone that does not exist; put on '{}'", source,
                       s.name, data.bones.front().name);
            s.bone = 0;
        }

    // Timelines name slots by index: carry them through the sort to drawing order.
    std::vector<int> order(data.slots.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return data.slots[a].order < data.slots[b].order; });
    // The inverse of `order`, from old slot index to new. Slots with orders 2, 0, 1 give order =
    // {1, 2, 0} and newIndex = {2, 0, 1}, so a timeline on slot 0 moves to slot 2.
    std::vector<int> newIndex(order.size());
    std::vector<SlotData> sorted;
    sorted.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        newIndex[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
        sorted.push_back(std::move(data.slots[static_cast<std::size_t>(order[i])]));
    }
    data.slots = std::move(sorted);
    const int slotCount = static_cast<int>(data.slots.size());

    std::vector<std::string> seen;
    std::vector<SkeletonAnimationData> animations;
    for (SkeletonAnimationData& a : data.animations) {
        if (std::find(seen.begin(), seen.end(), a.name) != seen.end()) {
            log::Error("Skeleton '{}': animation '{}' is defined twice; the second is dropped", source,
                       a.name);
            continue;
        }
        seen.push_back(a.name);
        const auto badBone =
            std::erase_if(a.bones, [&](const BoneTimeline& t) { return t.bone < 0 || t.bone >= boneCount; });
        // Out-of-range slots must go before the renumbering below, which uses t.slot as an index
        // into newIndex.
        const auto badSlot =
            std::erase_if(a.slots, [&](const SlotTimeline& t) { return t.slot < 0 || t.slot >= slotCount; });
        if (badBone + badSlot > 0)
            log::Error("Skeleton '{}': animation '{}' keys {} bones or slots that do not exist; dropped",
                       source, a.name, badBone + badSlot);
        for (SlotTimeline& t : a.slots)
            t.slot = newIndex[static_cast<std::size_t>(t.slot)];
        float end = 0;
        for (const BoneTimeline& t : a.bones)
            end = std::max(end, t.curve.endTime());
        for (const SlotTimeline& t : a.slots)
            end = std::max(end, t.curve.endTime());
        if (!std::isfinite(a.duration) || a.duration < 0) {
            log::Error("Skeleton '{}': animation '{}' has a duration that is not a time; its keys decide",
                       source, a.name);
            a.duration = 0;
        }
        // A duration of 0 counts as not given: with the last key at 1.5 it becomes 1.5, while a
        // given 1 stays 1 even though keys lie beyond it.
        if (a.duration == 0) a.duration = end;
        animations.push_back(std::move(a));
    }
    data.animations = std::move(animations);

    for (auto it = data.mixes.begin(); it != data.mixes.end();) {
        if (!std::isfinite(it->second) || it->second < 0) {
            log::Error("Skeleton '{}': the mix {} -> {} is not a time; dropped", source, it->first.first,
                       it->first.second);
            it = data.mixes.erase(it);
        } else {
            ++it;
        }
    }
    if (!std::isfinite(data.defaultMix) || data.defaultMix < 0) data.defaultMix = 0;
    if (data.name.empty()) data.name = std::string(source);
    return std::make_shared<const SkeletonData>(std::move(data));
}

}  // namespace engine
