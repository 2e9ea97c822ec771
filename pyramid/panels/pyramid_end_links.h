#pragma once
// What the pyramid won and failed panels read of the seed counter of the play screen: the seeds earned in
// this play, and the count the seed video pays. Filled by the seed counter; empty: no seeds were earned
// and the video's seeds go straight to the seed panel.
#include <functional>

namespace PyramidEndLinks {

inline std::function<int()> earnedSeeds;
inline std::function<void(int count)> setSeedCount;

}  // namespace PyramidEndLinks
