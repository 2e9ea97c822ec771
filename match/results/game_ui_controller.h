#pragma once
// The head-up display of the match game screen: the level caption, the clock of the seconds spent in the
// level, the star bar and the settings button. Each time the game screen is enabled it starts the clock
// from 00:00 and offers the first in-play tool the level has reached but the player has not unlocked.
// When the board's win sequence is over it records the win and the stars and opens the won panel.
//
// The win waits for the level's last points: the stars are read only once no flying number is still on
// its way and the star bar has finished lighting its stars, so the stored stars and the won panel's
// score hold every point of the level.
#include "engine/core/lifetime.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "foundation/core/mono_singleton.h"

class StarProgress;

class GameUIController : public MonoSingleton<GameUIController> {
  public:
    static constexpr int kLevelText = 89;
    // The longest the win waits for the level's last points (they land about 1.3 s after the last pair).
    static constexpr double kMostScoreWaitSeconds = 5;

    engine::Handle<engine::Text> textLeftTime;
    engine::Handle<engine::Text> textLevelNum;
    // The star bar; the scene's StarProgress when none is set.
    StarProgress* starProgress = nullptr;
    // Seconds shown by the clock.
    int totalSeconds = 0;
    bool canTaped = true;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshContent();
    void RefreshTime();
    // The first still-locked tool of 0, 1 and 6 whose unlock level is reached gets the unlock panel.
    void CheckBoosterUnlock();
    void OnButtonSettingTaped(int index);
    // The win sequence; called once the board's end-of-level animation is over. A second call in the same
    // play is ignored.
    void ShowGameWin();
    void SetTapable(bool isCan) { canTaped = isCan; }
    bool IsGameTapable() const { return true; }

    // A new play of a level began: the per-level counters of the more-cards panel and the result guard
    // start again.
    static void OnLevelStart();
    // The board has no move left, with `tableCardCount` cards on the table.
    static void OnLevelStuck(int tableCardCount);

    // The win sequence is under way or done for this play.
    bool winShown() const { return winStarted_; }

  private:
    engine::Routine WinRoutine();
    StarProgress* Stars();
    void ConnectBoard();

    bool winStarted_ = false;
    bool boardConnected_ = false;
};
