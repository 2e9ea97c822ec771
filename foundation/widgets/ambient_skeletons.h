#pragma once
// The skeletons of the level scene's animals, drawn from solid shapes: the cow ("into", "standby") and
// the bee ("animation"). Made on first use and shared.
#include <memory>

#include "engine/anim/skeleton_data.h"

std::shared_ptr<const engine::SkeletonData> CowSkeleton();
std::shared_ptr<const engine::SkeletonData> BeeSkeleton();
