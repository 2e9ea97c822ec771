/*
 * Reads deleyDestroyTime once, at Start; changing it afterwards has no effect.
 */
#include "foundation/layout/auto_destroy.h"

#include "engine/core/game_object.h"

void AutoDestroy::Start() {
    if (deleyDestroyTime > 0) engine::Destroy(&gameObject(), deleyDestroyTime);
}
