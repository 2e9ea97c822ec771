// The pyramid level in play: taps on the table, the draw pile, the boss jokers and the save slot; the
// views following the board; the end check and the level's end; undo and the bonuses' timing.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preference_store.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/avatar/avatar.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "pyramid/card.h"
#include "pyramid/display/game_ui_manager.h"
#include "pyramid/display/undo_button.h"
#include "pyramid/game_manager.h"
#include "pyramid/tools/card_turn.h"
#include "store/system_porting.h"

namespace {

// The first is the length of a draw and of the slides in Refresh, the second that of a take's hop
// onto the waste pile. The gold burst is timed by the second too, so it opens as the card lands.
constexpr float kMoveSeconds = 0.3f;
constexpr float kTakeSeconds = 0.6f;

void PlaySound(SoundName name) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(name);
}

void SetText(const engine::Handle<engine::Text>& handle, const std::string& text) {
    if (engine::Text* t = handle.Get()) t->SetText(text);
}

}  // namespace

// The pyramid mode's own level-end panels (first framework) open where the scene has them.
bool GameManager::OpenPyramidPanel(PanelType type) {
    PanelManager* panels = PanelManager::instance();
    // False means that nothing was opened and the caller has to open the shared panel instead. The
    // prefab is looked up by the panel type's name, so the two must match.
    if (!panels || !engine::Prefabs::Has(std::string(PanelTypeName(type)))) return false;
    panels->EnterPanel(type);
    return true;
}

void GameManager::Update() {
    // Advanced before any early return, so the time handed to the board with a tap also counts the
    // frames spent in tools, bonuses and blocked input.
    clock_ += engine::Time::deltaTime();
    // A tool that claims the frame keeps it from both the table's scaling and the taps, whatever
    // the state of the level.
    if (ToolFrame()) return;
    if (!started_ || isGameOver || !canTouch) return;
    MapScale();
    if (engine::Input::GetDeveloperKeyDown(engine::Key::P)) {
        Pass();
        return;
    }
    if (!engine::Input::GetMouseButtonDown()) return;
    const engine::Vec2 pointer = engine::Input::mousePosition();
    // A button or a panel over the table takes the tap; the play screen's own backdrop does not.
    if (const engine::EventSystem* events = engine::EventSystem::current()) {
        const auto over = events->RaycastAll(pointer);
        // Only the topmost hit counts. The backdrop is known by its object name, so renaming it
        // would make it block the taps over it.
        if (!over.empty() && over.front()->name() != "PyramidBackground") return;
    }
    const engine::Vec3 point = engine::ui_space::ScreenToWorld(pointer, 0);
    engine::GameObject* root = world.Get();
    if (!root) return;
    // Cards, piles and the save slot are all placed in the world root's local space, so the tap is
    // brought there before it is compared with them.
    const engine::Vec3 local = root->transform().InverseTransformPoint(point);
    if (engine::GameObject* slot = saveSlot.Get(); slot && slot->activeInHierarchy()) {
        const engine::Vec3 at = slot->transform().localPosition();
        // The slot takes the tap itself only while it is empty, over an area a tenth larger than a
        // card. Once filled, the tap falls through to HitCard, and TapCard sends the saved card to
        // TapSaveSlot.
        if (std::abs(local.x - at.x) <= pyramid::Card::kHalfWidth * 1.1f &&
            std::abs(local.y - at.y) <= pyramid::Card::kHalfHeight * 1.1f && board_.savedCard() < 0) {
            OnSaveSlotTapped();
            return;
        }
    }
    const int hit = HitCard({local.x, local.y});
    if (hit >= 0) TapCard(hit);
}

// Levels below 4 keep a fixed table. Both gestures remember where they began and compute from
// there each frame, so rounding does not build up and a clamped value follows the fingers back.
void GameManager::MapScale() {
    if (level_ < 4) return;
    const auto& touches = engine::Input::touches();
    bool moved = false;
    if (canScale_) {
        if (!isScale_ && touches.size() == 2) {
            touchDistanceStart_ = (touches[0].position - touches[1].position).Length();
            mapScaleX_ = tableScale_;
            isScale_ = true;
        } else if (isScale_) {
            if (touches.size() < 2) {
                isScale_ = false;
            } else {
                const float distance = (touches[0].position - touches[1].position).Length();
                // The factor is 0.002 per unit of finger distance: starting at scale 0.8 with the
                // fingers 200 apart, spreading them to 300 gives 1.0. Below 0.6 and above 1.2 the
                // table stays at the limit.
                tableScale_ = std::clamp(mapScaleX_ + (distance - touchDistanceStart_) * 0.002f, 0.6f, 1.2f);
                moved = true;
            }
        }
    }
    if (canMove_) {
        if (!isMove_ && touches.size() == 1) {
            moveStartX_ = touches[0].position.x;
            mapMoveX_ = pan_.x;
            isMove_ = true;
        } else if (isMove_) {
            if (touches.size() != 1) {
                isMove_ = false;
            } else {
                const float c = (touches[0].position.x - moveStartX_) * 0.005f;
                // A finger has to travel more than 100 units before the table follows, so an
                // ordinary tap does not shift it. At 200 units the shift is 1.0 from where the pan
                // began, kept within 3 either way.
                if (std::abs(c) > 0.5f) {
                    pan_.x = std::clamp(mapMoveX_ + c, -3.0f, 3.0f);
                    moved = true;
                }
            }
        }
    }
    // Placed at once rather than tweened, so the table stays under the fingers.
    if (moved) Refresh(true);
}

// Tests the point against each card's upright rectangle at its present place and scale, even in
// mid flight, and returns the id of the one drawn on top, or -1. Waste cards are left out because
// a tap on them has no meaning here.
int GameManager::HitCard(engine::Vec2 p) const {
    int best = -1, bestOrder = -1;
    for (const pyramid::Card* view : views_) {
        if (!view || !view->gameObject().activeSelf() || !view->colliderOn) continue;
        const pyramid::Pile pile = board_.PileOf(view->cardId);
        if (pile != pyramid::Pile::Table && pile != pyramid::Pile::Hand && pile != pyramid::Pile::Boss &&
            pile != pyramid::Pile::Saved)
            continue;
        const engine::Transform& t = view->transform();
        const float s = t.localScale().x;
        const engine::Vec3 at = t.localPosition();
        if (std::abs(p.x - at.x) > pyramid::Card::kHalfWidth * s ||
            std::abs(p.y - at.y) > pyramid::Card::kHalfHeight * s)
            continue;
        // Where cards overlap the highest sorting order wins, so the card the player sees on top
        // is the one tapped.
        if (view->order() > bestOrder) best = view->cardId, bestOrder = view->order();
    }
    return best;
}

// Asks the board what the tap means and then plays it. What the effects need, such as the pile,
// the streak, the gold mark and the type, is read before the tap, because the board may change
// them.
void GameManager::TapCard(int cardId) {
    if (!started_ || isGameOver || !canTouch) return;
    if (board_.PileOf(cardId) == pyramid::Pile::Saved) {
        TapSaveSlot();
        return;
    }
    const pyramid::Pile pile = board_.PileOf(cardId);
    // The missed-move hint shows the cards the draw passes over.
    const std::vector<int> missed =
        pile == pyramid::Pile::Hand ? board_.HaveCardToPick() : std::vector<int>{};
    const int comboBefore = board_.currentCombo;
    const bool gold = board_.card(cardId).isGold;
    const pyramid::CardType kind = board_.card(cardId).cardType;
    const bool plainTake = kind == pyramid::CardType::Normal || kind == pyramid::CardType::Joker ||
                           kind == pyramid::CardType::Bandage;
    tipPlainTake_ = TipPlainTake(cardId);
    const pyramid::TapResult result = board_.Tap(cardId, clock_);
    switch (result) {
        case pyramid::TapResult::Ignored:
            return;
        case pyramid::TapResult::Covered:
            // A covered card shakes and nothing else happens: no end check.
            CantPickCard(cardId);
            return;
        // Unlike a covered card, a refused one still goes on to AfterMove, so the end check runs.
        case pyramid::TapResult::Refused:
            CantPickCard(cardId);
            break;
        case pyramid::TapResult::Drawn:
            PlaySound(SoundName::PickHandCard);
            ShowMissed(missed);
            break;
        case pyramid::TapResult::Taken:
            // The streak's sound rises with it, ten steps round.
            PlaySound(SoundName::PickTableCard);
            // Needs ten sound names in a row from PickCombo1. A streak of 0 before the tap plays
            // the first, 9 the tenth, and 10 starts again with the first.
            PlaySound(static_cast<SoundName>(static_cast<int>(SoundName::PickCombo1) + comboBefore % 10));
            break;
        default:
            PlaySound(SoundName::PickTableCard);
            break;
    }
    // Goes before the flights. Refresh gives the card its new order and starts a plain slide,
    // which FlyToWaste or DrawToWaste then kills and replaces; the other way round Refresh would
    // find the card already moving and leave it.
    AfterMove(result);
    if (result == pyramid::TapResult::Taken || result == pyramid::TapResult::BossPlayed)
        FlyToWaste(cardId, gold, result == pyramid::TapResult::Taken && plainTake);
    if (result == pyramid::TapResult::Drawn) DrawToWaste(cardId);
}

void GameManager::FlyToWaste(int cardId, bool gold, bool shadow) {
    pyramid::Card* view = views_[static_cast<std::size_t>(cardId)];
    // The move may have sent the card elsewhere or the end check may have followed; only a card
    // that now lies on the waste pile flies there.
    if (!view || board_.PileOf(cardId) != pyramid::Pile::Used) return;
    engine::Transform& t = view->transform();
    int order = 0;
    const engine::Vec3 end = RestingPlace(cardId, order);
    const engine::Vec3 from = t.localPosition();
    engine::DoKill(t);
    // One hop onto the waste pile, turning twice on the way towards it; a plain take casts its shadow
    // on the table while it flies.
    const engine::Handle<pyramid::Card> flying(view);
    if (shadow) view->ShowShadow(true);
    // The hop is half the height between a point 2.5 above the start and the landing, and at least
    // 0.5. From y 1 to y -9 that is 12.5 halved, or 6.25.
    engine::DoLocalJump(t, end, std::max(1.0f, from.y + 2.5f - end.y) * 0.5f, 1, kTakeSeconds)
        .OnComplete([flying] {
            if (flying) flying->ShowShadow(false);
        });
    engine::DoScale(t, {1.1f, 1.1f, 1}, kTakeSeconds);
    // Two whole turns leave the card as upright as it began; the sign makes it roll towards the
    // pile from either side.
    engine::DoLocalRotateBy(t, {0, 0, from.x >= end.x ? 720.0f : -720.0f}, kTakeSeconds);
    if (!gold) return;
    Invoke("GoldLanded", kTakeSeconds, [this, end] {
        PlaySound(SoundName::CollectGoldCard);
        engine::GameObject* root = world.Get();
        if (!root) return;
        engine::GameObject* burst = root->CreateChild("CollectGoldCardEffect");
        burst->transform().SetLocalPosition(end + engine::Vec3{0, 0, -1});
        burst->transform().SetLocalScale({0.6f, 0.6f, 1});
        auto* art = burst->AddComponent<engine::SpriteRenderer>();
        art->sprite = ArtLibrary::Get("pyramid/gold_burst");
        art->SetSortingLayerName("Card");
        // Above the dust at 7400 and the orders RestingPlace gives its piles, so the burst is not
        // hidden by the card it celebrates.
        art->SetSortingOrder(7500);
        engine::DoScale(burst->transform(),
                        {pyramid::Card::kArtScale * 1.4f, pyramid::Card::kArtScale * 1.4f, 1}, 0.6f);
        engine::Destroy(burst, 2.0f);
    });
}

void GameManager::DrawToWaste(int cardId) {
    pyramid::Card* view = views_[static_cast<std::size_t>(cardId)];
    if (!view || board_.PileOf(cardId) != pyramid::Pile::Used) return;
    engine::Transform& t = view->transform();
    int order = 0;
    const engine::Vec3 end = RestingPlace(cardId, order);
    const engine::Vec3 from = t.localPosition();
    engine::DoKill(t);
    // Over a low curve through the middle of the way, the card passing above the piles; a puff of dust
    // where it lands.
    const engine::Vec3 mid{(from.x + end.x) * 0.5f, (from.y + end.y) * 0.5f + 0.8f, end.z - 1};
    // The middle point lies 0.8 higher and one unit nearer than the landing, which lifts the card
    // clear of both piles before it settles.
    engine::DoLocalPath(t, {mid, end}, kMoveSeconds, engine::PathType::CatmullRom).OnComplete([this] {
        ShowDust({usedPos.x, usedPos.y, 0});
    });
    engine::DoScale(t, {1.1f, 1.1f, 1}, kMoveSeconds);
    // The drawn card turns face up on the way; with see-next it lay face up already, and the new top of
    // the draw pile turns instead.
    if (!board_.canSeeNext) {
        view->HalfTurn(0.1f, 0.2f, pyramid::Card::Side::Back);
    } else if (!board_.handCardList().empty()) {
        if (pyramid::Card* next = views_[static_cast<std::size_t>(board_.handCardList().back())])
            next->HalfTurn(0.1f, 0.2f, pyramid::Card::Side::Back);
    }
}

void GameManager::TurnUp(pyramid::Card& view) {
    // Cards freed by one move turn one after another, 0.1 s apart, each with a little lift and a puff of
    // dust once it is over.
    const auto& turned = board_.turnedUp();
    const auto at = std::find(turned.begin(), turned.end(), view.cardId);
    // A card's place in the board's list of freshly turned cards sets its delay: the third waits
    // 0.2 s. One that is not in the list turns without delay.
    const float stagger = 0.1f * static_cast<float>(at == turned.end() ? 0 : at - turned.begin());
    engine::Transform& t = view.transform();
    const engine::Vec3 scale = t.localScale();
    auto lift = engine::Tween::Sequence();
    lift.AppendInterval(stagger)
        .Append(engine::DoScale(t, scale + engine::Vec3{0.175f, 0.175f, 0}, 0.15f)
                    .SetEase(engine::Ease::InOutQuad))
        .Append(engine::DoScale(t, scale, 0.15f).SetEase(engine::Ease::InOutQuad));
    const engine::Handle<pyramid::Card> held(&view);
    // The turn is timed for the top of the lift, 0.15 s after the card's own delay, so the card is
    // at its largest as it begins to turn.
    view.HalfTurn(stagger + 0.15f, 0.2f, pyramid::Card::Side::Back, [this, held] {
        if (held)
            ShowDust(
                engine::Vec3{held->transform().localPosition().x, held->transform().localPosition().y, 0});
    });
}

void GameManager::ShowDust(engine::Vec3 position) {
    engine::GameObject* root = world.Get();
    if (!root) return;
    engine::GameObject* dust = nullptr;
    // Handles to puffs that no longer exist are dropped on the way; a new puff is made only when
    // no living one is left in the pool.
    while (!dust && !dustPool_.empty()) {
        dust = dustPool_.back().Get();
        dustPool_.pop_back();
    }
    if (!dust) {
        dust = root->CreateChild("Dust");
        dustMade_.emplace_back(dust);
        auto* art = dust->AddComponent<engine::SpriteRenderer>();
        art->sprite = ArtLibrary::Get("board/dust");
        art->SetSortingLayerName("Card");
        art->SetSortingOrder(7400);
    }
    // A low cloud along the card's bottom edge, spreading and fading over its second.
    engine::Transform& t = dust->transform();
    // A reused puff may still carry tweens and has faded to nothing, so they are stopped and the
    // colour is set back to white before it is shown. The fade is targeted at the transform so
    // that this kill reaches it too.
    engine::DoKill(t);
    t.SetLocalPosition(position + engine::Vec3{0, -1.7f, -0.6f});
    t.SetLocalScale({pyramid::Card::kArtScale * 0.7f, pyramid::Card::kArtScale * 0.6f, 1});
    auto* art = dust->GetComponent<engine::SpriteRenderer>();
    art->color = engine::Color::White();
    dust->SetActive(true);
    engine::DoScale(t, {pyramid::Card::kArtScale * 1.3f, pyramid::Card::kArtScale, 1}, 1.0f)
        .SetEase(engine::Ease::OutCubic);
    const engine::Handle<engine::SpriteRenderer> fade(art);
    engine::Tween::To<float>([fade] { return fade ? fade->color.a : 0.0f; },
                             [fade](float a) {
                                 if (fade) fade->color.a = a;
                             },
                             0.0f, 1.0f)
        .SetEase(engine::Ease::InQuad)
        .SetTarget(t);
    const engine::Handle<engine::GameObject> back(dust);
    // Returned when the fade ends, and only if it still exists. The serial number gives each
    // return its own name, even when the same puff is used again.
    Invoke("Dust" + std::to_string(++dustSerial_), 1.0f, [this, back] {
        if (engine::GameObject* d = back.Get()) {
            d->SetActive(false);
            dustPool_.push_back(back);
        }
    });
}

void GameManager::CantPickCard(int cardId) {
    PlaySound(SoundName::CantPickCard);
    if (Avatar* avatar = Avatar::Instance()) avatar->DoNotMatch();
    pyramid::Card* view = views_[static_cast<std::size_t>(cardId)];
    if (!view) return;
    engine::Transform& t = view->transform();
    int order = 0;
    const engine::Vec3 rest = RestingPlace(cardId, order);
    // Any move under way is finished and the card put exactly at rest first. Otherwise quick
    // repeated taps would start each shake from a shaken position and the card would creep away.
    engine::DoComplete(t);
    t.SetLocalPosition(rest);
    engine::DoPunchPosition(t, {0.1f, 0, 0}, 0.5f, 10, 1).OnComplete([&t, rest] {
        t.SetLocalPosition(rest);
    });
}

void GameManager::ShowMissed(const std::vector<int>& takeable) {
    for (int id : takeable) {
        // The list was made before the draw, so each card's pile is asked again now and only those
        // still on the table bounce.
        if (board_.card(id).cardValue == 100 || board_.PileOf(id) != pyramid::Pile::Table) continue;
        if (pyramid::Card* view = views_[static_cast<std::size_t>(id)]) {
            engine::DoComplete(view->transform());
            engine::DoPunchPosition(view->transform(), {0, 0.2f, 0}, 0.5f, 10, 1);
        }
    }
}

void GameManager::TapSaveSlot() {
    if (!started_ || isGameOver || !canTouch) return;
    // No flight is added here: whatever the board moved slides to its new place through Refresh.
    AfterMove(board_.TapSaveSlot());
}

// The common tail of every tap. Started bonuses are launched first, then the views follow the
// board, and the end check comes last because it may end the level.
void GameManager::AfterMove(pyramid::TapResult result) {
    // Worked out before the flag is set on the next line, or the first draw would never be
    // reported as the first.
    const bool firstDraw = result == pyramid::TapResult::Drawn && !tipFirstDrawSeen_;
    if (result == pyramid::TapResult::Drawn) tipFirstDrawSeen_ = true;
    TipAfterMove(result, firstDraw);
    for (pyramid::PendingBonus bonus : board_.TakeStartedBonuses())
        StartCoroutine(BonusRoutine(bonus));
    Refresh();
    OnPickComplete();
}

// The board gives the verdict and this carries it out. BonusRoutine asks again when it ends, since
// a bonus can change what is left to play.
void GameManager::OnPickComplete() {
    if (isGameOver) return;
    switch (board_.OnPickComplete()) {
        case pyramid::Verdict::Pass:
            Pass();
            break;
        case pyramid::Verdict::Fail:
            Fail();
            break;
        case pyramid::Verdict::AddMove:
            AddMove();
            break;
        case pyramid::Verdict::None:
            break;
    }
}

// Touch stays off for the whole bonus, so the player cannot move cards while the piles are being
// changed. Each branch only alters the board and waits; the closing lines are shared by all.
engine::Routine GameManager::BonusRoutine(pyramid::PendingBonus bonus) {
    canTouch = false;
    ShowBonusDrawn(bonus);
    switch (bonus) {
        case pyramid::PendingBonus::Red:
        case pyramid::PendingBonus::Blue:
            co_await engine::Wait(1.5f);
            DiscardBonusView();
            board_.DiscardWasteTop();
            Refresh();
            // The cards are collected one by one with a Refresh after each, so they leave 0.1 s
            // apart. Six targets take 1.5 s of showing, 0.6 s of collecting and 0.5 s of rest.
            for (int id : board_.BonusTargets(bonus)) {
                board_.CollectCard(id);
                Refresh();
                co_await engine::Wait(0.1f);
            }
            co_await engine::Wait(0.5f);
            break;
        case pyramid::PendingBonus::Candy:
            co_await engine::Wait(1.5f);
            DiscardBonusView();
            board_.DiscardWasteTop();
            Refresh();
            // Three random cards fly onto the draw pile as the add-cards tool brings them; the end check
            // waits until they are in, so that an empty pile is not judged before they land.
            UseTool3(3, 0, 0);
            co_await engine::Wait(0.5f);
            // UseTool3 only starts its work and returns, so the count of running tools is watched
            // each frame until it reaches zero.
            while (toolsRunning_ > 0)
                co_await engine::NextFrame();
            break;
        case pyramid::PendingBonus::Leaf: {
            // Five draw cards jump, face down, from where the leaf lay onto the draw pile. With the next
            // card foreseen, the pile's top turns down before they come and the new top turns up after.
            engine::Vec3 from = handPos;
            if (!board_.usedCardList().empty())
                if (pyramid::Card* leaf = ViewOf(board_.usedCardList().back()))
                    from = leaf->transform().localPosition();
            if (board_.canSeeNext && !board_.handCardList().empty()) TurnHandTop(false, 0);
            for (int i = 0; i < 5; ++i) {
                PlaySound(SoundName::PickTableCard);
                // One card at a time, so that the last id in the draw pile is the one just added
                // and can be sent flying.
                board_.AddHandCards(1);
                JumpOntoDrawPile(board_.handCardList().back(), from);
                co_await engine::Wait(0.1f);
            }
            // The fifth card leaves at 0.4 s and flies for 0.8 s, so all have landed before this
            // wait ends at 1.7 s and Refresh settles the pile.
            co_await engine::Wait(1.2f);
            Refresh();
            if (board_.canSeeNext && !board_.handCardList().empty()) {
                TurnHandTop(true, 0);
                co_await engine::Wait(0.25f);
            }
            break;
        }
    }
    // The bonus is closed before the end check, so that the verdict is given on a board with this
    // bonus no longer pending.
    board_.FinishPending();
    canTouch = true;
    OnPickComplete();
}

void GameManager::JumpOntoDrawPile(int cardId, engine::Vec3 from) {
    if (cardId < 0) return;
    // Listed before Refresh runs, which would otherwise start an ordinary slide and spoil the
    // jump. The entry is taken out on landing, or at once if no view could be found.
    flying_.push_back(cardId);
    Refresh();  // makes the new card's view
    pyramid::Card* view = ViewOf(cardId);
    if (!view) {
        flying_.erase(std::remove(flying_.begin(), flying_.end(), cardId), flying_.end());
        return;
    }
    int order = 0;
    const engine::Vec3 rest = RestingPlace(cardId, order);
    // It lies face down on its way, like every draw card, even when it will be the foreseen top.
    pyramid::CardState down = board_.card(cardId);
    down.isBack = true;
    down.isPressed = false;
    view->Show(down, order);
    engine::Transform& t = view->transform();
    engine::DoKill(t);
    // Starts at the given x and y but at its resting depth, so it keeps its layer in the pile
    // throughout the flight.
    t.SetLocalPosition({from.x, from.y, rest.z});
    t.SetLocalScale({1.1f, 1.1f, 1});
    const int shown = static_cast<int>(board_.handCardList().size());
    engine::DoLocalJump(t, rest, from.y + 10, 1, 0.8f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, cardId, shown] {
            flying_.erase(std::remove(flying_.begin(), flying_.end(), cardId), flying_.end());
            if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance()) ui->ShowHandCardCount(shown);
        });
}

void GameManager::UseTool3(int count, int jokerCount, int fixedCard) {
    if (!started_ || isGameOver || count <= 0) return;
    // Starts the work and returns at once; a caller that needs the cards in place has to wait on
    // toolsRunning_, as the candy bonus does.
    StartCoroutine(Tracked(AddCards(count, jokerCount, fixedCard)));
}

bool GameManager::UnDo() {
    // The board is asked last, because asking it also performs the undo: it must not happen before
    // the start or after the end of a level.
    if (!started_ || isGameOver || !board_.UnDo()) {
        engine::log::Info("GameManager: nothing to undo");
        return false;
    }
    // The cards find their way back by themselves: Refresh slides each to its restored place and
    // turns a redrawn pile card face down.
    Refresh();
    return true;
}

void GameManager::OnUndoButton() {
    if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance())
        if (pyramid::UI_UnDoButton* button = ui->unDoButton.Get()) {
            // The tap is handed to the button's own UnDo rather than to the method above, since
            // the button is what shows the count or price.
            button->UnDo();
            return;
        }
    engine::log::Error("GameManager: no undo button on the play screen");
}

int GameManager::GoldCardsLeft() const {
    int gold = 0;
    for (int id : board_.tableCardList())
        if (board_.card(id).isGold) ++gold;
    return gold;
}

void GameManager::Pass() {
    if (isGameOver || !started_) return;
    // Set before anything else, so that a second verdict, a later tap or a bonus that is just
    // ending cannot end the level again.
    isGameOver = true;
    board_.SetGameOver();
    canTouch = false;
    canTouchUI = false;
    if (Avatar* avatar = Avatar::Instance()) avatar->DoSmile4(false);
    if (PanelLinks::showBottomAds) PanelLinks::showBottomAds();
    // The banner tells the player the level is won while the table's bonuses start to count.
    StartCoroutine(ShowPassTip());
    StartCoroutine(PassSequence());
}

void GameManager::Fail() {
    if (isGameOver || !started_) return;
    isGameOver = true;
    board_.SetGameOver();
    canTouch = false;
    if (Avatar* avatar = Avatar::Instance()) avatar->DoSad2(true);
    StartCoroutine(FailSequence());
}

// The cards are cleared half a second after the panel opens, so the table does not empty before
// the player's eyes is drawn to it.
engine::Routine GameManager::FailSequence() {
    co_await engine::Wait(0.25f);
    if (!OpenPyramidPanel(PanelType::PanelFail)) UIManager::Instance().OpenPanel(UIPanelType::UIFailed);
    co_await engine::Wait(0.5f);
    RecycleAllCard();
}

void GameManager::AddMove() {
    if (isGameOver) return;
    if (Avatar* avatar = Avatar::Instance()) avatar->DoFear1(true);
    Invoke("AddMove", 0.5f, [this] {
        // This verdict does not end the level, so play can go on during the half second; the offer
        // is dropped if the level has ended meanwhile.
        if (!isGameOver) UIManager::Instance().OpenPanel(UIPanelType::UIAddMovesAndBoosters);
    });
}

void GameManager::RecycleAllCard() {
    // Each card goes back to the pool once, however often this is asked.
    if (recycled_) return;
    // The flag also stops a later Refresh from switching the views on again.
    recycled_ = true;
    for (pyramid::Card* view : views_)
        if (view) view->gameObject().SetActive(false);
}

// Works out a card's place and sorting order from the board alone, in the world root's space,
// without touching the view. Refresh and the flights all ask it, so they agree on where a card
// ends up.
engine::Vec3 GameManager::RestingPlace(int id, int& order) const {
    const pyramid::CardState& card = board_.card(id);
    const auto indexIn = [id](const std::vector<int>& pile) {
        return static_cast<int>(std::find(pile.begin(), pile.end(), id) - pile.begin());
    };
    const pyramid::Layout& layout = board_.layout();
    switch (board_.PileOf(id)) {
        case pyramid::Pile::Table: {
            const int i = indexIn(board_.tableCardList());
            // Layer x outweighs the index: card 5 on layer 2 gets 1820 and card 30 on layer 1 gets
            // 1520. The step of 400 has room for 100 indexes before layers would mix.
            order = 1000 + card.x * 400 + i * 4;
            // Column z and row y are centred on the layout: with 8 columns, z 3 gives x 0 and z 4
            // gives 1.5. Scale is applied before lift and pan, so zooming does not change how far
            // the table was dragged.
            engine::Vec3 at{(static_cast<float>(card.z) - layout.columns * 0.5f + 1) * 1.5f,
                            (layout.rows * 0.5f - static_cast<float>(card.y) - 1) * 2.1f, -0.1f * card.x};
            return {at.x * tableScale_ + pan_.x, at.y * tableScale_ + tableLift_ + pan_.y, at.z};
        }
        case pyramid::Pile::Hand: {
            const int i = indexIn(board_.handCardList());
            order = 3000 + i * 4;
            // Each card lies slightly left of and nearer than the one before, which leaves the
            // last in the list on top as the next to draw.
            return handPos + engine::Vec3{-0.02f * static_cast<float>(i), 0, -0.1f * static_cast<float>(i)};
        }
        case pyramid::Pile::Used: {
            const int i = indexIn(board_.usedCardList());
            order = 4000 + i * 4;
            // All waste cards share one spot, and the order alone decides which is seen.
            return usedPos;
        }
        case pyramid::Pile::Boss: {
            const int i = indexIn(board_.bossCardList());
            order = 5000 + i * 4;
            return bossPos + engine::Vec3{0.15f * static_cast<float>(i), 0, 0};
        }
        case pyramid::Pile::Saved:
            order = 6000;
            return savePos;
        case pyramid::Pile::None:
            break;
    }
    order = 0;
    // A card in no pile is given a place far below the table, and Refresh hides its view as well.
    return {0, -30, 0};
}

// Brings every view in line with the board, and can be called after any change. Views already in
// place are left alone, and flights with a landing of their own are not disturbed.
void GameManager::Refresh(bool immediate) {
    for (pyramid::Card* view : views_) {
        if (!view) continue;
        int order = 0;
        const engine::Vec3 at = RestingPlace(view->cardId, order);
        const pyramid::Pile pile = board_.PileOf(view->cardId);
        view->gameObject().SetActive(pile != pyramid::Pile::None && !recycled_);
        pyramid::CardState shown = board_.card(view->cardId);
        // A face-down draw card is not shown as pressed, even when its state says so.
        if (pile == pyramid::Pile::Hand && shown.isBack) shown.isPressed = false;
        // A table card that has just turned face up (nothing covers it any more) turns over.
        // (A tool turns its own cards; those are left to it.)
        const bool free = view->held == pyramid::Card::Side::State && !pyramid::IsTurning(*view) &&
                          view->gameObject().activeSelf();
        const bool turnsUp = pile == pyramid::Pile::Table && free && view->ShowsBack() && !shown.isBack;
        // A drawn card that an undo puts back on the draw pile turns face down on its way.
        const bool turnsDown = pile == pyramid::Pile::Hand && free && !view->ShowsBack() && shown.isBack;
        view->Show(shown, order);
        if (turnsUp) TurnUp(*view);
        if (turnsDown) view->HalfTurn(0.1f, 0.2f, pyramid::Card::Side::Face);
        const float scale = pile == pyramid::Pile::Table ? tableScale_ : 1.1f;
        engine::Transform& t = view->transform();
        // The deal's flights and the UFO's drop place their cards themselves.
        if (view->cardId == ufoCard_ || (dealing_ && engine::IsTweening(t))) continue;
        // A card on its way to the waste pile lands where the waste pile lies.
        if (pile == pyramid::Pile::Used && engine::IsTweening(t)) continue;
        // A card flying in from a bonus or a reward lands on its own.
        if (std::find(flying_.begin(), flying_.end(), view->cardId) != flying_.end()) continue;
        if (immediate && pile == pyramid::Pile::Table) {
            engine::DoKill(t);
            t.SetLocalPosition(at);
            t.SetLocalScale({scale, scale, 1});
            continue;
        }
        // Only a card away from its place gets a tween, so repeated calls do not restart those at
        // rest.
        if (t.localPosition() != at) engine::DoLocalMove(t, at, kMoveSeconds);
        if (t.localScale().x != scale) engine::DoScale(t, {scale, scale, 1}, kMoveSeconds);
    }
    // Cards dealt during play (bonuses, more cards) get views of their own.
    if (views_.size() < board_.cards().size() && world.Get()) {
        // Ids run on from the existing views, so a card's id stays its index in views_, which the
        // direct lookups elsewhere rely on. The start is fixed beforehand because the list grows
        // inside the loop.
        const std::size_t first = views_.size();
        for (std::size_t id = first; id < board_.cards().size(); ++id) {
            pyramid::Card& view = pyramid::Card::Create(*world.Get());
            view.cardId = static_cast<int>(id);
            view.gameObject().SetName("PyramidCard" + std::to_string(id));
            view.transform().SetLocalPosition({-15, handPos.y, 0});
            // It starts as its card lies (a draw card face down), so it makes no turn of its own.
            view.Show(board_.card(static_cast<int>(id)), 0);
            views_.push_back(&view);
        }
        // Run once more to give the new views their order and send them in from the left. By then
        // the sizes match, so it goes no deeper, and that inner call updates the score.
        Refresh();
        return;
    }
    // The board's score replaces the shown one, so calling this while AddEndBonus is counting
    // would throw away the points added so far.
    currentScore = board_.currentScore;
    currentBlueCard = board_.currentBlueCard;
    LevelDataManager::Instance().SetCurrentScore(currentScore);
    RefreshHud();
}

void GameManager::RefreshHud() {
    const pyramid::Board& b = board_;
    if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance()) {
        // The score display is told only of a change. The value comes from currentScore and not
        // from the board, which lets PassSequence show its final total through here.
        if (currentScore != shownScore_) {
            shownScore_ = currentScore;
            ui->ChangeScore(currentScore);
        }
        ui->ShowTargetCount();
        ui->ShowHandCardCount(static_cast<int>(b.handCardList().size()));
    }
    // The counter disappears with the last boss joker instead of standing at zero.
    if (engine::Text* boss = textBoss.Get()) boss->gameObject().SetActive(!b.bossCardList().empty());
    SetText(textBoss, std::to_string(b.bossCardList().size()));
    // The undo button shows its count or price, and is lit while there is something to take back.
    if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance())
        if (pyramid::UI_UnDoButton* undo = ui->unDoButton.Get()) {
            undo->ShowCount();
            if (b.CanUnDo())
                undo->OpenUnDo();
            else
                undo->CloseUnDo();
        }
    RefreshBonusHud();
}
