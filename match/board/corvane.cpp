// The board's life: the input gate, the level start and the clearing of the board, and the making and
// unmaking of card views.
#include "match/board/corvane.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/input/input.h"
#include "engine/time/device_clock.h"
#include "engine/time/routine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_tips.h"
#include "foundation/scene/scene_mngr.h"
#include "match/board/level_tool_picks.h"
#include "match/boosters/booster_model_cv.h"
#include "match/card_controller.h"
#include "match/level_data_cv.h"
#include "match/prefabs/card_prefab.h"
#include "match/undo/corvane_undo.h"
#include "store/system_porting.h"

CORVANE_RESET_AT_START(LevelToolPicks::isUseLevelTool);

namespace {

// Stock spacing by the size of the dealt stock.
int SpaceForStock(std::size_t count) {
    // For example 41 cards lie 4 apart, 40 and 20 cards 5 apart, and 19 cards 8 apart, so a large
    // stock takes less width per card.
    if (count > 40) return 4;
    if (count < 20) return 8;
    return 5;
}

engine::DateTime Now() {
    return engine::DeviceClock::Installed()->Now();
}

}  // namespace

void Corvane::Awake() {
    MonoSingleton::Awake();
}

void Corvane::OnEnable() {
    if (objWorld) objWorld->SetActive(true);
    StartBoard();
}

void Corvane::OnDisable() {
    // Leaving the game screen ends the level: nothing of it may run on behind the level scene.
    Clear();
    if (objWorld) objWorld->SetActive(false);
}

void Corvane::OnDestroy() {
    Clear();
}

// Clear has to come before Later: it cancels pending calls and bumps the generation, so it would
// also drop an Init queued ahead of it. Leaving the screen within the 0.3 s delay cancels that
// Init in the same way.
void Corvane::StartBoard() {
    Clear();
    isFinish = false;
    SetCanGameResponse(false);
    onBoardStart.Raise();
    Later(kInitDelay, [this] { Init(); });
}

void Corvane::SetCanGameResponse(bool on) {
    // Once the win sequence has started the board takes no tap again this level.
    if (on && isFinish) on = false;
    // The flag is set even without a catch-all button; the button, when there is one, is the exact
    // opposite of the gate: active while the board is closed.
    canGameResponse_ = on;
    if (!buttonCatchAll) return;
    buttonCatchAll->SetInteractable(!on);
    // Above whatever else the game screen holds, so that no button of it takes a tap meanwhile.
    if (!on) buttonCatchAll->gameObject().SetAsLastSibling();
    buttonCatchAll->gameObject().SetActive(!on);
}

LevelDataCV& Corvane::LevelDataMngr() const {
    return LevelDataCV::Instance();
}

// Takes the generation at the time of wrapping, not of running. A callback wrapped at generation 4
// does nothing once Clear has made it 5, so it cannot touch the cards of the next board. It does
// not keep the board itself alive.
std::function<void()> Corvane::Guard(std::function<void()> fn) {
    const unsigned generation = generation_;
    return [this, generation, fn = std::move(fn)] {
        if (generation == generation_) fn();
    };
}

// Covered twice: Clear cancels the pending call, and the guard stops one that would still get
// through.
void Corvane::Later(float delay, std::function<void()> fn) {
    Invoke("Later", delay, Guard(std::move(fn)));
}

// Builds in a fixed order: level data, booster picks, table, stock, then the booster routine and
// the face-up refresh, which need the finished piles. Each failure goes through RefuseLevel and
// returns false with no cards left on the board.
bool Corvane::Init() {
    const int level = LevelDataManager::Instance().CurrentLevel();
    // A board left over from an earlier start goes first: its cards must not stay behind unlisted.
    Clear();
    isFinish = false;
    SetCanGameResponse(false);
    LevelDataCV& data = LevelDataMngr();
    // A level whose data cannot be made leaves here, before the play is counted and before a
    // booster is spent.
    if (!data.GenarateLevelData(level)) {
        RefuseLevel(level);
        return false;
    }
    LevelDataManager::Instance().AddOneLevelPlayTimes(level);

    const auto picks = LevelToolPicks::isUseLevelTool;
    const bool jokerPicked = picks[LevelToolPicks::kJoker];
    const bool add3Picked = picks[LevelToolPicks::kAdd3Cards];
    const bool turnoverPicked = picks[LevelToolPicks::kTurnover];

    SystemPorting::EnterStage(level);
    leftCardSpace = SpaceForStock(data.handCardList.size());

    BoosterModelCV& boosters = BoosterModelCV::Instance();
    // Unlimited time has two effects for the joker and the three extra cards: the booster applies
    // without being picked, and a pick costs nothing.
    const bool jokerUnlimited = boosters.GetUnlimitedLeftTime(BoosterTypeCV::AddJoker) > 0;
    const bool add3Unlimited = boosters.GetUnlimitedLeftTime(BoosterTypeCV::Add3Cards) > 0;
    const bool turnoverUnlimited = boosters.GetUnlimitedLeftTime(BoosterTypeCV::Turnover) > 0;
    // A spend of a count already at 0 is refused by the model; the pick applies all the same.
    if (jokerPicked && !jokerUnlimited) boosters.ChangeCount(BoosterTypeCV::AddJoker, -1, true);
    if (add3Picked && !add3Unlimited) boosters.ChangeCount(BoosterTypeCV::Add3Cards, -1, true);

    tableCards.clear();
    leftCards.clear();
    reserveCards = {};
    matchedCards.clear();
    tipsCards.clear();
    currentSelectCard = nullptr;
    CorvaneUndo::Init();
    haveTriangleCards = false;

    for (std::size_t i = 0; i < data.talbleCardList.size(); ++i) {
        CardController* card = CreateCard(data.talbleCardList[i], rootTable, "CardMatch");
        // A card that cannot be made ends the loop early and leaves the pile short; the size check
        // after both loops turns that into a refused level.
        if (!card) break;
        card->SetIndex(static_cast<int>(i));
        card->ToEndPos();
        card->RefreshContent();
        tableCards.push_back(card);
        if (card->model().IsTriangle()) haveTriangleCards = true;
    }
    for (std::size_t i = 0; i < data.handCardList.size(); ++i) {
        // Works on a copy, so that turning the card face down does not alter the level data.
        CardModel model = data.handCardList[i];
        model.isFaceUp = false;
        CardController* card = CreateCard(model, rootLeft, "CardCorvane");
        if (!card) break;
        // Each new card goes behind the ones before it, so card 0, the top of the stock, ends up
        // last among the siblings. The Index agrees: card 0 gets 200, card 1 gets 199.
        card->gameObject().SetAsFirstSibling();
        card->SetIndex(kLeftIndexTop - static_cast<int>(i));
        const engine::Vec3 at = LeftCardPos(static_cast<int>(i));
        card->SetPos(at.x, at.y, at.z);
        card->RefreshContent();
        leftCards.push_back(card);
    }
    // A partly built board must not be played, so what was made is destroyed before the level is
    // refused.
    if (tableCards.size() != data.talbleCardList.size() || leftCards.size() != data.handCardList.size()) {
        engine::log::Error("Corvane: level {} could not be built (the card object is missing)", level);
        Clear();
        RefuseLevel(level);
        return false;
    }

    int turnOverCount = data.GetLevelToTalTurnCount(level);
    if (turnoverPicked) {
        boosters.ChangeCount(BoosterTypeCV::Turnover, -1, true);
        ++turnOverCount;
    }
    if (turnoverUnlimited) ++turnOverCount;

    StartCoroutine(
        PreBoostersRoutine(jokerPicked || jokerUnlimited, add3Picked || add3Unlimited, turnOverCount));
    lastAcionTime = Now();
    RefreshFaceUp(0.6f);
    if (guideMask) guideMask->SetActive(false);
    return true;
}

// Without a scene switcher the player gets the message but stays on this screen.
void Corvane::RefuseLevel(int level) {
    engine::log::Error("Corvane: level {} cannot be played; back to the level scene", level);
    UITips::content = "This level cannot be loaded.";
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
    if (SceneMngr* mngr = SceneMngr::Instance()) mngr->GotoSceneLevel();
}

// Can be called at any time and repeatedly, also on an empty board. The generation goes up first,
// so that guarded callbacks are already stale while the cards are being taken down.
void Corvane::Clear() {
    ++generation_;
    StopAllCoroutines();
    CancelInvoke();
    // Goes through made_ and not the piles, because a card in flight or absorbed may be in no
    // pile. A handle whose card is already gone gives null and is skipped.
    for (const auto& handle : made_) {
        CardController* card = handle.Get();
        if (!card) continue;
        // Tweens on the card and on its side are stopped before the object goes, so none keeps
        // driving a card that is on its way out.
        engine::DoKill(card->transform());
        if (card->transformCardSide) engine::DoKill(*card->transformCardSide);
        engine::Destroy(&card->gameObject());
    }
    made_.clear();
    tableCards.clear();
    leftCards.clear();
    reserveCards = {};
    matchedCards.clear();
    tipsCards.clear();
    currentSelectCard = nullptr;
    luckyRunning_ = false;
    mergingHalves_.clear();
    lostDeclared_ = false;
    // A new counter instead of a reset to 0: a hold still kept by old work releases the old
    // counter, and so cannot push this board's count below its true value.
    settling_ = std::make_shared<int>(0);
    loseTestWaiting_ = false;
    CorvaneUndo::Clear();
    // An undo lock left by a move in flight must not outlive the board it belonged to.
    if (!CorvaneUndo::CanDoUndo()) CorvaneUndo::SetCanDoUndo(true);
}

// Returns a card that has its model but no Index, place or pile yet; those are the caller's to
// set. A null parent is passed on as no parent.
CardController* Corvane::CreateCard(const CardModel& model, engine::Transform* parent,
                                    const std::string& name) {
    engine::GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
    engine::GameObject* object =
        engine::Prefabs::Instantiate(kCardPrefabName, gameObject().scene(), parentObject);
    CardController* card = object ? object->GetComponent<CardController>() : nullptr;
    if (!card) {
        engine::log::Error("Corvane: the card object \"{}\" cannot be made", kCardPrefabName);
        // An object made without a CardController is of no use and is not in made_, so Clear would
        // never find it; it has to go here.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    object->SetName(name);
    card->SetModel(model);
    // From here on Clear destroys the card, whichever pile it is in.
    made_.emplace_back(card);
    return card;
}

// Entries stay in made_ after their card is destroyed, so empty handles and cards already marked
// for destruction are filtered out here.
std::vector<CardController*> Corvane::AllCards() const {
    std::vector<CardController*> cards;
    for (const auto& handle : made_)
        if (CardController* card = handle.Get(); card && !card->gameObject().destroyPending())
            cards.push_back(card);
    return cards;
}

// Takes the card out of every list at once, even when the object lives on for `delay` seconds,
// because the piles hold plain pointers that would dangle afterwards. Erasing from a list that
// does not hold the card does nothing, so the caller need not know where it was.
void Corvane::DestroyCard(CardController& card, float delay) {
    RemoveFromTable(card);
    RemoveFromReserve(card);
    std::erase(leftCards, &card);
    std::erase(matchedCards, &card);
    std::erase(tipsCards, &card);
    // The undo records could otherwise bring back a card that no longer exists.
    CorvaneUndo::ForgetCard(&card);
    engine::Destroy(&card.gameObject(), delay);
}

void Corvane::HideTips() {
    onHideTips.Raise();
}

void Corvane::Update() {
    if (!canGameResponse_) return;
    onFrame.Raise();
    // Checked again because a subscriber of onFrame may have closed the gate; the tap of this
    // frame must then not reach the cards.
    if (!canGameResponse_) return;
    if (engine::Input::GetDeveloperKeyDown(engine::Key::B) && !isFinish && !tableCards.empty()) {
        // Raised before isFinish is set, so that subscribers still see the level as running.
        onDeveloperWin.Raise();
        // Set before the gate closes: from now on SetCanGameResponse(true) is turned into false
        // until the next level start resets the flag.
        isFinish = true;
        SetCanGameResponse(false);
        DoFinishAnimation();
        return;
    }
    if (!engine::Input::GetMouseButtonDown()) return;
    const engine::Vec2 pointer = engine::Input::mousePosition();
    // A button or a panel over the table takes the tap; the cards never see it.
    if (const engine::EventSystem* events = engine::EventSystem::current()) {
        // With no event system there is nothing to ask, and the tap goes straight to the cards.
        const auto over = events->RaycastAll(pointer);
        if (!over.empty()) {
            engine::log::Debug("Corvane: the tap falls on \"{}\"", over.front()->Path());
            return;
        }
    }
    OnPointerDown(pointer);
}
