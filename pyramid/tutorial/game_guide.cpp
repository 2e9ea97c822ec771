/*
 * Switches one guide object on or off by the current level number whenever the component is
 * enabled.
 */
#include "pyramid/tutorial/game_guide.h"

#include "engine/core/game_object.h"
#include "foundation/data/level_data_manager.h"

namespace pyramid {

void GameGuide::OnEnable() {
    if (engine::GameObject* guide = objGuide1.Get())
        guide->SetActive(LevelDataManager::Instance().CurrentLevel() == 1);
}

}  // namespace pyramid
