// One tap's full handling on a table of 99 overlapping cards: the hit test, the selection, the pair's
// resolution (both cards to the matched pile, the undo record, the hooks) and the face-up refresh of
// the whole table. The two cards of the pair are put back between iterations, off the clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_space.h"
#include "match/board/corvane.h"
#include "match/card_controller.h"
#include "match/prefabs/card_prefab.h"
#include "match/undo/corvane_undo.h"

namespace {

constexpr int kColumns = 11, kRows = 9;

struct TapTable {
    TapTable() {
        engine::SortingLayers::Set(
            {"Default", "Corvane", "Card", "Play", "Guide", "Slot", "Tip", "BonusTip", "UIFront"});
        engine::Screen::SetSize(720, 1280);
        auto* cam = scene.CreateObject("Main Camera");
        cam->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
        cam->transform().SetLocalPosition({0, 0, -10});
        engine::TweenManager::Attach(scene);
        RegisterCardPrefab();

        engine::GameObject* game = scene.CreateObject("objGame");
        game->SetActive(false);
        board = game->AddComponent<Corvane>();
        engine::GameObject* world = scene.CreateObject("CorvaneBoard");
        world->transform().SetLocalScale({0.01f, 0.01f, 1});
        board->rootTable = &world->CreateChild("Table")->transform();
        board->rootTable->SetLocalPosition({0, 55, 0});
        board->rootLeft = &world->CreateChild("Left")->transform();
        board->rootReserves[0] = &world->CreateChild("Reserve1")->transform();
        board->rootMatched = &world->CreateChild("Matched")->transform();
        scene.Boot();
        game->SetActive(true);
        board->Clear();
        board->SetCanGameResponse(true);

        // Rows of cards side by side, each row lying over the lower half of the row before; the top
        // row's first and last cards make the pair.
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const int i = row * kColumns + column;
                CardModel m;
                m.cardKind = static_cast<CardKind>(i % 4);
                const bool pair = i == kColumns * (kRows - 1) || i == kColumns * kRows - 1;
                m.number = pair ? 7 : 1 + (i * 5) % 6;
                m.scale = 0.6f;
                m.pos = {-310.0f + 62.0f * static_cast<float>(column),
                         330.0f - 60.0f * static_cast<float>(row)};
                CardController* card = board->CreateCard(m, board->rootTable, "CardMatch");
                card->SetIndex(i);
                card->ToEndPos();
                card->RefreshContent();
                board->tableCards.push_back(card);
            }
        }
        board->RefreshFaceUpRightNow();
        first = board->tableCards[kColumns * (kRows - 1)];
        second = board->tableCards.back();
    }

    engine::Vec2 PixelOf(const CardController& card) const {
        return engine::ui_space::WorldToScreen(card.transform().position());
    }

    // Puts the pair back where it lay, with nothing of the last tap still running.
    void Restore() {
        board->StopAllCoroutines();
        board->CancelInvoke();
        for (CardController* card : {first, second}) {
            engine::DoKill(card->transform());
            if (card->transformCardSide) engine::DoKill(*card->transformCardSide);
            card->gameObject().SetParent(&board->rootTable->gameObject(), false);
            card->transform().SetLocalEulerAngles({0, 0, 0});
            card->ToEndPos();
            card->UnselectRightNow();
        }
        board->matchedCards.clear();
        board->tableCards.insert(board->tableCards.begin() + kColumns * (kRows - 1), first);
        board->tableCards.push_back(second);
        board->currentSelectCard = nullptr;
        CorvaneUndo::Clear();
        CorvaneUndo::SetCanDoUndo(true);
        board->RefreshFaceUpRightNow();
    }

    engine::Scene scene;
    Corvane* board = nullptr;
    CardController* first = nullptr;
    CardController* second = nullptr;
};

void BM_TapResolvesAPairOn99Cards(benchmark::State& state) {
    TapTable table;
    const engine::Vec2 a = table.PixelOf(*table.first);
    const engine::Vec2 b = table.PixelOf(*table.second);
    for (auto _ : state) {
        table.board->OnPointerDown(a);
        table.board->OnPointerDown(b);
        table.board->RefreshFaceUpRightNow();
        benchmark::DoNotOptimize(table.board->matchedCards.size());
        state.PauseTiming();
        if (table.board->matchedCards.size() != 2) {
            state.SkipWithError("the taps did not resolve the pair");
            break;
        }
        table.Restore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TapResolvesAPairOn99Cards)->Unit(benchmark::kMicrosecond);

// The face-up refresh alone: which of the 99 cards are uncovered.
void BM_FaceUpRefreshOf99Cards(benchmark::State& state) {
    TapTable table;
    for (auto _ : state)
        table.board->RefreshFaceUpRightNow();
}
BENCHMARK(BM_FaceUpRefreshOf99Cards)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
