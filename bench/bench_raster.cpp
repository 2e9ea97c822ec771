// The title over the level scene, as a window of 540 x 960 draws it every frame while the cards rain:
// the scene's backdrop, the full-screen dim (a small white texture tinted black), twelve turning cards,
// the panel and the logo. The rasterizer's fast paths against its plain per-pixel loops, and the
// wide loops with AVX2 against SSE2 alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "engine/render/draw_list.h"
#include "engine/render/raster_reference.h"
#include "engine/render/rasterizer.h"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;

// Opaque art with some texture to it, or a shape whose rounded corners fade out.
TexturePtr Art(int w, int h, float radius, std::uint32_t seed) {
    std::mt19937 rng(seed);
    Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float cx = std::clamp(x + 0.5f, radius, w - radius);
            const float cy = std::clamp(y + 0.5f, radius, h - radius);
            const float alpha =
                radius > 0 ? std::clamp(radius - std::hypot(x + 0.5f - cx, y + 0.5f - cy), 0.0f, 1.0f) : 1;
            const Color c(0.4f + 0.3f * std::sin(x * 0.05f), 0.5f + 0.2f * std::cos(y * 0.03f),
                          static_cast<float>(rng() % 256) / 255, alpha);
            p.at(x, y) = Rgba8::FromColor(c);
        }
    return Texture::Create(std::move(p));
}

void Quad(DrawList& list, TexturePtr texture, Vec2 centre, Vec2 size, float turn, Color tint) {
    const Vec2 along{std::cos(turn) * size.x / 2, std::sin(turn) * size.x / 2};
    const Vec2 across{-std::sin(turn) * size.y / 2, std::cos(turn) * size.y / 2};
    const Vec2 corners[4] = {centre - along - across, centre + along - across, centre + along + across,
                             centre - along + across};
    list.AddQuad({}, std::move(texture), corners, {0, 0}, {1, 1}, tint);
}

struct RainFrame {
    DrawList list;
    Pixmap target{kWidth, kHeight};
    RainFrame() {
        // The game lays out for 720 x 1280, so at 540 x 960 everything is drawn at three quarters.
        Quad(list, Art(720, 1280, 0, 1), {kWidth / 2.0f, kHeight / 2.0f}, {kWidth, kHeight}, 0,
             Color::White());
        Quad(list, Texture::Create(Pixmap(4, 4, Rgba8{255, 255, 255, 255})), {kWidth / 2.0f, kHeight / 2.0f},
             {kWidth, kHeight}, 0, Color(0, 0, 0, 0.6f));
        const TexturePtr card = Art(240, 336, 16, 2);
        for (int i = 0; i < 12; ++i) {
            // Falling, turning and flipping (a flip narrows the card, mirrored half the time).
            const float flip = std::cos(i * 0.9f);
            Quad(list, card, {40.0f + i * 41.3f, 60.0f + (i * 233) % 840}, {180 * flip, 252},
                 i * 0.37f + 0.05f, Color::White());
        }
        Quad(list, Art(600, 600, 40, 3), {270.3f, 430.6f}, {450, 450}, 0, Color::White());
        Quad(list, Art(1200, 440, 60, 4), {270.3f, 700.2f}, {450, 165}, 0, Color::White());
    }
    void Draw() { Rasterize(list, Color(0, 0, 0, 1), target); }
};

void BM_RainFrameFast(benchmark::State& state) {
    RainFrame frame;
    RainFrame plain;
    {
        ReferenceRaster reference;
        plain.Draw();
    }
    frame.Draw();
    if (!std::equal(frame.target.pixels().begin(), frame.target.pixels().end(),
                    plain.target.pixels().begin()))
        state.SkipWithError("the fast paths drew other pixels than the reference");
    for (auto _ : state) {
        frame.Draw();
        benchmark::DoNotOptimize(frame.target.pixels().data());
    }
}
BENCHMARK(BM_RainFrameFast)->Unit(benchmark::kMillisecond);

void BM_RainFrameFastSse2Only(benchmark::State& state) {
    RainFrame frame;
    BaselineSpans sse2;
    for (auto _ : state) {
        frame.Draw();
        benchmark::DoNotOptimize(frame.target.pixels().data());
    }
}
BENCHMARK(BM_RainFrameFastSse2Only)->Unit(benchmark::kMillisecond);

void BM_RainFrameReference(benchmark::State& state) {
    RainFrame frame;
    ReferenceRaster plain;
    for (auto _ : state) {
        frame.Draw();
        benchmark::DoNotOptimize(frame.target.pixels().data());
    }
}
BENCHMARK(BM_RainFrameReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
