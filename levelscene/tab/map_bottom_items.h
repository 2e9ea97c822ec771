#pragma once
// The level scene's bottom tab bar: flowers, home (the level map) and farm, with the settings and the
// leaderboard buttons. The flowers tab opens at 7 open levels, the farm tab above 7 while a rewarded video
// is ready. Home is selected every time the level scene shows.
#include <array>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"

class MapBottomItems : public engine::Component {
  public:
    static constexpr int kTabs = 3;
    static constexpr float kSelectedWidth = 187;
    static constexpr float kNormalWidth = 128;

    int currentFocus = 1;
    std::array<engine::Handle<engine::GameObject>, kTabs> objItemsSelected;
    std::array<engine::Handle<engine::GameObject>, kTabs> objItemsNormal;
    // Relays the bar out after a change; off while the tabs change size.
    engine::Handle<engine::ContentSizeFitter> contentSizeFitter;
    engine::Handle<engine::Animator> animator;
    std::array<engine::Handle<engine::Button>, 2> buttonFlowers;
    std::array<engine::Handle<engine::Button>, 2> buttonFarms;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnButtonFlowersTaped();
    void OnButtonHomeTaped();
    void OnButtonFarmTaped();
    void OnButtonSettingTaped();
    void OnButtonLeaderboardTaped();
    void RefreshContent();

    bool HasFarmTaped() const;
    void SetHasFarmTaped(bool taped);

  private:
    void Press(int tab);
    engine::Connection openLevelChanged_;
    engine::Connection videoChanged_;
};
