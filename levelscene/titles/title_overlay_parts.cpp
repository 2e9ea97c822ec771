/*
 * Fills a digit display on each enable, and switches an object off from its own per-frame check of
 * other groups.
 */
#include "levelscene/titles/title_overlay_parts.h"

#include "foundation/data/level_data_manager.h"
#include "foundation/displays/show_num.h"

void NextLevelDigits::OnEnable() {
    if (digits) digits->ShowNumValue(LevelDataManager::Instance().OpenLevelsCount());
}

void HideWhenShown::Update() {
    for (const auto& group : groups) {
        const engine::GameObject* g = group.Get();
        // A handle that gives null counts as a group not shown.
        if (!g || !g->activeInHierarchy()) continue;
        gameObject().SetActive(false);
        return;
    }
}
