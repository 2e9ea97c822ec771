#pragma once
// A second per-level progress store of the same shape, under keys without the mode suffix, with move and
// point counters and fixed level parameters. Nothing in the game uses it yet; it answers as it would.
// Its star-collected and passed-first flags are the same keys as LevelDataManagerCV's.
#include <vector>

#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"

enum class LevelDifficulty { normal = 0, hard = 1, superHard = 2, nightmarishlyHard = 3 };

class LevelDataManagerSP : public BaseSingleton<LevelDataManagerSP> {
  public:
    int levelIndexMax = 500;
    std::vector<int> testlevelIndexes;
    bool isBottomMatch = false;
    int currentMoves = 0;
    int currentPoints = 0;
    int openLevelsCount = 1;
    static inline engine::Signal<> movesChangeAction;
    static inline engine::Signal<> pointsChangeAction;
    engine::Signal<> actionOpenLevelChanged;  // never raised

    int CurrentMoves() const { return currentMoves; }
    void SetCurrentMoves(int value);
    int CurrentPoints() const { return currentPoints; }
    void SetCurrentPoints(int value);

    int OpenLevelsCount();
    void SetOpenLevelsCount(int value);
    bool IsLevelPassed(int level);
    int GetLevelStarCount(int level);
    bool IsLevelUnlock(int levelIndex);
    void SetLevelUnlock(int levelIndex, bool isUnlock);
    int GetLevelPlayTimes(int level);
    void AddOneLevelPlayTimes(int level);
    int GetLevelWinTimes(int level);
    void AddOneLevelWinTimes(int level);
    bool IsStarCollected(int levelIndex);
    void SetStarCollected(int levelIndex);
    bool IsPassedFirst(int level);
    void SetPassedFirst(int level);
    // The stored test level, whatever level is asked for.
    int GetTestLevel(int level);

    int GetLevelMoves(int level) const;
    int GetLevelTargetScore(int level, int stars) const;
    LevelDifficulty GetLevelDifficulty(int level) const;
    int GetLevelLimitedTime(int level) const;
    int GetLevelPassedScore(int level) const;
    void SetLevelPassedScore(int level, int count);

  private:
    friend class BaseSingleton<LevelDataManagerSP>;
    LevelDataManagerSP() = default;
};
