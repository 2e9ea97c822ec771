#pragma once
// Which parts of the screen a frame changes against the frame before it, from the two draw lists alone:
// a window that draws on the processor redraws and shows only those rectangles, so a title whose logo
// pulses costs the logo, not the whole screen.
//
// Commands are matched in order between the two frames (same texture id, clip and triangles). A pixel
// that no unmatched command of either frame touches is drawn by the same commands in the same order in
// both, so it cannot have changed: the damage is the bounds of the unmatched commands.
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/rasterizer.h"

namespace engine {

// The smallest rectangle holding both (an empty one adds nothing).
PixelRect JoinRects(const PixelRect& a, const PixelRect& b);
// Whether the two overlap or share an edge.
bool RectsTouch(const PixelRect& a, const PixelRect& b);
// Joins touching rectangles of `rects` until none touch.
void MergeTouchingRects(std::vector<PixelRect>& rects);

class FrameDamage {
  public:
    // Past this many rectangles the closest are joined; past this share of the screen the whole screen
    // is redrawn (one pass over every command costs less than many). A rectangle costs little beyond its
    // pixels: each command's triangles are set up once more.
    static constexpr std::size_t kMaxRects = 16;
    static constexpr double kWholeScreenShare = 0.6;

    // Records the frame (screen pixels, origin bottom-left, as the draw list has them) and returns the
    // rectangles of image pixels (rows from the top) that may differ from the frame recorded before:
    // none for the same frame, the whole screen for the first one, after Invalidate, or on a new size or
    // clear colour.
    const std::vector<PixelRect>& Update(const DrawList& list, Color clear, int width, int height);
    void Invalidate() { valid_ = false; }
    // How many of the last recorded frame's first commands are exactly those of the frame before it (0
    // when the whole screen was damaged): the still layers at the bottom of the picture.
    std::size_t unchangedPrefix() const { return prefix_; }
    // The longest run of first commands whose changes against the frame before (command by command at
    // the same place in the list) stay within `share` of the screen: layers that barely move, like a
    // slowly turning sun under a rain of cards, which a baked copy can keep up with by small repairs.
    std::size_t NearlyStillPrefix(double share) const;
    // The pixels command `index` of the last recorded frame can cover (empty past its end).
    PixelRect CommandBounds(std::size_t index) const {
        return index < commands_.size() ? commands_[index].bounds : PixelRect{};
    }

  private:
    struct Command {
        std::uint64_t hash = 0;
        std::uint64_t texture = 0;
        bool clipped = false;
        ClipRect clip;
        std::uint32_t firstVertex = 0, vertexCount = 0;  // in the frame's own copy of the vertices
        PixelRect bounds;
    };

    void Record(const DrawList& list, int width, int height);
    bool Same(const Command& a, const Command& b) const;
    void Add(const PixelRect& r);
    void Simplify(int width, int height);

    bool valid_ = false;
    bool hadFrameBefore_ = false;  // the last Update compared against a frame before it
    Color clear_;
    int width_ = 0, height_ = 0;
    std::vector<Command> commands_, nextCommands_;
    std::vector<Vertex> vertices_, nextVertices_;
    std::vector<PixelRect> damage_;
    std::size_t prefix_ = 0;
};

}  // namespace engine
