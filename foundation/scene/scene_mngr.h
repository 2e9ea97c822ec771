#pragma once
// The switch between the game's two main screens, the level scene (objLevel) and the game (objGame),
// which are groups of objects in the one scene. A switch fades a black image in over 0.5 s, swaps the
// groups, fades it out over 0.5 s and only then records the new screen in currentScene.
//
// Requests are neither refused nor queued: each runs its own chain, so a second request made during a
// switch finishes 1 s after it was made and the groups end as the last request set them. The switch never
// touches UI input; only the creation of SceneMngr switches it on, and the level-scene menu switches it
// off and on again through EnableEventSystem / DisableEventSystem.
#include <string>

#include "engine/core/lifetime.h"
#include "foundation/core/mono_singleton.h"
#include "foundation/scene/scene_kinds.h"

namespace engine {
class EventSystem;
class GameObject;
class Image;
}  // namespace engine

class SceneMngr : public MonoSingleton<SceneMngr> {
  public:
    // The screen the last finished switch showed.
    static inline CurrentScene currentScene = CurrentScene::Level;
    // The card mode; the match mode for the whole run.
    static inline CurrentGame currrentGame = CurrentGame::Corvane;

    // Set by the scene builder.
    engine::Handle<engine::GameObject> objLevel;
    engine::Handle<engine::GameObject> objGame;
    engine::Handle<engine::EventSystem> eventSystem;
    // Always black; only its alpha changes, and its object is active only during a switch.
    engine::Handle<engine::Image> imageSceneChange;
    // Font families for texts; the localisation chooses between them by language.
    std::string fontDefalut = "Default";
    std::string fontChinese = "Default";

    int BootOrder() const override;
    void Awake() override;

    // Both return at once; the switch completes 1 s later.
    void GotoSceneGame();
    void GotoSceneLevel();

    void EnableEventSystem();
    void DisableEventSystem();

    static constexpr float kFadeSeconds = 0.5f;

  private:
    // Shows the black image and fades it in from transparent; false (logged) when the scene gave none.
    bool FadeIn(const char* request, void (SceneMngr::*then)());
    void FadeOut(void (SceneMngr::*then)());
    void SwapToGame();
    void ArrivedInGame();
    void SwapToLevel();
    void ArrivedInLevel();
    void SetGroupActive(const engine::Handle<engine::GameObject>& group, bool active, const char* name);
};
