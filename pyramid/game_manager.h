#pragma once
// The pyramid mode's controller. Its creation counts the game start and creates the promotion manager and
// the network-corrected clock in either card mode. In the pyramid mode it
// plays one level: it reads the level's layout (a valid download before the packaged text), deals the
// table, the draw pile and the boss jokers, runs the start sequence to the first draw, turns taps into
// the board's moves and shows them, and ends the level into the shared won and lost panels or the
// more-cards offer. The rules themselves are the Board's (pyramid/board).
//
// The scene gives it its play screen (pyramid/prefabs): the UI group, the world root of the cards, the
// table root, the goal panel, the score and the piles' counters, the undo button and the save slot.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"
#include "foundation/panels/panel_type.h"
#include "foundation/scene/pyramid_controller.h"
#include "pyramid/board/board.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace pyramid {
class Card;
class UI_SaveArea;
}  // namespace pyramid
class StartTip;

class GameManager : public PyramidController {
  public:
    // Where the piles lie in the controller's units (the world root's frame).
    static constexpr engine::Vec3 handPos{-0.25f, -11.22f, 0};
    static constexpr engine::Vec3 usedPos{3.5f, -10.26f, 0};
    static constexpr engine::Vec3 bossPos{-3.99f, -10.26f, 0};
    static constexpr engine::Vec3 savePos{7.911f, -10.26f, 0};
    // The world root's scale: the controller's units to world units.
    static constexpr float kWorldScale = 0.375f;
    // The save slot is used from this level on.
    static constexpr int kSaveFromLevel = 16;

    // The scene's controller, set when it is created.
    static GameManager* instance() { return instance_.Get(); }

    int BootOrder() const override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void Initialize() override;
    void ResetData() override;
    void NotifyStartTipFinish() override;
    void UseTool3(int count, int from, int matchCount) override;
    void Fail() override;
    void RecycleAllCard() override;
    bool UnDo() override;
    int GoldCardsLeft() const override;

    // The level-won sequence; nothing once the level is over. It opens with the won banner.
    void Pass();
    // The won banner: the mask dims the screen while the ribbon with the level and "Completed" stands
    // in view for 3 s; then both go.
    engine::Routine ShowPassTip();
    static constexpr float kPassTipAway = 3000;  // the banner's place out of sight
    static constexpr float kPassTipAt = 75;      // and in view
    // The more-cards offer of a level with no move left.
    void AddMove();
    // The end check after a move, and what it decides.
    void OnPickComplete();
    // The undo button: a stored undo, or coins at the rising price.
    void OnUndoButton();
    // Pinch and pan of the table (from level 4): the scale stays in [0.6, 1.2], the pan in x in [-3, 3],
    // and drags of up to 100 pixels leave the table where it is.
    void MapScale();
    float tableScale() const { return tableScale_; }
    engine::Vec2 tablePan() const { return pan_; }
    // A tap on a card view or the save slot, as the frame's tap handler finds it.
    void TapCard(int cardId);
    void TapSaveSlot();
    // A tap on the save slot's frame: the unlock panel while the slot is locked, else the slot's move.
    void OnSaveSlotTapped();
    // The save slot's move: park the waste top, or fetch the parked card back.
    void SaveCard() { TapSaveSlot(); }
    pyramid::UI_SaveArea* saveArea() const;

    // The start of a level's offer of a tool it has reached: the joker from level 7, else the hammer
    // from level 18 (whose arrow then points at its slot).
    void UnLockTool();
    // The tool bar's arrow on slot `index`. The tool bar sets `showToolArrow`; without one the arrow
    // cannot show and the table stays open to taps.
    void ShowToolArrow(int index) override;
    static inline std::function<void(bool show, int index)> showToolArrow;
    // The missed-move hint before a draw: every takeable table card but a joker hops once; the cards
    // hinted.
    std::vector<int> MissTip();

    // The tools (pyramid/tools/game_manager_tools.cpp). The tool bar spends the count, then calls
    // UseTool; CanUseTool refuses, before anything is spent, a hammer with nothing to hit and a second
    // see-next. An armed hammer is put down by the back key or a second tap on its slot, which gives back
    // what it cost (tool2Cost, set by the bar).
    void UseTool(int index);
    bool CanUseTool(int index) const;
    void DisarmHammer();
    void ClearUnDo() { board_.ClearUnDo(); }
    bool isUseTool2 = false;
    int tool2Cost = 0;
    std::vector<int> tool2CardList;
    // Tool routines still running (the tests wait for them).
    int toolsRunning() const { return toolsRunning_; }
    // UI input of the play screen and the controller's own flag together.
    void SetCanTouchUI(bool can);

    // The layout of a level: the packaged text, or a valid download in its place. Refused (logged) when
    // neither reads.
    static std::optional<pyramid::Layout> LoadLayout(int level);
    // The table's scale and lift for a layout (from its extent, or its own scale).
    static float TableScale(const pyramid::Layout& layout);
    static float TableLift(const pyramid::Layout& layout);
    // The developer setting that opens a pyramid level straight after the start (0 when unset).
    static int StartPyramidLevelSetting();

    // The seed of a level's deal (the ranks the layout leaves random, the rank offset): random unless a
    // test or the content check fixes it.
    static inline std::function<std::uint32_t(int level)> dealSeed;

    // Tutorials (pyramid/tutorial/stage_tips.cpp): levels 1, 10, 17 and 34 teach themselves in steps,
    // started by the level's first draw and advanced by each successful draw, plain or bandage take and
    // save; the first level with blue cards shows the blue hint, level 4 the pinch hint.
    static constexpr std::array<int, 34> tipStep = [] {
        std::array<int, 34> steps{};
        steps[0] = 6, steps[9] = 1, steps[16] = 4, steps[33] = 1;
        return steps;
    }();
    engine::Routine InitializeTip();
    void ShowStageTip(int stage, int tipIndex);
    engine::Routine Stage_1_Tip(int tipIndex);
    engine::Routine Stage_10_Tip(int tipIndex);
    engine::Routine Stage_17_Tip(int tipIndex);
    engine::Routine Stage_34_Tip(int tipIndex);
    void ShowScaleTip(bool show);
    // Ends the running tutorial and gives the whole table back (a step that cannot be taken does this).
    void EndTutorial();
    bool isTiping = false;
    int currentTipStep = 0;
    bool canMove() const { return canMove_; }

    // Bonus cards, the card-bonus meter, the bought joker and the combo rewards (pyramid/bonus and
    // pyramid/combo): stepwise routines that bring cards to a pile.
    engine::Routine AddJokerFromLeft(engine::Vec3 fromWorld);
    engine::Routine AddBonusCard(engine::Vec3 pos);
    engine::Routine DoBonusCards(int cardCount, int fixedCard, engine::Vec3 starPos);
    engine::Routine DoBonusJoker(int cardCount, engine::Vec3 starPos);
    engine::Routine ComboBonusNormal(int cardCount, int fixedCard);
    engine::Routine ComboBonusJoker(int cardCount);
    // A reward that will bring cards holds the end check's verdict on a stuck table until it has.
    void HoldEndCheck();
    void ReleaseEndCheck();
    // A puff of dust for a second at `position` (the world root's units), from a pool of them: where a
    // drawn card lands and where a card has turned over.
    void ShowDust(engine::Vec3 position);
    std::size_t dustPoolSize() const { return dustPool_.size(); }
    // Cards left in the draw pile, -1 before the first deal.
    int GetHandCardCount() const;

    const pyramid::Board& board() const { return board_; }
    const std::vector<pyramid::Card*>& cardViews() const { return views_; }
    // The same list for the tip highlighter, which switches the cards' colliders.
    std::vector<pyramid::Card*>& tipCardViews() { return views_; }
    int cardValueAdd = 0;
    bool canTouchUI = false;
    // The level just won was the newest open one; the pyramid won panel opens the next level for it.
    bool passedNewestLevel = false;
    bool started() const { return started_; }

    // Set by the scene.
    engine::Handle<engine::GameObject> playScreen;
    engine::Handle<engine::GameObject> world;
    engine::Handle<engine::GameObject> saveSlot;  // "ImageSaveFrame"
    engine::Handle<StartTip> startTip;            // the level-start banner
    engine::Handle<engine::GameObject> ufo;       // the UFO that brings the UFO joker
    engine::Handle<engine::GameObject> ufoLight;
    engine::Handle<engine::GameObject> passTip;  // the won banner, and the mask under it
    engine::Handle<engine::Image> passTipMask;
    engine::Handle<engine::Text> passTipLevel, passTipWords;
    engine::Handle<engine::Text> textScore, textTarget, textGold, textBlue, textCombo, textHand, textBoss,
        textLevel, textStreak, textUndoPrice;

  private:
    // The pyramid mode's own level-end panel of that type, where the scene has it; false when not.
    static bool OpenPyramidPanel(PanelType type);
    engine::Routine StartSequence(float wait);
    engine::Routine PassSequence();
    engine::Routine OnPass();
    engine::Routine CollectBossOnEnd();
    engine::Routine CollectHandOnEnd();
    engine::Routine ShowPassFirework();
    void RiseAndFade(int cardId, float rise, float seconds);
    // The glint over the draw pile while it is counted (the effects holder's template).
    void SweepDrawPile(float seconds);
    void AddEndBonus(int points);
    bool passing_ = false;  // the pass bonuses are being counted
    engine::Routine FailSequence();
    engine::Routine BonusRoutine(pyramid::PendingBonus bonus);
    // The tutorial's part of a move: the advance after a successful one, the start after the first draw.
    void TipAfterMove(pyramid::TapResult result, bool firstDraw);
    bool TipStepFrame(int tipIndex);
    bool TipPlainTake(int cardId) const;
    void ResetTips();
    void InitBonusWidgets();
    void RefreshBonusHud();
    void ResetBonusWidgets();
    void ShowBonusDrawn(pyramid::PendingBonus bonus);
    void DiscardBonusView();
    // A new card's view flies in from `from` (the world root's units) and lands at its resting place.
    void FlyIn(int cardId, engine::Vec3 from, float seconds, float fromScale, bool wobble);
    // A leaf's card: one jump from where the leaf lay onto the draw pile.
    void JumpOntoDrawPile(int cardId, engine::Vec3 from);
    void InputOn(bool on);
    std::vector<int> flying_;
    bool tipPlainTake_ = false;
    bool tipFirstDrawSeen_ = false;
    void AfterMove(pyramid::TapResult result);
    void Refresh(bool immediate = false);
    void RefreshHud();
    engine::Vec3 RestingPlace(int cardId, int& order) const;
    void LeaveWithNotice(const std::string& reason);
    void BuildViews();
    void DealViews();
    void ShowStartBanner(StartTip& banner);
    engine::Routine UFOCardAni(int cardId, float delay);
    void RecordCombo(int combo);
    void CantPickCard(int cardId);
    void FlyToWaste(int cardId, bool gold, bool shadow);
    void TurnUp(pyramid::Card& view);
    void DrawToWaste(int cardId);
    void ShowMissed(const std::vector<int>& takeable);
    void CountTaskCard(int cardId, int delta);
    int HitCard(engine::Vec2 worldPoint) const;

    engine::Routine UseTool1();
    void UseTool2();
    engine::Routine UseTool4();
    engine::Routine UseTool5();
    engine::Routine UseTool6();
    engine::Routine UseTool7();
    engine::Routine OnTool2Touch(int cardId);
    engine::Routine CollectCard(int cardId, bool fireworkAni);
    engine::Routine AddCards(int count, int jokerCount, int fixedCard);
    // The draw pile's top card turns over (face up or down) in 0.2 s after `delay`.
    void TurnHandTop(bool faceUp, float delay);
    // The pre-level tools picked on the level start panel, in the start sequence.
    engine::Routine LevelTools();
    engine::Routine OpenToolTip(int toolIndex);
    engine::Routine Tracked(engine::Routine routine);
    void StopHammerHighlight();
    engine::Vec3 TableLocalOf(engine::GameObject& ui) const;
    pyramid::Card* ViewOf(int cardId) const;
    // The armed hammer's taps and the back key; true when the frame's tap is taken.
    bool ToolFrame();
    int toolsRunning_ = 0;
    int shownScore_ = -1;

    pyramid::Board board_;
    std::vector<pyramid::Card*> views_;
    int level_ = 0;
    float tableScale_ = 1;
    float tableLift_ = 0;
    engine::Vec2 pan_{};
    bool canScale_ = true, isScale_ = false, canMove_ = true, isMove_ = false;
    float touchDistanceStart_ = 0, mapScaleX_ = 1, moveStartX_ = 0, mapMoveX_ = 0;
    double clock_ = 0;
    bool started_ = false;
    bool recycled_ = false;
    bool starsRecorded_ = false;
    bool dealing_ = false;  // the deal's flights own the cards' movements
    int ufoCard_ = -1;      // the UFO joker while it waits for its flight
    std::vector<engine::Handle<engine::GameObject>> dustPool_;
    std::vector<engine::Handle<engine::GameObject>> dustMade_;
    int dustSerial_ = 0;
    engine::Connection playScreenStarted_;

    static inline engine::Handle<GameManager> instance_;
};
