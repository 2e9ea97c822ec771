#pragma once
// The game's window (SDL2): draws the frame's list letterboxed to the design aspect, and feeds the
// window's input to engine::Input. With a GPU it draws through SDL's accelerated renderer (textures go to
// the GPU once per Texture id and are freed once the Texture is gone); without one the game's own
// rasteriser draws on the processor, only the rectangles that changed, into the window's surface. The
// window stays hidden until its first frame is drawn, so it never shows up empty.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/render/letterbox.h"
#include "engine/render/render_backend.h"

namespace engine {

class WindowBackend : public RenderBackend {
    struct Impl;
    struct PassKey {
        explicit PassKey() = default;
    };

  public:
    // nullptr (with a log line saying why) when there is no display or no way to draw into it.
    static std::unique_ptr<WindowBackend> Create(const std::string& title, int width, int height);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // The letterboxed rect the game draws into, in drawable pixels.
    int width() const override;
    int height() const override;
    // Draws and shows the frame, unless it would draw exactly what the window already shows.
    void Present(const DrawList& list, Color clear) override;
    // Frames actually drawn and shown (not those skipped as unchanged).
    std::uint64_t framesShown() const;
    // Whether the window is on the screen: it is made hidden and shows with its first frame drawn.
    bool visible() const;

    // Call once a frame, before the scene's frame: starts Input's frame, then reads every waiting event.
    void PumpEvents();
    // The window was closed (or the system asked the app to end).
    bool quitRequested() const;
    // The app went to the background (a phone's home button, or a minimised window) and back.
    bool paused() const;
    Signal<bool>& onPause();
    // The letterboxed screen changed size (new width and height in pixels).
    Signal<int, int>& onResize();

    // 9:16 unless told otherwise.
    void SetDesignAspect(int width, int height);
    Viewport viewport() const;
    std::string rendererName() const;
    std::size_t cachedTextureCount() const;

    WindowBackend(PassKey, std::unique_ptr<Impl> impl);

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
