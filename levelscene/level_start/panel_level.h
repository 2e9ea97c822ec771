#pragma once
// The level start panel: the number of the level about to be played and three pre-level boosters (the
// tools 3, 4 and 5: a turnover card, three extra cards, a joker). A tile ticks or unticks an owned booster
// for free and buys one with coins when none is owned; play checks lives, spends one of each ticked
// booster, closes and switches to the game 0.4 s later. The picks stay in isUseLevelTool for the board.
#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"
#include "match/board/level_tool_picks.h"

class PanelLevel : public PanelBase {
  public:
    static constexpr int kPicks = LevelToolPicks::kPicks;
    static constexpr int kFirstTool = LevelToolPicks::kFirstTool;
    static constexpr float kUnlockDelaySeconds = 0.5f;
    static constexpr float kLoadSceneSeconds = 0.4f;
    static constexpr std::array<int, kPicks> toolPrice{60, 50, 90};

    // The pre-level picks ([0] turnover, [1] three extra cards, [2] joker; in the pyramid mode face up,
    // see next, remove blockers), kept for the whole run and picked and spent through LevelToolPicks; the
    // level reads them when it is dealt.
    static inline std::array<bool, kPicks>& isUseLevelTool = LevelToolPicks::isUseLevelTool;

    // Set by the openers that come from a level list; the panel shows nothing for it.
    static inline bool isHard = false;
    // The title overlay has counted this play for the level task already: the next Play does not.
    static inline bool playCounted = false;

    std::vector<engine::Handle<engine::GameObject>> button;
    engine::Handle<engine::GameObject> videoButton;
    engine::Handle<engine::GameObject> playButton;
    engine::Handle<engine::GameObject> ufoGo;
    engine::Handle<engine::Text> levelText;
    std::array<engine::Handle<engine::GameObject>, kPicks> toolImage;
    std::array<engine::Handle<engine::GameObject>, kPicks> mark;
    std::array<engine::Handle<engine::GameObject>, kPicks> count;
    std::array<engine::Handle<engine::Text>, kPicks> countText;
    std::array<engine::Handle<engine::GameObject>, kPicks> toolAdd;
    std::array<engine::Handle<engine::GameObject>, kPicks> toolLock;
    std::array<engine::Handle<engine::Text>, kPicks> toolPriceText;
    int enterTimes = 0;
    bool canPlay = true;

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;
    // Back from the tool unlock panel: the unlocked tool's tile plays its unlock.
    void OnResume() override;

    void UseTool(int toolIndex);
    void Play();
    void ButtonVideo();
    void ShowToolTip(int index);
    void Exit();

    void ShowLevel();
    void ShowTool(int toolIndex);
    void ShowAllTool();
    void ShowUFO();
    void UnLockTool();
    // Every third opening offers the video start, when a video is ready and ads may show.
    void ShowVideo();
    // The unlock effect on the tile of game-wide tool `index` (3 to 5); a second later every tile is
    // redrawn.
    void ShowUnLockAni(int index);

  private:
    engine::Routine ButtonAni(engine::Handle<engine::GameObject> go, float time, bool isDelay);
    static engine::Routine LoadScene();
    int unlocking_ = -1;  // the tool the unlock panel was opened for
    engine::Connection toolChanged_;
};
