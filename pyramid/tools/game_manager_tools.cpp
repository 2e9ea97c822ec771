// The pyramid tools on the play screen: the dispatcher the tool bar calls, the seven tools' routines with
// their timing and flights, the armed hammer and how it is put down, the cards added to the draw pile,
// and the pre-level tools of the start sequence.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_space.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/avatar/avatar.h"
#include "foundation/data/data_manager.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "match/board/level_tool_picks.h"
#include "pyramid/card.h"
#include "pyramid/display/game_ui_manager.h"
#include "pyramid/game_manager.h"
#include "pyramid/tools/card_turn.h"
#include "pyramid/tools/tool_in_play.h"
#include "pyramid/tutorial/tip_manager.h"
#include "rewards/daily_task/panel_daily_task.h"

namespace {

// Without an audio manager the call does nothing, so the tools run their full course in silence.
void Sound(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

// Decides whether OnTool2Touch shows the card stripped of its blocker for half a second before the
// card itself goes. Types that fall to the default, such as a plain card, skip that extra step.
bool IsBlocker(pyramid::CardType kind) {
    using pyramid::CardType;
    switch (kind) {
        case CardType::Bandage:
        case CardType::Key:
        case CardType::Lock:
        case CardType::Moss:
        case CardType::Vine:
        case CardType::UpDown:
        case CardType::Chain:
        case CardType::Kelp:
        case CardType::MossUpDown:
        case CardType::VineUpDown:
            return true;
        default:
            return false;
    }
}

// Returns null when the UI manager, the bar or the picture is missing, and each caller then falls
// back to another starting place. The slot is not range-checked, so pass only a known one; the
// callers here use 0 and 6.
engine::GameObject* BarPicture(int tool) {
    pyramid::GameUIManager* ui = pyramid::GameUIManager::instance();
    pyramid::UI_ToolInPlay* bar = ui ? ui->toolInPlay.Get() : nullptr;
    return bar ? bar->toolImage[static_cast<std::size_t>(tool)].Get() : nullptr;
}

}  // namespace

// This flag is separate from canTouch. The tools that block input switch both, so a routine that
// turns them off must turn both on again on its way out. The flag is stored even when there is no
// UI manager to tell.
void GameManager::SetCanTouchUI(bool can) {
    canTouchUI = can;
    if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance()) ui->CanTouchUI(can);
}

// The tool bar asks this before it takes payment, so whatever is refused here costs nothing. An
// armed hammer refuses every tool, itself included; a second tap on its slot is handled earlier,
// through DisarmHammer.
bool GameManager::CanUseTool(int index) const {
    if (!started_ || isGameOver || isUseTool2) return false;
    // Nothing for the hammer to hit would leave it armed for good.
    if (index == 1) return !board_.HammerTargets().empty();
    // A second see-next in a level would buy nothing.
    if (index == 4) return !board_.canSeeNext;
    return index >= 0 && index < 8;
}

// Starts a tool without checking or charging for it: the caller must already have asked CanUseTool
// and lowered the count. Except for the hammer, each tool runs as a tracked routine and goes on
// after this method returns.
void GameManager::UseTool(int index) {
    PanelDailyTask::SetBonus3Times(PanelDailyTask::Bonus3Times() + 1);
    // The joker, the hammer and the fireworks are also offered on the more-cards panel: when it is open,
    // it closes (and nothing else does).
    if (index == 0 || index == 1 || index == 6) {
        UIManager& panels = UIManager::Instance();
        const auto open = panels.OpenPanelNames();
        if (std::find(open.begin(), open.end(), "UIAddMovesAndBoosters") != open.end()) {
            if (UIBasePanel* more = panels.GetPanel(UIPanelType::UIAddMovesAndBoosters)) {
                // ClosePanel takes no argument, so it is used only when this panel is the top one.
                // With another panel above it, this one is taken out of the stack by reference and
                // the upper panel stays open.
                if (panels.TopPanel() == more)
                    panels.ClosePanel();
                else
                    panels.RemoveFromStack(*more);
            }
        }
    }
    switch (index) {
        case 0:
            StartCoroutine(Tracked(UseTool1()));
            break;
        case 1:
            isUseTool2 = true;
            // Arming is a plain call and does not count in toolsRunning_. The hammer's routine is
            // tracked only from the moment ToolFrame finds a valid target.
            UseTool2();
            break;
        case 2:
            StartCoroutine(Tracked(AddCards(5, 0, 2)));
            break;
        case 3:
            StartCoroutine(Tracked(UseTool4()));
            break;
        case 4:
            StartCoroutine(Tracked(UseTool5()));
            break;
        case 5:
            StartCoroutine(Tracked(UseTool6()));
            break;
        case 6:
            StartCoroutine(Tracked(UseTool7()));
            break;
        default:
            break;
    }
    // The undo history goes as soon as the tool is started, not when it ends; routines that begin
    // with a wait change the board later than this.
    board_.ClearUnDo();
    RefreshHud();
}

// Keeps toolsRunning_ equal to the number of wrapped routines still under way. An early co_return
// inside the tool also resumes here, so the count comes down on that path too.
engine::Routine GameManager::Tracked(engine::Routine routine) {
    ++toolsRunning_;
    co_await routine;
    --toolsRunning_;
}

// Goes from the UI object to its screen point, to the world at depth 0, to the local space of the
// world root, which is the space the flights use for their positions. Without a world it gives the
// zero vector.
engine::Vec3 GameManager::TableLocalOf(engine::GameObject& ui) const {
    const engine::GameObject* root = world.Get();
    if (!root) return {};
    const engine::Vec3 at = engine::ui_space::ScreenToWorld(engine::UiQuery::ScreenPointOf(ui), 0);
    return root->transform().InverseTransformPoint(at);
}

// A card's id is its index in views_. Ids out of range give null, so -1 can stand for "no card",
// as oldTop does in AddCards; callers must test the result.
pyramid::Card* GameManager::ViewOf(int cardId) const {
    if (cardId < 0 || cardId >= static_cast<int>(views_.size())) return nullptr;
    return views_[static_cast<std::size_t>(cardId)];
}

// The board gets its joker first and the flight is only display. Everything that moves the view is
// therefore skipped when the joker has no view, while the touch flags and the final Refresh still
// run.
engine::Routine GameManager::UseTool1() {
    const int joker = board_.ToolJoker();
    Sound("PickTableCard");
    SetCanTouchUI(false);
    Refresh();
    // The new joker flies from the bar's joker onto the waste pile, spinning.
    if (pyramid::Card* view = ViewOf(joker)) {
        engine::Transform& t = view->transform();
        // Refresh may have left tweens on this view, and they would pull against the flight set up
        // below.
        engine::DoKill(t);
        if (engine::GameObject* picture = BarPicture(0)) t.SetLocalPosition(TableLocalOf(*picture));
        t.SetLocalScale({0.5f, 0.5f, 1});
        int order = 0;
        const engine::Vec3 rest = RestingPlace(joker, order);
        // Drawn five places above its resting order, so that it passes over its neighbours while
        // it flies.
        view->Show(board_.card(joker), order + 5);
        engine::DoScale(t, 1.1f, 0.5f).SetEase(engine::Ease::Linear);
        // Two full turns in the half second of the flight, so the card ends at the angle it
        // started from.
        engine::DoLocalRotateBy(t, {0, 0, -720}, 0.5f).SetEase(engine::Ease::Linear);
        engine::DoLocalMove(t, rest, 0.5f).SetEase(engine::Ease::OutSine);
    }
    co_await engine::Wait(0.1f);
    // Input returns 0.1 s in, while the joker is still in the air. The second wait brings the
    // total to 0.55 s, just past the 0.5 s flight, before the table is laid out again.
    canTouch = true;
    SetCanTouchUI(true);
    co_await engine::Wait(0.45f);
    Refresh();
}

// Arms the hammer and returns; nothing is hit until ToolFrame sees a press on a card in
// tool2CardList. The list is taken once, here, and the highlight only mirrors it, so the hammer
// works without a tip manager too.
void GameManager::UseTool2() {
    SetCanTouchUI(false);
    isUseTool2 = true;
    canTouch = false;
    tool2CardList = board_.HammerTargets();
    // What the hammer may hit stands above the dimmed table, each in a pulsing frame, until it is used or
    // put down.
    if (pyramid::TipManager* tips = pyramid::TipManager::instance()) {
        std::vector<pyramid::Card*> targets;
        for (int id : tool2CardList)
            if (pyramid::Card* view = ViewOf(id)) targets.push_back(view);
        tips->ShowTool2Tip(targets);
    }
}

// Shared by putting the hammer down and by using it. It also empties the target list, so
// isUseTool2 must be false by then, or ToolFrame would refuse every card; both callers clear it
// first.
void GameManager::StopHammerHighlight() {
    if (pyramid::TipManager* tips = pyramid::TipManager::instance()) tips->EixtTool2Tip();
    tool2CardList.clear();
}

// The guard at the top makes a repeated call harmless: without it, the use count would drop again
// each time.
void GameManager::DisarmHammer() {
    if (!isUseTool2) return;
    isUseTool2 = false;
    StopHammerHighlight();
    Refresh(true);
    canTouch = true;
    SetCanTouchUI(true);
    // What arming it cost comes back: the count, and the use it was counted as.
    if (tool2Cost > 0) DataManager::ChangeToolCount(1, tool2Cost);
    tool2Cost = 0;
    const int uses = engine::PlayerPrefs::GetInt("ToolUseCount", 0);
    if (uses > 0) engine::PlayerPrefs::SetInt("ToolUseCount", uses - 1);
}

// Returns true on each frame in which the hammer was armed at the start, whether or not there was
// a press, and false otherwise. A press that misses or is refused leaves it armed.
bool GameManager::ToolFrame() {
    if (!isUseTool2) return false;
    if (!engine::Input::GetMouseButtonDown()) return true;
    const engine::Vec2 pointer = engine::Input::mousePosition();
    if (const engine::EventSystem* events = engine::EventSystem::current()) {
        // Only the first object hit is looked at. Anything other than the background swallows the
        // press, so a tap on the hammer's slot does not also strike a card lying behind it.
        const auto over = events->RaycastAll(pointer);
        // Buttons are off while it is armed, but for the hammer's own slot, which puts it down.
        if (!over.empty() && over.front()->name() != "PyramidBackground") return true;
    }
    engine::GameObject* root = world.Get();
    if (!root) return true;
    const engine::Vec3 local =
        root->transform().InverseTransformPoint(engine::ui_space::ScreenToWorld(pointer, 0));
    const int hit = HitCard({local.x, local.y});
    if (hit < 0) return true;
    if (std::find(tool2CardList.begin(), tool2CardList.end(), hit) == tool2CardList.end()) {
        // Covered cards, the draw pile and the boss jokers are refused; the hammer stays armed.
        Sound("CantPick");
        if (Avatar* avatar = Avatar::Instance()) avatar->DoNotMatch();
        if (pyramid::Card* view = ViewOf(hit)) engine::DoShakePosition(view->transform(), 0.5f, {0.3f, 0, 0});
        return true;
    }
    StartCoroutine(Tracked(OnTool2Touch(hit)));
    return true;
}

// Touch has been off since UseTool2 and stays off until the end. The board takes the card 0.9 s
// after the press, or after 1.4 s when a blocker is shown going first.
engine::Routine GameManager::OnTool2Touch(int cardId) {
    // Cleared before the first wait, so ToolFrame no longer claims later presses and cannot start
    // a second strike. With the cost at zero as well, the hammer counts as spent from here on.
    isUseTool2 = false;
    tool2Cost = 0;
    StopHammerHighlight();
    pyramid::Card* view = ViewOf(cardId);
    if (EffectManager* effects = EffectManager::instance(); effects && view)
        effects->ShowTool2AniEffect(view->transform().position(), 0.5f);
    co_await engine::Wait(0.5f);
    if (view) {
        engine::Transform& t = view->transform();
        // Two loops of 0.15 s swell the card and bring it back in 0.3 s, inside the 0.4 s wait
        // that follows.
        engine::DoScale(t, {tableScale_ * 1.1f, tableScale_ * 1.1f, 1}, 0.15f)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    Sound("Tool2Bomb");
    co_await engine::Wait(0.4f);
    // A copy taken before HammerTake, because the gold sound further down needs to know what the
    // card was after the board has changed.
    const pyramid::CardState before = board_.card(cardId);
    if (IsBlocker(before.cardType) && view) {
        // The blocker goes first, then the card.
        pyramid::CardState released = before;
        // Only this copy loses its blocker flags, for the view to draw; the board still holds the
        // blocker until HammerTake.
        released.isbandage = released.isKey = released.isLock = released.isMoss = released.isVine = false;
        released.isUpDown = released.isChain = released.isKelp = released.isMossUpDown = false;
        released.isVineUpDown = false;
        view->Show(released, view->order());
        co_await engine::Wait(0.5f);
    }
    board_.HammerTake(cardId);
    Refresh();
    if (before.isGold) Sound("CollectGoldCard");
    OnPickComplete();
    canTouch = true;
    SetCanTouchUI(true);
}

// The board takes all the cards at once, and the flights and the rising count only act that out.
// Touch stays off until the last card has landed and any turn of the new top is over.
engine::Routine GameManager::AddCards(int count, int jokerCount, int fixedCard) {
    if (Avatar* avatar = Avatar::Instance()) avatar->DoSmile1(false);
    co_await engine::Wait(0.5f);
    // The level may have ended during the wait. Leaving here is before touch is switched off, so
    // there is nothing to restore.
    if (!started_ || isGameOver || count <= 0) co_return;
    SetCanTouchUI(false);
    canTouch = false;
    const int before = static_cast<int>(board_.handCardList().size());
    const bool turnOldTop = board_.canSeeNext && before > 0;
    const int oldTop = turnOldTop ? board_.handCardList().back() : -1;
    // The argument order differs from this method's own: the fixed card comes before the joker
    // count. UseTool's call thus asks for 5 cards, fixed card 2 and no jokers.
    const std::vector<int> added = board_.AddToolCards(count, fixedCard, jokerCount);
    Refresh();
    // With the next card foreseen, the old top turns face down before the new cards come, and the new top
    // turns face up once the last has landed.
    if (pyramid::Card* view = turnOldTop ? ViewOf(oldTop) : nullptr) {
        pyramid::CardState up = board_.card(oldTop);
        up.isBack = false;
        up.isPressed = false;
        pyramid::TurnCard(*view, up, board_.card(oldTop), 0.1f, 0.2f, 1);
    }
    // For five cards the delay is 0.125 * 5 + 0.8 = 1.425 s. The last card sets off at 0.5 s and
    // lands at 1.0 s, so the turn begins after it has come to rest.
    if (board_.canSeeNext && !added.empty()) TurnHandTop(true, 0.125f * static_cast<float>(count) + 0.8f);
    // One card every 0.125 s flies in from the left, spinning once; the count rises as each lands.
    for (std::size_t k = 0; k < added.size(); ++k) {
        pyramid::Card* view = ViewOf(added[k]);
        if (!view) continue;
        engine::Transform& t = view->transform();
        engine::DoKill(t);
        int order = 0;
        const engine::Vec3 rest = RestingPlace(added[k], order);
        t.SetLocalPosition(rest + engine::Vec3{-10, 0, -1});
        t.SetLocalScale({1.1f, 1.1f, 1});
        const float delay = 0.125f * static_cast<float>(k);
        engine::DoLocalRotateBy(t, {0, 0, 360}, 0.5f).SetDelay(delay).SetEase(engine::Ease::Linear);
        // With 12 cards in the pile before, the five landings show 13, 14, 15, 16 and 17.
        const int shown = before + static_cast<int>(k) + 1;
        engine::DoLocalMove(t, rest, 0.5f).SetDelay(delay).SetEase(engine::Ease::OutSine).OnComplete([shown] {
            Sound("PickTableCard");
            if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance()) ui->ShowHandCardCount(shown);
        });
    }
    // The same length as the delay given to TurnHandTop, so the turn starts as this wait ends; the
    // further 0.25 s covers its 0.2 s.
    co_await engine::Wait(0.125f * static_cast<float>(count) + 0.8f);
    if (board_.canSeeNext && !board_.handCardList().empty()) co_await engine::Wait(0.25f);
    canTouch = true;
    SetCanTouchUI(true);
    RefreshHud();
}

// toolIndex is set before the panel is entered because its OnEnter reads it to choose the icon.
// The 1.5 s match the panel's life: 1 s on show and 0.5 s shrinking away.
engine::Routine GameManager::OpenToolTip(int toolIndex) {
    pyramid::PanelToolUseTip::toolIndex = toolIndex;
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::ToolUseTip);
    co_await engine::Wait(1.5f);
}

engine::Routine GameManager::UseTool4() {
    co_await OpenToolTip(3);
    if (EffectManager* effects = EffectManager::instance()) effects->ShowLevelTool1();
    co_await engine::Wait(1);
    // Every face-down table card turns over in 0.3 s, its face showing from the half-way point.
    const std::vector<int> turned = board_.AllFaceUp();
    Refresh();
    for (int id : turned)
        if (pyramid::Card* view = ViewOf(id)) {
            // AllFaceUp has already changed the board, so the face-down picture to turn from is
            // rebuilt on a copy.
            pyramid::CardState back = board_.card(id);
            back.isBack = true;
            pyramid::TurnCard(*view, back, board_.card(id), 0, 0.3f);
        }
    co_await engine::Wait(0.5f);
}

engine::Routine GameManager::UseTool5() {
    // LevelTools comes here without asking CanUseTool, so the check is needed here as well.
    if (board_.canSeeNext) co_return;
    co_await OpenToolTip(4);
    board_.SeeNext();
    Refresh();
    // The draw pile's top card turns face up, 0.1 s on, in 0.2 s.
    TurnHandTop(true, 0.1f);
    co_await engine::Wait(0.5f);
}

// Animates only; the board must already hold the state wanted. Both pictures come from the same
// card and differ in isBack alone: with faceUp true, before shows the back and after the face. An
// empty pile or a missing view is skipped.
void GameManager::TurnHandTop(bool faceUp, float delay) {
    const auto& hand = board_.handCardList();
    if (hand.empty()) return;
    pyramid::Card* view = ViewOf(hand.back());
    if (!view) return;
    pyramid::CardState before = board_.card(hand.back());
    before.isPressed = false;
    pyramid::CardState after = before;
    before.isBack = faceUp;
    after.isBack = !faceUp;
    pyramid::TurnCard(*view, before, after, delay, 0.2f, faceUp ? -1.0f : 1.0f);
}

engine::Routine GameManager::UseTool6() {
    co_await OpenToolTip(5);
    board_.RemoveBarrier();
    Refresh();
    co_await engine::Wait(0.5f);
}

engine::Routine GameManager::UseTool7() {
    canTouch = false;
    SetCanTouchUI(false);
    // Rockets start 0.1 s apart and overlap, since CollectCard is started rather than awaited.
    for (int id : board_.FireworksTargets()) {
        StartCoroutine(CollectCard(id, true));
        co_await engine::Wait(0.1f);
    }
    // The last rocket has 0.1 + 1 = 1.1 s by the end of this wait, and CollectCard needs 0.6 s, so
    // the cards are settled before the single OnPickComplete for the whole volley.
    co_await engine::Wait(1);
    OnPickComplete();
    canTouch = true;
    SetCanTouchUI(true);
}

// The rocket and burst are optional: without the flag, the view or the world, the card is
// collected at once. The caller must run OnPickComplete, as this method does not.
engine::Routine GameManager::CollectCard(int cardId, bool fireworkAni) {
    pyramid::Card* view = ViewOf(cardId);
    engine::GameObject* root = world.Get();
    if (fireworkAni && view && root) {
        Sound("Fireworks");
        engine::GameObject* rocket = root->CreateChild("Firework");
        auto* art = rocket->AddComponent<engine::SpriteRenderer>();
        art->sprite = ArtLibrary::Get("play/rocket");
        art->SetSortingLayerName("Guide");
        const engine::Vec3 target = view->transform().localPosition();
        engine::Vec3 from = target + engine::Vec3{0, -12, 0};
        if (engine::GameObject* picture = BarPicture(6)) from = TableLocalOf(*picture);
        rocket->transform().SetLocalPosition(from);
        rocket->transform().SetLocalScale({2, 2, 1});
        const engine::Vec3 d = target - from;
        // The angle between straight up and the flight path, in degrees. The lower bound on the
        // length avoids dividing by zero when start and target coincide, and the clamp keeps
        // rounding from leaving the range of acos.
        float angle =
            std::acos(std::clamp(d.y / std::max(1e-4f, std::sqrt(d.x * d.x + d.y * d.y)), -1.0f, 1.0f)) *
            57.29578f;
        // acos cannot tell left from right. A path of (3, 3) gives 45 and becomes -45, which tilts
        // the rocket to the right.
        if (d.x > 0) angle = -angle;
        rocket->transform().SetLocalEulerAngles({0, 0, angle});
        engine::DoLocalMove(rocket->transform(), target, 0.5f).SetEase(engine::Ease::Linear);
        engine::Destroy(rocket, 0.55f);
        co_await engine::Wait(0.5f);
        Sound("FireworksBomb");
        // The world is looked up again because it may have gone during the wait.
        if (engine::GameObject* r = world.Get()) {
            engine::GameObject* burst = r->CreateChild("FireworkBurst");
            auto* blast = burst->AddComponent<engine::SpriteRenderer>();
            blast->sprite = ArtLibrary::Get("play/blast");
            blast->SetSortingLayerName("Guide");
            burst->transform().SetLocalPosition(target);
            burst->transform().SetLocalScale({3, 3, 1});
            engine::DoScale(burst->transform(), 4.5f, 0.6f);
            engine::Destroy(burst, 1);
        }
        co_await engine::Wait(0.1f);
    }
    // During the flight the card may have left the table or the game may have ended; collecting it
    // then would act on a card in another pile or on a finished level.
    if (board_.PileOf(cardId) != pyramid::Pile::Table || isGameOver) co_return;
    const bool gold = board_.card(cardId).isGold;
    board_.CollectCard(cardId);
    Refresh();
    if (gold) Sound("CollectGoldCard");
}

// Runs the picked tools strictly one after another, as each is awaited. Nothing is charged here:
// SpendPicks takes the payment. The flags are copied before Clear, so the tests below still see
// them.
engine::Routine GameManager::LevelTools() {
    // The picks are used once: a level started again without the start panel gets none for free.
    const auto picks = LevelToolPicks::isUseLevelTool;
    LevelToolPicks::Clear();
    if (picks[0]) {
        co_await UseTool4();
        // Closed again after each tool; this routine does not reopen it, so whoever runs it has
        // to.
        canTouch = false;
    }
    if (picks[1]) {
        co_await UseTool5();
        canTouch = false;
    }
    if (picks[2]) {
        co_await UseTool6();
        canTouch = false;
    }
    board_.ClearUnDo();
}
