#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace engine;

namespace {

TEST(Texture, APaintedTextureIsPaintedOnceWhenItsPixelsAreFirstAskedFor) {
    int paints = 0;
    const TexturePtr t = Texture::CreatePainted(
        3, 2,
        [&] {
            ++paints;
            return Pixmap(3, 2, Rgba8{1, 2, 3, 255});
        },
        "lazy");
    const TexturePtr other = Texture::Create(Pixmap(1, 1), "plain");
    EXPECT_NE(t->id(), other->id());
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    EXPECT_FALSE(t->painted());
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(t->pixels().at(2, 1), (Rgba8{1, 2, 3, 255}));
    EXPECT_EQ(t->pixels().width(), 3);
    EXPECT_TRUE(t->painted());
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(other->painted());
}

TEST(Texture, APaintingOfAnotherSizeIsReportedAndItsOwnSizeHolds) {
    log::Capture capture;
    const TexturePtr t = Texture::CreatePainted(
        4, 4, [] { return Pixmap(2, 3); }, "wrong");
    EXPECT_EQ(t->pixels().width(), 2);
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->height(), 3);
    EXPECT_TRUE(capture.Contains("wrong"));
    // Nothing to paint, or no size: an empty texture made at once, as Create makes one.
    EXPECT_TRUE(Texture::CreatePainted(
                    0, 4, [] { return Pixmap(); }, "none")
                    ->painted());
    EXPECT_TRUE(Texture::CreatePainted(4, 4, nullptr, "none")->pixels().empty());
}

}  // namespace
