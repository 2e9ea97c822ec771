/*
 * Turns a renderer setting into a plan of what to try: the setting's text is parsed, a device
 * directory is searched for a render node, both answers feed PlanRenderer, and
 * IsSoftwareRasteriser judges the driver's name once OpenGL is loaded.
 */
#include "engine/render/renderer_choice.h"

#include <system_error>

namespace engine {

RendererSetting ParseRendererSetting(std::string_view value, bool* known) {
    if (known) *known = true;
    if (value == "auto") return RendererSetting::Auto;
    if (value == "software") return RendererSetting::Software;
    if (value == "accelerated") return RendererSetting::Accelerated;
    if (known) *known = false;
    return RendererSetting::Auto;
}

RendererPlan PlanRenderer(RendererSetting setting, bool hasGpuRenderNode) {
    switch (setting) {
        case RendererSetting::Software:
            return {false, false};
        case RendererSetting::Accelerated:
            // An explicit request skips the OpenGL check, so a rasteriser on the processor is
            // accepted here.
            return {true, false};
        case RendererSetting::Auto:
            break;
    }
    if (!hasGpuRenderNode) return {false, false};
    return {true, true};
}

bool HasGpuRenderNode(const std::filesystem::path& dri) {
    // With the error code, a missing or unreadable directory ends the loop and counts as no render
    // node instead of throwing.
    std::error_code ec;
    std::filesystem::directory_iterator it(dri, ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

}  // namespace engine
