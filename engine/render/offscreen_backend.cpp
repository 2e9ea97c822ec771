/*
 * Draws a frame only when its pixels are asked for: Present keeps the list, and image() rasterizes
 * it once, until a new frame or filter marks it undrawn.
 */
#include "engine/render/offscreen_backend.h"

namespace engine {

OffscreenBackend::OffscreenBackend(int width, int height) : image_(width, height, Rgba8{0, 0, 0, 255}) {
    width_ = image_.width();
    height_ = image_.height();
    drawn_ = true;
}

void OffscreenBackend::Present(const DrawList& list, Color clear) {
    frame_ = list;  // reuses the storage of the frame before
    clear_ = clear;
    drawn_ = false;
    ++frames_;
}

void OffscreenBackend::SetFilter(TextureFilter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    // Before the first Present there is no frame to redraw, so the black image stays.
    if (frames_ > 0) drawn_ = false;
}

const Pixmap& OffscreenBackend::image() const {
    if (!drawn_) {
        Rasterize(frame_, clear_, image_, filter_);
        drawn_ = true;
    }
    return image_;
}

}  // namespace engine
