// Text set into images: a cached request (what every frame of an unchanged label costs), and the first
// drawing of typical texts of the game (a button label, an Arabic line, a wrapped paragraph, best fit).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/text_layout.h"

using namespace engine;

namespace {

// Only the text and the box are filled in; a caller that needs more, such as BM_BestFitParagraph,
// sets it on the returned request.
TextRequest Label(std::string text, float boxWidth = 0, float boxHeight = 0) {
    TextRequest r;
    r.text = std::move(text);
    r.boxWidth = boxWidth;
    r.boxHeight = boxHeight;
    return r;
}

// The wrapped, best-fit and measuring benchmarks share this text, so their times can be compared.
// The colour tag puts markup into the work.
const std::string kParagraph =
    "Clear the pyramid before the time runs out: pick a card one higher or one lower than the open card, "
    "and collect <color=#ffcc00>three stars</color> to unlock the next level.";

// The cache is emptied inside the timed loop, so the clearing counts in the figure. Without it,
// every pass after the first would time a cache hit, as BM_CachedLabel does.
void Uncached(benchmark::State& state, const TextRequest& request) {
    TextLayout::Render(request);  // fonts opened outside the timing
    for (auto _ : state) {
        TextLayout::ClearCache();
        benchmark::DoNotOptimize(TextLayout::Render(request).texture);
    }
}

void BM_CachedLabel(benchmark::State& state) {
    const TextRequest request = Label("Level complete!", 300, 60);
    // Fills the cache, so the first timed pass is already a hit. BM_LatinLabel uses the same text
    // and box, which makes the difference between the two the cost of drawing.
    TextLayout::Render(request);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout::Render(request).texture);
}
BENCHMARK(BM_CachedLabel);

void BM_LatinLabel(benchmark::State& state) {
    Uncached(state, Label("Level complete!", 300, 60));
}
BENCHMARK(BM_LatinLabel)->Unit(benchmark::kMicrosecond);

void BM_ArabicLine(benchmark::State& state) {
    Uncached(state, Label("اكتمل المستوى! حصلت على ثلاث نجوم."));
}
BENCHMARK(BM_ArabicLine)->Unit(benchmark::kMicrosecond);

// Devanagari needs vowel signs reordered and conjuncts formed, shaping work that the Latin label
// does not have.
void BM_HindiLine(benchmark::State& state) {
    Uncached(state, Label("स्तर पूरा हुआ! आपको तीन सितारे मिले।"));
}
BENCHMARK(BM_HindiLine)->Unit(benchmark::kMicrosecond);

void BM_WrappedParagraph(benchmark::State& state) {
    Uncached(state, Label(kParagraph, 400, 0));
}
BENCHMARK(BM_WrappedParagraph)->Unit(benchmark::kMicrosecond);

void BM_BestFitParagraph(benchmark::State& state) {
    TextRequest request = Label(kParagraph, 300, 120);
    request.size = 48;
    request.bestFit = true;
    Uncached(state, request);
}
BENCHMARK(BM_BestFitParagraph)->Unit(benchmark::kMicrosecond);

void BM_MeasureParagraph(benchmark::State& state) {
    const TextRequest request = Label(kParagraph, 400, 0);
    // As in Uncached, a first Render keeps one-time work such as opening fonts out of the timing.
    TextLayout::Render(request);
    for (auto _ : state) {
        TextLayout::ClearCache();
        benchmark::DoNotOptimize(TextLayout::Measure(request));
    }
}
BENCHMARK(BM_MeasureParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
