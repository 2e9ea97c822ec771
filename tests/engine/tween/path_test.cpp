/*
 * Checks the geometry of Path first and then the tweens that move something along one. The
 * geometry tests sample a Path directly and measure that equal steps of time cover equal lengths
 * of curve, whatever the spacing of its points. The tween tests step a TweenManager by hand with
 * linear timing, where position matters mid-way, so that elapsed seconds convert directly into
 * distance travelled from the starting position through the waypoints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

::testing::AssertionResult Near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    // Written as "<=" so that a NaN distance compares false and counts as a failure.
    if (Vec3::Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not near ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

// How far along a polyline a point on it lies (exact, corners included).
float DistanceAlongPolyline(const std::vector<Vec3>& points, Vec3 p) {
    // The best distance starts huge so that the first segment is taken, while "before" sums the
    // lengths of the segments already passed.
    float before = 0, best = 1e30f, along = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 a = points[i], b = points[i + 1];
        const float length = Vec3::Distance(a, b);
        // Projects p onto the segment as a fraction: from (0,0,0) to (2,0,0), the point (0.5,0,0)
        // gives 1 / 4 = 0.25, which is 0.5 units along. A repeated point makes a segment of length
        // zero, which takes 0 instead of dividing by zero.
        const float u =
            length > 0 ? std::clamp(Vec3::Dot(p - a, b - a) / (length * length), 0.0f, 1.0f) : 0.0f;
        const float off = Vec3::Distance(p, Lerp(a, b, u));
        // A later segment must be clearly closer to win. At a corner both neighbours fit equally
        // well and the earlier one is kept, with the same result, since its end is where the next
        // begins.
        if (off < best - 1e-6f) {
            best = off;
            along = before + u * length;
        }
        before += length;
    }
    return along;
}

struct SpeedCase {
    const char* name;
    PathType type;
    std::vector<Vec3> points;
    float tolerance;  // largest allowed departure of one step's arc from the mean, relative
};

TEST(Path, EqualTimeCoversEqualArcLength) {
    std::vector<Vec3> arc;  // the game's curved flights: ten points on a bend
    for (int i = 0; i < 10; ++i) {
        const float a = kPi * i / 9.0f;
        arc.push_back({3 * std::cos(a), 2 * std::sin(a), 0});
    }
    const SpeedCase table[] = {
        {"linear, uneven segments", PathType::Linear, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}, {5, 3, 2}}, 1e-3f},
        {"linear, a repeated point", PathType::Linear, {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 1e-3f},
        {"Catmull-Rom, an arc of ten points", PathType::CatmullRom, arc, 0.01f},
        {"Catmull-Rom, two points", PathType::CatmullRom, {{0, 0, 0}, {3, 4, 0}}, 1e-3f},
        {"Catmull-Rom, tight 3-D bends",
         PathType::CatmullRom,
         {{0, 0, 0}, {0.5f, 2, 1}, {4, 2, -1}, {4.2f, -1, 0}},
         0.01f},
    };
    for (const SpeedCase& row : table) {
        SCOPED_TRACE(row.name);
        const Path path(row.points, row.type, 10);
        constexpr int kSteps = 200;
        // The arc each step should cover: the uneven linear path is 1 + 3 + sqrt(20), about 8.47
        // units, so each of its 200 steps should cover about 0.042.
        const float mean = path.Length() / kSteps;
        Vec3 previous = path.Evaluate(0);
        for (int i = 1; i <= kSteps; ++i) {
            float step = 0;
            // A step that rounds a sharp corner has a straight-line distance shorter than its arc,
            // so linear paths are measured along the polyline instead.
            if (row.type == PathType::Linear) {
                const Vec3 p = path.Evaluate(static_cast<float>(i) / kSteps);
                step = DistanceAlongPolyline(row.points, p) - DistanceAlongPolyline(row.points, previous);
                previous = p;
            } else {
                // Sub-step 16 lands exactly on time i / kSteps, and "previous" carries over, so
                // the chords of neighbouring steps join without a gap.
                for (int k = 1; k <= 16; ++k) {  // the step's own arc, measured finely
                    const Vec3 p = path.Evaluate((i - 1 + k / 16.0f) / kSteps);
                    step += Vec3::Distance(previous, p);
                    previous = p;
                }
            }
            ASSERT_NEAR(step / mean, 1.0f, row.tolerance) << "step " << i;
        }
        EXPECT_TRUE(Near(path.Evaluate(0), row.points.front()));
        EXPECT_TRUE(Near(path.Evaluate(1), row.points.back()));
    }
}

TEST(Path, ACatmullRomPathPassesThroughEveryPoint) {
    const std::vector<Vec3> points = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
    const Path path(points, PathType::CatmullRom, 10);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        EXPECT_TRUE(Near(path.SegmentPoint(i, 0), points[i]));
        EXPECT_TRUE(Near(path.SegmentPoint(i, 1), points[i + 1]));
    }
    // Through them, not across: the middle of a bend bulges out of the chord.
    EXPECT_GT(path.SegmentPoint(1, 0.5f).y, 2.0f);
}

TEST(Path, DegenerateInputsStayPut) {
    // With no points the result is the zero vector. Two equal points give a path of zero length,
    // where a division by that length would yield NaN and fail the comparison.
    EXPECT_EQ(Path({}, PathType::Linear).Evaluate(0.5f), Vec3{});
    EXPECT_EQ(Path({{1, 2, 3}}, PathType::CatmullRom).Evaluate(0.5f), (Vec3{1, 2, 3}));
    EXPECT_EQ(Path({{1, 2, 3}, {1, 2, 3}}, PathType::CatmullRom).Evaluate(1.0f), (Vec3{1, 2, 3}));
    EXPECT_EQ(Path({{0, 0, 0}, {2, 0, 0}}, PathType::Linear).Evaluate(1.5f), (Vec3{2, 0, 0}));  // clamped
}

TEST(PathTween, LocalPathStartsWhereTheTransformIsAndRestartsEndlessly) {
    Scene scene;
    TweenManager& manager = TweenManager::Of(scene);
    GameObject* parent = scene.CreateObject("parent");
    // The parent sits far from the origin so that mixing up local and world positions would show
    // at once.
    parent->transform().SetLocalPosition({100, 0, 0});
    GameObject* coin = scene.CreateObject("coin", parent);
    coin->transform().SetLocalPosition({0, 0, -1});
    // Legs of 2 and 4 units, the second rising in z too (full 3-D).
    DoLocalPath(coin->transform(), {{2, 0, -1}, {2, 2.4f, 2.2f}}, 4.0f, PathType::Linear)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    // The whole path is 2 + 4 = 6 units in 4 s, or 1.5 units per second.
    manager.Update(1.0f);
    EXPECT_TRUE(Near(coin->transform().localPosition(), {1.5f, 0, -1}));
    manager.Update(2.0f);  // 3 of 4 s: 4.5 of 6 units, 2.5 into the second leg
    EXPECT_TRUE(Near(coin->transform().localPosition(), {2, 1.5f, 1}));
    manager.Update(1.5f);  // the second pass, 0.5 s in
    EXPECT_TRUE(Near(coin->transform().localPosition(), {0.75f, 0, -1}));
}

TEST(PathTween, WorldPathWalksTheWorldPoints) {
    Scene scene;
    TweenManager& manager = TweenManager::Of(scene);
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    // The offset and scale make world and local differ: the world end (14, 4, 0) is ((14 - 10) /
    // 2, 4 / 2) = (2, 2, 0) locally, as checked last.
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* card = scene.CreateObject("card", parent);
    DoPath(card->transform(), {{10, 4, 0}, {14, 4, 0}}, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear);
    manager.Update(0.5f);
    EXPECT_TRUE(Near(card->transform().position(), {10, 4, 0}, 1e-3f));  // two equal legs: the corner point
    manager.Update(0.5f);
    EXPECT_TRUE(Near(card->transform().position(), {14, 4, 0}));
    EXPECT_TRUE(Near(card->transform().localPosition(), {2, 2, 0}));
}

TEST(PathTween, RelativeWaypointsAreOffsetsFromTheStart) {
    TweenManager manager;
    Vec3 p{5, 5, 5};
    // Both waypoints count from the start (5, 5, 5), not from each other: the end is (6, 6, 5),
    // where chained offsets would give (7, 6, 5).
    manager.ToPath([&] { return p; }, [&](Vec3 v) { p = v; }, {{1, 0, 0}, {1, 1, 0}}, 1.0f).SetRelative();
    manager.Update(1.0f);
    EXPECT_TRUE(Near(p, {6, 6, 5}));
}

}  // namespace
