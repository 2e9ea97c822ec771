#pragma once
// The two chest widgets of the level scene. The star chest shows its stars out of 20 and, once full, an
// open button; each landing star shakes it. The level chest names the level that opens the next chest and
// shows its open button while the chest of the current ten levels waits unopened.
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/layout/only_one_guide.h"

class StarChestItem : public engine::Component {
  public:
    engine::Handle<engine::Text> textCurrentMaxStars;
    engine::Handle<engine::Image> ImageProgress;
    engine::Handle<engine::GameObject> objOpen;
    // The chest's picture: it bobs while full ("standby") and rests otherwise ("idle").
    engine::Handle<engine::GameObject> chest;
    engine::Handle<OnlyOneGuide> onlyOneGuide;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RefreshContent();
    void StarCountChanged();
    void OnButtonChestInfoTaped();
    void OnButtonChestOpenTaped();

  private:
    void SetStandby(bool standby);
    engine::Connection chestChanged_;
    engine::Connection starChanged_;
    bool hasRest_ = false;
    engine::Vec3 positionBackUp_{};
    bool standby_ = false;
};

class LevelChestItem : public engine::Component {
  public:
    engine::Handle<engine::Text> textTargetLevel;
    engine::Handle<engine::GameObject> objOpen;
    engine::Handle<engine::GameObject> chest;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RefreshContent();
    void OnButtonChestInfoTaped();
    void OnButtonChestOpenTaped();

  private:
    engine::Connection opened_;
};
