/*
 * Carries out the boosters as tweens and coroutines on the board. Flown cards are created under
 * the reserve root and join the reserve only when their move tween completes. The fireworks and
 * the wand share one path: wait for the effect, take the card off the table, refresh what it
 * covered, then pass it to SendRemovedCardToLeft for the stock and the score. The waits let the
 * screen change, so cards and board are held by handle or fetched again afterwards. Two running
 * flags keep a second fireworks or wand from starting over the first.
 */
#include "match/boosters/corvane_boosters.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/event.h"
#include "match/board/corvane.h"
#include "match/card_controller.h"
#include "match/level_data_cv.h"
#include "match/score/corvane_score.h"
#include "match/undo/corvane_undo.h"

namespace {

void PlayEffect(const char* name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

// The flown size follows the level: with levelScale 0.9 a card ends at about 0.785, since
// 0.8727273 * 0.9 = 0.7854.
float FlownScale() {
    return CorvaneBoosters::kFlownScale * LevelDataCV::Instance().levelScale;
}

void SetUiInput(bool on) {
    Event* event = Event::Instance();
    if (event && event->eventSystem) event->eventSystem->SetEnabled(on);
}

}  // namespace

void CorvaneBoosters::OnEnable() {
    if (objDeveloperWand) objDeveloperWand->SetActive(engine::Input::developerKeys());
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* slot : barSlots)
        if (slot && slot->activeSelf()) shown.push_back(slot);
    // The shown slots are centred on x = 0 and keep their own y. With a step of 86, three slots
    // land at -86, 0 and 86, and two at -43 and 43.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2.0f) * slotStep;
        engine::RectTransform& rect = engine::RectTransform::Of(*shown[i]);
        rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
    }
}

void CorvaneBoosters::OnDisable() {
    // Input is turned back on only if the wand was running, because the wand is the one booster
    // here that turns UI input off.
    if (wandRunning_) SetUiInput(true);
    wandRunning_ = false;
    fireworksRunning_ = false;
    hit_.clear();
}

Corvane* CorvaneBoosters::Board() const {
    return board ? board : Corvane::Instance();
}

bool CorvaneBoosters::IsFireworkTarget(const CardController& card) {
    const CardModel& m = card.model();
    return m.isFaceUp && !m.IsTriangle() && !m.IsLetter() && !m.IsKindFillCard() && !m.IsVine();
}

// Prefers the marker of the reserve's top place, falls back to the reserve root, and gives the
// origin when neither is set.
engine::Vec3 CorvaneBoosters::ReserveTopWorld() const {
    Corvane* corvane = Board();
    if (corvane && corvane->transformReservesStartPoss[0])
        return corvane->transformReservesStartPoss[0]->position();
    if (corvane && corvane->rootReserves[0]) return corvane->rootReserves[0]->position();
    return {};
}

bool CorvaneBoosters::AddJokerToReserveCards(float x, float y, float z, bool isGlobalPos) {
    Corvane* corvane = Board();
    if (!corvane || !corvane->rootReserves[0]) {
        engine::log::Error("CorvaneBoosters: no board to add a joker to");
        return false;
    }
    // The undo stack is emptied before the joker is created, whereas the lucky card empties it on
    // landing.
    CorvaneUndo::Clear();
    corvane->Deselect();
    CardModel model;
    model.cardType = CardTypeCV::joker;
    model.cardKind = CardKind::joker;
    model.location = CardLocation::Reserve1;
    model.isFaceUp = true;
    model.scale = LevelDataCV::Instance().levelScale;
    CardController* card = corvane->CreateCard(model, corvane->rootReserves[0], "CardCorvane");
    if (!card) return false;
    card->SetIndex(Corvane::kLeftIndexTop);
    engine::Transform& t = card->transform();
    // The card is already a child of the reserve root, so the two setters differ: the same x, y, z
    // means another spot unless the root sits at the world origin without scale or rotation.
    if (isGlobalPos) {
        t.SetPosition({x, y, z});
    } else {
        t.SetLocalPosition({x, y, z});
    }
    card->RefreshContent();
    t.SetLocalScale({0.1f, 0.1f, 0.1f});
    engine::DoScale(t, FlownScale(), 0.5f).SetEase(engine::Ease::OutBack);
    engine::DoLocalRotateBy(t, {0, 0, -360}, 0.5f);
    // The landing comes 0.6 seconds later (0.1 delay plus 0.5 flight). Either object may be gone
    // by then, so the callback holds handles and does nothing if one is empty.
    engine::Handle<CardController> handle(card);
    engine::Handle<Corvane> boardHandle(corvane);
    engine::DoMove(t, ReserveTopWorld(), 0.5f).SetDelay(0.1f).OnComplete([handle, boardHandle] {
        CardController* c = handle.Get();
        Corvane* b = boardHandle.Get();
        if (!c || !b) return;
        b->PlaceOnReserve(*c);
        // Taken after PlaceOnReserve, so the model records the position the card has once it is
        // placed.
        c->model().pos = {c->transform().localPosition().x, c->transform().localPosition().y};
    });
    return true;
}

bool CorvaneBoosters::AddLuckCardToReserveCards(CardTypeCV cardType, float x, float y, float z) {
    Corvane* corvane = Board();
    // The distance from LuckySpade serves both as the range check and as the card's CardKind. The
    // four lucky types must therefore stay consecutive and in the same order as the first four
    // kinds.
    const int suit = static_cast<int>(cardType) - static_cast<int>(CardTypeCV::LuckySpade);
    if (!corvane || !corvane->rootReserves[0] || suit < 0 || suit > 3) {
        engine::log::Error("CorvaneBoosters: cannot fly lucky card {} to the reserve",
                           static_cast<int>(cardType));
        return false;
    }
    corvane->Deselect();
    CardModel model;
    model.cardType = cardType;
    model.cardKind = static_cast<CardKind>(suit);
    model.location = CardLocation::Reserve1;
    model.isFaceUp = true;
    model.scale = LevelDataCV::Instance().levelScale;
    CardController* card = corvane->CreateCard(model, corvane->rootReserves[0], "CardCorvane");
    if (!card) return false;
    card->SetIndex(Corvane::kLeftIndexTop);
    engine::Transform& t = card->transform();
    t.SetLocalPosition({x, y, z});
    card->RefreshContent();
    if (engine::GameObject* trail =
            engine::Prefabs::Instantiate(cardTrailPrefab, scene(), &card->gameObject())) {
        trail->transform().SetLocalPosition({0, 0, 0});
        engine::Destroy(trail, 1.0f);
    }
    // The card has zero size during its half-second flight. Growth starts at 0.5 seconds and ends
    // at about 1.33, so the card appears at the reserve rather than on the way there.
    t.SetLocalScale({0, 0, 0});
    engine::DoScale(t, FlownScale(), 0.8333333f).SetDelay(0.5f).SetEase(engine::Ease::OutBack);
    engine::DoLocalRotateBy(t, {0, 0, 720}, 0.5f);
    engine::Handle<CardController> handle(card);
    engine::Handle<Corvane> boardHandle(corvane);
    engine::DoMove(t, ReserveTopWorld(), 0.5f).OnComplete([handle, boardHandle] {
        CardController* c = handle.Get();
        Corvane* b = boardHandle.Get();
        if (!c || !b) return;
        b->PlaceOnReserve(*c);
        c->CheckShowLuckyAnimation();
        c->model().pos = {c->transform().localPosition().x, c->transform().localPosition().y};
        // Clearing on landing also drops moves recorded while the card was in the air.
        CorvaneUndo::Clear();
    });
    return true;
}

bool CorvaneBoosters::AddFiveCardsToLeftCards() {
    Corvane* corvane = Board();
    if (!corvane) {
        engine::log::Error("CorvaneBoosters: no board to add cards to");
        return false;
    }
    // Choosing and moving the cards is left to the board; true means only that it was asked.
    corvane->AddCardsToLeftCards(kFiveCards);
    return true;
}

void CorvaneBoosters::SetInput(bool on) {
    if (Corvane* corvane = Board()) corvane->SetCanGameResponse(on);
}

bool CorvaneBoosters::UseFireworks(engine::Transform& startPos, std::string rocketPrefab,
                                   std::string blastPrefab, std::function<void()> refund) {
    Corvane* corvane = Board();
    if (!corvane) {
        engine::log::Error("CorvaneBoosters: no board for the fireworks");
        return false;
    }
    // A second run would share hit_ and the running flag with the first, so it is refused before
    // the refund callback is taken over. The caller must handle payment itself on false.
    if (fireworksRunning_) {
        engine::log::Warn("CorvaneBoosters: fireworks already running");
        return false;
    }
    StartCoroutine(FireworksRoutine(engine::Handle<engine::GameObject>(&startPos.gameObject()),
                                    std::move(rocketPrefab), std::move(blastPrefab), std::move(refund)));
    return true;
}

void CorvaneBoosters::FireRocket(engine::Transform& startPos, const std::string& rocketPrefab,
                                 const CardController& card) {
    engine::GameObject* parent = startPos.gameObject().parent();
    engine::GameObject* rocket = engine::Prefabs::Instantiate(rocketPrefab, scene(), parent);
    if (!rocket) return;
    engine::Transform& t = rocket->transform();
    t.SetLocalPosition(startPos.localPosition());
    t.SetLocalScale({1, 1, 1});
    const engine::Vec3 from = startPos.position();
    const engine::Vec3 to = card.transform().position();
    // The angle between the way back to the start and straight up, turned to face the card.
    const engine::Vec2 back{from.x - to.x, from.y - to.y};
    const float len = std::sqrt(back.x * back.x + back.y * back.y);
    // The clamp keeps rounding from pushing the cosine outside acos's range, and a zero distance
    // skips the division. For a card directly to the right, back is (-1, 0) in direction, a is 90
    // and the turn is 270, which points an upright rocket right. Directly to the left it is 180 -
    // 90 = 90, which points it left.
    const float a = len > 0 ? std::acos(std::clamp(back.y / len, -1.0f, 1.0f)) * 180.0f / 3.14159265f : 0;
    t.SetLocalEulerAngles({0, 0, to.x > from.x ? a + 180 : 180 - a});
    engine::DoMove(t, to, 0.5f);
    // The rocket shrinks over the last 0.1 second of its 0.5 second flight, and is destroyed just
    // after both tweens have ended.
    engine::DoScale(t, 0.0f, 0.1f).SetDelay(0.4f);
    engine::Destroy(rocket, 0.61f);
}

// Hits are counted over all passes together. If the first pass finds three open cards and their
// removal uncovers two more, the next pass brings the count to five and the loop ends. Later
// passes exist to reach cards that earlier hits uncover.
engine::Routine CorvaneBoosters::FireworksRoutine(engine::Handle<engine::GameObject> startPos,
                                                  std::string rocketPrefab, std::string blastPrefab,
                                                  std::function<void()> refund) {
    fireworksRunning_ = true;
    hit_.clear();
    int hits = 0;
    if (Corvane* corvane = Board()) {
        // Tips and board input stay off for the whole run, so the player cannot move cards while
        // targets are being chosen.
        corvane->canTip = false;
        corvane->SetCanGameResponse(false);
        corvane->HideTips();
    }
    int passesLeft = kFireworkPasses;
    while (true) {
        Corvane* corvane = Board();
        if (!corvane) break;
        // Walk the table from its last card; a card already hit is not a target again.
        const std::vector<CardController*> table = corvane->tableCards;
        for (auto it = table.rbegin(); it != table.rend() && hits < kMaxFireworkHits; ++it) {
            CardController* card = *it;
            const bool wasHit =
                std::any_of(hit_.begin(), hit_.end(), [card](const auto& h) { return h.Get() == card; });
            if (wasHit || !IsFireworkTarget(*card)) continue;
            // The list was copied before the waits between hits, so a card may have left the table
            // since; only one still listed is fired at.
            if (!Board() || std::find(Board()->tableCards.begin(), Board()->tableCards.end(), card) ==
                                Board()->tableCards.end())
                continue;
            PlayEffect("fireworks");
            // If the start object is gone only the rocket picture is lost: the card is still
            // marked, counted and removed.
            if (engine::GameObject* start = startPos.Get())
                FireRocket(start->transform(), rocketPrefab, *card);
            hit_.emplace_back(card);
            // The removal runs as its own coroutine, so the next rocket leaves after 0.2 seconds
            // while this card still waits out its 0.5. Several removals can overlap.
            StartCoroutine(BombTableCard(engine::Handle<CardController>(card), blastPrefab));
            ++hits;
            co_await engine::Wait(kFireworkHitSeconds);
        }
        // Together with the 0.2 seconds after the last hit this makes 0.5, the delay before a hit
        // card leaves the table. With no hit at all nothing is awaited, so the passes run through
        // at once and the refund is not delayed.
        if (hits > 0) co_await engine::Wait(kFireworkPassWait);
        --passesLeft;
        corvane = Board();
        if (corvane && !corvane->tableCards.empty() && hits < kMaxFireworkHits && passesLeft > 0) continue;
        break;
    }
    Corvane* corvane = Board();
    if (hits == 0) {
        // Nothing to hit: whatever paid for it is given back, and play goes on at once.
        engine::log::Info("CorvaneBoosters: fireworks found no target; given back");
        if (refund) refund();
        if (corvane) {
            corvane->canTip = true;
            corvane->SetCanGameResponse(true);
        }
        fireworksRunning_ = false;
        co_return;
    }
    // By now at least 1.1 seconds have passed since the last rocket (0.2 + 0.3 + 0.6), while its
    // card needs about 0.6 to reach the stock. The closing refresh and the empty-table test thus
    // come after the last removal.
    co_await engine::Wait(kFireworkFinishWait);
    corvane = Board();
    if (corvane) {
        corvane->RefreshTableFaceUp(0);
        corvane->CheckTriangleMerge(0.01f);
        // A board already marked as finished keeps tips and input off. Otherwise play resumes, and
        // a table emptied by the fireworks starts the finish animation here.
        if (!corvane->isFinish) {
            corvane->canTip = true;
            corvane->SetCanGameResponse(true);
            if (corvane->tableCards.empty()) corvane->DoFinishAnimation();
        }
    }
    CorvaneUndo::Clear();
    hit_.clear();
    fireworksRunning_ = false;
}

engine::Routine CorvaneBoosters::BombTableCard(engine::Handle<CardController> card, std::string blastPrefab) {
    co_await engine::Wait(kBombSeconds);
    Corvane* corvane = Board();
    CardController* c = card.Get();
    // RemoveFromTable decides whether the hit counts: if it refuses, the card is neither moved to
    // the stock nor scored, and no blast is shown.
    if (!corvane || !c || !corvane->RemoveFromTable(*c)) co_return;
    corvane->RefreshFaceUpRightNow();
    corvane->CheckSpecialCardRemove(*c);
    PlayEffect("firework_bomb");
    if (engine::GameObject* blast =
            engine::Prefabs::Instantiate(blastPrefab, scene(), c->gameObject().parent())) {
        blast->transform().SetPosition(c->transform().position());
        blast->transform().SetLocalScale({1, 1, 1});
        engine::Destroy(blast, 1.0f);
    }
    co_await engine::Wait(0.1f);
    // The handle is read again because the card may have been destroyed during the wait.
    if (CardController* again = card.Get()) SendRemovedCardToLeft(*again);
}

void CorvaneBoosters::SendRemovedCardToLeft(CardController& card) {
    Corvane* corvane = Board();
    if (!corvane) return;
    // Position and kind are read before the move, so the score appears where the card lay on the
    // table and not at the stock.
    const engine::Vec3 world = card.transform().position();
    const CardKind kind = card.model().cardKind;
    corvane->TableCardToToLeftCards(card);
    // A blocker that only the table can lift (a letter, a vine, a triangle half) goes with the card:
    // in the stock and on the reserve nothing would ever lift it, and the card could never be taken.
    bool cleared = false;
    CardModel& m = card.model();
    // Its triangle's other half would wait for it on the table for good.
    if (m.HasTop(CardTop::UpperTriangle)) corvane->BreakTriangleOf(CardTop::UpperTriangle);
    if (m.HasTop(CardTop::LowerTriangle)) corvane->BreakTriangleOf(CardTop::LowerTriangle);
    // The triangle checks above read these same marks, so they can be cleared only after the other
    // half has been dealt with.
    for (CardTop top : {CardTop::Letter, CardTop::LetterRed, CardTop::VineGreen, CardTop::VineRed,
                        CardTop::UpperTriangle, CardTop::LowerTriangle}) {
        if (!m.HasTop(top)) continue;
        m.SetTop(top, false);
        cleared = true;
    }
    if (cleared) card.RefreshContent();
    // Scoring comes after the move and does not decide it: without a score widget the card still
    // goes to the stock.
    if (CorvaneScore* score = CorvaneScore::Instance()) {
        score->AddSingleCardScore(kind, score->FromWorld(world));
    } else {
        engine::log::Error("CorvaneBoosters: no score widget; the removed card is not scored");
    }
    corvane->CheckVineRemove();
}

// The kind of card is not checked, unlike for fireworks, so a triangle half, letter or vine can
// come through here; SendRemovedCardToLeft lifts those marks.
bool CorvaneBoosters::RemoveTableCardByWand(CardController& card) {
    if (!Board() || wandRunning_) return false;
    StartCoroutine(WandRoutine(engine::Handle<CardController>(&card)));
    return true;
}

// UI input is off for about 1.52 seconds when the card is removed (0.917 + 0.1 + 0.5), and for
// 0.917 when it cannot be.
engine::Routine CorvaneBoosters::WandRoutine(engine::Handle<CardController> card) {
    wandRunning_ = true;
    SetUiInput(false);
    PlayEffect("firework_bomb");
    if (CardController* c = card.Get()) {
        if (engine::GameObject* effect =
                engine::Prefabs::Instantiate(wandEffectPrefab, scene(), c->gameObject().parent())) {
            effect->transform().SetPosition(c->transform().position());
            effect->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
            engine::Destroy(effect, 3.0f);
        }
    }
    co_await engine::Wait(kWandSeconds);
    Corvane* corvane = Board();
    CardController* c = card.Get();
    if (corvane && c && corvane->RemoveFromTable(*c)) {
        corvane->RefreshFaceUpRightNow();
        corvane->CheckSpecialCardRemove(*c);
        co_await engine::Wait(0.1f);
        if (CardController* again = card.Get()) {
            SendRemovedCardToLeft(*again);
        }
        // Undo is emptied only if the card really left the table; after a failed removal the
        // earlier moves can still be taken back.
        CorvaneUndo::Clear();
        co_await engine::Wait(0.5f);
    }
    // Both outcomes end here, so input returns even if the board or the card vanished during the
    // wait.
    SetUiInput(true);
    wandRunning_ = false;
}
