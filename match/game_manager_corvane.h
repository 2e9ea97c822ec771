#pragma once
// The match mode's bootstrap object "GameManager": made once (Create, which every card view calls) and
// kept for the whole run. It holds the mode's developer switches, answers the developer key A (+1000
// gems, only while developer keys are on) and, when the setting start_level names a level 1..259, takes
// the game straight to that level after the boot.
#include <filesystem>
#include <optional>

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

    // The level-writing switch: when set, and only while the developer keys are on, the component packs
    // the plain level and deal files of `gameDataFolder` once when it starts (EncryptGameData). Create
    // gives it the app's data folder, the one the plain files are read beside.
    bool encryptGameData = false;
    std::filesystem::path gameDataFolder;

    // The developers' plain level and deal files, read beside the app's data folder `folder` in place of
    // the packaged ones while useUnEncrytGameData is set: "<folder>/../Levels/level<nnn>.xml" (or the
    // level tool's "Level<nnn>.xml" when only that one exists) and "<folder>/../Input/level<n>.txt".
    // nullopt when there is no folder or no such file.
    static std::optional<std::filesystem::path> PlainLevelFile(const std::filesystem::path& folder,
                                                               int level);
    static std::optional<std::filesystem::path> PlainDealFile(const std::filesystem::path& folder, int level);

    struct EncryptReport {
        int levels = 0;
        int deals = 0;
        int failures = 0;
    };
    static constexpr int kPackedLevels = 270;
    static constexpr int kPackedDeals = 220;
    // The level tool: for levels 1..270 the plain level file (PlainLevelFile) is written packed to
    // "<folder>/Corvane/Resources/LevelsEn/level<nnn>.xml", and for n = 1..220 an existing plain deal file
    // to "<folder>/Corvane/Resources/InputEn/level<n>.txt": under the names the game's resource reader
    // asks for, so that folder serves as the game's resource root. Missing files are skipped; a file
    // that cannot be written counts as a failure (logged).
    static EncryptReport EncryptGameData(const std::filesystem::path& folder);

    // Makes the object in `scene` unless an instance exists; returns the instance.
    static GameManagerCorvane& Create(engine::Scene& scene);

    void Start() override;
    void Update() override;

    // The level start_level names, or 0 when it names none (missing, not a number, out of range).
    static int StartLevelSetting();
};
