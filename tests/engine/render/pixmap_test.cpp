/*
 * Checks the image type that the renderer reads and writes: conversion between float colours and
 * premultiplied bytes, PNG encoding and decoding, file access, and blending one image over
 * another. Failures are expected to come back as empty results and log lines, not as exceptions.
 * The last test covers textures made from such images, their ids and their lifetime.
 */
#include "engine/render/pixmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

using namespace engine;

namespace {

TEST(Pixmap, ColoursArePremultiplied) {
    // Each channel is multiplied by alpha and then rounded: green is 0.5 * 0.5 * 255 = 63.75,
    // which gives 64.
    EXPECT_EQ(Rgba8::FromColor(Color(1, 0.5f, 0, 0.5f)), (Rgba8{128, 64, 0, 128}));
    EXPECT_EQ(Rgba8::FromColor(Color(2, -1, 1, 1)), (Rgba8{255, 0, 255, 255}));  // clamped
    const Color back = Rgba8{128, 64, 0, 128}.ToColor();
    EXPECT_NEAR(back.r, 1, 1e-6);
    EXPECT_NEAR(back.g, 0.5f, 0.01f);
    // With zero alpha there is nothing to divide by, so the result has to be plain clear.
    EXPECT_EQ(Rgba8{}.ToColor(), Color::Clear());
}

TEST(Pixmap, PngRoundTripKeepsEveryPremultipliedPixel) {
    // Every alpha, with colours up to it, so that unpremultiplying on the way out and premultiplying on
    // the way in must undo each other exactly.
    Pixmap image(256, 7);
    for (int a = 0; a < 256; ++a)
        for (int y = 0; y < 7; ++y) {
            // Runs from 0 to a over the seven rows, so red c and green a - c never exceed alpha.
            // For a = 200 and y = 3 both are 100.
            const int c = a * y / 6;
            image.at(a, y) = {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(a - c),
                              static_cast<std::uint8_t>(a / 2), static_cast<std::uint8_t>(a)};
        }
    const std::vector<std::uint8_t> png = image.EncodePng();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const auto decoded = Pixmap::Decode(png);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width(), 256);
    ASSERT_EQ(decoded->height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(decoded->at(x, y), image.at(x, y)) << x << "," << y;
}

TEST(Pixmap, SaveAndLoadFile) {
    // The process id keeps test processes running at the same time from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("pixmap_test_" + std::to_string(::getpid()) + ".png");
    Pixmap image(3, 2, {10, 20, 30, 255});
    image.at(2, 1) = {0, 0, 0, 0};
    ASSERT_TRUE(image.SavePng(path));
    const auto loaded = Pixmap::LoadFile(path);
    // Removed before the checks, because a failing ASSERT returns at once and would leave the file
    // behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->at(0, 0), (Rgba8{10, 20, 30, 255}));
    EXPECT_EQ(loaded->at(2, 1), (Rgba8{0, 0, 0, 0}));
}

TEST(Pixmap, BadInputIsLoggedNotFatal) {
    log::Capture capture;
    const std::uint8_t garbage[] = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(Pixmap::Decode(garbage));
    EXPECT_FALSE(Pixmap::Decode({}));
    EXPECT_FALSE(Pixmap::LoadFile("/nonexistent/dir/card.png"));
    EXPECT_TRUE(capture.Contains("/nonexistent/dir/card.png"));
    EXPECT_TRUE(Pixmap().EncodePng().empty());
    EXPECT_FALSE(Pixmap(4, 4).SavePng("/nonexistent/dir/out.png"));
    EXPECT_TRUE(Pixmap(-3, 5).empty());
    // Ten billion pixels must be refused with an empty image instead of being allocated.
    EXPECT_TRUE(Pixmap(100000, 100000).empty());
    EXPECT_GE(capture.Lines().size(), 6u);
}

TEST(Pixmap, BlendComposesAndClips) {
    Pixmap dst(4, 4, {0, 0, 255, 255});
    Pixmap src(3, 3, {128, 0, 0, 128});
    // The source covers columns 2 to 4 and rows -1 to 1, of which columns 2 to 3 and rows 0 to 1
    // lie inside. There blue becomes 255 * (255 - 128) / 255 = 127.
    dst.Blend(src, 2, -1);
    EXPECT_EQ(dst.at(1, 0), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(dst.at(2, 0), (Rgba8{128, 0, 127, 255}));
    EXPECT_EQ(dst.at(3, 1), (Rgba8{128, 0, 127, 255}));
    EXPECT_EQ(dst.at(3, 2), (Rgba8{0, 0, 255, 255}));
}

TEST(Texture, IdsAreUniqueAndTheWeakViewExpires) {
    std::weak_ptr<const Texture> weak;
    std::uint64_t firstId = 0;
    {
        const TexturePtr a = Texture::Create(Pixmap(1, 1), "a");
        const TexturePtr b = Texture::Create(Pixmap(1, 1), "b");
        EXPECT_NE(a->id(), b->id());
        EXPECT_GT(a->id(), 0u);
        EXPECT_EQ(a->name(), "a");
        weak = a->Weak();
        EXPECT_EQ(weak.lock(), a);
        firstId = a->id();
    }
    EXPECT_TRUE(weak.expired());
    // Ids keep rising after a texture is gone, so a remembered id cannot come to mean a newer
    // texture.
    EXPECT_GT(Texture::Create(Pixmap(1, 1))->id(), firstId);
}

}  // namespace
