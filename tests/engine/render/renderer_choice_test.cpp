/*
 * Tests the choice between OpenGL and software drawing in its three parts: turning a setting and a
 * GPU flag into a plan, looking for a render node in a folder, and telling processor rasterisers
 * by their names. The functions get made-up input, so the results do not depend on the graphics
 * hardware of the machine running them.
 */
#include "engine/render/renderer_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

TEST(RendererChoice, TheSettingAndTheMachineDecideBeforeAnyOpenGlIsLoaded) {
    struct Case {
        const char* value;
        bool gpu;
        bool known, tryAccelerated, checkOpenGl;
    };
    const Case cases[] = {
        // No render node: nothing but a processor rasteriser could draw OpenGL, so it is never loaded.
        {"auto", false, true, false, false},
        {"auto", true, true, true, true},
        {"software", true, true, false, false},
        {"software", false, true, false, false},
        // Forced: OpenGL is taken whatever draws it.
        {"accelerated", false, true, true, false},
        {"accelerated", true, true, true, false},
        // Unknown values are reported and taken as auto.
        {"Software", false, false, false, false},
        {"", true, false, true, true},
        {"opengl", true, false, true, true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a parser that leaves the flag
        // unwritten fails the row.
        bool known = !c.known;
        const RendererPlan plan = PlanRenderer(ParseRendererSetting(c.value, &known), c.gpu);
        EXPECT_EQ(known, c.known) << c.value;
        EXPECT_EQ(plan.tryAccelerated, c.tryAccelerated) << c.value << " gpu " << c.gpu;
        EXPECT_EQ(plan.checkOpenGl, c.checkOpenGl) << c.value << " gpu " << c.gpu;
    }
}

TEST(RendererChoice, ARenderNodeIsWhatCountsAsAGpu) {
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    const auto dri = std::filesystem::temp_directory_path() / ("corvane-dri-" + std::to_string(getpid()));
    std::filesystem::remove_all(dri);
    EXPECT_FALSE(HasGpuRenderNode(dri)) << "a missing folder";
    std::filesystem::create_directories(dri / "by-path");
    std::ofstream(dri / "card0").put('x');  // a display card alone (a virtual machine's) renders nothing
    EXPECT_FALSE(HasGpuRenderNode(dri));
    std::ofstream(dri / "renderD128").put('x');
    EXPECT_TRUE(HasGpuRenderNode(dri));
    std::filesystem::remove_all(dri);
}

TEST(RendererChoice, MesasProcessorRasterisersAreKnownByName) {
    for (const char* name :
         {"llvmpipe (LLVM 15.0.7, 256 bits)", "softpipe", "Mesa swrast", "Software Rasterizer"})
        EXPECT_TRUE(IsSoftwareRasteriser(name)) << name;
    // The AMD name contains "LLVM 15.0.7" just as the llvmpipe one does, so matching on LLVM would
    // take a real GPU for a processor.
    for (const char* name :
         {"", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.7)", "Mesa Intel(R) UHD Graphics 620"})
        EXPECT_FALSE(IsSoftwareRasteriser(name)) << name;
}

}  // namespace
