#pragma once
// A picture kept up to date frame by frame on the processor, repainting only what changed: the damage
// of each frame (FrameDamage) is drawn again, over a baked copy of the layers at the bottom of the
// picture (the backdrop, say), so a small animation over a full-screen backdrop costs the animation, not
// a fresh pass over the backdrop's texels. The baked layers may move a little (a slowly turning sun
// under a dim and a rain of cards): the copy is repaired where they changed, so it always holds exactly
// what those layers draw now. How many layers go into the copy is chosen by what a frame costs: the
// pixels the repairs shade against the pixels the layers above the copy shade over the damage. The
// picture is always exactly what Rasterize draws.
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
    // The frames' costs are summed over this many frames, then the cheapest base is baked if it saves
    // enough against the one in use.
    static constexpr int kChooseAfterFrames = 30;
    // A repair larger than this share of the screen paints the base whole instead.
    static constexpr double kWholeRepairShare = 0.6;
    // What a copied or cleared pixel costs against one shaded by a command.
    static constexpr double kCopyCost = 0.1;
    // Frames with more changes than this are not counted.
    static constexpr std::size_t kMaxChangesCounted = 256;

    // A new size starts from nothing (the next frame is painted whole).
    void Resize(int width, int height);
    // The picture counts as lost: the next frame is painted whole.
    void Invalidate();
    // Brings the picture to this frame; the rectangles that changed (rows from the top), none when
    // nothing did.
    const std::vector<PixelRect>& Paint(const DrawList& list, Color clear);

    const Pixmap& image() const { return image_; }
    // Commands of the frame kept in the baked base, and of those the still ones at its bottom that it
    // is repaired from.
    std::size_t bakedCommands() const { return baked_; }
    std::size_t floorCommands() const { return floor_; }
    // Pixels of the base painted again since it was baked (its layers moved).
    long long repairedPixels() const { return counts_.repaired; }

    // What the frames so far cost: pixels shown (the damage), pixels shaded by commands (each drawn
    // command's bounds within what it was drawn in: the damage, the repairs and the bakes) and
    // rectangles shown.
    struct Counts {
        long long shown = 0, shaded = 0, repaired = 0, rects = 0;
    };
    const Counts& counts() const { return counts_; }

  private:
    // One baked command as it was drawn into the base.
    struct Baked {
        std::uint64_t texture = 0;
        bool clipped = false;
        ClipRect clip;
        std::uint32_t firstVertex = 0, vertexCount = 0;  // in vertices_
        PixelRect bounds;
    };

    // The base of the first `commands` commands, over a floor of the first `floor` when some of the
    // commands above those move (none when none do).
    void Bake(const DrawList& list, Color clear, std::size_t commands, std::size_t floor = 0);
    void Record(const DrawList& list, std::size_t commands);
    bool SameAsBaked(const Baked& b, const DrawList& list, std::size_t index) const;
    // Brings the base to this frame's layers, the ones that came or went below its top included.
    void Repair(const DrawList& list, Color clear);
    // Draws commands [first, end) inside `region` of `target`, leaving out those that cannot reach it.
    void Draw(const DrawList& list, std::size_t first, std::size_t end, Pixmap& target,
              const PixelRect& region);
    // Adds this frame's cost for every base size to the sums, and bakes the cheapest when it is time.
    void Choose(const DrawList& list, Color clear, const std::vector<PixelRect>& damage);

    Pixmap image_;
    Pixmap base_;  // clear colour and commands [0, baked_) of the current frame
    std::size_t baked_ = 0;
    // The base's still bottom layers (the backdrop under a turning sun), commands [0, floor_): the base
    // is repaired from this copy, not from the clear colour up.
    Pixmap floorImage_;
    std::size_t floor_ = 0;
    Color baseClear_;
    std::vector<Baked> bakedCommands_;
    std::vector<Vertex> vertices_;
    std::vector<PixelRect> stale_;
    // The frames' costs, summed: for each base size (commands), and for the base in use.
    std::vector<double> costs_, frameCost_;
    double costInUse_ = 0;
    std::vector<std::size_t> stillCounted_;  // commands at the bottom unchanged, in each frame counted
    int framesCounted_ = 0;
    Counts counts_;
    FrameDamage damage_;
};

}  // namespace engine
