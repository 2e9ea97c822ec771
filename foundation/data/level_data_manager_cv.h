#pragma once
// The player's progress through the numbered levels, shared by both card modes: per level the best
// stars, an unlock flag and the play and win counts; the loss counts; and the one count of open levels
// (the highest level the player may start) that every level gate compares against. Every read goes to
// the preference store at the time of the call.
//
// Losses are filed under the count of open levels at the time of the loss, not under the lost level:
// the offer triggers count the losses since the player first reached a level.
#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"

class LevelDataManagerCV : public BaseSingleton<LevelDataManagerCV> {
  public:
    // Copy of the count last read or written; the key is what counts.
    int openLevelsCount = 1;
    // Raised when a won level raises the count of open levels.
    engine::Signal<> actionOpenLevelChanged;
    // A level's moves changed; the match mode has no moves, so nothing raises it there.
    static inline engine::Signal<> movesChangeAction;

    int OpenLevelsCount();
    // Any value, a lower one too; raises nothing.
    void SetOpenLevelsCount(int value);

    bool IsLevelPassed(int level);
    int GetLevelStarCount(int level);
    // A won level: keeps the best stars, raises the count of open levels to level + 1 (never lowers it)
    // and unlocks the next level.
    void SetLevelStarCount(int level, int count);
    // Level 1 is always unlocked: asking for it records it.
    bool IsLevelUnlock(int levelIndex);
    void SetLevelUnlock(int levelIndex, bool isUnlock);
    int GetLevelWinTimes(int level);
    void AddOneLevelWinTimes(int level);
    int GetLevelPlayTimes(int level);
    void AddOneLevelPlayTimes(int level);
    void SaveFailed();
    // The losses filed under the counts from `level` up to, not including, the current count.
    int GetFailedTimeFromLevel(int level);
    bool IsStarCollected(int levelIndex);
    void SetStarCollected(int levelIndex);
    bool IsPassedFirst(int level);
    void SetPassedFirst(int level);

  private:
    friend class BaseSingleton<LevelDataManagerCV>;
    LevelDataManagerCV() = default;
};
