#pragma once
// A scene drawn offscreen through a camera that maps one world unit to 100 pixels: a 200 x 400 image
// shows world x -1..1 and y -2..2, the world origin at pixel (100, 200) from the bottom-left.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace engine {
inline void PrintTo(const Rgba8& p, std::ostream* os) {
    *os << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}
}  // namespace engine

namespace engine::testing {

constexpr int kWidth = 200, kHeight = 400;
constexpr Rgba8 kBackground{0, 0, 64, 255};
constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

inline TexturePtr SolidTexture(int w, int h, Rgba8 colour) {
    return Texture::Create(Pixmap(w, h, colour));
}

class RenderFixture : public ::testing::Test {
  protected:
    RenderFixture() : backend(kWidth, kHeight) {
        Screen::SetSize(kWidth, kHeight);
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->transform().SetLocalPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 2;
        camera->backgroundColor = kBackground.ToColor();
        RenderSystem::Attach(scene, backend);
        scene.Boot();
    }
    ~RenderFixture() override { RenderSystem::Detach(scene); }

    SpriteRenderer* AddSprite(const std::string& name, TexturePtr texture, Vec3 position,
                              Vec2 pivot = {0.5f, 0.5f}) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetLocalPosition(position);
        auto* r = o->AddComponent<SpriteRenderer>();
        auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(std::move(texture), name));
        sprite->pivot = pivot;
        r->sprite = sprite;
        return r;
    }

    // Pixel at (x, y) counted from the bottom-left, as screen positions are.
    Rgba8 Pixel(int x, int y) const { return backend.image().at(x, kHeight - 1 - y); }

    // How many pixels of the row at height y (from the bottom) differ from the background.
    int CoveredInRow(int y) const {
        int n = 0;
        for (int x = 0; x < kWidth; ++x)
            n += Pixel(x, y) == kBackground ? 0 : 1;
        return n;
    }

    void Frame() { scene.Frame(1.0f / 60); }

    Scene scene;
    OffscreenBackend backend;
    Camera* camera = nullptr;
};

}  // namespace engine::testing
