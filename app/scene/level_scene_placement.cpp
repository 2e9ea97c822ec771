#include <string_view>
#include "app/scene/screens.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/dialogue/talk_ani.h"
#include "foundation/displays/show_fps.h"
#include "foundation/panels/panel_links.h"
#include "foundation/scene/level_scene_links.h"
#include "levelscene/menu/menu.h"
#include "levelscene/menu/menu_button.h"
#include "levelscene/menu/update_reward.h"
#include "levelscene/prefabs/level_panels.h"
#include "levelscene/prefabs/title_prefab.h"
#include "levelscene/settings/panel_pause.h"
#include "localisation/scene_fonts.h"
#include "store/notify/system_notify.h"

namespace app {
namespace {

engine::GameObject* FindBelow(engine::GameObject& root, std::string_view name) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        engine::GameObject* child = root.child(i);
        if (child->name() == name) return child;
        if (engine::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// The play screen's settings gear is its pause button: it opens the settings in their in-level mode.
void PlacePauseButton(engine::GameObject& game) {
    engine::GameObject* gear = FindBelow(game, "ButtonSetting");
    auto* button = gear ? gear->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::log::Error(
            "level scene placement: the game screen has no settings button for the pause button");
        return;
    }
    auto* pause = gear->AddComponent<MenuButton>();
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(*pause, [pause] { pause->ButtonPause(); });
}

// With the developer keys on, a frame-rate readout in the top left corner above every screen and panel.
// (It also raises the frame-rate target to 100, so a player's build never carries it.)
void PlaceFpsReadout(engine::GameObject& canvas) {
    if (!engine::Input::developerKeys()) return;
    engine::GameObject* object = engine::CreateUiObject(canvas, "FPS");
    auto& rect = engine::RectTransform::Of(*object);
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetSizeDelta({200, 40});
    rect.SetAnchoredPosition({110, -220});
    auto* layer = object->AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->SetSortingLayerName("UIFront");
    layer->SetSortingOrder(900);
    auto* text = object->AddComponent<engine::Text>();
    text->SetFont(SceneFonts::fontDefalut());
    text->SetFontSize(26);
    text->SetColor(engine::Color::White());
    text->SetOutline(true, engine::Color::Black(), 2);
    text->raycastTarget = false;
    auto* fps = object->AddComponent<ShowFPS>();
    fps->showFPS = true;
    fps->refreshRate = 0.5f;
    fps->textMesh = text;
}

}  // namespace

// A player's first start (or one that has not seen the intro dialogue yet) meets the title screen: the
// level group waits, hidden, until the title's Play switches to it (or the intro dialogue goes straight
// into the first level). Every later start opens on the level scene under the title overlay, whose Play
// goes on into the next level. Either way one title, never two in a row.
static bool IsLaterStart() {
    return engine::PlayerPrefs::GetInt("First") != 0 && engine::PlayerPrefs::GetInt(TalkAni::kIsTalkKey) != 0;
}

void PlaceLevelScene(engine::GameObject& level, engine::GameObject& /*managers*/) {
    RegisterLevelScenePanels();
    RegisterRewardPanels();
    PlaceDailyRewards(level);

    // Both slots are static state, so they work before the hidden menu has been created.
    PanelLinks::setSettingsType = [](bool inGame) {
        PanelPause::type = inGame ? SettingType::Game : SettingType::Level;
    };
    LevelSceneLinks::setNextActionPopUpPlayPanel = [] { Menu::nextAction = LevelNextAction::PopUpPlayPanel; };
    // The lost panel's "Pass": a watched pass video passes the level it was asked for.
    SystemNotify::SetVideoRewardHandler(PanelPassVideo::kVideoBonusType,
                                        [] { PanelPassVideo::OnVideoWatched(); });

    engine::GameObject* canvas = level.parent();
    if (!canvas) return;
    engine::GameObject* game = canvas->FindChild("objGame");
    const bool laterStart = IsLaterStart();
    // Before the start-up records this version: whether this start is an update.
    UpdateRewardIcon::NoteUpdate();
    engine::GameObject& title = BuildTitleScreen(*canvas, {&level, game});
    engine::GameObject& overlay = BuildTitleOverlay(*canvas, {game});
    if (game) PlacePauseButton(*game);
    PlaceFpsReadout(*canvas);
    title.SetActive(!laterStart);
    overlay.SetActive(laterStart);
    level.SetActive(laterStart);
}

}  // namespace app
