#pragma once
// The match mode's bootstrap object "GameManager": made once (Create, which every card view calls) and
// kept for the whole run. It holds the mode's developer switches, answers the developer key A (+1000
// gems, only while developer keys are on) and, when the setting start_level names a level 1..259, takes
// the game straight to that level after the boot.
#include "engine/core/component.h"
#include "foundation/core/mono_singleton.h"
#include "foundation/scene/scene_kinds.h"

namespace engine {
class Scene;
}

class GameManagerCorvane : public MonoSingleton<GameManagerCorvane> {
  public:
    // Developer switches: off for the whole run (nothing sets them).
    static inline bool isTestMode = false;
    static inline bool isFailedTest = false;
    static inline bool isAllOpen = false;
    static inline bool isEditBottomMode = false;
    static inline bool isFastGrow = false;
    static inline bool isUseTestMap = false;
    static inline bool isFastLevelUpTest = false;
    static inline int openLevel = 0;
    static inline bool useUnEncrytGameData = false;
    static inline bool isLogLevelData = false;
    static inline CurrentGame currentGame = CurrentGame::Corvane;

    static constexpr int kDeveloperGems = 1000;
    // start_level accepts the levels the level scene can open.
    static constexpr int kStartLevelMax = 259;

    // Makes the object in `scene` unless an instance exists; returns the instance.
    static GameManagerCorvane& Create(engine::Scene& scene);

    void Start() override;
    void Update() override;

    // The level start_level names, or 0 when it names none (missing, not a number, out of range).
    static int StartLevelSetting();
};
