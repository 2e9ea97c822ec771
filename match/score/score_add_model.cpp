/*
 * Scores pairs as a stack of types and points, each new pair judged against the top entry.
 * PushMatch and PopMatch keep the three stacks in step, one entry per pair, and the public fields
 * mirror the newest one.
 */
#include "match/score/score_add_model.h"

namespace {

bool IsEven(CardKind kind) {
    return static_cast<int>(kind) % 2 == 0;
}

}  // namespace

// Equal suits rely on both enums sharing one order: kind 0 becomes 5, PerfectSpade, and kind 3
// becomes 8, PerfectDiamond.
MatchType ScoreAddModel::GetMatchType(CardKind a, CardKind b) {
    if (a == b) {
        const int k = static_cast<int>(a);
        // Two jokers, or two kinds past the jokers: a pair that earns nothing.
        return k <= static_cast<int>(CardKind::diamond) ? static_cast<MatchType>(k + 5) : MatchType::FillKind;
    }
    if (a == CardKind::joker) return IsEven(b) ? MatchType::Black : MatchType::Red;
    if (b == CardKind::joker) return IsEven(a) ? MatchType::Black : MatchType::Red;
    if (IsEven(a) != IsEven(b)) return MatchType::Normal;
    return IsEven(a) ? MatchType::Black : MatchType::Red;
}

void ScoreAddModel::Reset() {
    matchType = MatchType::Normal;
    matchScore = 0;
    comboIndex = 0;
    stackMatchType = {};
    stackMatchScore = {};
    stackComboIndex_ = {};
}

void ScoreAddModel::PushMatch(CardKind card1, CardKind card2) {
    // Saved before any branch changes it, so PopMatch can restore the value from before this pair.
    stackComboIndex_.push(comboIndex);
    matchType = GetMatchType(card1, card2);
    const bool black = IsBlackFamily(matchType);
    const bool red = IsRedFamily(matchType);
    if (matchType == MatchType::Normal) {
        matchScore = kMixedPoints;
        comboIndex = 0;
    } else if (black || red) {
        const bool goesOn = !stackMatchType.empty() &&
                            (black ? IsBlackFamily(stackMatchType.top()) : IsRedFamily(stackMatchType.top()));
        if (goesOn) {
            // Builds on the previous pair's full points, its perfect bonus included. Black, black,
            // perfect spade, black gives 10, 20, 50, 60.
            matchScore = stackMatchScore.top() + kChainStepPoints;
            if (matchType == MatchType::Black) matchType = MatchType::BlackAgain;
            if (matchType == MatchType::Red) matchType = MatchType::RedAgain;
            ++comboIndex;
        } else {
            matchScore = kChainStartPoints;
            comboIndex = 1;
        }
        if (IsPerfect(matchType)) matchScore += kPerfectBonus;
    } else {
        // FillKind leaves comboIndex alone, but with it on top the next coloured pair starts again
        // at 10.
        matchScore = 0;
    }
    stackMatchType.push(matchType);
    stackMatchScore.push(matchScore);
}

bool ScoreAddModel::PopMatch(MatchType& type, int& score) {
    if (stackMatchType.empty() || stackMatchScore.empty()) return false;
    type = stackMatchType.top();
    score = stackMatchScore.top();
    stackMatchType.pop();
    stackMatchScore.pop();
    if (!stackComboIndex_.empty()) {
        comboIndex = stackComboIndex_.top();
        stackComboIndex_.pop();
    }
    // The entry below becomes the current pair; with none left, the fields return to their
    // starting values.
    if (!stackMatchType.empty()) {
        matchType = stackMatchType.top();
        matchScore = stackMatchScore.top();
    } else {
        matchType = MatchType::Normal;
        matchScore = 0;
    }
    return true;
}
