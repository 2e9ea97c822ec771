// How the pyramid's cards move, end to end in the headless world: dealt cards fly in on their backs and
// the face-up ones turn over once they have settled, a card freed by a take turns over with a puff of
// dust, a drawn card turns on its way and puffs dust where it lands (and turns back when the draw is
// undone), a plain take casts a shadow while it hops, and a won level shows its banner and sweeps a glint
// over the draw pile while it is counted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "pyramid/card.h"
#include "pyramid/game_manager.h"
#include "tests/support/pyramid_harness.h"
#include "tools/pyramidgen/design.h"

namespace {

using testing_support::ShippedLine;

// The active puffs of dust under the cards' world root.
int DustShowing(engine::GameObject& world) {
    int count = 0;
    for (std::size_t i = 0; i < world.childCount(); ++i)
        if (world.child(i)->name() == "Dust" && world.child(i)->activeSelf()) ++count;
    return count;
}

class CardMotion : public testing_support::PyramidFlowTest {
  protected:
    GameManager& game() { return pyramid.controller(); }
    pyramid::Card& View(int id) { return *game().cardViews()[static_cast<std::size_t>(id)]; }
    engine::GameObject& WorldRoot() { return *game().world.Get(); }
    // Plays the level's proven line up to the first take that frees a face-down card; that take's card.
    int PlayToFirstTurningTake(int level) {
        for (const pyramidgen::Move& m : ShippedLine(level)) {
            if (m.kind == pyramidgen::Move::Draw) {
                pyramid.Draw();
                continue;
            }
            if (m.kind != pyramidgen::Move::Take) return -1;
            pyramid.TapCard(m.card, 0);
            if (!game().board().turnedUp().empty()) return m.card;
            world.Advance(0.8);
        }
        return -1;
    }
};

TEST_F(CardMotion, DealtCardsFlyOnTheirBacksAndTheFaceUpOnesTurnOverOnceSettled) {
    ASSERT_TRUE(pyramid.Open(12, pyramidgen::DealSeed(12)));
    const auto& table = game().board().tableCardList();
    ASSERT_FALSE(table.empty());
    // The last card of the list lies on the top layer, dealt face up; it leaves last.
    const int top = table.back();
    ASSERT_NE(game().board().card(top).cellCode % 2, 0);
    ASSERT_FALSE(game().board().card(top).isBack);
    pyramid::Card& view = View(top);
    const double leaves = 0.05 * static_cast<double>(table.size());
    const double turns = leaves + 1.0 + 1.0;  // the flight, then the landing's punch
    world.Advance(0.1);
    EXPECT_TRUE(view.ShowsBack());
    EXPECT_TRUE(view.back->gameObject().activeSelf());
    EXPECT_FALSE(view.face->gameObject().activeSelf());
    world.Advance(turns - 0.2 - 0.1);
    const engine::Vec3 landed = view.transform().localPosition();  // landed, still on its back
    EXPECT_TRUE(view.ShowsBack());
    EXPECT_EQ(view.transform().localEulerAngles().y, 0.0f);
    // Edge on halfway through its 0.3 s turn, then face up and square again.
    world.Advance(0.2 + 0.1);
    EXPECT_TRUE(view.turning());
    EXPECT_GT(std::abs(view.transform().localEulerAngles().y), 20.0f);
    world.Advance(0.3);
    EXPECT_FALSE(view.turning());
    EXPECT_FALSE(view.ShowsBack());
    EXPECT_TRUE(view.face->gameObject().activeSelf());
    EXPECT_EQ(view.transform().localEulerAngles().y, 0.0f);
    EXPECT_EQ(view.transform().localPosition(), landed);
    // A face-down card stays on its back.
    const int low = table.front();
    ASSERT_TRUE(game().board().card(low).isBack);
    EXPECT_TRUE(View(low).ShowsBack());
    EXPECT_FALSE(View(low).turning());
}

TEST_F(CardMotion, ACardFreedByATakeTurnsOverAndPuffsDust) {
    ASSERT_TRUE(pyramid.Enter(2, pyramidgen::DealSeed(2)));
    const int taken = PlayToFirstTurningTake(2);
    ASSERT_GE(taken, 0);
    const std::vector<int> freed = game().board().turnedUp();
    pyramid::Card& first = View(freed.front());
    // Still on its back at once; over 0.15 s lift and a 0.2 s turn, each freed card 0.1 s after the one
    // before.
    EXPECT_TRUE(first.ShowsBack());
    EXPECT_TRUE(first.turning());
    world.Advance(0.4 + 0.1 * static_cast<double>(freed.size() - 1));
    for (int id : freed) {
        EXPECT_FALSE(View(id).ShowsBack()) << id;
        EXPECT_FALSE(View(id).turning()) << id;
    }
    EXPECT_GE(DustShowing(WorldRoot()), 1);
    world.Advance(1.2);
    EXPECT_EQ(DustShowing(WorldRoot()), 0);
}

TEST_F(CardMotion, ADrawnCardTurnsOnItsWayAndPuffsDustWhereItLandsFromAPool) {
    ASSERT_TRUE(pyramid.Enter(2, pyramidgen::DealSeed(2)));
    world.Advance(1.2);  // the first draw's puff has gone
    const std::size_t pooled = game().dustPoolSize();
    EXPECT_GE(pooled, 1u);
    const int drawn = game().board().handCardList().back();
    pyramid.Draw(0);
    pyramid::Card& view = View(drawn);
    EXPECT_TRUE(view.ShowsBack());
    EXPECT_EQ(DustShowing(WorldRoot()), 0);
    world.Advance(0.35);
    EXPECT_FALSE(view.ShowsBack());
    EXPECT_FALSE(view.turning());
    ASSERT_EQ(DustShowing(WorldRoot()), 1);
    for (std::size_t i = 0; i < WorldRoot().childCount(); ++i) {
        engine::GameObject* dust = WorldRoot().child(i);
        if (dust->name() == "Dust" && dust->activeSelf()) {
            EXPECT_NEAR(dust->transform().localPosition().x, GameManager::usedPos.x, 1e-3f);
        }
    }
    // The puff came from the pool and goes back to it after its second.
    EXPECT_EQ(game().dustPoolSize(), pooled - 1);
    world.Advance(1.0);
    EXPECT_EQ(DustShowing(WorldRoot()), 0);
    EXPECT_EQ(game().dustPoolSize(), pooled);
    // Taken back, it turns face down again on its way to the draw pile.
    DataManager::ChangeUnDoCount(1 - DataManager::GetUnDoCount());
    pyramid.TapUndo(0);
    ASSERT_EQ(game().board().PileOf(drawn), pyramid::Pile::Hand);
    EXPECT_FALSE(view.ShowsBack());
    EXPECT_TRUE(view.turning());
    world.Advance(0.35);
    EXPECT_TRUE(view.ShowsBack());
    EXPECT_FALSE(view.turning());
}

TEST_F(CardMotion, APlainTakeCastsAShadowWhileItHopsAndNoneOnceItLands) {
    ASSERT_TRUE(pyramid.Enter(1, pyramidgen::DealSeed(1)));
    int take = -1;
    for (const pyramidgen::Move& m : ShippedLine(1)) {
        if (m.kind == pyramidgen::Move::Take) {
            take = m.card;
            break;
        }
        if (m.kind == pyramidgen::Move::Draw) pyramid.Draw();
    }
    ASSERT_GE(take, 0);
    pyramid::Card& view = View(take);
    ASSERT_NE(view.shadow, nullptr);
    EXPECT_FALSE(view.shadow->gameObject().activeSelf());
    pyramid.TapCard(take, 0.2);
    ASSERT_EQ(game().board().PileOf(take), pyramid::Pile::Used);
    // Mid-hop: the shadow lies on the table beside the card, below it, and the card draws two steps up.
    EXPECT_TRUE(view.isShowShadow());
    engine::GameObject& shadow = view.shadow->gameObject();
    EXPECT_TRUE(shadow.activeSelf());
    EXPECT_EQ(shadow.parent(), &WorldRoot());
    const engine::Vec3 at = view.transform().localPosition();
    EXPECT_NEAR(shadow.transform().localPosition().x, at.x + pyramid::Card::kShadowOffset, 1e-3f);
    EXPECT_NEAR(shadow.transform().localPosition().y, at.y - pyramid::Card::kShadowOffset, 1e-3f);
    EXPECT_EQ(view.face->sortingOrder(), view.order() + 2);
    EXPECT_EQ(view.shadow->sortingOrder(), view.order() + 1);
    // Shown twice, it lifts the card once.
    view.ShowShadow(true);
    EXPECT_EQ(view.face->sortingOrder(), view.order() + 2);
    world.Advance(0.5);
    EXPECT_FALSE(view.isShowShadow());
    EXPECT_FALSE(shadow.activeSelf());
    EXPECT_EQ(shadow.parent(), &view.gameObject());
    EXPECT_EQ(view.face->sortingOrder(), view.order());
}

TEST_F(CardMotion, AWonLevelShowsItsBannerAndSweepsTheDrawPileWhileItIsCounted) {
    ASSERT_TRUE(pyramid.Enter(30, pyramidgen::DealSeed(30)));
    const pyramid::Board& board = game().board();
    const int tableCount = static_cast<int>(board.tableCardList().size());
    const int hand = static_cast<int>(board.handCardList().size());
    ASSERT_GT(hand, 1);
    engine::GameObject* banner = game().passTip.Get();
    engine::Image* mask = game().passTipMask.Get();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(banner->activeSelf());
    game().Pass();
    world.Advance(0.1);
    // Out of sight over a clear mask first, then in view over the dimmed screen.
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(engine::RectTransform::Of(*banner).anchoredPosition().y, GameManager::kPassTipAway);
    EXPECT_EQ(mask->color().a, 0.0f);
    world.Advance(0.5);
    EXPECT_EQ(engine::RectTransform::Of(*banner).anchoredPosition().y, GameManager::kPassTipAt);
    EXPECT_NEAR(mask->color().a, 0.5f, 1e-3f);
    EXPECT_EQ(game().passTipLevel.Get()->text(), "Level 30");
    EXPECT_EQ(game().passTipWords.Get()->text(), "Completed");
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("pyramid_pass_tip_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(world.Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    std::filesystem::remove(shot);
    // The draw pile is counted after the table: the glint sweeps up over it meanwhile, and goes.
    const double counted = 1.2 + 0.15 * tableCount;
    const double sweep = std::max(0.12 * hand, 1.0);
    world.Advance(counted - 0.6 + 0.1);
    engine::GameObject* glint = world.Find("PassGameHandEffect");
    ASSERT_NE(glint, nullptr);
    const engine::Vec3 from = glint->transform().localPosition();
    world.Advance(sweep * 0.5);
    ASSERT_EQ(world.Find("PassGameHandEffect"), glint);
    EXPECT_GT(glint->transform().localPosition().y, from.y);
    world.Advance(sweep * 0.5 + 0.1);
    EXPECT_EQ(world.Find("PassGameHandEffect"), nullptr);
    // The banner went after its 3 s, the mask 0.2 s later.
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(mask->gameObject().activeSelf());
}

TEST_F(CardMotion, TheNextLevelStartsWithoutTheBannerOrThePuffsOfTheLastOne) {
    // Left while the banner shows and a puff of dust is still in the air.
    ASSERT_TRUE(pyramid.Enter(30, pyramidgen::DealSeed(30)));
    pyramid.Draw(0.4);
    ASSERT_GE(DustShowing(WorldRoot()), 1);
    game().Pass();
    world.Advance(0.5);
    ASSERT_TRUE(game().passTip.Get()->activeSelf());
    ASSERT_TRUE(pyramid.Open(31, pyramidgen::DealSeed(31)));
    EXPECT_FALSE(game().passTip.Get()->activeSelf());
    EXPECT_FALSE(game().passTipMask.Get()->gameObject().activeSelf());
    EXPECT_EQ(DustShowing(WorldRoot()), 0);
    EXPECT_GE(game().dustPoolSize(), 1u);
}

}  // namespace
