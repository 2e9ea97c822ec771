#pragma once
// What the fuzz targets share: the game's log silenced at the start (a fuzzer feeds millions of inputs and
// every refusal would log), and a check that stops the run where a property of the reader fails. Included
// once by each target's own source.
#include "engine/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetLevel(engine::log::Level::Off);
    return 0;
}

namespace fuzz {

inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace fuzz
