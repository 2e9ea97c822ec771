#pragma once
// A picture kept up to date frame by frame on the processor, repainting only what changed: the damage
// of each frame (FrameDamage) is drawn again, over a baked copy of the layers at the bottom of the
// picture (the backdrop, say), so a small animation over a full-screen backdrop costs the animation, not
// a fresh pass over the backdrop's texels. The baked layers may move a little (a slowly turning sun
// under a rain of cards): the copy is repaired where they changed, so it always holds exactly what those
// layers draw now. The picture is always exactly what Rasterize draws.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_damage.h"
#include "engine/render/pixmap.h"
#include "engine/render/rasterizer.h"

namespace engine {

class DamagePainter {
  public:
    // A base that could hold more layers than it does is baked again after this many frames.
    static constexpr int kRebakeAfterFrames = 30;
    // Layers go into the base while their changes from frame to frame stay within this share of the
    // screen; a repair larger than kMaxRepairShare is not made (the base is dropped and baked anew).
    static constexpr double kBaseChangeShare = 0.25;
    static constexpr double kMaxRepairShare = 0.4;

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
    // Pixels of the base painted again since it was baked (its layers moved).
    long long repairedPixels() const { return repaired_; }

  private:
    // One baked command as it was drawn into the base.
    struct Baked {
        std::uint64_t texture = 0;
        bool clipped = false;
        ClipRect clip;
        std::uint32_t firstVertex = 0, vertexCount = 0;  // in vertices_
        PixelRect bounds;
    };

    void Bake(const DrawList& list, Color clear, std::size_t commands);
    void Record(const DrawList& list, std::size_t commands);
    bool SameAsBaked(const DrawList& list, std::size_t index) const;
    // Brings the base to this frame's layers; false when it cannot be (too much changed).
    bool Repair(const DrawList& list, Color clear);

    Pixmap image_;
    Pixmap base_;  // clear colour and commands [0, baked_) of the current frame
    std::size_t baked_ = 0;
    Color baseClear_;
    std::vector<Baked> bakedCommands_;
    std::vector<Vertex> vertices_;
    std::vector<PixelRect> stale_;
    long long repaired_ = 0;
    std::size_t longerPrefix_ = 0;  // the shortest nearly still prefix longer than baked_ over recent frames
    int framesLonger_ = 0;
    FrameDamage damage_;
};

}  // namespace engine
