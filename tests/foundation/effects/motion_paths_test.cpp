/*
 * Checks the point lists that MyTool computes for arcs and Bezier curves, then the way it lays a
 * number out over a row of images. The curve tests need no scene and compare points within 1e-4.
 * The digit tests build their images on a WidgetWorld canvas and read back sprite, local x and
 * active state straight after the call, with no frame run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image.h"
#include "foundation/effects/my_tool.h"
#include "foundation/widgets/widget_art.h"
#include "tests/foundation/effects/widget_world.h"

using engine::Vec3;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(MotionPaths, ArcBulgesLeftClockwiseAndRightOtherwise) {
    // The chord has length 1 and the circle's centre is (0.5, -0.5), so the radius is 0.7071 and
    // the middle point rises to 0.7071 - 0.5 = 0.2071.
    const auto clockwise = MyTool::GetCurve({0, 0, 0}, {1, 0, 0}, 0.5f, 3, true);
    ASSERT_EQ(clockwise.size(), 3u);
    ExpectNear(clockwise[0], {0, 0, 0});
    ExpectNear(clockwise[1], {0.5f, 0.2071f, 0});
    ExpectNear(clockwise[2], {1, 0, 0});
    const auto counter = MyTool::GetCurve({0, 0, 0}, {1, 0, 0}, 0.5f, 3, false);
    ASSERT_EQ(counter.size(), 3u);
    ExpectNear(counter[1], {0.5f, -0.2071f, 0});
}

TEST(MotionPaths, ArcPointsLieOnOneCircleFromStartToEnd) {
    const Vec3 start{-2, 1, 0}, end{3, -1, 0};
    const auto points = MyTool::GetCurve(start, end, 0.3f, 10, true);
    ASSERT_EQ(points.size(), 10u);
    ExpectNear(points.front(), start);
    ExpectNear(points.back(), end);
    const Vec3 d = end - start;
    // The centre sits off the chord's midpoint by 1 - 0.3 = 0.7 of the chord, at right angles to
    // it. Here d is (5, -2), which gives (-0.9, -3.5), about 4.63 from both ends.
    const Vec3 centre = (start + end) * 0.5f + Vec3{d.y, -d.x, 0} * 0.7f;
    for (const Vec3& p : points)
        EXPECT_NEAR(Vec3::Distance(p, centre), Vec3::Distance(start, centre), 1e-3f);
}

TEST(MotionPaths, ArcWithFewerThanTwoPointsIsEmpty) {
    for (int smooth : {-3, 0, 1})
        EXPECT_TRUE(MyTool::GetCurve({0, 0, 0}, {1, 0, 0}, 0.5f, smooth, true).empty());
}

TEST(MotionPaths, BezierCurveThroughItsControlPoints) {
    // The last argument counts segments, so 2 gives three points, unlike GetCurve, where it counts
    // points. At t = 0.5 the y value is 0.375 * 1 + 0.375 * 1 = 0.75.
    const auto points = MyTool::GetBesselCurve({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 2);
    ASSERT_EQ(points.size(), 3u);
    ExpectNear(points[0], {0, 0, 0});
    ExpectNear(points[1], {0.5f, 0.75f, 0});
    ExpectNear(points[2], {1, 0, 0});
    EXPECT_TRUE(MyTool::GetBesselCurve({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0).empty());
}

class DigitLayout : public ::testing::Test {
  protected:
    std::vector<engine::Image*> Images(int n) {
        std::vector<engine::Image*> images;
        for (int i = 0; i < n; ++i)
            images.push_back(world.Ui("Digit").AddComponent<engine::Image>());
        return images;
    }
    static float X(engine::Image* image) { return image->transform().localPosition().x; }
    widgets_test::WidgetWorld world;
    const std::vector<engine::SpritePtr> digits = WidgetArt::Digits();
};

TEST_F(DigitLayout, CentredDigitsHideTheSpareImages) {
    const auto images = Images(5);
    MyTool::ShowNumValue(MyTool::ImageStatus::Mid, images, digits, 20, 0, 305);
    EXPECT_EQ(images[0]->sprite(), digits[3]);
    EXPECT_EQ(images[1]->sprite(), digits[0]);
    EXPECT_EQ(images[2]->sprite(), digits[5]);
    EXPECT_FLOAT_EQ(X(images[0]), -20);
    EXPECT_FLOAT_EQ(X(images[1]), 0);
    EXPECT_FLOAT_EQ(X(images[2]), 20);
    EXPECT_FALSE(images[3]->gameObject().activeSelf());
    EXPECT_FALSE(images[4]->gameObject().activeSelf());
}

TEST_F(DigitLayout, PictureLeftOfTheDigitsCentresThemTogether) {
    const auto images = Images(4);
    // The row is 30 + 3 * 20 = 90 wide and starts at -45. The picture in images[0] is centred at
    // -30, and the digits follow from -15 with centres at -5, 15 and 35.
    MyTool::ShowNumValue(MyTool::ImageStatus::LeftImage, images, digits, 20, 30, 305);
    EXPECT_FLOAT_EQ(X(images[0]), -30);
    EXPECT_FLOAT_EQ(X(images[1]), -5);
    EXPECT_FLOAT_EQ(X(images[2]), 15);
    EXPECT_FLOAT_EQ(X(images[3]), 35);
    EXPECT_EQ(images[3]->sprite(), digits[5]);
}

TEST_F(DigitLayout, TooManyDigitsOrANegativeValueChangeNothingAndAreLogged) {
    const auto images = Images(2);
    // 305 needs three images and there are two. The first sprite is still null after both calls,
    // so not even the digits that would fit are written.
    MyTool::ShowNumValue(MyTool::ImageStatus::Mid, images, digits, 20, 0, 305);
    MyTool::ShowNumValue(MyTool::ImageStatus::Mid, images, digits, 20, 0, -4);
    EXPECT_EQ(images[0]->sprite(), nullptr);
    EXPECT_TRUE(world.log.Contains("ShowNumValue"));
}

}  // namespace
