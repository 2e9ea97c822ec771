#pragma once
// Frame pacing for the window: when the next frame is due at the target rate (held by the clock, not by
// vsync, which virtual displays often lack), and whether a frame's drawing differs from the one last
// shown, so that a screen where nothing moves is not drawn and shown again every frame.
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/letterbox.h"

namespace engine {

// Deadlines on a steady grid of 1/fps seconds: a frame that ends early waits for its slot, one that runs
// late starts the next at once, and after a long stall (more than a frame behind) the grid restarts from
// now instead of rushing frames to catch up. A rate of zero or less means the default of 60.
class FramePacer {
  public:
    static constexpr int kDefaultFrameRate = 60;

    // Called once the frame's work is done, `now` in monotonic seconds: when the next frame should start.
    double NextFrameAt(double now, int framesPerSecond);
    void Restart() { started_ = false; }

  private:
    bool started_ = false;
    double next_ = 0;
};

// What a frame drew, as the window would draw it: the clear colour, the viewport, each command's texture
// id, clip and triangles in order. Texture ids are compared, never pixels: a texture never changes once
// made, and a new one always gets a new id.
class FrameSignature {
  public:
    // Records the frame; true when it differs from the last one recorded (or when there was none, or the
    // signature was invalidated since).
    bool Update(const DrawList& list, Color clear, const Viewport& view);
    // The next frame counts as changed whatever it draws (the window's pixels were lost or resized).
    void Invalidate() { valid_ = false; }

  private:
    struct Command {
        std::uint64_t texture = 0;  // 0: solid colour
        std::uint32_t vertexCount = 0;
        bool clipped = false;
        ClipRect clip;
    };

    bool valid_ = false;
    Color clear_;
    Viewport view_;
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    // The frame being recorded; swapped with the kept one, so a steady screen allocates nothing.
    std::vector<Command> nextCommands_;
    std::vector<Vertex> nextVertices_;
};

}  // namespace engine
