// Each shipped level's written solutions played through the game's own board: the level dealt from the
// assets by the board's start (the play count choosing the fixed deal), every move made as the player
// makes it, time advanced in frames of 1/30 s until the board takes input again, and the table emptied
// into the win sequence without the lost position ever being declared.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/ciphers/data_util.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "match/board/corvane.h"
#include "match/board/level_tool_picks.h"
#include "match/card_controller.h"
#include "match/deal_file.h"
#include "match/level_data_cv.h"
#include "match/level_deal.h"
#include "match/prefabs/card_prefab.h"
#include "match/score/score_add_model.h"
#include "tools/levelgen/level_design.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kLevelsPerCase = 5;
constexpr int kCases = levelgen::kLevelCount / kLevelsPerCase;

std::filesystem::path SourceRoot() {
    return std::filesystem::path(CORVANE_SOURCE_DIR);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The board in a scene laid out as the game screen lays it out, over the shipped assets.
class SolutionReplay : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        engine::PlayerPrefs::Install(&store_);
        engine::Random::Global().Seed(4321);
        engine::DeviceClock::Install(&clock_);
        engine::SortingLayers::Set(
            {"Default", "Corvane", "Card", "Play", "Guide", "Slot", "Tip", "BonusTip", "UIFront"});
        engine::Screen::SetSize(720, 1280);
        engine::Input::Reset();
        LevelToolPicks::isUseLevelTool = {};
        LevelDataCV::Instance().parseLevel = 0;

        engine::GameObject* cam = scene_.CreateObject("Main Camera");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
        game_ = scene_.CreateObject("objGame");
        game_->SetActive(false);
        board_ = game_->AddComponent<Corvane>();
        engine::GameObject* world = scene_.CreateObject("CorvaneBoard");
        world->transform().SetLocalScale({0.01f, 0.01f, 1});
        board_->rootTable = &Root(*world, "Table", {0, 55, 0});
        board_->rootLeft = &Root(*world, "Left");
        board_->rootReserves[0] = &Root(*world, "Reserve1");
        board_->rootReserves[1] = &Root(*world, "Reserve2");
        board_->rootMatched = &Root(*world, "Matched");
        board_->transformLeftStartPos = &Root(board_->rootLeft->gameObject(), "LeftStartPos", {40, -430, 0});
        board_->transformReservesStartPoss[0] =
            &Root(board_->rootReserves[0]->gameObject(), "StartPos", {200, -430, 0});
        board_->transformReservesStartPoss[1] =
            &Root(board_->rootReserves[1]->gameObject(), "StartPos", {200, -430, 0});
        board_->transformMatchEndPos =
            &Root(board_->rootMatched->gameObject(), "MatchEndPos", {470, -430, 0});
        board_->objWorld = world;
        RegisterCardPrefab();
        scene_.Boot();
        lost_ = board_->onLost.Connect([this](int) { ++lostDeclared_; });
        // The game's scoring of every resolved pair and of the stock cards left at the win.
        scored_ = board_->onPairScored.Connect([this](CardKind selected, CardKind tapped, engine::Vec3) {
            ScoreAddModel::Instance().PushMatch(selected, tapped);
            score_ += ScoreAddModel::Instance().matchScore;
        });
        bonus_ = board_->onWinCardArrived.Connect([this] { score_ += kWinCardPoints; });
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::DeviceClock::Install(nullptr);
        engine::PlayerPrefs::Install(nullptr);
        LevelDataCV::Instance().parseLevel = 0;
    }

    void Step() {
        clock_.Advance(kFrame);
        scene_.Frame(kFrame);
        engine::Input::BeginFrame();
    }
    // At least `seconds`, then until the board takes input again and has settled: no stepwise routine
    // left (face-up refreshes, flips, triangle scans: two scans running at once can both merge one upper
    // half) and no lower triangle half on its way; or until the win sequence has begun, which keeps input
    // off for good.
    bool Settle(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i)
            Step();
        for (int i = 0; i < 30 * 60; ++i) {
            if (board_->isFinish) return true;
            if (board_->CanGameResponse() && scene_.routines().Count() == 0 && !LowerHalfInFlight())
                return true;
            Step();
        }
        return false;
    }
    bool LowerHalfInFlight() const {
        if (!board_->haveTriangleCards) return false;
        for (const CardController* card : board_->tableCards) {
            if (!card->model().HasTop(CardTop::LowerTriangle)) continue;
            const engine::Vec3 at = card->transform().localPosition();
            if (!card->gameObject().activeSelf() || std::fabs(at.x - card->model().pos.x) > 0.01f ||
                std::fabs(at.y - card->model().pos.y) > 0.01f)
                return true;
        }
        return false;
    }

    // The deal as the board made it for this play, with any random lucky card turned back into the card
    // of the deal list (the proof treats those conversions as absent).
    void UndoLuckyConversions(const std::vector<int>& codes, std::size_t ranked) {
        for (std::size_t i = 0; i < board_->leftCards.size() && ranked + i < codes.size(); ++i) {
            CardController& card = *board_->leftCards[i];
            const CardTypeCV type = card.model().cardType;
            if (type != CardTypeCV::LuckyRed && type != CardTypeCV::LuckyBlack) continue;
            const int code = codes[ranked + i];
            if (code == kLuckyRedCode || code == kLuckyBlackCode) continue;
            CardModel plain = StockCardOfCode(code, card.model().scale);
            plain.isFaceUp = false;
            card.model().cardType = plain.cardType;
            card.model().cardKind = plain.cardKind;
            card.model().number = plain.number;
            card.RefreshContent();
        }
    }

    // Plays deal `line` of `level` to its end; failures are recorded with the move that failed.
    void PlayDeal(int level, int line, const std::vector<levelgen::Move>& moves) {
        const std::string where = fmt::format("level {} deal {}", level, line);
        LevelDataManager::Instance().SetCurrentLevel(level);
        for (int k = LevelDataManagerCV::Instance().GetLevelPlayTimes(level); k < line; ++k)
            LevelDataManagerCV::Instance().AddOneLevelPlayTimes(level);
        lostDeclared_ = 0;
        score_ = 0;
        ScoreAddModel::Instance().Reset();
        game_->SetActive(true);
        ASSERT_TRUE(Settle(Corvane::kInitDelay + 1.0f)) << where << ": the level start never takes input";
        ASSERT_TRUE(LevelDataCV::Instance().ParsedLevel()) << where;
        const LevelFile& file = *LevelDataCV::Instance().ParsedLevel();
        const std::vector<CardController*> rows = board_->tableCards;
        ASSERT_EQ(rows.size(), file.TableRowCount()) << where;
        UndoLuckyConversions(ReadDealLine(dealText_, line),
                             static_cast<std::size_t>(RankedTableRowCount(file)));

        for (std::size_t m = 0; m < moves.size(); ++m) {
            const levelgen::Move& move = moves[m];
            const std::string at = fmt::format("{} move {} ({})", where, m, levelgen::MoveText(move));
            ASSERT_TRUE(board_->CanGameResponse() && !board_->isFinish) << at;
            if (move.kind == levelgen::MoveKind::Draw) {
                ASSERT_FALSE(board_->leftCards.empty()) << at;
                board_->OnButtonLeftToRerversTaped();
                ASSERT_TRUE(Settle(Corvane::kDrawSeconds)) << at;
                continue;
            }
            CardController* selected = Resolve(rows, move.selected, at);
            CardController* tapped = Resolve(rows, move.tapped, at);
            ASSERT_TRUE(selected && tapped) << at;
            board_->DoSelect(*selected);
            board_->DoSelect(*tapped);
            EXPECT_EQ(board_->currentSelectCard, nullptr)
                << at << ": the two cards neither paired nor merged";
            // The lose test runs 0.6 s after a pair; a merge of suit symbols takes 0.5 s.
            ASSERT_TRUE(Settle(Corvane::kLoseTestDelay + 0.1f)) << at;
            ASSERT_EQ(lostDeclared_, 0) << at << ": the board declared the position lost";
        }
        ASSERT_TRUE(Settle(0.6f)) << where;
        EXPECT_TRUE(board_->tableCards.empty())
            << where << ": " << board_->tableCards.size() << " cards left";
        EXPECT_TRUE(board_->isFinish) << where << ": no win sequence";
        EXPECT_EQ(lostDeclared_, 0) << where;
        // Every stock card left flies off 0.1 s after the one before and scores on arrival.
        const std::size_t stockLeft = board_->leftCards.size();
        for (int i = 0; i < static_cast<int>(std::lround((0.1f * stockLeft + 1.5f) / kFrame)); ++i)
            Step();
        EXPECT_GT(score_, file.levelConfigs.at(kStageFirstStarScore))
            << where << ": the solver's line, scored by the game, lights no star (" << score_ << ")";
        game_->SetActive(false);
        board_->Clear();
        Step();
    }

    // A table row that the player can pick now, or the open reserve's top.
    CardController* Resolve(const std::vector<CardController*>& rows, int name, const std::string& at) {
        if (name == levelgen::kReserveTop) {
            CardController* top = board_->ReserveTop();
            EXPECT_TRUE(top) << at << ": the open reserve is empty";
            return top;
        }
        if (name < 0 || static_cast<std::size_t>(name) >= rows.size()) {
            ADD_FAILURE() << at << ": no row " << name;
            return nullptr;
        }
        CardController* card = rows[static_cast<std::size_t>(name)];
        const bool onTable =
            std::find(board_->tableCards.begin(), board_->tableCards.end(), card) != board_->tableCards.end();
        EXPECT_TRUE(onTable) << at << ": row " << name << " has left the table";
        if (!onTable) return nullptr;
        EXPECT_TRUE(board_->IsTableCardTapable(*card)) << at << ": row " << name << " is covered";
        if (!card->IsSelectable()) {
            std::string tops;
            for (std::size_t t = 0; t < kCardTopCount; ++t)
                if (card->model().isTopsValid[t]) tops += fmt::format(" {}", t);
            ADD_FAILURE() << at << ": row " << name << " is blocked by markers" << tops << ", leaves "
                          << card->leftLeaves();
        }
        return card;
    }

    std::string dealText_;

  private:
    static engine::Transform& Root(engine::GameObject& parent, const char* name, engine::Vec3 at = {}) {
        engine::GameObject* object = parent.CreateChild(name);
        object->transform().SetLocalPosition(at);
        return object->transform();
    }

    engine::MemoryStore store_;
    engine::TestDeviceClock clock_;
    engine::Scene scene_;
    engine::GameObject* game_ = nullptr;
    Corvane* board_ = nullptr;
    engine::Connection lost_;
    int lostDeclared_ = 0;
    static constexpr int kWinCardPoints = 10;
    engine::Connection scored_, bonus_;
    int score_ = 0;
};

TEST_P(SolutionReplay, EveryFixedDealIsWonThroughTheBoard) {
    for (int level = GetParam() * kLevelsPerCase + 1; level <= (GetParam() + 1) * kLevelsPerCase; ++level) {
        std::vector<std::vector<levelgen::Move>> lines;
        std::string error;
        const std::string solution =
            ReadAll(SourceRoot() / "tools/levelgen/solutions" / levelgen::SolutionFileName(level));
        ASSERT_TRUE(levelgen::ReadSolutionText(solution, &lines, &error)) << level << ": " << error;
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(levelgen::kFixedDeals)) << level;
        const auto text = engine::Resources::LoadText(LevelDataCV::DealResourceName(level));
        ASSERT_TRUE(text) << level;
        dealText_ = DataUtil::GetEncryptString(*text);
        for (int line = 0; line < levelgen::kFixedDeals; ++line) {
            PlayDeal(level, line, lines[static_cast<std::size_t>(line)]);
            if (HasFatalFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SolutionReplay, ::testing::Range(0, kCases),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return fmt::format("Levels{:03d}to{:03d}", info.param * kLevelsPerCase + 1,
                                                (info.param + 1) * kLevelsPerCase);
                         });

}  // namespace
