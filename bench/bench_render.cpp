// A busy table: 120 cards, each with a shade and a suit mark on top, drawn at the game's 720 x 1280.
// Building the sorted draw list (the per-frame logic) and rasterizing it offscreen are timed apart.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/rasterizer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kCards = 120;

// A card face: opaque inside, rounded corners that fade out, a darker frame.
TexturePtr CardTexture(int w, int h, Rgba8 fill) {
    Pixmap p(w, h);
    // Both sides must be at least twice this, 24 pixels, or the clamps below get a lower bound
    // above the upper one, which std::clamp does not allow.
    const float radius = 12;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The nearest point of the rectangle inset by the radius. Distance from it gives the
            // coverage: halfway down the left edge, x = 0 has d = 11.5 and alpha 0.5, while x = 1
            // has d = 10.5 and alpha 1. The corner pixel has d of about 16.3 and alpha 0.
            const float cx = std::clamp(x + 0.5f, radius, w - radius),
                        cy = std::clamp(y + 0.5f, radius, h - radius);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float alpha = std::clamp(radius - d, 0.0f, 1.0f);
            // Along straight sides both tests mark the same four pixels (x = 3 has d = 8.5, x = 4
            // has 7.5); the distance test carries the frame round the corners.
            const bool frame = d > radius - 4 || x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            const Rgba8 c = frame ? Rgba8{40, 40, 40, 255} : fill;
            p.at(x, y) = Rgba8::FromColor(c.ToColor().WithAlpha(alpha));
        }
    return Texture::Create(std::move(p), "card");
}

// Holds a scene of 360 sprite renderers, three to a card, all drawing from three shared sprites.
struct Table {
    Scene scene;
    Table() {
        Screen::SetSize(kWidth, kHeight);
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 6.4f;

        const auto face = Sprite::FromTexture(CardTexture(140, 190, {250, 246, 236, 255}), "face", 140);
        const auto shade = Sprite::FromTexture(CardTexture(140, 190, {0, 0, 0, 255}), "shade", 140);
        const auto mark = Sprite::FromTexture(CardTexture(48, 48, {200, 30, 40, 255}), "mark", 100);
        GameObject* table = scene.CreateObject("Table");
        for (int i = 0; i < kCards; ++i) {
            // Overlapping rows of a pyramid deal, some cards tilted and some mid-flip.
            const int row = i / 12, col = i % 12;
            GameObject* card = scene.CreateObject("Card", table);
            // Ten rows of twelve, with x from -3 to 3.05 and y from 4.5 down to -3.6. Each card
            // lies 0.01 nearer the camera's z of -10 than the one before.
            card->transform().SetLocalPosition({-3.0f + col * 0.55f, 4.5f - row * 0.9f, -0.01f * i});
            // Tilts cycle through -8, -4, 0, 4 and 8 degrees, and every seventh card, 18 in all,
            // is also turned 50 degrees about y.
            card->transform().SetLocalEulerAngles({0, i % 7 == 0 ? 50.0f : 0.0f, (i % 5 - 2) * 4.0f});
            auto* r = card->AddComponent<SpriteRenderer>();
            r->sprite = face;
            // Face, shade and mark all take the row number, so 36 renderers share each order value
            // and the order alone does not separate them.
            r->SetSortingOrder(row);

            GameObject* shadeObject = scene.CreateObject("Shade", card);
            auto* s = shadeObject->AddComponent<SpriteRenderer>();
            s->sprite = shade;
            // The shade has the size of the face and sits at its centre, so a translucent layer is
            // blended over the whole card.
            s->color = Color(1, 1, 1, 0.3f);
            s->SetSortingOrder(row);

            GameObject* markObject = scene.CreateObject("Mark", card);
            markObject->transform().SetLocalPosition({-0.25f, 0.4f, 0});
            auto* m = markObject->AddComponent<SpriteRenderer>();
            m->sprite = mark;
            m->SetSortingOrder(row);
        }
        scene.Boot();
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    Table table;
    FrameBuilder builder;
    for (auto _ : state) {
        const DrawList& list = builder.Build(table.scene, kWidth, kHeight);
        benchmark::DoNotOptimize(list.commands().data());
    }
    // Taken from the last list built, after timing has ended.
    state.counters["commands"] = static_cast<double>(builder.list().commands().size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_RasterizeFrame(benchmark::State& state) {
    Table table;
    FrameBuilder builder;
    // Built once outside the timing. The list is a reference into the builder, which therefore has
    // to live as long as the loop.
    const DrawList& list = builder.Build(table.scene, kWidth, kHeight);
    Pixmap image(kWidth, kHeight);
    const auto filter = state.range(0) ? TextureFilter::Bilinear : TextureFilter::Nearest;
    for (auto _ : state) {
        Rasterize(list, Color::Hex(0x1d3b2a), image, filter);
        benchmark::DoNotOptimize(image.pixels().data());
    }
    state.SetLabel(state.range(0) ? "bilinear" : "nearest");
}
// Bilinear runs first, then nearest; of the nine repetitions only the aggregates are reported.
BENCHMARK(BM_RasterizeFrame)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
