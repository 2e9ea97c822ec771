#pragma once
// ResetProcessState(): every piece of process-wide state back to its first-start value, for the tests.
// How a static of the game registers is told in engine/core/process_reset.h: in short,
// CORVANE_RESET_AT_START(Class::value, Class::signal); in the class's .cpp; BaseSingleton models
// register themselves.
#include "engine/core/process_reset.h"

namespace process_reset = engine::process_reset;
using engine::ResetProcessState;
