#pragma once
// The size of what is drawn into (the window's drawable area or the offscreen image), in pixels, and the
// display's own resolution, which can differ from it.
namespace engine {

struct Resolution {
    int width = 0, height = 0;
};

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    static Resolution currentResolution() { return display_; }
    static void SetCurrentResolution(Resolution r) { display_ = r; }

  private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
    static inline Resolution display_{720, 1280};
};

}  // namespace engine
