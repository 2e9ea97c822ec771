/*
 * Runs the transform tween shortcuts on objects in a real scene and checks the transform partway
 * through and at the end. Two table-driven tests do most of the work: for each row they build a
 * new scene, let the row start its tween, step the scene's TweenManager by hand and read the
 * transform back through the row's reader. The other tests cover what a table cannot show: the way
 * round a turn takes, endless loops, the step list behind a punch, and finishing tweens by target.
 * Time comes from explicit updates, so the manager must be the one belonging to the object's
 * scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "tween_testing.h"

using namespace engine;
using tween_testing::Advance;

namespace {

::testing::AssertionResult Near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    // The distance is a straight line, so the tolerance bounds the error of the three axes
    // together, not of each one.
    if (Vec3::Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not near ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

// Each case starts from a card at local (1, 2, 3), rotation 0, scale 1, under a parent at (10, 0, 0).
struct ShortcutCase {
    const char* name;
    std::function<void(Transform&)> start;
    float halfway;  // seconds at which `middle` is checked (after a linear 1 s tween, unless set otherwise)
    // Chooses local or world space. The parent's offset makes the two differ by 10 in x, so a
    // shortcut that works in the wrong space misses its row.
    std::function<Vec3(const Transform&)> read;
    // Absolute readings, not offsets from the start. Angles are compared as plain numbers, so 720
    // and 0 are different results.
    Vec3 middle, end;
};

Vec3 LocalPosition(const Transform& t) {
    return t.localPosition();
}
// Includes the parent's offset: the card at local (1, 2, 3) reads (11, 2, 3) here.
Vec3 WorldPosition(const Transform& t) {
    return t.position();
}
Vec3 LocalScale(const Transform& t) {
    return t.localScale();
}
// The rows that end at 540 and 720 rely on this reading keeping whole turns rather than folding
// them into 0 to 360.
Vec3 LocalEuler(const Transform& t) {
    return t.localEulerAngles();
}
Vec3 WorldEuler(const Transform& t) {
    return t.eulerAngles();
}

// A tween must count as running before its first update, pass through the middle value, hold its
// end value once time has run past it, and then no longer count as running.
TEST(TransformTweens, EveryShortcutReachesItsEnd) {
    const ShortcutCase table[] = {
        {"DoMove",
         [](Transform& t) {
             // The world start is (11, 2, 3), so half way to (13, 4, 5) is (12, 3, 4).
             DoMove(t, {13, 4, 5}, 1).SetEase(Ease::Linear);
         },
         0.5f,
         WorldPosition,
         {12, 3, 4},
         {13, 4, 5}},
        {"DoMoveX",
         [](Transform& t) { DoMoveX(t, 15, 1).SetEase(Ease::Linear); },
         0.5f,
         WorldPosition,
         {13, 2, 3},
         {15, 2, 3}},
        {"DoMoveY",
         [](Transform& t) { DoMoveY(t, 4, 1).SetEase(Ease::Linear); },
         0.5f,
         WorldPosition,
         {11, 3, 3},
         {11, 4, 3}},
        {"DoMoveZ",
         [](Transform& t) { DoMoveZ(t, -1, 1).SetEase(Ease::Linear); },
         0.5f,
         WorldPosition,
         {11, 2, 1},
         {11, 2, -1}},
        {"DoMoveX and DoMoveY together",
         [](Transform& t) {
             // Both tweens run on the same transform, so each may write its own axis and nothing
             // else. If one wrote back a whole position, the other's progress would be lost. Half
             // way, x is 13 (11 to 15) and y is 3 (2 to 4).
             DoMoveX(t, 15, 1).SetEase(Ease::Linear);
             DoMoveY(t, 4, 1).SetEase(Ease::Linear);
         },
         0.5f,
         WorldPosition,
         {13, 3, 3},
         {15, 4, 3}},
        {"DoLocalMove",
         [](Transform& t) {
             DoLocalMove(t, {3, 4, 5}, 1).SetEase(Ease::Linear);
         },
         0.5f,
         LocalPosition,
         {2, 3, 4},
         {3, 4, 5}},
        {"DoLocalMoveX",
         [](Transform& t) { DoLocalMoveX(t, 0, 1).SetEase(Ease::Linear); },
         0.5f,
         LocalPosition,
         {0.5f, 2, 3},
         {0, 2, 3}},
        {"DoLocalMoveY",
         [](Transform& t) { DoLocalMoveY(t, 0, 1).SetEase(Ease::Linear); },
         0.5f,
         LocalPosition,
         {1, 1, 3},
         {1, 0, 3}},
        {"DoLocalMoveZ",
         [](Transform& t) { DoLocalMoveZ(t, 0, 1).SetEase(Ease::Linear); },
         0.5f,
         LocalPosition,
         {1, 2, 1.5f},
         {1, 2, 0}},
        {"DoScale uniform",
         [](Transform& t) { DoScale(t, 2, 1).SetEase(Ease::Linear); },
         0.5f,
         LocalScale,
         {1.5f, 1.5f, 1.5f},
         {2, 2, 2}},
        {"DoScale Vec3",
         [](Transform& t) {
             // Each axis has its own range: x goes 1 to 2, y goes 1 to 3 and z stays at 1, which
             // gives (1.5, 2, 1) half way.
             DoScale(t, {2, 3, 1}, 1).SetEase(Ease::Linear);
         },
         0.5f,
         LocalScale,
         {1.5f, 2, 1},
         {2, 3, 1}},
        {"DoScale 1.1 with 2 yoyo loops",
         [](Transform& t) { DoScale(t, 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo); },
         0.1f,
         LocalScale,
         {1.1f, 1.1f, 1.1f},
         {1, 1, 1}},
        {"DoLocalRotate to a value",
         [](Transform& t) {
             DoLocalRotate(t, {0, 90, 0}, 1).SetEase(Ease::Linear);
         },
         0.5f,
         LocalEuler,
         {0, 45, 0},
         {0, 90, 0}},
        {"DoLocalRotateBy +720 ends at 720, not 0",
         [](Transform& t) {
             // The amount is added to the start angle and both full turns are kept, so the halfway
             // reading is 360. Folding the angle would give 0 and fail.
             DoLocalRotateBy(t, {0, 0, 720}, 1).SetEase(Ease::Linear);
         },
         0.5f,
         LocalEuler,
         {0, 0, 360},
         {0, 0, 720}},
        {"DoLocalRotate FastBeyond360",
         [](Transform& t) {
             // Here 540 is taken as written and passes 270 half way. Going the shorter way round
             // would stop at 180 instead.
             DoLocalRotate(t, {0, 0, 540}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
         },
         0.5f,
         LocalEuler,
         {0, 0, 270},
         {0, 0, 540}},
        {"DoRotateBy about the world z",
         [](Transform& t) {
             // A full negative turn ends facing the way it began, so the stored angle is what
             // shows that the turn took place.
             DoRotateBy(t, {0, 0, -360}, 1).SetEase(Ease::Linear);
         },
         0.5f,
         WorldEuler,
         {0, 0, -180},
         {0, 0, -360}},
        {"DoLocalRotate LocalAxisAdd",
         [](Transform& t) {
             // No ease is set, so a halfway reading would depend on the default one. The row is
             // checked at 1 s instead, where the value is 40 under any ease that ends at its end
             // value; that is why middle and end are equal.
             DoLocalRotate(t, {0, 0, 40}, 1, RotateMode::LocalAxisAdd);
         },
         1.0f,
         LocalEuler,
         {0, 0, 40},
         {0, 0, 40}},
        {"DoLocalJump",
         [](Transform& t) {
             // Two hops in 1 s last 0.5 s each, so the first peaks at 0.25 s. By then x has
             // covered a quarter of the way from 1 to 5, which is 2, and y is 2 + 3 = 5.
             DoLocalJump(t, {5, 2, 3}, 3, 2, 1).SetEase(Ease::Linear);
         },
         0.25f,
         LocalPosition,
         {2, 5, 3},
         {5, 2, 3}},  // mid of the first hop: up 3 from the baseline
        {"DoJump",
         [](Transform& t) {
             // A single hop peaks at 0.5 s: y is 2 + 1 = 3 while x is half way from world 11 to
             // 15.
             DoJump(t, {15, 2, 3}, 1, 1, 1).SetEase(Ease::Linear);
         },
         0.5f,
         WorldPosition,
         {13, 3, 3},
         {15, 2, 3}},
    };
    for (const ShortcutCase& row : table) {
        SCOPED_TRACE(row.name);
        // A new scene for each row also means a new manager, so no tween left from one row can
        // move the next row's card.
        Scene scene;
        TweenManager& manager = TweenManager::Of(scene);
        GameObject* parent = scene.CreateObject("parent");
        parent->transform().SetLocalPosition({10, 0, 0});
        GameObject* card = scene.CreateObject("card", parent);
        card->transform().SetLocalPosition({1, 2, 3});
        row.start(card->transform());
        EXPECT_TRUE(IsTweening(card->transform()));
        // Steps of 0.025 s are not exact in binary, so the times carry small rounding errors and
        // the readings are compared with a tolerance.
        Advance(manager, row.halfway, 0.025f);
        EXPECT_TRUE(Near(row.read(card->transform()), row.middle));
        // This second comes on top of the halfway time, so every row runs past its end. A 1 s
        // tween checked at 0.5 s gets 1.5 s in all and must still rest on its end value.
        Advance(manager, 1.0f, 0.025f);
        EXPECT_TRUE(Near(row.read(card->transform()), row.end));
        EXPECT_FALSE(IsTweening(card->transform()));
    }
}

// From 350 to 10 the shorter way is +20 through 360, not -340 back through 180.
TEST(TransformTweens, FastRotationTakesTheShorterWayRound) {
    Scene scene;
    TweenManager& manager = TweenManager::Of(scene);
    Transform& t = scene.CreateObject("dial")->transform();
    t.SetLocalEulerAngles({0, 0, 350});
    DoLocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    manager.Update(0.5f);
    // The remainder folds the angle into -180 to 180, so both 0 and 360 pass. Half way along the
    // long route the angle would be 180 and fail.
    EXPECT_NEAR(std::remainder(t.localEulerAngles().z, 360.0f), 0.0f, 1e-3f);
    manager.Update(0.5f);
    // The end is the angle that was asked for, 10, and not the 370 reached by counting on from
    // 350.
    EXPECT_FLOAT_EQ(t.localEulerAngles().z, 10.0f);
}

TEST(TransformTweens, AdditiveInBackTurnDipsBeforeItGoes) {
    // "+40 degrees in-back"
    Scene scene;
    TweenManager& manager = TweenManager::Of(scene);
    Transform& t = scene.CreateObject("wheel")->transform();
    t.SetLocalEulerAngles({0, 0, 30});
    // Begins at the start angle, so it changes only if the wheel turns below 30.
    float lowest = 30;
    DoLocalRotateBy(t, {0, 0, 40}, 0.5f).SetEase(Ease::InBack).OnUpdate([&] {
        lowest = std::min(lowest, t.localEulerAngles().z);
    });
    Advance(manager, 0.5f, 0.025f);
    // A dip of about 4 from 30 reaches roughly 26. The limit of 27 leaves room for the 0.025 s
    // steps missing the exact lowest point.
    EXPECT_LT(lowest, 27.0f);  // about 10 % of 40 back first
    EXPECT_FLOAT_EQ(t.localEulerAngles().z, 70.0f);
}

// At 180 degrees a second, 0.5 s gives 90. After 2.5 s the second pass is also 0.5 s old, so the
// angle is 90 again and not 450.
TEST(TransformTweens, EndlessWorldZTurnRestartsEachPass) {
    Scene scene;
    TweenManager& manager = TweenManager::Of(scene);
    Transform& t = scene.CreateObject("light")->transform();
    DoRotateBy(t, {0, 0, 360}, 2).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(t.eulerAngles().z, 90.0f);
    // One update crosses the end of a pass: 1.5 s finish the first and the remaining 0.5 s must
    // carry over into the second.
    manager.Update(2.0f);
    EXPECT_FLOAT_EQ(t.eulerAngles().z, 90.0f);
}

TEST(TransformTweens, EndlessSpinAboutTheLocalX) {
    Scene scene;
    TweenManager& manager = TweenManager::Of(scene);
    Transform& t = scene.CreateObject("coin")->transform();
    DoLocalRotate(t, {360, 0, 0}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear).SetLoops(-1);
    // Seven whole turns and a quarter. Each pass starts again from 0, so the reading is 90; adding
    // the passes up would give 2610.
    Advance(manager, 7.25f);
    EXPECT_FLOAT_EQ(t.localEulerAngles().x, 90.0f);
}

struct VibrationCase {
    const char* name;
    // Returns the handle so that the test can attach its own OnUpdate to whichever tween the row
    // starts.
    std::function<TweenHandle(Transform&)> start;
    std::function<Vec3(const Transform&)> read;
    Vec3 rest;
    Vec3 reach;  // the largest offset seen on each axis should come this close to it (and never pass it)
};

// Follows the offset from rest on every update, then checks that the value comes back, that no
// axis exceeds its strength and that the motion was large enough to be seen.
TEST(TransformTweens, PunchesAndShakesComeBackToWhereTheyStarted) {
    const VibrationCase table[] = {
        {"punch position",
         [](Transform& t) {
             return DoPunchPosition(t, {0.1f, 0, 0}, 0.5f);
         },
         LocalPosition,
         {1, 2, 3},
         {0.1f, 0, 0}},
        {"punch scale",
         [](Transform& t) {
             return DoPunchScale(t, {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1);
         },
         LocalScale,
         {1, 1, 1},
         {0.1f, 0.1f, 0.1f}},
        {"punch rotation",
         [](Transform& t) {
             return DoPunchRotation(t, {0, 0, 15}, 0.5f);
         },
         LocalEuler,
         {0, 0, 0},
         {0, 0, 15}},
        {"shake position",
         [](Transform& t) {
             return DoShakePosition(t, 0.15f, {30, 30, 0}, 50, 90);
         },
         LocalPosition,
         {1, 2, 3},
         {30, 30, 0}},
        {"shake scale",
         [](Transform& t) {
             return DoShakeScale(t, 0.5f, {0.2f, 0.2f, 0});
         },
         LocalScale,
         {1, 1, 1},
         {0.2f, 0.2f, 0}},
        {"shake rotation without fading",
         [](Transform& t) {
             // With fading off, the return to rest cannot be left to the strength dying away.
             return DoShakeRotation(t, 0.5f, {0, 0, 10}, 10, 90, false);
         },
         LocalEuler,
         {0, 0, 0},
         {0, 0, 10}},
    };
    for (const VibrationCase& row : table) {
        SCOPED_TRACE(row.name);
        Scene scene;
        TweenManager& manager = TweenManager::Of(scene);
        Transform& t = scene.CreateObject("card")->transform();
        t.SetLocalPosition({1, 2, 3});
        Vec3 most{};
        row.start(t).OnUpdate([&] {
            const Vec3 off = row.read(t) - row.rest;
            // Keeps the largest offset on each axis without its sign, so swings to either side
            // count.
            most = {std::max(most.x, std::fabs(off.x)), std::max(most.y, std::fabs(off.y)),
                    std::max(most.z, std::fabs(off.z))};
        });
        // The longest row lasts 0.5 s, so all of them are over by now. Steps of 5 ms give about
        // 100 samples in that time, enough to catch the peaks.
        Advance(manager, 1.0f, 0.005f);
        EXPECT_TRUE(Near(row.read(t), row.rest));
        for (int axis = 0; axis < 3; ++axis) {
            const float reach = axis == 0 ? row.reach.x : axis == 1 ? row.reach.y : row.reach.z;
            const float seen = axis == 0 ? most.x : axis == 1 ? most.y : most.z;
            EXPECT_LE(seen, reach * 1.0001f + 1e-6f) << "axis " << axis;
            if (reach == 0) {
                // Stricter than the bound above: an axis given no strength must not move at all,
                // not even by a rounding error.
                EXPECT_EQ(seen, 0.0f) << "axis " << axis;
            }
        }
        // The axes are summed, so one may stay low if another makes up for it. For a reach of (30,
        // 30, 0) the sum has to pass 30, which a tween that barely moves would not do.
        EXPECT_GT(most.x + most.y + most.z, 0.5f * (row.reach.x + row.reach.y + row.reach.z));
    }
}

TEST(TransformTweens, APunchSwingsBackPastTheStart) {
    const VibrationSteps steps = PunchSteps({0, 0.2f, 0}, 0.5f, 10, 1);
    // Stops the test on a wrong size, because the lines below index into the list.
    ASSERT_EQ(steps.offsets.size(), 5u);
    EXPECT_EQ(steps.offsets[0], (Vec3{0, 0.2f, 0}));
    // The offsets change sides: up first, then below the start, then up again, before the last one
    // settles at zero.
    EXPECT_LT(steps.offsets[1].y, 0);
    EXPECT_GT(steps.offsets[2].y, 0);
    EXPECT_EQ(steps.offsets.back(), Vec3{});
    // The last end is 1 although the punch lasts 0.5 s, so the ends are shares of the duration and
    // not seconds.
    EXPECT_FLOAT_EQ(steps.ends.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(steps.ends.begin(), steps.ends.end()));
}

TEST(TransformTweens, KillAndCompleteByTransform) {
    Scene scene;
    TweenManager& manager = TweenManager::Of(scene);
    GameObject* card = scene.CreateObject("card");
    Transform& t = card->transform();
    int completed = 0;
    DoLocalMove(t, {4, 0, 0}, 1).OnComplete([&] { ++completed; });
    DoScale(t, 2, 1).OnComplete([&] { ++completed; });
    Tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
        .SetTarget(*card);  // the object, not its transform
    manager.Update(0.25f);
    // Counts the two tweens on the transform. The third one targets the object itself, so it must
    // neither be completed nor counted.
    EXPECT_EQ(DoComplete(t), 2);
    EXPECT_EQ(t.localPosition(), (Vec3{4, 0, 0}));
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(manager.IsTweening(*card));
    DoLocalMove(t, {0, 0, 0}, 1);
    // Returns 1 because the two completed tweens have gone and just the new move is left on the
    // transform.
    EXPECT_EQ(DoKill(t), 1);
    EXPECT_FALSE(IsTweening(t));
    // The object's own tween has outlived both calls made through the transform and is still there
    // to kill.
    EXPECT_EQ(Tween::Kill(*card), 1);
}

}  // namespace
