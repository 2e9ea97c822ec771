#pragma once
// Which of SDL's renderers the window asks for, decided before any OpenGL is loaded: loading Mesa's
// OpenGL only to learn that it is a rasteriser on the processor costs tens of megabytes that stay mapped.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class RendererSetting { Auto, Software, Accelerated };

struct RendererPlan {
    // Try SDL's accelerated (OpenGL) renderer first; otherwise go straight to the software one.
    bool tryAccelerated = true;
    // After an accelerated renderer is made, ask its OpenGL who draws and fall back to the software
    // renderer when it is a rasteriser on the processor.
    bool checkOpenGl = true;
};

// "auto", "software" or "accelerated"; anything else is Auto and `known` (when given) turns false.
RendererSetting ParseRendererSetting(std::string_view value, bool* known = nullptr);

// A machine whose kernel offers no GPU render node has no OpenGL but one emulated on the processor, so
// Auto goes to the software renderer without loading OpenGL at all. With a render node, Auto tries the
// accelerated renderer and still checks it (a virtual display may only offer llvmpipe).
RendererPlan PlanRenderer(RendererSetting setting, bool hasGpuRenderNode);

// Whether `dri` (the kernel's /dev/dri) holds a render node ("renderD128" and up).
bool HasGpuRenderNode(const std::filesystem::path& dri = "/dev/dri");

// Mesa's rasterisers that run on the processor, as GL_RENDERER names them ("llvmpipe (LLVM 15.0.7, 256
// bits)", "softpipe", "swrast", "Software Rasterizer").
bool IsSoftwareRasteriser(std::string_view glRenderer);

}  // namespace engine
