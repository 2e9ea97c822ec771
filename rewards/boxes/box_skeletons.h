#pragma once
// The boxes' skeletons: the level box ("close", "oppen1" shaking it open, "oppen2" standing open), the
// light behind an opening box ("close" unseen, "oppen3" bursting out, "oppen4" turning), and the star
// bonus box ("whereabouts" dropping in, "standby", "oppen1" and "oppen2" throwing a card out, "box" open).
#include <memory>

#include "engine/anim/skeleton_data.h"

std::shared_ptr<const engine::SkeletonData> LevelBoxSkeleton();
std::shared_ptr<const engine::SkeletonData> BoxLightSkeleton();
std::shared_ptr<const engine::SkeletonData> StarBoxSkeleton();
