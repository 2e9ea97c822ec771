/*
 * All instances share one count. Hide ignores an inactive object, so a hint that was refused and
 * stayed hidden cannot free another's slot.
 */
#include "foundation/layout/only_one_guide.h"

#include "engine/core/game_object.h"
#include "foundation/core/process_reset.h"

CORVANE_RESET_AT_START(OnlyOneGuide::count);

void OnlyOneGuide::Show() {
    if (count > 0) return;
    gameObject().SetActive(true);
    ++count;
}

void OnlyOneGuide::Hide() {
    if (!gameObject().activeSelf()) return;
    count = 0;
    gameObject().SetActive(false);
}
