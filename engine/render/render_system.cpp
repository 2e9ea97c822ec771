#include <map>
#include <memory>

#include "engine/core/process_reset.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

struct RenderState {
    RenderBackend* backend = nullptr;
    FrameBuilder builder;
};

// The state lives in the scene's system: when the scene goes first, the entry here only expires.
struct Attachment {
    int systemId = 0;
    std::weak_ptr<RenderState> state;
};

// The screen's size is process state: every run starts again from the size it had at start-up.
[[maybe_unused]] const bool kScreenResetRegistered =
    process_reset::OnReset([w = Screen::width(), h = Screen::height()] { Screen::SetSize(w, h); });

std::map<const Scene*, Attachment>& Attachments() {
    static std::map<const Scene*, Attachment> attachments;
    return attachments;
}

void RenderFrame(const Scene& scene, RenderState& state) {
    RenderBackend& backend = *state.backend;
    const int w = backend.width(), h = backend.height();
    // A minimised window has no size: keep the last one so that layouts never divide by zero.
    if (w > 0 && h > 0) Screen::SetSize(w, h);
    const Camera* camera = Camera::main();
    const Color clear = camera ? camera->backgroundColor : Color::Black();
    if (w <= 0 || h <= 0) {
        DrawList nothing;
        backend.Present(nothing, clear);
        return;
    }
    backend.Present(state.builder.Build(scene, w, h), clear);
}

}  // namespace

void RenderSystem::Attach(Scene& scene, RenderBackend& backend) {
    Detach(scene);
    auto state = std::make_shared<RenderState>();
    state->backend = &backend;
    // The screen is the backend's from now on, not from the first frame drawn: what the scene lays out
    // while it is built (before that frame) reads this screen's size, not the last one's.
    if (backend.width() > 0 && backend.height() > 0) Screen::SetSize(backend.width(), backend.height());
    Attachment& a = Attachments()[&scene];
    a.state = state;
    a.systemId = scene.AddSystem(FramePhase::Render, [&scene, state](float) { RenderFrame(scene, *state); });
}

void RenderSystem::Detach(Scene& scene) {
    auto& attachments = Attachments();
    const auto it = attachments.find(&scene);
    if (it == attachments.end()) return;
    if (!it->second.state.expired()) scene.RemoveSystem(it->second.systemId);
    attachments.erase(it);
}

}  // namespace engine
