#pragma once
// The head-up display of the match game screen: the level caption, the clock of the seconds spent in the
// level, the star bar and the settings button. Each time the game screen is enabled it starts the clock
// from 00:00 and offers the first in-play tool the level has reached but the player has not unlocked.
// When the board's win sequence is over it records the win and the stars and opens the won panel.
//
// The win waits for the level's last points: the stars are read only once no flying number is still on
// its way and the star bar has finished lighting its stars, so the stored stars and the won panel's
// score hold every point of the level.
#include "engine/anim/animator.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "foundation/core/mono_singleton.h"

class StarProgress;

class GameUIController : public MonoSingleton<GameUIController> {
  public:
    static constexpr int kLevelText = 89;
    // The longest the win waits for the level's last points (they land about 1.3 s after the last pair).
    static constexpr double kMostScoreWaitSeconds = 5;

    // The match mode shows no gems, points, lives or moves on this display: these stay unwritten.
    engine::Handle<engine::Text> textGemsCount;
    engine::Handle<engine::Text> textLeftTime;
    engine::Handle<engine::Text> textPoints;
    engine::Handle<engine::Text> textLives;
    engine::Handle<engine::Text> textLevelNum;
    engine::Color movesColor{1, 0.19f, 0.24f, 1};
    engine::Handle<engine::Animator> animator;
    // The star bar; the scene's StarProgress when none is set.
    StarProgress* starProgress = nullptr;
    // Seconds shown by the clock; it stops once the table is cleared, so a won play's time stays here for
    // the won panel's time bonus.
    int totalSeconds = 0;
    bool canTaped = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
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
    // A lost level: one more failure counted in the mode's "failed_times". The lost panel calls it when
    // it opens; `isClose` is not read.
    static void ShowGameFail1(bool isClose);
    // The moves of a level with a move limit; the match mode has none, so these answer 0 and do nothing.
    int ChangeMoves(int changeCount) const;
    int GetLeftMoves() const { return 0; }
    void AddPoint(int /*points*/) {}
    void AddScore(int /*score*/) {}
    // The listener of LevelDataManagerCV::movesChangeAction (never raised in this mode).
    void ShowMoves();
    void OnButtonBootsterTaped(int /*index*/) {}
    void Resume() {}
    void RefreshLives() {}
    // Times ShowMoves ran (the moves display has nothing to show here).
    int movesShown = 0;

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
    engine::Connection movesChange_;
    bool boardConnected_ = false;
};
