#pragma once
// The score widget of the game screen: holds the level's running score (copied into
// LevelDataManager's CurrentScore on every change), scores each removed pair through the scoring model,
// and sends the points flying into its text. Points are credited when their number arrives, 1 s after it
// starts to move; HasPendingScore() tells whether any number or chain step of a pair is still on its way.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "foundation/core/mono_singleton.h"
#include "match/card_model.h"
#include "match/score/match_type.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Combo;
class Corvane;
class ScoreAddItem;

class CorvaneScore : public MonoSingleton<CorvaneScore> {
  public:
    // Credit of the points and the chain step, after the pair.
    static constexpr float kCreditSeconds = 1.0f;
    static constexpr float kChainStepSeconds = 1.2f;
    static constexpr float kPerfectScoreSoundSeconds = 1.2f;

    // References, set by the scene builder.
    engine::Text* textScore = nullptr;
    Combo* combo = nullptr;

    // Points per stock card left when the level is won.
    static constexpr int kWinCardPoints = 10;
    // Developer key B: the score the level is won with.
    static constexpr int kDeveloperWinScore = 1000;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // Scores the board's pairs, its win cards and its undone pairs; Start does it for the published board.
    void Attach(Corvane& corvane);

    int Score() const { return score_; }
    // Shows the number and copies it to LevelDataManager's CurrentScore.
    void SetScore(int value);
    int CurrentScore() const { return score_; }

    // Scores one removed pair: the kinds of the first and the second card, and where the second lay, in
    // this widget's local space (where its number appears).
    void AddScore(CardKind firstSelectCard, CardKind secondSelectCard, engine::Vec3 pos);
    // A card removed alone by a booster scores as a same-colour pair of its own kind.
    void AddSingleCardScore(CardKind kind, engine::Vec3 pos);
    // A world point in this widget's space, where a number appears.
    engine::Vec3 FromWorld(engine::Vec3 world);

    // The effect of a chain step: "combo_m" and its place in the chain, or "combo_m" past the packaged ones.
    static std::string ChainSoundName(int comboIndex);

    // A flying number or a chain step of a scored pair is still pending.
    bool HasPendingScore() const;

    // Takes back the last scored pair: the model's entry and the chain display's step. When its number
    // or chain step is still pending, that is cancelled instead, so the shown score never dips below
    // the true one and the chain display keeps to the model.
    void UndoLastPair();

    // Called by a flying number when it arrives: credits the points of pair `id`, unless cancelled.
    void CreditPair(std::uint64_t id);

    // Pairs scored this level and not taken back.
    int PairCount() const { return static_cast<int>(pairs_.size()); }

    void LateUpdate() override;

  private:
    // One scored pair, newest last, for as long as an undo may take it back.
    struct PairRecord {
        std::uint64_t id = 0;
        int points = 0;
        bool credited = false;
        // FillKind pairs have no chain step.
        bool hasChainStep = false;
        bool chainStepped = false;
        MatchColor color = MatchColor::RedBlack;
        engine::Handle<ScoreAddItem> number;
    };
    PairRecord* Find(std::uint64_t id);
    void RunChainStep(std::uint64_t id);
    void PlayPairSound(MatchType type, int comboIndex);
    void CancelAll();
    // Where a card at `local` in one of the board's piles lies in this widget's space.
    engine::Vec3 FromBoard(const Corvane& corvane, engine::Vec3 local);

    int score_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<PairRecord> pairs_;
    std::vector<engine::Connection> connections_;
};
