/*
 * Checks the two parts that decide when a frame is drawn and whether it has to be. The pacer gets
 * the current time and a rate and returns when the next frame is due, remembering the previous due
 * time between calls, so the tests feed results back in as later times. The signature compares a
 * draw list, clear colour and viewport with those of its previous update and reports whether they
 * differ. Its tests therefore prime it with one frame before trying another.
 */
#include "engine/render/frame_pacing.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace engine;

namespace {

constexpr double kSixtieth = 1.0 / 60.0;

TEST(FramePacer, HoldsASteadyGridAtTheTargetRate) {
    FramePacer pacer;
    // Frames that take a quarter of their slot wait for the slot's end; the grid does not drift with them.
    double start = 10.0;
    for (int i = 1; i <= 120; ++i) {
        const double next = pacer.NextFrameAt(start + kSixtieth / 4, 60);
        // The first call sets the grid's origin at 10 + 1/240 and each later one must add exactly
        // one period, although it comes 1/240 s after the last due time. If that work time were
        // added too, the error would reach 119/240 s, almost half a second, by frame 120.
        EXPECT_NEAR(next, 10.0 + kSixtieth / 4 + i * kSixtieth, 1e-9) << "frame " << i;
        start = next;
    }
}

TEST(FramePacer, ALateFrameStartsTheNextAtOnceButALongStallDoesNotRush) {
    FramePacer pacer;
    const double first = pacer.NextFrameAt(0.0, 60);
    EXPECT_NEAR(first, kSixtieth, 1e-12);
    // Half a frame late: the next slot is already due (no wait), and the grid stays.
    EXPECT_NEAR(pacer.NextFrameAt(first + kSixtieth * 1.5, 60), 2 * kSixtieth, 1e-12);
    // Two seconds of stall: one frame from now, not a burst of 120 frames to catch up.
    EXPECT_NEAR(pacer.NextFrameAt(2.0, 60), 2.0 + kSixtieth, 1e-12);
}

TEST(FramePacer, FollowsTheRateAndFallsBackToSixtyWithoutOne) {
    struct Case {
        int fps;
        double period;
    };
    for (const Case c : {Case{30, 1.0 / 30}, Case{120, 1.0 / 120}, Case{0, kSixtieth}, Case{-1, kSixtieth}}) {
        FramePacer pacer;
        const double a = pacer.NextFrameAt(1.0, c.fps);
        // The second call comes exactly at the due time a, so the difference is one whole period.
        // A new pacer for each case keeps one rate's grid out of the next.
        EXPECT_NEAR(pacer.NextFrameAt(a, c.fps) - a, c.period, 1e-12) << c.fps << " fps";
    }
    FramePacer pacer;
    pacer.NextFrameAt(0.0, 60);
    pacer.Restart();
    EXPECT_NEAR(pacer.NextFrameAt(5.0, 60), 5.0 + kSixtieth, 1e-12);
}

// Builds a new list on each call, so two equal scenes match by content and not by being the same
// object. The arguments change only the second quad.
DrawList Scene(const TexturePtr& texture, Vec2 offset = {}, Color tint = Color::White(),
               std::optional<ClipRect> clip = std::nullopt) {
    DrawList list;
    const Vec2 a[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    list.AddQuad({}, nullptr, a, {0, 0}, {1, 1}, Color::Hex(0x336699));
    const Vec2 b[4] = {{offset.x + 2, offset.y + 2},
                       {offset.x + 6, offset.y + 2},
                       {offset.x + 6, offset.y + 6},
                       {offset.x + 2, offset.y + 6}};
    list.AddQuad({}, texture, b, {0, 0}, {1, 1}, tint).clip = clip;
    return list;
}

TEST(FrameSignature, ASteadyFrameIsUnchangedAndEveryVisibleDifferenceCounts) {
    const TexturePtr card = Texture::Create(Pixmap(2, 2), "card");
    // Equal pixels in a separate texture object, so a signature that compared only pixels would
    // miss the switch.
    const TexturePtr sameLooks = Texture::Create(Pixmap(2, 2), "card again");
    const Viewport view{0, 0, 90, 160};
    const DrawList base = Scene(card);
    struct Case {
        const char* what;
        std::function<bool(FrameSignature&)> update;
    };
    const Case cases[] = {
        {"the same frame", [&](FrameSignature& s) { return s.Update(Scene(card), Color::Black(), view); }},
        {"a card moved a hair",
         [&](FrameSignature& s) {
             return s.Update(Scene(card, {0.01f, 0}), Color::Black(), view);
         }},
        {"a fade",
         [&](FrameSignature& s) {
             return s.Update(Scene(card, {}, Color::White().WithAlpha(0.99f)), Color::Black(), view);
         }},
        {"another texture with the same pixels",
         [&](FrameSignature& s) { return s.Update(Scene(sameLooks), Color::Black(), view); }},
        {"a clip",
         [&](FrameSignature& s) {
             return s.Update(Scene(card, {}, Color::White(), ClipRect{0, 0, 5, 5}), Color::Black(), view);
         }},
        {"another clear colour", [&](FrameSignature& s) { return s.Update(base, Color::White(), view); }},
        {"a resized window",
         [&](FrameSignature& s) {
             return s.Update(base, Color::Black(), Viewport{0, 0, 180, 320});
         }},
        {"nothing drawn", [&](FrameSignature& s) { return s.Update(DrawList{}, Color::Black(), view); }},
        {"invalidated",
         [&](FrameSignature& s) {
             // Runs inside the update so that the repeated call below invalidates again; this is
             // the one case expected to report a change twice.
             s.Invalidate();
             return s.Update(base, Color::Black(), view);
         }},
    };
    for (const Case& c : cases) {
        FrameSignature signature;
        EXPECT_TRUE(signature.Update(base, Color::Black(), view)) << "the first frame is always new";
        const bool changed = c.update(signature);
        // The label picks the expected result, so renaming "the same frame" or "invalidated"
        // changes what is tested.
        EXPECT_EQ(changed, std::string(c.what) != "the same frame") << c.what;
        // Whatever came last is what the window shows now.
        EXPECT_EQ(c.update(signature), std::string(c.what) == "invalidated") << c.what << ", again";
    }
}

TEST(FrameSignature, ClipsAndSplitsCountEvenWithTheSameTriangles) {
    const TexturePtr card = Texture::Create(Pixmap(2, 2), "card");
    const Viewport view{0, 0, 90, 160};
    const Vec2 q[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawList one;
    one.AddQuad({}, card, q, {0, 0}, {1, 1}, Color::White());
    one.AddQuad({}, card, q, {0, 0}, {1, 1}, Color::White()).clip = ClipRect{0, 0, 1, 1};
    DrawList other;
    other.AddQuad({}, card, q, {0, 0}, {1, 1}, Color::White());
    // Both clips cover the whole unit quad and the vertices match those of the first list. Only
    // the clip height, 2 instead of 1, tells the lists apart.
    other.AddQuad({}, card, q, {0, 0}, {1, 1}, Color::White()).clip = ClipRect{0, 0, 1, 2};
    FrameSignature signature;
    signature.Update(one, Color::Black(), view);
    EXPECT_TRUE(signature.Update(other, Color::Black(), view));
    EXPECT_FALSE(signature.Update(other, Color::Black(), view));
}

}  // namespace
