#pragma once
// Which parts of the screen a frame changes against the frame before it, from the two draw lists alone:
// a window that draws on the processor redraws and shows only those rectangles, so a title whose logo
// pulses costs the logo, not the whole screen.
//
// Commands are matched in order between the two frames (same texture id, clip and triangles). A pixel
// that no unmatched command of either frame touches is drawn by the same commands in the same order in
// both, so it cannot have changed: the damage is the bounds of the unmatched commands. Nor can a pixel
// that a matched command above all the unmatched ones covers fully opaque (a panel over falling
// cards): the damage leaves out what such a command hides.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/rasterizer.h"

namespace engine {

// The smallest rectangle holding both (an empty one adds nothing).
PixelRect JoinRects(const PixelRect& a, const PixelRect& b);
// Makes `rects` rectangles that do not overlap, at most about `limit` of them, covering every pixel they
// covered and as few others as it can: rectangles whose join covers nothing new are joined (a sprite's
// old and new place), then, while there are more than `limit`, the two whose join adds the fewest
// pixels; then each loses what those before it cover (which can split it in up to four).
void TightenRects(std::vector<PixelRect>& rects, std::size_t limit);

class FrameDamage {
  public:
    // Past this many rectangles the closest are joined (the window shows each one apart); past this
    // share of the screen the whole screen is redrawn (one pass over every command costs less than
    // many). A rectangle costs little beyond its pixels: each command's triangles are set up once more.
    static constexpr std::size_t kMaxRects = 24;
    static constexpr double kWholeScreenShare = 0.8;

    // Records the frame (screen pixels, origin bottom-left, as the draw list has them) and returns the
    // rectangles of image pixels (rows from the top) that may differ from the frame recorded before:
    // none for the same frame, the whole screen for the first one, after Invalidate, or on a new size or
    // clear colour.
    const std::vector<PixelRect>& Update(const DrawList& list, Color clear, int width, int height);
    void Invalidate() { valid_ = false; }
    // Whether the last recorded frame was compared with one before it (not the first frame, or one after
    // Invalidate or a new size or clear colour).
    bool comparedWithFrameBefore() const { return hadFrameBefore_; }
    // What the last recorded frame changed against the frame before it, each change placed where it sits
    // in this frame's list: a command of this frame that the frame before did not draw (new, moved or
    // changed) at its own index, and a command of the frame before that this one does not draw at the
    // index of the next command kept after it (the list's size past the last). In order of index.
    struct Change {
        std::size_t index = 0;
        PixelRect bounds;
    };
    const std::vector<Change>& changes() const { return changes_; }
    // The pixels command `index` of the last recorded frame can cover (empty past its end).
    PixelRect CommandBounds(std::size_t index) const {
        return index < commands_.size() ? commands_[index].bounds : PixelRect{};
    }

  private:
    // Opaque areas smaller than this are not cut out of the damage, nor more than this many of them;
    // the texels' rectangles of at most this many textures are kept.
    static constexpr long long kMinOccluderPixels = 256;
    static constexpr std::size_t kMaxOccluders = 32;
    static constexpr std::size_t kMaxOpaqueTextures = 4096;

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
    void Add(std::size_t index, const PixelRect& r);
    // The damage from the changes, less what matched commands above them hide.
    void Occlude(const DrawList& list, int width, int height);
    // The image pixels that command `index` of `list` draws fully opaque whatever lies under it (the
    // largest such rectangle of its quads): empty unless it is made of axis-aligned quads at full
    // alpha, untextured or drawn from texels of full alpha.
    PixelRect OpaqueArea(const DrawList& list, std::size_t index, int width, int height);
    // The largest rectangle of the texture's texels of full alpha (columns, rows from the top).
    PixelRect OpaqueTexels(const Texture& texture);
    void Simplify(int width, int height);

    bool valid_ = false;
    bool hadFrameBefore_ = false;  // the last Update compared against a frame before it
    Color clear_;
    int width_ = 0, height_ = 0;
    std::vector<Command> commands_, nextCommands_;
    std::vector<Vertex> vertices_, nextVertices_;
    std::vector<PixelRect> damage_;
    std::vector<Change> changes_;
    std::vector<char> matched_;  // of this frame's commands, those found in the frame before
    struct Occluder {
        std::size_t index;
        PixelRect area;
    };
    std::vector<Occluder> occluders_;
    std::vector<PixelRect> pieces_, cut_;
    std::unordered_map<std::uint64_t, PixelRect> opaqueTexels_;  // by texture id
};

}  // namespace engine
