// A frame of the busiest kind of screen the game has: a table of 120 cards with overlays, 60 UI
// graphics, 30 texts and 20 running tweens. Logic plus building the draw list, and the offscreen raster
// of that list, are timed apart.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/pixmap.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

// One plain-coloured sprite; ppu is pixels per world unit, so 120 by 168 pixels at 100 make a card
// 1.2 by 1.68 units.
engine::SpritePtr Solid(int w, int h, engine::Color c, float ppu) {
    engine::Pixmap p(w, h, engine::Rgba8::FromColor(c));
    return engine::Sprite::FromTexture(engine::Texture::Create(std::move(p)), "solid", ppu);
}

// Builds the whole screen in its constructor, so none of the setup falls inside a timed loop. The
// render system is attached to the caller's backend, so the backend is declared before the
// BusyScreen and outlives it.
struct BusyScreen {
    explicit BusyScreen(engine::RenderBackend& backend) {
        engine::Time::Reset();
        engine::Screen::SetSize(720, 1280);
        auto* cam = scene.CreateObject("Main Camera");
        cam->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
        cam->transform().SetLocalPosition({0, 0, -10});
        engine::TweenManager::Attach(scene);
        engine::RenderSystem::Attach(scene, backend);

        // All cards share one face sprite and all overlays another, which gives 360 sprite
        // renderers: 120 cards and two overlays on each.
        auto face = Solid(120, 168, engine::Color::Hex(0xfff8e7), 100);
        auto overlay = Solid(60, 60, engine::Color(0.2f, 0.6f, 0.3f, 0.7f), 100);
        auto* table = scene.CreateObject("Table");
        for (int i = 0; i < 120; ++i) {
            auto* card = table->CreateChild("Card" + std::to_string(i));
            // Twelve columns by ten rows, closer together than a card is wide or high, so
            // neighbours overlap. Card 13 is column 1, row 1, at (-2.45, -3.2, -0.13); the falling
            // z brings later cards nearer to the camera at -10.
            card->transform().SetLocalPosition({-3 + (i % 12) * 0.55f, -4 + (i / 12) * 0.8f, -i * 0.01f});
            // The remainders 7 and 5 share no factor, so the pair of angles repeats only after 35
            // cards; card 13 gets 60 and 9 degrees.
            card->transform().SetLocalEulerAngles({0, (i % 7) * 10.0f, (i % 5) * 3.0f});
            card->AddComponent<engine::SpriteRenderer>()->sprite = face;
            for (int k = 0; k < 2; ++k) {
                auto* o = card->CreateChild("Overlay");
                // The two overlays sit at x -0.15 and 0.15 and are 0.6 wide, so they overlap by
                // 0.3, and their 0.7 alpha makes them blend with each other and the card.
                o->transform().SetLocalPosition({k * 0.3f - 0.15f, 0.4f, -0.001f});
                o->AddComponent<engine::SpriteRenderer>()->sprite = overlay;
            }
        }
        auto* canvasObject = scene.CreateObject("Canvas");
        engine::RectTransform::Of(*canvasObject);
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
        for (int i = 0; i < 60; ++i) {
            auto* o = engine::CreateUiObject(*canvasObject, "Image" + std::to_string(i));
            auto& rt = engine::RectTransform::Of(*o);
            rt.SetSizeDelta({80, 80});
            // Ten to a row, 65 apart but 80 wide, so neighbouring translucent images overlap by
            // 15.
            rt.SetAnchoredPosition({-300.0f + (i % 10) * 65, 500.0f - (i / 10) * 90});
            o->AddComponent<engine::Image>()->SetColor(engine::Color(0.9f, 0.5f, 0.1f, 0.9f));
        }
        for (int i = 0; i < 30; ++i) {
            auto* o = engine::CreateUiObject(*canvasObject, "Text" + std::to_string(i));
            auto& rt = engine::RectTransform::Of(*o);
            rt.SetSizeDelta({220, 40});
            rt.SetAnchoredPosition({-240.0f + (i % 3) * 240, -300.0f - (i / 3) * 44});
            auto* t = o->AddComponent<engine::Text>();
            t->SetFontSize(28);
            // The number makes each string different, so no two labels have the same text.
            t->SetText("Level " + std::to_string(i + 1) + " ★ 1,250");
        }
        scene.Boot();
        // Tweens the first twenty cards, the table's first children. They loop without end, half a
        // unit up and back, so the load stays the same however many frames the benchmark runs.
        for (int i = 0; i < 20; ++i) {
            auto& t = table->child(static_cast<std::size_t>(i))->transform();
            engine::DoLocalMoveY(t, t.localPosition().y + 0.5f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
        }
        // Runs one frame untimed, so that first-frame work such as the Start hooks stays out of
        // the figures.
        scene.Frame(1.0f / 60);
    }
    engine::Scene scene;
};

void BM_BusyFrameLogicAndDrawList(benchmark::State& state) {
    engine::OffscreenBackend backend(720, 1280);  // rasterises only when its image is asked for
    BusyScreen screen(backend);
    for (auto _ : state)
        screen.scene.Frame(1.0f / 60);
}
BENCHMARK(BM_BusyFrameLogicAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_BusyFrameOffscreenRaster(benchmark::State& state) {
    engine::OffscreenBackend backend(720, 1280);
    BusyScreen screen(backend);
    for (auto _ : state) {
        state.PauseTiming();
        // The frame is stepped with the clock paused, so each iteration rasterises a fresh draw
        // list and only the raster is timed.
        screen.scene.Frame(1.0f / 60);
        state.ResumeTiming();
        // Asking for the image is what triggers the raster; DoNotOptimize keeps the compiler from
        // discarding the otherwise unused result.
        benchmark::DoNotOptimize(backend.image().pixels().data());
    }
}
BENCHMARK(BM_BusyFrameOffscreenRaster)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
