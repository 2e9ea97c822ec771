#include "engine/render/window_backend.h"

#include <SDL.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input_feed.h"
#include "engine/render/damage_painter.h"
#include "engine/render/frame_pacing.h"
#include "engine/render/pixmap.h"
#include "engine/render/rasterizer.h"
#include "engine/render/renderer_choice.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

struct CachedTexture {
    SDL_Texture* texture = nullptr;  // nullptr: the upload failed once; it is not tried again
    std::weak_ptr<const Texture> source;
};

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Rect ToSdl(const Viewport& v) {
    return {v.x, v.y, v.width, v.height};
}

// The OpenGL implementation behind an "opengl*" renderer, as the driver names it ("llvmpipe (LLVM 15.0.7,
// 256 bits)"), or empty when it cannot be asked.
std::string OpenGlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : std::string();
}

}  // namespace

struct WindowBackend::Impl {
    SDL_Window* window = nullptr;
    // The accelerated renderer; none when the game draws on the processor itself (below).
    SDL_Renderer* renderer = nullptr;
    // Drawing on the processor: the game's own rasteriser (the one screenshots are drawn with) paints
    // the changed rectangles of the picture, and only those go to the window's surface.
    DamagePainter painter;
    bool barsStale = true;  // the whole surface, bars included, must be filled and shown again
    // The window is made hidden and shown with its first frame drawn, so it never shows up empty.
    bool windowShown = false;
    // Our pixels are premultiplied; SDL's own blending expects straight alpha, so where the renderer
    // cannot blend premultiplied colours, textures and vertex colours are given to it straight.
    bool premultiplied = false;
    SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
    int aspectWidth = 9, aspectHeight = 16;
    Viewport view;
    bool quit = false;
    bool backgrounded = false;  // the system sent the app away
    bool minimised = false;
    Signal<bool> pauseSignal;
    Signal<int, int> resizeSignal;
    SdlInputFeed feed;
    std::unordered_map<std::uint64_t, CachedTexture> textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<Rgba8> straight;
    // What the window shows now: a frame that would draw the same is not drawn or shown again.
    FrameSignature shown;
    std::uint64_t framesShown = 0;

    ~Impl() {
        for (auto& [id, cached] : textures)
            if (cached.texture) SDL_DestroyTexture(cached.texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool paused() const { return backgrounded || minimised; }

    void SetPaused(bool& reason, bool value) {
        const bool before = paused();
        reason = value;
        if (paused() != before) pauseSignal.Raise(paused());
    }

    // The window's pixels were lost or moved: the next frame is drawn and shown whole.
    void ForgetShown() {
        shown.Invalidate();
        painter.Invalidate();
        barsStale = true;
    }

    // The window's pixels were lost but the picture is still right (drawing on the processor): it is
    // only shown again, whole.
    void ShowAgain() {
        if (renderer) {
            ForgetShown();
            return;
        }
        barsStale = true;
    }

    void ShowWindowOnce() {
        if (windowShown) return;
        windowShown = true;
        SDL_ShowWindow(window);
    }

    void UpdateLayout() {
        int outW = 0, outH = 0, winW = 0, winH = 0;
        if (renderer) {
            SDL_GetRendererOutputSize(renderer, &outW, &outH);
        } else if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {  // made anew after a resize
            outW = surface->w;
            outH = surface->h;
        }
        SDL_GetWindowSize(window, &winW, &winH);
        const Viewport before = view;
        ForgetShown();
        view = Letterbox(outW, outH, aspectWidth, aspectHeight);
        if (!renderer) painter.Resize(view.width, view.height);
        PointerSpace space;
        space.windowSize = {static_cast<float>(winW), static_cast<float>(winH)};
        space.drawableSize = {static_cast<float>(outW), static_cast<float>(outH)};
        space.viewX = static_cast<float>(view.x);
        space.viewY = static_cast<float>(view.y);
        space.viewWidth = static_cast<float>(view.width);
        space.viewHeight = static_cast<float>(view.height);
        feed.SetPointerSpace(space);
        if (view.width > 0 && view.height > 0 && (view.width != before.width || view.height != before.height))
            resizeSignal.Raise(view.width, view.height);
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) == 0)
            Screen::SetCurrentResolution({mode.w, mode.h});
    }

    SDL_Texture* TextureFor(const TexturePtr& texture) {
        if (const auto it = textures.find(texture->id()); it != textures.end()) return it->second.texture;
        CachedTexture& cached = textures[texture->id()];
        cached.source = texture->Weak();
        const Pixmap& image = texture->pixels();
        if (image.empty()) return nullptr;
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width(), image.height());
        if (!t) {
            log::Error("Window: cannot upload texture '{}' ({}x{}): {}", texture->name(), image.width(),
                       image.height(), SDL_GetError());
            return nullptr;
        }
        const void* pixels = image.pixels().data();
        if (!premultiplied) {
            straight.resize(image.pixels().size());
            for (std::size_t i = 0; i < straight.size(); ++i) {
                const Rgba8 p = image.pixels()[i];
                const Color c = p.ToColor();
                straight[i] = p.a == 0 ? Rgba8{} : Rgba8{Byte(c.r), Byte(c.g), Byte(c.b), p.a};
            }
            pixels = straight.data();
        }
        SDL_UpdateTexture(t, nullptr, pixels, image.width() * 4);
        SDL_SetTextureBlendMode(t, blendMode);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        cached.texture = t;
        return t;
    }

    void DropDeadTextures() {
        std::erase_if(textures, [](auto& entry) {
            if (!entry.second.source.expired()) return false;
            if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    }

    SDL_Color VertexColor(Color c) const {
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        if (premultiplied) return {Byte(c.r * a), Byte(c.g * a), Byte(c.b * a), Byte(a)};
        return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(a)};
    }

    void SetClip(const std::optional<ClipRect>& clip) {
        if (!clip) {
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        }
        // Clip rects are bottom-left based; SDL's are relative to the viewport's top-left.
        const int x0 = static_cast<int>(std::lround(clip->x)),
                  x1 = static_cast<int>(std::lround(clip->x + clip->w));
        const int top = static_cast<int>(std::lround(view.height - (clip->y + clip->h)));
        const int bottom = static_cast<int>(std::lround(view.height - clip->y));
        const SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
        SDL_RenderSetClipRect(renderer, &rect);
    }

    // Returns whether anything was shown.
    bool PresentOwnRaster(const DrawList& list, Color clear) {
        const std::vector<PixelRect>& rects = painter.Paint(list, clear);
        if (rects.empty() && !barsStale) return false;
        const Pixmap& frame = painter.image();
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) {
            static bool reported = false;
            if (!reported) log::Error("Window: the window has no surface to draw into: {}", SDL_GetError());
            reported = true;
            ForgetShown();
            return false;
        }
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
            ForgetShown();
            return false;
        }
        if (barsStale) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        std::vector<SDL_Rect> shownRects;
        const PixelRect whole{0, 0, frame.width(), frame.height()};
        for (const PixelRect& r : barsStale ? std::span<const PixelRect>(&whole, 1) : std::span(rects)) {
            // Opaque premultiplied pixels are plain colours: copied as they are, in the surface's format.
            const Rgba8* from = frame.pixels().data() + static_cast<std::size_t>(r.y0) * frame.width() + r.x0;
            auto* to = static_cast<std::uint8_t*>(surface->pixels) +
                       static_cast<std::ptrdiff_t>(view.y + r.y0) * surface->pitch +
                       static_cast<std::ptrdiff_t>(view.x + r.x0) * surface->format->BytesPerPixel;
            SDL_ConvertPixels(r.x1 - r.x0, r.y1 - r.y0, SDL_PIXELFORMAT_RGBA32, from, frame.width() * 4,
                              surface->format->format, to, surface->pitch);
            shownRects.push_back({view.x + r.x0, view.y + r.y0, r.x1 - r.x0, r.y1 - r.y0});
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        ShowWindowOnce();
        const int result = barsStale || shownRects.empty()
                               ? SDL_UpdateWindowSurface(window)
                               : SDL_UpdateWindowSurfaceRects(window, shownRects.data(),
                                                              static_cast<int>(shownRects.size()));
        if (result != 0) {
            ForgetShown();
            return false;
        }
        barsStale = false;
        return true;
    }

    void Draw(const DrawList& list) {
        const auto& commands = list.commands();
        const auto& source = list.vertices();
        const float height = static_cast<float>(view.height);
        // Neighbouring commands with the same texture and clip go to SDL as one batch.
        for (std::size_t i = 0; i < commands.size();) {
            const DrawCommand& first = commands[i];
            vertices.clear();
            std::size_t j = i;
            for (; j < commands.size(); ++j) {
                const DrawCommand& c = commands[j];
                if (c.texture != first.texture || c.clip.has_value() != first.clip.has_value()) break;
                if (c.clip && (c.clip->x != first.clip->x || c.clip->y != first.clip->y ||
                               c.clip->w != first.clip->w || c.clip->h != first.clip->h))
                    break;
                const std::size_t end =
                    std::min<std::size_t>(source.size(), std::size_t{c.firstVertex} + c.vertexCount);
                for (std::size_t k = c.firstVertex; k < end; ++k) {
                    const Vertex& v = source[k];
                    vertices.push_back(
                        {{v.position.x, height - v.position.y}, VertexColor(v.color), {v.uv.x, v.uv.y}});
                }
            }
            i = j;
            if (vertices.empty()) continue;
            SDL_Texture* texture = nullptr;
            if (first.texture) {
                texture = TextureFor(first.texture);
                if (!texture) continue;
            }
            SetClip(first.clip);
            if (SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                                   nullptr, 0) != 0) {
                static bool reported = false;
                if (!reported) log::Error("Window: drawing failed: {}", SDL_GetError());
                reported = true;
            }
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }
};

std::unique_ptr<WindowBackend> WindowBackend::Create(const std::string& title, int width, int height) {
    // Fingers are read as fingers; the made-up mouse SDL adds for them is ignored by the feed.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Error("Window: no display available ({}); run headless or with a display", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; that is no window, unless asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        log::Error("Window: no display available (SDL found only its '{}' video driver)", driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (width <= 0 || height <= 0) {
        log::Error("Window: a {}x{} window is not possible; using 405x720", width, height);
        width = 405;
        height = 720;
    }
    impl->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!impl->window) {
        log::Error("Window: cannot open a window ({})", SDL_GetError());
        return nullptr;
    }
    // "auto" goes to the software renderer where no GPU is there to be found, tries the accelerated one
    // otherwise and leaves it again if its OpenGL turns out to be a rasteriser on the processor;
    // "software" and "accelerated" force one (an accelerated one that cannot be made falls back).
    const std::string value = Settings::Get("renderer", "auto");
    bool known = true;
    const RendererSetting setting = ParseRendererSetting(value, &known);
    if (!known)
        log::Error("Window: the renderer '{}' is not one of auto, software or accelerated; using auto",
                   value);
    const RendererPlan plan = PlanRenderer(setting, setting == RendererSetting::Auto && HasGpuRenderNode());
    if (plan.tryAccelerated) {
        const Uint32 attempts[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
                                   SDL_RENDERER_ACCELERATED};
        for (Uint32 flags : attempts) {
            impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
            if (impl->renderer) break;
            log::Info("Window: no accelerated renderer with flags {:#x} ({})", flags, SDL_GetError());
        }
    } else if (setting == RendererSetting::Auto) {
        log::Info(
            "Window: no GPU render node here: drawing on the processor (renderer = accelerated tries "
            "OpenGL)");
    }
    if (impl->renderer && plan.checkOpenGl) {
        if (const std::string gl = OpenGlRendererName(impl->renderer); IsSoftwareRasteriser(gl)) {
            SDL_DestroyRenderer(impl->renderer);
            impl->renderer = nullptr;
            log::Info(
                "Window: OpenGL here is '{}', a rasteriser on the processor: drawing on the processor "
                "instead (renderer = accelerated keeps OpenGL)",
                gl);
        }
    }
    if (!impl->renderer) {
        // The window's own surface, shown straight (X11's shared memory): left to itself SDL would show
        // it through an OpenGL texture, which loads OpenGL after all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(impl->window)) {
            log::Error("Window: no way to draw into the window ({})", SDL_GetError());
            return nullptr;
        }
        log::Info("Window: {}x{}, drawn on the processor, only what changes", width, height);
        impl->premultiplied = true;
        impl->UpdateLayout();
        return std::make_unique<WindowBackend>(PassKey{}, std::move(impl));
    }
    const SDL_BlendMode premultipliedOver = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    impl->premultiplied = SDL_SetRenderDrawBlendMode(impl->renderer, premultipliedOver) == 0;
    if (impl->premultiplied) {
        // The draw mode may be accepted where textures are not; try one.
        SDL_Texture* probe =
            SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        impl->premultiplied = probe && SDL_SetTextureBlendMode(probe, premultipliedOver) == 0;
        if (probe) SDL_DestroyTexture(probe);
    }
    impl->blendMode = impl->premultiplied ? premultipliedOver : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(impl->renderer, impl->blendMode);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(impl->renderer, &info);
    log::Info("Window: {}x{} with the '{}' renderer{}{}", width, height, info.name,
              (info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : "",
              impl->premultiplied ? "" : ", straight-alpha blending");
    impl->UpdateLayout();
    return std::make_unique<WindowBackend>(PassKey{}, std::move(impl));
}

WindowBackend::WindowBackend(PassKey, std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowBackend::~WindowBackend() = default;

int WindowBackend::width() const {
    return impl_->view.width;
}
int WindowBackend::height() const {
    return impl_->view.height;
}
Viewport WindowBackend::viewport() const {
    return impl_->view;
}
bool WindowBackend::quitRequested() const {
    return impl_->quit;
}
bool WindowBackend::paused() const {
    return impl_->paused();
}
Signal<bool>& WindowBackend::onPause() {
    return impl_->pauseSignal;
}
Signal<int, int>& WindowBackend::onResize() {
    return impl_->resizeSignal;
}
std::size_t WindowBackend::cachedTextureCount() const {
    return impl_->textures.size();
}

std::string WindowBackend::rendererName() const {
    if (!impl_->renderer) return "processor";
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->renderer, &info) != 0) return {};
    return info.name;
}

void WindowBackend::SetDesignAspect(int width, int height) {
    if (width <= 0 || height <= 0) {
        log::Error("Window: design aspect {}:{} is not possible; keeping {}:{}", width, height,
                   impl_->aspectWidth, impl_->aspectHeight);
        return;
    }
    impl_->aspectWidth = width;
    impl_->aspectHeight = height;
    impl_->UpdateLayout();
}

void WindowBackend::Present(const DrawList& list, Color clear) {
    Impl& m = *impl_;
    if (!m.renderer) {
        if (m.PresentOwnRaster(list, clear) && ++m.framesShown == 1) log::Info("Window: first frame shown");
        return;
    }
    if (!m.shown.Update(list, clear, m.view)) {
        m.DropDeadTextures();
        return;
    }
    ++m.framesShown;
    SDL_Renderer* r = m.renderer;
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);  // the bars
    if (m.view.width > 0 && m.view.height > 0) {
        const SDL_Rect view = ToSdl(m.view);
        SDL_RenderSetViewport(r, &view);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
        SDL_RenderFillRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, m.blendMode);
        m.Draw(list);
    }
    m.ShowWindowOnce();
    SDL_RenderPresent(r);
    m.DropDeadTextures();
}

void WindowBackend::PumpEvents() {
    Impl& m = *impl_;
    Input::BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                m.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                m.SetPaused(m.backgrounded, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                m.SetPaused(m.backgrounded, false);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        m.UpdateLayout();
                        break;
                    // The window's pixels were lost: the next frame is drawn whatever it holds.
                    case SDL_WINDOWEVENT_EXPOSED:
                        m.ShowAgain();
                        break;
                    // On a desktop, losing the focus is not a pause; a minimised window is.
                    case SDL_WINDOWEVENT_MINIMIZED:
                        m.SetPaused(m.minimised, true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        m.SetPaused(m.minimised, false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                m.ForgetShown();
                break;
            default:
                m.feed.Handle(event);
                break;
        }
    }
}

bool WindowBackend::visible() const {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_SHOWN) != 0;
}

std::uint64_t WindowBackend::framesShown() const {
    return impl_->framesShown;
}

}  // namespace engine
