#pragma once
// A picture kept up to date frame by frame on the processor, repainting only what changed: the damage
// of each frame (FrameDamage) is drawn again, over a baked copy of the still layers at the bottom of the
// picture (the backdrop, say), so a small animation over a full-screen backdrop costs the animation, not
// a fresh pass over the backdrop's texels. The picture is always exactly what Rasterize draws.
#include <cstddef>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_damage.h"
#include "engine/render/pixmap.h"
#include "engine/render/rasterizer.h"

namespace engine {

class DamagePainter {
  public:
    // A base of still layers that turned out shorter than they have since stayed is baked again after
    // this many frames.
    static constexpr int kRebakeAfterFrames = 30;

    // A new size starts from nothing (the next frame is painted whole).
    void Resize(int width, int height);
    // The picture counts as lost: the next frame is painted whole.
    void Invalidate();
    // Brings the picture to this frame; the rectangles that changed (rows from the top), none when
    // nothing did.
    const std::vector<PixelRect>& Paint(const DrawList& list, Color clear);

    const Pixmap& image() const { return image_; }
    // Commands of the frame kept in the baked base.
    std::size_t bakedCommands() const { return baked_; }

  private:
    void Bake(const DrawList& list, Color clear, std::size_t commands);

    Pixmap image_;
    Pixmap base_;  // clear colour and commands [0, baked_) of the current frames
    std::size_t baked_ = 0;
    std::size_t longerPrefix_ = 0;  // the shortest still prefix longer than baked_ over recent frames
    int framesLonger_ = 0;
    FrameDamage damage_;
};

}  // namespace engine
