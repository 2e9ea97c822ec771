#pragma once
// Draws frames into an image in memory, for tests and screenshots. A frame is kept as its draw list
// and rasterized when its image is first asked for, so that stepping many frames costs little.
#include <filesystem>

#include "engine/render/pixmap.h"
#include "engine/render/rasterizer.h"
#include "engine/render/render_backend.h"

namespace engine {

class OffscreenBackend : public RenderBackend {
  public:
    OffscreenBackend(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Present(const DrawList& list, Color clear) override;

    // The last frame presented (opaque black before the first).
    const Pixmap& image() const;
    bool SavePng(const std::filesystem::path& path) const { return image().SavePng(path); }

    TextureFilter filter() const { return filter_; }
    void SetFilter(TextureFilter filter);
    int framesPresented() const { return frames_; }
    // The last frame presented as it came: its draw list and clear colour.
    const DrawList& frame() const { return frame_; }
    Color clear() const { return clear_; }

  private:
    int width_, height_;
    DrawList frame_;
    Color clear_ = Color::Black();
    TextureFilter filter_ = TextureFilter::Bilinear;
    int frames_ = 0;
    mutable Pixmap image_;
    mutable bool drawn_ = false;
};

}  // namespace engine
