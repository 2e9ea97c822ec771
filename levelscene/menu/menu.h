#pragma once
// The level scene's controller. Each time the level scene comes into view it makes the newest open level
// the current one, flies the stars of the level won last into the star chest, and then runs the popup
// chain: at most one pending popup (the farm notice, a new piggy bank, the lucky spin, the daily login)
// or, when the won or lost panel asked for it, the next level through the play gate.
//
// The play gate TryGotoGameScene is the one door from the level scene into a level: no lives opens the
// lives shop, 260 open levels the "more levels are coming" toast, more than five open levels the level
// start panel; otherwise the game starts at once.
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "foundation/core/mono_singleton.h"

enum class LevelNextAction { NoAction = 0, PopUpPlayPanel = 1 };

// What the play gate did.
enum class GateResult { Refused, StartedGame, OpenedLevelStart };

class Menu : public MonoSingleton<Menu> {
  public:
    static constexpr int kLevelText = 89;
    static constexpr int kMoreLevelsText = 90;
    static constexpr int kDirectStartMaxOpen = 5;
    static constexpr int kMaxStarsFlown = 3;
    static constexpr float kChainDelaySeconds = 0.1f;

    // Written by the won and lost panels' continue buttons; only the popup chain resets it.
    static inline LevelNextAction nextAction = LevelNextAction::NoAction;

    engine::Handle<engine::Text> textLevel;
    engine::Handle<engine::GameObject> objWelcome;
    engine::Handle<engine::GameObject> transformStartPos;
    std::array<engine::Handle<engine::GameObject>, 3> transformstarStayPos;
    engine::Handle<engine::GameObject> transformStarEndPos;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void DoNextAction();
    GateResult TryGotoGameScene();
    void NetTimeHaveGot();
    void RefreshContent();
    void OnButtonPlayTaped();
    void OnButtonMenuTaped();
    // Fits an object that carries a sprite to the main camera's view (the larger side fills it) and
    // centres it on the camera.
    static void MatchingAnimatorToCamera(engine::GameObject& object);
    // The developer's level override (GameManager::openLevel): above 0, or with anyNonZero any value
    // but 0, it becomes the current level.
    static void ApplyOpenLevel(bool anyNonZero);

    // True from the start of an enabling until the star flight has ended (input is off meanwhile).
    bool flying() const { return flying_; }

  private:
    void EnableSteps();
    engine::Routine StarFlight(int count);
    engine::GameObject* MakeStar(engine::GameObject& parent);

    engine::Connection languageChanged_;
    engine::Connection checkPopUp_;
    engine::Connection netTime_;
    bool flying_ = false;
};
