// A frame of the game screen in the middle of a busy level: a table of 40 cards, two of them glowing
// under the tutorial's darkening with a pointer, the score block with three flying numbers on their way
// and the chain badge, the star bar filling, and the booster bar. Logic plus the draw list, and the
// offscreen raster, are timed apart.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "match/boosters/booster_prefabs.h"
#include "match/card_controller.h"
#include "match/hints/corvane_tips.h"
#include "match/hints/hint_prefabs.h"
#include "match/prefabs/card_prefab.h"
#include "match/score/corvane_score.h"
#include "match/score/score_prefabs.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct PlayScreen {
    explicit PlayScreen(engine::RenderBackend& backend) {
        // The level's thresholds are not packaged here; the star bar says so once a refresh.
        engine::log::SetLevel(engine::log::Level::Off);
        engine::PlayerPrefs::Install(&store);
        engine::Time::Reset();
        engine::Screen::SetSize(720, 1280);
        engine::SortingLayers::Set(
            {"Default", "Corvane", "Card", "Play", "Guide", "Slot", "Tip", "BonusTip", "UIFront"});
        auto* cam = scene.CreateObject("Main Camera");
        cam->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
        cam->transform().SetLocalPosition({0, 0, -10});
        engine::TweenManager::Attach(scene);
        engine::RenderSystem::Attach(scene, backend);
        engine::Prefabs::Clear();
        RegisterCardPrefab();
        RegisterScorePrefabs();
        RegisterHintPrefabs();
        RegisterBoosterPrefabs();

        auto* world = scene.CreateObject("CorvaneBoard");
        world->transform().SetLocalScale({0.01f, 0.01f, 1});
        auto* table = world->CreateChild("Table");
        table->transform().SetLocalPosition({0, 55, 0});
        for (int i = 0; i < 40; ++i) {
            engine::GameObject* object = engine::Prefabs::Instantiate("CardCorvane", scene, table);
            auto* card = object->GetComponent<CardController>();
            CardModel m;
            m.cardKind = static_cast<CardKind>(i % 4);
            m.number = i % 13 + 1;
            m.scale = 0.9f;
            m.pos = {-280.0f + static_cast<float>(i % 8) * 80, 320.0f - static_cast<float>(i / 8) * 130};
            card->SetModel(m);
            card->SetIndex(i);
            card->ToEndPos();
            object->transform().SetLocalScale(engine::Vec3{1, 1, 1} * CardController::kViewScale * m.scale);
            cards.push_back(card);
        }

        auto* canvasObject = scene.CreateObject("Canvas");
        engine::RectTransform::Of(*canvasObject);
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
        engine::GameObject* game = engine::CreateUiObject(*canvasObject, "objGame");
        engine::RectTransform::Of(*game).FillParent();
        tips = BuildHints(*game);
        score = BuildScoreBlock(*game).score;
        BuildBoosterBar(*game);
        scene.Boot();
        for (CardController* card : cards)
            card->RefreshContent();

        // The tutorial's step on show: darkening, glow, pointers.
        tips->guideMask->gameObject().SetActive(true);
        tips->guideMask->SetColor(engine::Color(0, 0, 0, 0.5f));
        for (CardController* card : {cards[38], cards[39]}) {
            card->SetIsGuide(true);
            engine::Prefabs::Instantiate("CardGuide", scene, &card->imageGuide->gameObject());
        }
        for (int i = 0; i < 120; ++i)
            Frame();
    }
    // Pairs keep coming: about three numbers in flight at any time.
    void Frame() {
        if (frame++ % 24 == 0) score->AddScore(CardKind::spade, CardKind::club, {0, -300, 0});
        scene.Frame(kFrame);
    }
    engine::MemoryStore store;
    engine::Scene scene;
    std::vector<CardController*> cards;
    CorvaneTips* tips = nullptr;
    CorvaneScore* score = nullptr;
    int frame = 0;
};

void BM_PlayFrameLogicAndDrawList(benchmark::State& state) {
    engine::OffscreenBackend backend(720, 1280);  // rasterises only when its image is asked for
    PlayScreen screen(backend);
    for (auto _ : state)
        screen.Frame();
}
BENCHMARK(BM_PlayFrameLogicAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameOffscreenRaster(benchmark::State& state) {
    engine::OffscreenBackend backend(720, 1280);
    PlayScreen screen(backend);
    for (auto _ : state) {
        state.PauseTiming();
        screen.Frame();
        state.ResumeTiming();
        benchmark::DoNotOptimize(backend.image().pixels().data());
    }
}
BENCHMARK(BM_PlayFrameOffscreenRaster)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
