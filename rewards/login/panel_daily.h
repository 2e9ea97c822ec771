#pragma once
// The pyramid map's login calendar (the first framework's panel "UIDailyLogin"): seven day slots on the
// phone's clock, the ready day pulsing, the claimed days ticked, the wait until the next day and the
// collect button. Collecting grants the day's boosters straight into the player's tools, flies the day's
// picture off its slot and shows what was got in the shared popup. It shares its day counter with the
// level scene's calendar.
//
// The collect button acts only while a day is ready and once per ready day: a second tap during the
// slot's short squeeze grants nothing more.
#include <array>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"

class PanelDaily : public PanelBase {
  public:
    static constexpr int kDays = 7;
    static constexpr float kPulseScale = 1.05f;
    static constexpr float kSqueezeSeconds = 0.15f;

    engine::Handle<engine::Text> textTimeLeft;
    engine::Handle<engine::GameObject> collectGo;
    std::vector<engine::Handle<engine::GameObject>> lockGo;  // per day: claimed
    std::vector<engine::Handle<engine::GameObject>> markGo;  // per day: ready
    std::vector<engine::Handle<engine::Image>> slotImage;    // their count is the number of days shown
    int day = 1;                                             // 1 to 7, the day shown as current
    std::vector<engine::Handle<engine::Text>> bonusTextOutline;
    std::array<engine::Color, 2> bonusTextOutlineColor{};  // [0] normal, [1] claimed
    bool hasStartScale = false;
    std::vector<engine::Handle<engine::GameObject>> slot;
    std::vector<engine::Handle<engine::Image>> bonus;          // per day: the reward picture
    std::vector<engine::Handle<engine::GameObject>> bonusPos;  // per day: where the picture flies
    std::string addEffect;                                     // the arrival sparkle's art
    std::array<std::string, 2> trailEffect;                    // the trails' art
    std::array<engine::Handle<engine::Image>, 2> bonusGo;      // the pictures that fly ([1] on days 2 and 6)

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent();
    void ButtonCollect();
    // Grants day `day` (1 to 7) and shows it in the shared popup.
    static void Bonus(int day);
    // The flight of day `day`'s picture from its slot to its target.
    void BonusAni(int day);
    void Exit();

    // The popup's line for a day: "You have got 1 Undo" and the like.
    static std::string PopupContent(int day);

  private:
    bool collecting_ = false;
};
