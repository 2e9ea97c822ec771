#pragma once
// What the two reward wheels share of their timing on the network-corrected clock: whether a wheel is
// open, and the seconds until its next free spin from the ticks string of its last spin.
#include <cstdint>
#include <string_view>

namespace wheel_timing {

// The corrected clock has had its answer and at least `openLevel` levels are open.
bool IsOpen(int openLevel);
// Seconds until the free spin `period` seconds after the stored moment: 0 when none is stored (free
// now), -1 when the stored moment is negative or not in the clock's past, else what is left of the
// period, 0 once it has passed.
int SecondsToNextFreeSpin(std::string_view key, std::int64_t period);

}  // namespace wheel_timing
