/*
 * Keeps the running score and a record of each scored pair, so that points and chain steps can
 * land late and still be undone. Board signals connected in Attach lead to AddScore, which asks
 * ScoreAddModel for type and points, sends off a flying number and schedules the chain step;
 * CreditPair and RunChainStep finish the record later, found by its id. A record is pushed for
 * each entry pushed to the model, and UndoLastPair pops both, so the two histories must stay in
 * step. Score changes go through SetScore, which also updates LevelDataManager.
 */
#include "match/score/corvane_score.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/avatar/avatar.h"
#include "foundation/data/level_data_manager.h"
#include "match/board/corvane.h"
#include "match/score/combo.h"
#include "match/score/score_add_item.h"
#include "match/score/score_add_model.h"
#include "match/undo/corvane_undo.h"

namespace {

// FillKind has no prefab and gives null; AddScore returns before asking for one.
const char* NumberPrefab(MatchType type) {
    switch (type) {
        case MatchType::Normal:
            return "ScoreAddItemNormal";
        case MatchType::Black:
        case MatchType::BlackAgain:
            return "ScoreAddItemBlack";
        case MatchType::Red:
        case MatchType::RedAgain:
            return "ScoreAddItemRed";
        case MatchType::PerfectSpade:
            return "ScoreAddItemPerfectSpade";
        case MatchType::PerfectHeart:
            return "ScoreAddItemPerfectHeart";
        case MatchType::PerfectClub:
            return "ScoreAddItemPerfectClub";
        case MatchType::PerfectDiamond:
            return "ScoreAddItemPerfectDiamond";
        case MatchType::FillKind:
            break;
    }
    return nullptr;
}

void PlayMascot(MatchType type) {
    Avatar* avatar = Avatar::Instance();
    if (!avatar) return;
    if (type == MatchType::Black || type == MatchType::Red) avatar->DoSmile1(false);
    if (type == MatchType::BlackAgain || type == MatchType::RedAgain) avatar->DoSmile2(false);
    if (IsPerfect(type)) avatar->DoSmile3(false);
}

// The id makes the name unique, so an undo can cancel one pair's step and leave the others
// running.
std::string ChainStepName(std::uint64_t id) {
    return "CheckCombo" + std::to_string(id);
}

}  // namespace

void CorvaneScore::Awake() {
    MonoSingleton::Awake();
}

std::string CorvaneScore::ChainSoundName(int comboIndex) {
    const std::string name = "combo_m" + std::to_string(comboIndex);
    // A chain longer than the packaged steps goes on with the plain chain sound.
    return engine::Resources::Exists("Sound/" + name) ? name : std::string("combo_m");
}

void CorvaneScore::Start() {
    // Attach may already have been called for a board; connecting again here is not needed.
    if (!connections_.empty()) return;
    if (Corvane* corvane = Corvane::Instance()) {
        Attach(*corvane);
    } else {
        engine::log::Error("CorvaneScore: no board on the game screen; pairs are not scored");
    }
}

void CorvaneScore::OnDestroy() {
    connections_.clear();
    CorvaneUndo::shownScore = nullptr;
}

void CorvaneScore::Attach(Corvane& corvane) {
    // Old connections are dropped first, so that attaching again does not score a pair twice.
    connections_.clear();
    engine::Handle<Corvane> board(&corvane);
    connections_.push_back(
        corvane.onPairScored.Connect([this, board](CardKind selected, CardKind tapped, engine::Vec3 pos) {
            // The board is held by handle; if it is gone, the position is used unconverted.
            const Corvane* c = board.Get();
            AddScore(selected, tapped, c ? FromBoard(*c, pos) : pos);
        }));
    // Win cards are added straight to the score without a pair record, so UndoLastPair does not
    // take them back. Three cards turn 300 into 330.
    connections_.push_back(corvane.onWinCardArrived.Connect([this] { SetScore(score_ + kWinCardPoints); }));
    connections_.push_back(corvane.onUndoPair.Connect([this] { UndoLastPair(); }));
    // The developers' shortcut to a won level sets the score it is judged by.
    connections_.push_back(corvane.onDeveloperWin.Connect([this] { SetScore(kDeveloperWinScore); }));
    engine::Handle<CorvaneScore> self(this);
    // The function is static and can outlive this widget, so it captures a handle and answers 0
    // once the widget is gone.
    CorvaneUndo::shownScore = [self] { return self.Get() ? self.Get()->Score() : 0; };
}

engine::Vec3 CorvaneScore::FromBoard(const Corvane& corvane, engine::Vec3 local) {
    // A pair's second card lies on the table or on the open reserve; the reserve's top sits at its
    // start position.
    engine::Transform* root = corvane.rootTable;
    engine::Transform* reserveTop = corvane.transformReservesStartPoss[0];
    if (corvane.rootReserves[0] && reserveTop) {
        const engine::Vec3 d = reserveTop->localPosition() - local;
        // A point less than 1 unit from the reserve's start on both axes counts as lying on the
        // reserve; anything else is converted from the table's space.
        if (std::abs(d.x) < 1 && std::abs(d.y) < 1) root = corvane.rootReserves[0];
    }
    if (!root) return local;
    return FromWorld(root->TransformPoint(local));
}

engine::Vec3 CorvaneScore::FromWorld(engine::Vec3 world) {
    const engine::Vec2 at = engine::RectTransform::Of(gameObject()).WorldToLocal(world);
    return {at.x, at.y, 0};
}

void CorvaneScore::OnEnable() {
    // Each level starts from nothing: no score, no chain, nothing on its way.
    SetInstance(this);
    // Pending work is cancelled before the score is zeroed, so that no points from the last level
    // arrive in the new one. nextId_ is not reset, so an old id can never match a new pair.
    CancelAll();
    SetScore(0);
    ScoreAddModel::Instance().Reset();
}

void CorvaneScore::SetScore(int value) {
    score_ = value;
    if (textScore) textScore->SetText(std::to_string(value));
    LevelDataManager::Instance().SetCurrentScore(value);
}

void CorvaneScore::AddScore(CardKind firstSelectCard, CardKind secondSelectCard, engine::Vec3 pos) {
    ScoreAddModel& model = ScoreAddModel::Instance();
    // PushMatch leaves its result in the model's fields, which are read below before another pair
    // can overwrite them.
    model.PushMatch(firstSelectCard, secondSelectCard);
    PairRecord record;
    record.id = nextId_++;
    record.points = model.matchScore;
    const MatchType type = model.matchType;
    if (type == MatchType::FillKind) {
        // Worth nothing: no number, no sound, no chain step; the model's entry still ends a chain.
        record.credited = true;
        record.points = 0;
        // Recorded although worth nothing, because the model holds an entry for it too; an undo
        // then pops both and subtracts 0.
        pairs_.push_back(record);
        return;
    }
    record.hasChainStep = true;
    record.color = ColorOf(type);
    PlayMascot(type);

    engine::GameObject* object = engine::Prefabs::Instantiate(NumberPrefab(type), scene(), &gameObject());
    ScoreAddItem* number = object ? object->GetComponent<ScoreAddItem>() : nullptr;
    if (number) {
        object->SetName("scoreAddItem");
        object->transform().SetLocalPosition(pos);
        object->transform().SetLocalScale({1.2f, 1.2f, 1.2f});
        number->SetScore(record.points);
        // The number flies to the score text; with no text there is no target.
        number->transformEndPos = textScore ? &textScore->transform() : nullptr;
        number->corvaneScore = engine::Handle<CorvaneScore>(this);
        number->pairId = record.id;
        record.number = engine::Handle<ScoreAddItem>(number);
    } else {
        // Without its number the pair still pays, when the number would have arrived.
        engine::log::Error("CorvaneScore: no flying number for {}; crediting without it",
                           static_cast<int>(type));
        if (object) engine::Destroy(object);
        const std::uint64_t id = record.id;
        // Waits as long as a number would take to appear and fly, then pays through the same
        // CreditPair. The name carries the id so that an undo can cancel it.
        Invoke("Credit" + std::to_string(id), ScoreAddItem::kAppearSeconds + kCreditSeconds,
               [this, id] { CreditPair(id); });
    }
    PlayPairSound(type, model.comboIndex);
    const std::uint64_t id = record.id;
    pairs_.push_back(record);
    // The id is captured, not a pointer to the record, since pairs_ may reallocate or lose the
    // pair within the 1.2 s. The delay is the same for each pair, so chain steps reach Combo in
    // the order the pairs were scored.
    Invoke(ChainStepName(id), kChainStepSeconds, [this, id] { RunChainStep(id); });
}

void CorvaneScore::AddSingleCardScore(CardKind kind, engine::Vec3 pos) {
    // Picks the kind two places away: 0 pairs with 2 and 1 with 3, as in (3 + 6) % 4 = 1. This
    // relies on CardKind numbering kinds of one colour two apart.
    AddScore(kind, static_cast<CardKind>((static_cast<int>(kind) + 6) % 4), pos);
}

void CorvaneScore::PlayPairSound(MatchType type, int comboIndex) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (!IsPerfect(type)) {
        audio->PlayEffect(ChainSoundName(comboIndex));
        return;
    }
    audio->PlayEffect("perfect");
    // nextId_ has already moved past this pair, but it is still different for each pair, so two
    // perfect pairs close together keep separate timers. The audio manager is looked up again when
    // the timer fires, as it may be gone by then.
    Invoke("PerfectScore" + std::to_string(nextId_), kPerfectScoreSoundSeconds, [] {
        if (auto* a = AudioManager::Instance()) a->PlayEffect("perfect_score");
    });
}

// Gives null for a pair that was taken back or cleared, which is how late callbacks come to
// nothing. The pointer is good until pairs_ next changes.
CorvaneScore::PairRecord* CorvaneScore::Find(std::uint64_t id) {
    for (auto& pair : pairs_)
        if (pair.id == id) return &pair;
    return nullptr;
}

void CorvaneScore::RunChainStep(std::uint64_t id) {
    PairRecord* pair = Find(id);
    if (!pair || pair->chainStepped) return;
    // Marked even without a Combo, so that HasPendingScore can still come to an end.
    pair->chainStepped = true;
    if (combo) combo->CheckCombo(pair->color);
}

void CorvaneScore::CreditPair(std::uint64_t id) {
    PairRecord* pair = Find(id);
    // The number's arrival, the fallback timer and LateUpdate may each call this; the flag lets
    // the points count once.
    if (!pair || pair->credited) return;
    pair->credited = true;
    SetScore(score_ + pair->points);
}

bool CorvaneScore::HasPendingScore() const {
    return std::any_of(pairs_.begin(), pairs_.end(), [](const PairRecord& p) {
        return !p.credited || (p.hasChainStep && !p.chainStepped);
    });
}

void CorvaneScore::LateUpdate() {
    // A number lost before it arrived (its object went with a cleared screen) still pays.
    for (auto& pair : pairs_) {
        if (pair.credited || !pair.number.Get()) continue;
        // Crediting changes the record and the score but not the list, so it can be done inside
        // this loop. An undone pair has no record any more, so its cancelled number is not paid
        // here.
        if (pair.number.Get()->gameObject().destroyPending()) CreditPair(pair.id);
    }
}

void CorvaneScore::UndoLastPair() {
    MatchType type{};
    int points = 0;
    // The model is popped first; if it has nothing, records, score and chain stay untouched.
    if (!ScoreAddModel::Instance().PopMatch(type, points)) {
        engine::log::Warn("CorvaneScore: no scored pair to take back");
        return;
    }
    if (pairs_.empty()) {
        // Scored before this widget's records began: take the model's points back as they stand.
        SetScore(std::max(0, score_ - points));
        if (combo) combo->Pop();
        return;
    }
    // Copied before the pop, since the record is still needed below.
    PairRecord pair = pairs_.back();
    pairs_.pop_back();
    // Chain step and points are undone separately, because one may have landed while the other is
    // still on its way.
    if (pair.hasChainStep) {
        if (pair.chainStepped) {
            if (combo) combo->Pop();
        } else {
            CancelInvoke(ChainStepName(pair.id));
        }
    }
    if (pair.credited) {
        // Subtracts what was credited, so 150 with a 50-point pair goes back to 100. A pair not
        // yet credited never reached the score, so stopping its number or timer is enough.
        SetScore(score_ - pair.points);
    } else {
        CancelInvoke("Credit" + std::to_string(pair.id));
        if (auto* number = pair.number.Get()) number->Cancel();
    }
}

// Stops timers and numbers and forgets the records, but leaves score_ and the model alone;
// OnEnable resets those itself.
void CorvaneScore::CancelAll() {
    for (auto& pair : pairs_) {
        CancelInvoke(ChainStepName(pair.id));
        CancelInvoke("Credit" + std::to_string(pair.id));
        if (auto* number = pair.number.Get()) number->Cancel();
    }
    pairs_.clear();
}
