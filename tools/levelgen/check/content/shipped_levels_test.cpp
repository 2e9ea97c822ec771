// Every shipped match level read, dealt and bounded as the game needs it; its table coverage as the card
// views compute it equal to the solver's; and each fixed deal won by its written solution under the
// solver's rules, starting from the game's own dealt records.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_backend.h"
#include "engine/render/sorting_layers.h"
#include "match/card_controller.h"
#include "match/prefabs/card_prefab.h"
#include "tools/levelgen/check/content/shipped_levels.h"
#include "tools/levelgen/solver.h"

namespace shipped {
namespace {

using levelgen::kFixedDeals;

// The index is not checked here, so callers must know the list is long enough.
// ReadDealAndKeepTheirBounds asserts at least 14 entries before it asks for 9, 10 and 11.
int StageEntry(const LevelFile& file, int entry) {
    return file.levelConfigs[static_cast<std::size_t>(entry)];
}

// A failed ASSERT ends only this function, and the caller carries on with the same line. `ranked`
// is the number of table rows that take a code from the list.
void CheckDealLine(const ShippedLevel& shipped, int line, int ranked) {
    const std::string where = fmt::format("level {} deal line {}", shipped.level, line);
    // The line's own form: "{666,\t" first, a comma after every code, the brace closing it.
    std::size_t start = 0;
    for (int k = 0; k < line; ++k)
        start = shipped.dealText.find('\n', start) + 1;
    // On a last line without a newline, find gives npos and substr stops at the end of the text.
    const std::string text = shipped.dealText.substr(start, shipped.dealText.find('\n', start) - start);
    EXPECT_TRUE(text.starts_with("{666,\t")) << where;
    // With the codes 14, 7 and 53 the whole line reads "{666,\t14, 7, 53, },".
    EXPECT_TRUE(text.ends_with(", },")) << where;

    const std::vector<int> codes = ReadDealLine(shipped.dealText, line);
    ASSERT_GT(codes.size(), kLongestIgnoredDealList) << where;
    // The ranked rows use up the first codes and the rest form the stock: 45 codes with 28 ranked
    // rows leave 17. Equality passes and means an empty stock.
    ASSERT_GE(codes.size(), static_cast<std::size_t>(ranked)) << where;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Lucky codes may stand only in the stock part, so a table code ends at the joker. Code 0,
        // the solver's blank, is refused in both parts.
        const int highest = i < static_cast<std::size_t>(ranked) ? kJokerCode : kLuckyBlackCode;
        EXPECT_TRUE(codes[i] >= 1 && codes[i] <= highest) << where << " code " << i << " = " << codes[i];
    }
}

// An ASSERT that fails at one level also skips the later levels of the same case, while an EXPECT
// lets them run.
TEST_P(ShippedLevelsTest, ReadDealAndKeepTheirBounds) {
    for (int level = FirstLevel(); level <= LastLevel(); ++level) {
        const auto shipped = LoadShipped(level);
        ASSERT_TRUE(shipped);
        const LevelFile& file = shipped->file;
        // These sizes come first because the entries below are read by index.
        ASSERT_GE(file.levelConfigs.size(), 14u) << level;
        ASSERT_GE(file.levelGens.size(), 18u) << level;
        EXPECT_GE(file.TableRowCount(), 1u) << level;
        EXPECT_LE(file.TableRowCount(), 99u) << level;

        // The star scores must rise strictly: 100/200/300 passes, 100/100/300 does not.
        const int t0 = StageEntry(file, 9), t1 = StageEntry(file, 10), t2 = StageEntry(file, 11);
        EXPECT_TRUE(0 < t0 && t0 < t1 && t1 < t2) << level << ": stars " << t0 << "/" << t1 << "/" << t2;
        const int turnovers = StageEntry(file, kStageTurnovers);
        EXPECT_TRUE(turnovers >= 0 && turnovers <= 5) << level;
        const int ranked = RankedTableRowCount(file);
        EXPECT_GE(file.preTotalCardCount, ranked) << level;
        // The equality works both ways: levels 1 and 2 must have steps, and later levels must have
        // none.
        EXPECT_EQ(file.guidSteps > 0, level <= 2) << level << ": tutorial steps on the first two levels only";

        // This is stricter than an overlap test. It also refuses close calls, such as two upright
        // cards 96 apart at scale 1, where rounding could make the game and the solver disagree
        // about which card is covered.
        const std::string geometry =
            levelgen::GeometryFault(PlacesOf(file), LevelScaleFromCode(file.ScaleCode()));
        EXPECT_EQ(geometry, "") << level;

        for (int line = 0; line < kFixedDeals; ++line) {
            CheckDealLine(*shipped, line, ranked);
            const LevelDealResult dealt =
                DealLevel(file, level, ReadDealLine(shipped->dealText, line), engine::Random::Global());
            ASSERT_TRUE(dealt.deal) << level << ": " << dealt.error;
            EXPECT_TRUE(dealt.deal->usedDealList) << level;
            // Turnovers take up stock entries too, so with 5 of them at most 55 hand cards fit.
            EXPECT_LE(dealt.deal->handCardList.size() + static_cast<std::size_t>(turnovers), 60u) << level;
        }
        // The plays after the fixed ones are shuffled from the pool.
        EXPECT_TRUE(ReadDealLine(shipped->dealText, kFixedDeals).empty()) << level;
        const LevelDealResult shuffled = DealLevel(file, level, {}, engine::Random::Global());
        ASSERT_TRUE(shuffled.deal) << level << ": " << shuffled.error;
        EXPECT_FALSE(shuffled.deal->usedDealList);
        EXPECT_LE(shuffled.deal->handCardList.size() + static_cast<std::size_t>(turnovers), 60u) << level;
    }
}

// The table's cards made as the board makes them, under one table root.
class CardViews {
  public:
    CardViews() : backend_(64, 64) {
        engine::SortingLayers::Set(
            {"Default", "Corvane", "Card", "Play", "Guide", "Slot", "Tip", "BonusTip", "UIFront"});
        engine::RenderSystem::Attach(scene_, backend_);
        scene_.Boot();
        RegisterCardPrefab();
        table_ = scene_.CreateObject("RootTable");
        table_->transform().SetLocalPosition({0, 55, 0});
    }
    // Members are destroyed in reverse order, so the backend goes before the scene. Detaching here
    // happens while both still exist.
    ~CardViews() { engine::RenderSystem::Detach(scene_); }
    CardViews(const CardViews&) = delete;
    CardViews& operator=(const CardViews&) = delete;

    // Card i is built from record i, so positions in the result are table rows and can be compared
    // with the solver's lists. The scene's objects own the controllers, and the pointers must not
    // be used after Clear.
    std::vector<CardController*> Deal(const std::vector<CardModel>& records) {
        std::vector<CardController*> cards;
        for (std::size_t i = 0; i < records.size(); ++i) {
            engine::GameObject* root = BuildCardCorvane(scene_, table_);
            auto* card = root->GetComponent<CardController>();
            card->SetModel(records[i]);
            card->SetIndex(static_cast<int>(i));
            card->ToEndPos();
            card->RefreshContent();
            cards.push_back(card);
        }
        return cards;
    }
    void Clear() {
        // The loop relies on Destroy leaving the child list as it is until the frame below. If
        // children went at once, the rising index would skip every second one.
        for (std::size_t i = 0; i < table_->childCount(); ++i)
            scene_.Destroy(table_->child(i));
        scene_.Frame(1.0f / 30);
    }

  private:
    engine::Scene scene_;
    engine::OffscreenBackend backend_;
    engine::GameObject* table_ = nullptr;
};

TEST_P(ShippedLevelsTest, CardViewsCoverTheCardsTheSolverCovers) {
    CardViews views;
    for (int level = FirstLevel(); level <= LastLevel(); ++level) {
        const auto shipped = LoadShipped(level);
        ASSERT_TRUE(shipped);
        // One deal per level is enough, since coverage depends on places and scale and not on the
        // codes.
        const LevelDealResult dealt =
            DealLevel(shipped->file, level, ReadDealLine(shipped->dealText, 0), engine::Random::Global());
        ASSERT_TRUE(dealt.deal) << level;
        // Place, turn and size are all the overlap test reads: plain backs spare drawing every face.
        std::vector<CardModel> records = dealt.deal->talbleCardList;
        for (CardModel& record : records) {
            record.number = -1;
            record.cardKind = CardKind::invalid;
            record.isTopsValid = {};
        }
        const std::vector<CardController*> cards = views.Deal(records);
        // Entry i lists the rows lying over row i. If entry 0 is {1, 2}, the views must overlap
        // for 0 and 1 and for 0 and 2, but not for 0 and 3.
        const auto solver = levelgen::Coverage(PlacesOf(shipped->file), dealt.deal->levelScale);
        int overlaps = 0;
        for (std::size_t i = 0; i < cards.size(); ++i)
            for (std::size_t j = i + 1; j < cards.size(); ++j) {
                const bool game = cards[i]->IsOverlap(*cards[j]);
                const auto& list = solver[i];
                const bool ours = std::find(list.begin(), list.end(), static_cast<int>(j)) != list.end();
                EXPECT_EQ(game, ours) << "level " << level << " cards " << i << " and " << j;
                EXPECT_EQ(game, cards[j]->IsOverlap(*cards[i]))
                    << "level " << level << " cards " << j << " and " << i;
                overlaps += game ? 1 : 0;
            }
        // Without this count, a level where both sides found no overlap at all would pass
        // unnoticed. Tables of fewer than four cards are exempt.
        EXPECT_TRUE(cards.size() < 4 || overlaps > 0) << "level " << level << " lays no card over another";
        views.Clear();
    }
}

TEST_P(ShippedLevelsTest, EverySolutionWinsItsFixedDealFromTheGamesRecords) {
    for (int level = FirstLevel(); level <= LastLevel(); ++level) {
        const auto shipped = LoadShipped(level);
        ASSERT_TRUE(shipped);
        std::vector<std::vector<levelgen::Move>> lines;
        std::string error;
        const std::string solution =
            ReadAll(SourceRoot() / "tools/levelgen/solutions" / levelgen::SolutionFileName(level));
        ASSERT_TRUE(levelgen::ReadSolutionText(solution, &lines, &error)) << level << ": " << error;
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kFixedDeals)) << level;

        levelgen::TableShape shape;
        // Coverage and leaves come from the level file alone, so one shape serves all its deals.
        // The match state takes it by pointer, which is why it is declared outside the loop.
        shape.coverers =
            levelgen::Coverage(PlacesOf(shipped->file), LevelScaleFromCode(shipped->file.ScaleCode()));
        shape.leavesLayer = shipped->file.leavesLayer;
        const int turnovers = StageEntry(shipped->file, kStageTurnovers);
        for (int line = 0; line < kFixedDeals; ++line) {
            const std::vector<int> codes = ReadDealLine(shipped->dealText, line);
            const LevelDealResult dealt = DealLevel(shipped->file, level, codes, engine::Random::Global());
            ASSERT_TRUE(dealt.deal) << level;
            // Table cards go in first, so a card's index is the row number that the solution's
            // moves use.
            std::vector<levelgen::Card> cards;
            for (const CardModel& record : dealt.deal->talbleCardList)
                cards.push_back(ModelCard(record));
            // The stock as the deal list gives it: a random lucky conversion only ever adds moves.
            std::vector<int> stock;
            const std::size_t ranked = static_cast<std::size_t>(RankedTableRowCount(shipped->file));
            // Code i belongs to hand card i - ranked. With 30 table cards, 28 of them ranked,
            // codes[28] is hand card 0 and becomes card 30 here.
            for (std::size_t i = ranked; i < codes.size(); ++i) {
                const CardModel& record = dealt.deal->handCardList[i - ranked];
                // A lucky card may have replaced the listed one, so only normal cards and jokers
                // are held to their code.
                if (record.cardType == CardTypeCV::normal || record.cardType == CardTypeCV::joker) {
                    EXPECT_EQ(ModelCard(record).code, codes[i]) << level;
                }
                stock.push_back(static_cast<int>(cards.size()));
                cards.push_back(levelgen::Card{codes[i], 0, 0});
            }
            // Turnovers go last, so they are reached once the cards are drawn. Stock 1, 2, 3 and a
            // turnover is back to 1, 2, 3 after four draws.
            for (int i = 0; i < turnovers; ++i)
                stock.push_back(levelgen::kTurnoverEntry);
            const levelgen::MatchState start(&shape, cards, stock);
            // Replay gives nothing if the line runs into the lost position or ends before the
            // table is empty.
            const auto won = levelgen::Replay(start, lines[static_cast<std::size_t>(line)]);
            EXPECT_TRUE(won) << "level " << level << " deal " << line << ": the solution does not win";
            // Only the first deal must earn a star. WinScore adds 10 for a card left in the stock,
            // and the score must exceed entry 9, not just equal it.
            if (won && line == 0) {
                EXPECT_GT(levelgen::WinScore(*won), StageEntry(shipped->file, 9))
                    << "level " << level << ": the solver's own line earns no star";
            }
        }
    }
}

// Range leaves out its upper end, so the cases run from 0 to kCases - 1, and each runs all three
// tests on its own block of levels.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelsTest, ::testing::Range(0, kCases), CaseName);

}  // namespace
}  // namespace shipped
