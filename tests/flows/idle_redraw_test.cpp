// The window draws on the processor by redrawing only what changed, over kept copies of the layers at
// the bottom that stay still or barely move: on the game's idle screens (a later start's card rain over
// the level scene, the level scene alone, a first start's title) its picture must be, frame after
// frame, the very picture a whole raster of the frame gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/damage_painter.h"
#include "engine/render/offscreen_backend.h"
#include "engine/storage/memory_store.h"
#include "tests/support/headless_world.h"

namespace {

using testing_support::HeadlessWorld;

TEST(IdleRedraw, TheWindowsPictureIsTheWholeFrameOnTheIdleScreens) {
    struct Case {
        const char* what;
        bool laterStart;
        bool overlayAside;
        double shownShare;  // of the screen a frame, at most
    };
    // The rain's cards damage about half the screen a frame.
    const Case cases[] = {
        {"the card rain over the level scene", true, false, 0.7},
        {"the level scene", true, true, 0.4},
        {"a first start's title", false, false, 0.4},
    };
    constexpr int kW = 270, kH = 480, kFrames = 90;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessWorld::Options options;
        options.width = kW;
        options.height = kH;
        HeadlessWorld world(options);
        if (c.laterStart) {
            world.store().SetInt("First", 1);
            world.store().SetInt("IsTalk", 1);
        }
        world.Start();
        world.Advance(1.5);
        if (c.overlayAside) {
            engine::GameObject* overlay = world.Find("/Canvas/StartGamePanel");
            ASSERT_NE(overlay, nullptr);
            overlay->SetActive(false);
            world.Advance(1);
        }
        engine::DamagePainter painter;
        painter.Resize(kW, kH);
        for (int frame = 0; frame < kFrames; ++frame) {
            world.Step();
            const engine::OffscreenBackend& shown = world.renderer();
            painter.Paint(shown.frame(), shown.clear());
            ASSERT_TRUE(std::equal(painter.image().pixels().begin(), painter.image().pixels().end(),
                                   shown.image().pixels().begin()))
                << "frame " << frame << " over " << painter.bakedCommands() << " baked commands";
        }
        // Much of each frame came from the kept copies.
        EXPECT_GT(painter.bakedCommands(), 0u);
        EXPECT_LT(static_cast<double>(painter.counts().shown), c.shownShare * kFrames * kW * kH);
    }
}

}  // namespace
