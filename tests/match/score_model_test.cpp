// Pair types and points of the scoring model, and what an undo gives back.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "match/score/score_add_model.h"

namespace {

using K = CardKind;
using T = MatchType;

class ScoreModel : public ::testing::Test {
  protected:
    // The model is one shared instance, so pairs from an earlier test would otherwise carry their
    // chain into this one.
    void SetUp() override { model.Reset(); }
    // Records the pairs and returns the points of each.
    std::vector<int> Play(const std::vector<std::pair<K, K>>& pairs) {
        std::vector<int> points;
        for (auto [a, b] : pairs) {
            model.PushMatch(a, b);
            // matchScore holds the points of the latest pair, so it is read after each push.
            points.push_back(model.matchScore);
        }
        return points;
    }
    ScoreAddModel& model = ScoreAddModel::Instance();
};

TEST(ScoreModelType, FirstRuleThatAppliesDecides) {
    // A perfect outranks its colour: two spades are PerfectSpade, not Black. Two jokers or two
    // blanks have no partner to take a colour from and give FillKind.
    const std::vector<std::tuple<K, K, T>> cases{
        {K::spade, K::spade, T::PerfectSpade},
        {K::heart, K::heart, T::PerfectHeart},
        {K::club, K::club, T::PerfectClub},
        {K::diamond, K::diamond, T::PerfectDiamond},
        {K::joker, K::joker, T::FillKind},
        {K::invalid, K::invalid, T::FillKind},
        {K::joker, K::club, T::Black},
        {K::joker, K::heart, T::Red},
        {K::diamond, K::joker, T::Red},
        {K::spade, K::joker, T::Black},
        {K::spade, K::heart, T::Normal},
        {K::diamond, K::club, T::Normal},
        {K::spade, K::club, T::Black},
        {K::heart, K::diamond, T::Red},
        // Blank cards count as red, as their kind is odd; a joker's partner takes its colour.
        {K::joker, K::invalid, T::Red},
        {K::invalid, K::spade, T::Normal},
    };
    for (auto [a, b, expected] : cases)
        EXPECT_EQ(ScoreAddModel::GetMatchType(a, b), expected)
            << static_cast<int>(a) << "," << static_cast<int>(b);
}

TEST_F(ScoreModel, AChainAddsTenPerStepAndPerfectsTwentyMore) {
    // Mixed 5, black 10, black again 20, spade-spade 50, black again 60: 145.
    const auto points = Play({{K::spade, K::heart},
                              {K::spade, K::club},
                              {K::club, K::club},
                              {K::spade, K::spade},
                              {K::club, K::spade}});
    // Two clubs continue the chain (10 + 10 + 20), and a perfect's bonus carries into the next step.
    EXPECT_EQ(points, (std::vector<int>{5, 10, 40, 70, 80}));
    // Five pairs but a chain of four, since the mixed pair at the start takes no step.
    EXPECT_EQ(model.matchType, T::BlackAgain);
    EXPECT_EQ(model.comboIndex, 4);
}

TEST_F(ScoreModel, TheExampleRunTotals145) {
    const auto points = Play({{K::spade, K::heart},
                              {K::spade, K::club},
                              {K::club, K::spade},
                              {K::spade, K::spade},
                              {K::club, K::spade}});
    // The perfect pair pays 20 + 10 + 20 = 50, and the next step builds on that: 50 + 10 = 60.
    EXPECT_EQ(points, (std::vector<int>{5, 10, 20, 50, 60}));
    int total = 0;
    for (int p : points)
        total += p;
    EXPECT_EQ(total, 145);
}

TEST_F(ScoreModel, AnotherColourOrAMixedPairOrTwoJokersEndTheChain) {
    EXPECT_EQ(Play({{K::spade, K::club}, {K::club, K::spade}, {K::spade, K::club}}),
              (std::vector<int>{10, 20, 30}));
    model.PushMatch(K::heart, K::spade);
    EXPECT_EQ(model.matchScore, 5);
    EXPECT_EQ(model.comboIndex, 0);
    // The red chain starts afresh at 10, then the two diamonds pay 10 + 10 + 20 = 40.
    EXPECT_EQ(Play({{K::heart, K::diamond}, {K::diamond, K::diamond}}), (std::vector<int>{10, 40}));
    model.PushMatch(K::joker, K::joker);
    EXPECT_EQ(model.matchScore, 0);
    EXPECT_EQ(model.comboIndex, 2);  // unchanged by the two jokers
    // The index still reads 2, yet the next red pair starts at step one, so the index alone does
    // not tell whether a chain is running.
    model.PushMatch(K::heart, K::heart);
    EXPECT_EQ(model.matchScore, 30);  // a new chain: 10 + 20
    EXPECT_EQ(model.comboIndex, 1);
}

TEST_F(ScoreModel, PopGivesBackTheNewestPairAndTheChainGoesOnFromTheOneBefore) {
    Play({{K::spade, K::club}, {K::club, K::spade}, {K::heart, K::spade}});
    MatchType type{};
    int points = -1;
    ASSERT_TRUE(model.PopMatch(type, points));
    EXPECT_EQ(type, T::Normal);
    EXPECT_EQ(points, 5);
    EXPECT_EQ(model.comboIndex, 2);
    // With the mixed pair gone, the chain is back at 20 after two steps, so this black pair pays
    // 30 as the third.
    model.PushMatch(K::spade, K::club);
    EXPECT_EQ(model.matchScore, 30);
    EXPECT_EQ(model.comboIndex, 3);
    model.Reset();
    // The -1 marks the variable so that a write by the failed pop would show.
    points = -1;
    EXPECT_FALSE(model.PopMatch(type, points));
    EXPECT_EQ(points, -1);
}

TEST_F(ScoreModel, ANewLevelStartsANewChain) {
    Play({{K::spade, K::club}, {K::club, K::spade}});
    model.Reset();
    // Without the reset this pair would be the third step and pay 30, not 10.
    model.PushMatch(K::spade, K::club);
    EXPECT_EQ(model.matchScore, 10);
    EXPECT_EQ(model.comboIndex, 1);
}

}  // namespace
