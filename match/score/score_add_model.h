#pragma once
// The scoring of removed pairs: each pair's type from the suits of its two cards and its points from the
// chain of same-colour pairs before it. One entry per pair is kept, so that an undo can take it back.
#include <stack>

#include "foundation/core/base_singleton.h"
#include "match/card_model.h"
#include "match/score/match_type.h"

class ScoreAddModel : public BaseSingleton<ScoreAddModel> {
  public:
    static constexpr int kMixedPoints = 5;
    static constexpr int kChainStartPoints = 10;
    static constexpr int kChainStepPoints = 10;
    static constexpr int kPerfectBonus = 20;

    // The last recorded pair.
    MatchType matchType = MatchType::Normal;
    int matchScore = 0;
    // Its place in its same-colour chain; 0 after a mixed pair.
    int comboIndex = 0;
    std::stack<MatchType> stackMatchType;
    std::stack<int> stackMatchScore;

    // Equal suits score as a perfect of that suit (two jokers, or any equal kinds past the suits, as
    // FillKind); a joker takes the colour of its partner; otherwise the colours decide. Even kinds count
    // black, odd ones red.
    static MatchType GetMatchType(CardKind cardSelected1, CardKind cardSelected2);

    void Reset();
    // Records one pair and sets matchType, matchScore and comboIndex.
    void PushMatch(CardKind card1, CardKind card2);
    // Takes back the newest pair; false (and nothing changes) when none is recorded.
    bool PopMatch(MatchType& type, int& score);

  private:
    friend class BaseSingleton<ScoreAddModel>;
    ScoreAddModel() = default;
    // The chain position before each pair, so that an undo puts it back.
    std::stack<int> stackComboIndex_;
};
