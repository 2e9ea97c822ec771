/*
 * Tests textures whose pixels come from a function that runs later, and the query for a single
 * uniform colour. A painted texture keeps its stated size and calls the function when pixels or
 * UniformColor is first asked for; counters captured by the functions show that this happens once.
 */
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
    // Reading the id and the size must not have triggered the painting.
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
    // Before painting the size was the promised 4 x 4; afterwards it follows the pixmap, so width
    // and height agree with the pixels.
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

TEST(Texture, UniformColorIsTheOneColourOfAPlainFillAndNothingElse) {
    Pixmap oneOff(5, 3, Rgba8{9, 9, 9, 255});
    // A difference of one in alpha, in the very last texel, catches a scan that stops early or
    // compares colour channels alone.
    oneOff.at(4, 2) = {9, 9, 9, 254};  // the last texel differs
    const struct {
        const char* name;
        TexturePtr texture;
        std::optional<Rgba8> expected;
    } cases[] = {
        {"plain", Texture::Create(Pixmap(4, 4, Rgba8{255, 255, 255, 255})), Rgba8{255, 255, 255, 255}},
        {"clear", Texture::Create(Pixmap(2, 7)), Rgba8{}},
        {"one texel", Texture::Create(Pixmap(1, 1, Rgba8{1, 2, 3, 4})), Rgba8{1, 2, 3, 4}},
        {"one texel off", Texture::Create(std::move(oneOff)), std::nullopt},
        {"empty", Texture::Create(Pixmap()), std::nullopt},
    };
    // Fully transparent is a colour like any other, while an empty texture has none. The second
    // question checks that a remembered answer, including "none", equals the first.
    for (const auto& c : cases) {
        EXPECT_EQ(c.texture->UniformColor(), c.expected) << c.name;
        EXPECT_EQ(c.texture->UniformColor(), c.expected) << c.name << ", asked again";
    }
    // A painted texture is painted to answer, once.
    int paints = 0;
    const TexturePtr lazy = Texture::CreatePainted(3, 3, [&] {
        ++paints;
        return Pixmap(3, 3, Rgba8{0, 0, 0, 153});
    });
    EXPECT_EQ(lazy->UniformColor(), (Rgba8{0, 0, 0, 153}));
    EXPECT_TRUE(lazy->painted());
    EXPECT_EQ(lazy->UniformColor(), (Rgba8{0, 0, 0, 153}));
    EXPECT_EQ(paints, 1);
}
