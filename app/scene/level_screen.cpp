#include "app/scene/screen_parts.h"
#include "app/scene/screens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/palette.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/scene/scene_mngr.h"

namespace app {

using engine::GameObject;

// The level scene until the level-scene menu builds its own: the title, a fan of cards, and Play.
GameObject& BuildLevelScreen(GameObject& canvas) {
    GameObject& level = FullScreen(canvas, "objLevel");
    Picture(FullScreen(level, "Background"), "bg/level").raycastTarget = false;
    Title(level, "Corvane");

    GameObject& fan = FullScreen(level, "Cards");
    Card(fan, "card/face/spades/13", {-130, 70}, 14, 1.35f);
    Card(fan, "card/face/diamonds/12", {130, 70}, -14, 1.35f);
    Card(fan, "card/face/hearts/1", {0, 95}, 0, 1.45f);

    GameObject* caption = engine::CreateUiObject(level, "Level");
    Place(*caption, {0.5f, 0.5f}, {0, -190}, {420, 80});
    Label(*caption, "Level " + std::to_string(LevelDataManager::Instance().OpenLevelsCount()), 46,
          palette::kGreenRim);

    engine::Button& play = WideButton(level, "PlayButton", "ui/button/green", "Play", palette::kGreenRim);
    play.onClick.AddListener([] {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
        if (SceneMngr* mngr = SceneMngr::Instance()) mngr->GotoSceneGame();
    });
    return level;
}

}  // namespace app
