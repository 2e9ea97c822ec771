/*
 * Decides when the next frame starts and whether it needs showing. The pacer moves one kept
 * deadline on by a period per call, so small waiting errors do not add up. The signature copies a
 * frame's commands and vertices, compares them with the copy from the call before, then keeps the
 * new one.
 */
#include "engine/render/frame_pacing.h"

#include <algorithm>
#include <cstring>

namespace engine {

double FramePacer::NextFrameAt(double now, int framesPerSecond) {
    const double period = 1.0 / (framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate);
    const double slot = next_ + period;
    // At 50 frames a second with next_ at 1.00 the slot is 1.02: now 1.03 still returns 1.02,
    // already past; now 1.05 is 0.03 late, more than 0.02, and restarts at 1.07.
    if (!started_ || now - slot > period) {
        // The first frame, or a stall of more than a frame past the next slot: the grid restarts from now.
        started_ = true;
        next_ = now + period;
        return next_;
    }
    next_ = slot;
    return next_;
}

bool FrameSignature::Update(const DrawList& list, Color clear, const Viewport& view) {
    static_assert(sizeof(Vertex) == 8 * sizeof(float), "vertices are compared as bytes: no padding");
    nextCommands_.clear();
    nextVertices_.clear();
    const auto& source = list.vertices();
    for (const DrawCommand& c : list.commands()) {
        Command recorded;
        recorded.texture = c.texture ? c.texture->id() : 0;
        recorded.clipped = c.clip.has_value();
        if (c.clip) recorded.clip = *c.clip;
        // As the window reads them: a range past the end is cut short.
        const std::size_t first = std::min<std::size_t>(c.firstVertex, source.size());
        // Summed in size_t so a narrower type cannot wrap; a range wholly past the end copies
        // nothing.
        const std::size_t end =
            std::min<std::size_t>(source.size(), std::size_t{c.firstVertex} + c.vertexCount);
        recorded.vertexCount = static_cast<std::uint32_t>(end - first);
        nextVertices_.insert(nextVertices_.end(), source.begin() + first, source.begin() + end);
        nextCommands_.push_back(recorded);
    }
    // firstVertex is not compared: the copies lie end to end in command order, so equal counts
    // line them up.
    const auto sameCommand = [](const Command& a, const Command& b) {
        return a.texture == b.texture && a.vertexCount == b.vertexCount && a.clipped == b.clipped &&
               (!a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.w == b.clip.w &&
                               a.clip.h == b.clip.h));
    };
    // Vertices are compared last, as bytes: 0.0 against -0.0 counts as a change.
    const bool same = valid_ && clear == clear_ && view == view_ &&
                      std::equal(commands_.begin(), commands_.end(), nextCommands_.begin(),
                                 nextCommands_.end(), sameCommand) &&
                      vertices_.size() == nextVertices_.size() &&
                      (vertices_.empty() || std::memcmp(vertices_.data(), nextVertices_.data(),
                                                        vertices_.size() * sizeof(Vertex)) == 0);
    commands_.swap(nextCommands_);
    vertices_.swap(nextVertices_);
    clear_ = clear;
    view_ = view;
    valid_ = true;
    return !same;
}

}  // namespace engine
