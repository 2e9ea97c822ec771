#pragma once
// The pyramid mode's level map: an endless vertical scroll of level buttons on three artwork slices that
// are moved by whole map cycles and renumbered as the player scrolls, so that one cycle's worth of
// buttons serves every level up to 500. On entry it centres on the level to play, stands the avatar on
// it (walking it onto a level the last win opened), offers at most one popup (a level chest, the piggy
// bank or the login calendar) and, when the pyramid won or failed panel asked for it, goes on by itself to
// the next level or reopens the level start panel for a retry.
//
// On the first visit a welcome overlay shows over the map; the entry's popup and its automatic next step
// wait until the player has dismissed it, so that the welcome always comes first.
//
// The won, failed and retry panels hand it the next step through the three static flags; the entry that
// acts on a flag clears it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/time/routine.h"
#include "foundation/core/process_reset.h"
#include "foundation/scene/pyramid_controller.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

class LevelBox;
class LevelButton;
class MapSlice;

class UIMap : public PyramidLevelMap {
  public:
    static UIMap* Instance() { return instance_.Get(); }

    // Set by the pyramid won and failed panels for the next entry.
    static inline bool isNext = false;
    static inline bool isRetry = false;
    static inline bool isUnlockLevel = false;
    CORVANE_RESET_MEMBERS_AT_START(isNext, isRetry, isUnlockLevel);

    static constexpr float totalHieght = 5758;
    static constexpr float endPosY = 40670.16f;
    static constexpr float kTopPosY = 99990;
    static constexpr float kAvatarOffset = 500;
    static constexpr int kFarmOpenLevel = 7;
    static constexpr float kNextLevelDelay = 1;

    // Set by the scene.
    engine::Handle<engine::RectTransform> avatar;
    engine::Handle<engine::GameObject> avatarLight;
    engine::Handle<engine::RectTransform> scrollRect;
    engine::Handle<engine::ScrollRect> scrollView;
    engine::Handle<engine::GameObject> eventSystem;
    std::array<engine::Handle<MapSlice>, 3> mapSlice;
    std::array<engine::Handle<engine::RectTransform>, 3> mapSliceRect;
    std::array<engine::Vec2, 3> mapSliceOriginalPos{};
    std::vector<engine::Handle<LevelBox>> levelBox;
    engine::Handle<engine::GameObject> objWelcome;
    // The art of the effect played over a newly opened level.
    std::string unlockEffet = "pyramid/map/unlock";
    engine::Handle<engine::GameObject> taskTipMask;
    // Where the stars of a level fly (the star-bonus meter).
    engine::Handle<engine::RectTransform> starTarget;

    float scrollOriginalPosY = 0;
    std::array<float, 3> mapSliceHeight{};
    std::array<float, 3> mapSliceOriginalPosY{};
    int openedMaxLevel = 1;
    engine::Handle<LevelButton> targetLevelButton1;
    engine::Handle<LevelButton> targetLevelButton2;

    void Awake() override;
    void OnEnable() override;

    void Init() override;
    // The handler of the scroll view's movement: places the slices for the scroll position.
    void OnMove();
    void GetOpenedMaxLevel();
    void SetMapSlicePos();
    void MoveMapToLevel();
    // The entry's popup: a met timed task, a chest, the piggy bank, the login calendar. True when a
    // panel opened.
    bool ShowPanel();
    // Asks every chest whether it has just become current; true when one did.
    bool OpenBox();
    // Opens the current chest's level box; once its reward is paid a chest that waited for its turn
    // becomes current and its box opens in turn.
    void OpenCurrentBox();
    // Level openedMaxLevel - 1 has a saved star that has not flown to the star-bonus meter yet.
    bool CollectStar() const;
    engine::Routine UnlockLevel();
    engine::Routine NextLevel(float delay);
    void HideBottomAds();
    // The welcome overlay's OK: hides it and carries on with the entry's popup and next step, which wait
    // for it on the first visit.
    void CloseWelcome();
    // The map's home button: back to the match mode's level scene, with the mode selector on the match
    // mode again.
    void BackToMatchMode();
    // Starts the star show of the button targetLevelButton2 (the level the last win passed) when its stars
    // have not all flown yet.
    void ShowCollectStar();

    // The cycle each slice takes for a content y (slice placement, without moving anything).
    static std::array<int, 3> SliceCycles(float contentY, float originY, const std::array<float, 3>& heights);
    // The timed task is met: the saved count reached the task's Count (false when the task list has no
    // such task or its count is not a whole number).
    static bool TaskMet();
    static bool TaskMet(std::string_view taskData, int taskIndex, int count);
    // The content y that centres the avatar standing at button-local y `avatarY`.
    float ContentY() const;

  private:
    void SetContent(float y);
    void PutAvatarOn(const LevelButton& button);
    void SetInput(bool on);
    void OnBoxDone();
    // The entry's last steps: the automatic next level or retry, then input on again.
    void EntryNextStep();

    bool entryWaits_ = false;

    static inline engine::Handle<UIMap> instance_;
};
