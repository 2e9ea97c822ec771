// A busy UI screen: a scrolling list of 40 rows, each a laid-out row of an icon, a frame and three
// coins, under a full-screen panel with buttons. Measures the per-frame UI work: layout, drawing into
// the draw list, and the event system's hit test.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"

using namespace engine;

namespace {

// The scene owns the objects that events and canvas point to, so both pointers are good only as
// long as this struct lives.
struct BusyScreen {
    Scene scene;
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    // Counts the images made through Box: the view, 40 rows of 6 (the row itself, icon, frame,
    // three coins), the panel and 6 buttons, so 1 + 240 + 1 + 6 = 248.
    int graphics = 0;

    Image& Box(GameObject& parent, Vec2 size) {
        ++graphics;
        GameObject* o = CreateUiObject(parent, "Box");
        RectTransform::Of(*o).SetSizeDelta(size);
        return *o->AddComponent<Image>();
    }

    BusyScreen() {
        // BM_UiDrawList passes this same size to Build, and BM_UiRaycast aims at its middle, so a
        // change here has to be made there too.
        Screen::SetSize(1080, 2340);
        scene.CreateObject("Camera")->AddComponent<Camera>()->transform().SetLocalPosition({0, 0, -10});
        events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        GameObject* root = scene.CreateObject("Canvas");
        RectTransform::Of(*root);
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();

        Image& view = Box(*root, {640, 1000});
        // At the sizes given, the list is far taller than its view: 40 rows of 90 and 39 gaps of 8
        // make 3912 against 1000. Most rows therefore lie outside the mask.
        view.gameObject().AddComponent<RectMask2D>();
        auto* scroll = view.gameObject().AddComponent<ScrollRect>();
        GameObject* content = CreateUiObject(view.gameObject(), "Content");
        auto* list = content->AddComponent<VerticalLayoutGroup>();
        list->spacing = 8;
        content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        scroll->SetContent(&RectTransform::Of(*content));
        for (int i = 0; i < 40; ++i) {
            GameObject& row = Box(*content, {620, 90}).gameObject();
            // The contents fit in one row: 80 + 300 + 3 * 40 plus four gaps of 6 is 524 of the 620
            // available.
            auto* h = row.AddComponent<HorizontalLayoutGroup>();
            h->spacing = 6;
            h->childAlignment = TextAlign::MiddleLeft;
            Box(row, {80, 80});
            Box(row, {300, 60});
            for (int c = 0; c < 3; ++c)
                Box(row, {40, 40});
        }
        Image& panel = Box(*root, {720, 1560});
        for (int i = 0; i < 6; ++i) {
            Image& b = Box(panel.gameObject(), {200, 90});
            b.gameObject().AddComponent<Button>();
            // Buttons stand 100 apart and are 90 high, from -600 to -100, so they leave gaps of 10
            // and do not overlap.
            RectTransform::Of(b.gameObject()).SetAnchoredPosition({0, -600.0f + i * 100});
        }
        // Booted last, once the whole tree and its settings are in place.
        scene.Boot();
    }
};

// Nothing changes between passes, so this times the layout of a screen at rest.
void BM_UiLayout(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state)
        screen.canvas->UpdateLayout();
    state.counters["graphics"] = screen.graphics;
}
BENCHMARK(BM_UiLayout)->Unit(benchmark::kMicrosecond);

void BM_UiDrawList(benchmark::State& state) {
    BusyScreen screen;
    // Kept across iterations, so its construction is not timed.
    FrameBuilder builder;
    for (auto _ : state)
        benchmark::DoNotOptimize(builder.Build(screen.scene, 1080, 2340).commands().size());
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.events->RaycastAll({540, 1170}).size());
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
