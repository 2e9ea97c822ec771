#pragma once
// Small buttons and badges that follow the host's state or the player's progress: the rating icon, the
// offerwall icon, the leaderboard icon, the daily video counter, a video button that shines while a video
// is ready, a video item that follows readiness at once, and the add-five colour test. They keep nothing
// of their own: each refresh reads the preferences, the open levels and SystemNotify's flags.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The rating icon: shown from 6 open levels until the player rated.
class GoodIcon : public engine::Component {
  public:
    engine::Handle<engine::GameObject> slot;
    // The rating prompt's "rated" event (set by the scene; the prompt lives above the store).
    engine::Signal<>* onRate = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void ShowIcon();
    void Rate();

  private:
    engine::Connection rated_;
};

// The offerwall icon: shown while the host's offerwall is available.
class IconGold : public engine::Component {
  public:
    engine::Handle<engine::GameObject> slot;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void ButtonGold();

  private:
    engine::Connection status_;
};

// The leaderboard icon: shown above 9 open levels.
class IconRank : public engine::Component {
  public:
    engine::Handle<engine::GameObject> slot;
    void OnEnable() override;
    void EnterRank();
};

// Today's coin videos: "c/5", a bar c/5 full, and the Joker prize while fewer than five were watched.
class EnterVideo : public engine::Component {
  public:
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Image> slider;
    engine::Handle<engine::GameObject> imgJoker;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowCount();
    void Enter();

  private:
    engine::Connection changed_;
};

// A video button: interactable and shining while a video is ready, looked at only when enabled.
class VideoButton : public engine::Component {
  public:
    // The material that makes the button shine while a video is ready (may be empty).
    std::optional<engine::UiMaterial> materialFlowLight;
    void OnEnable() override;
};

// Shown above 4 open levels while a video is ready; follows the host's reports at once.
class VideoItem : public engine::Component {
  public:
    engine::Handle<engine::GameObject> objContent;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshContent();

  private:
    engine::Connection status_;
};

// The add-five button's colour group, drawn once per install; every tap reports its group.
class Add5ColorTest : public engine::Component {
  public:
    engine::Handle<engine::Image> imageButton;
    std::vector<engine::SpritePtr> spritesButton;
    void Start() override;
    void OnButtonTaped();
    static int ColorGroup();
};
