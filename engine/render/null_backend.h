#pragma once
// A backend that draws nothing: runs without a display and without the cost of drawing.
#include "engine/render/render_backend.h"

namespace engine {

class NullBackend : public RenderBackend {
  public:
    NullBackend(int width, int height) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Present(const DrawList& list, Color /*clear*/) override {
        ++frames_;
        lastCommandCount_ = list.commands().size();
    }

    int framesPresented() const { return frames_; }
    // How many commands the last frame had, for tests that check what would have been drawn.
    std::size_t lastCommandCount() const { return lastCommandCount_; }

  private:
    int width_, height_;
    int frames_ = 0;
    std::size_t lastCommandCount_ = 0;
};

}  // namespace engine
