#include "app/scene/screen_parts.h"
#include "app/scene/screens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/palette.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/scene/back_level.h"

namespace app {

using engine::GameObject;

// The game until the match mode deals its own table: the felt, a few cards face down, and the way back.
GameObject& BuildGameScreen(GameObject& canvas) {
    GameObject& game = FullScreen(canvas, "objGame");
    Picture(FullScreen(game, "Background"), "bg/table").raycastTarget = false;
    Title(game, "Level " + std::to_string(LevelDataManager::Instance().OpenLevelsCount()));

    GameObject& table = FullScreen(game, "Table");
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column <= row; ++column)
            Card(table, "card/back",
                 {(static_cast<float>(column) - static_cast<float>(row) * 0.5f) * 130.0f,
                  230.0f - static_cast<float>(row) * 110.0f},
                 0);

    engine::Button& back = WideButton(game, "BackButton", "ui/button/blue", "Levels", palette::kBlueRim);
    auto* handler = back.gameObject().AddComponent<BackLevel>();
    back.onClick.AddListener(*handler, [handler] { handler->BackToLevelScene(); });
    game.SetActive(false);
    return game;
}

}  // namespace app
