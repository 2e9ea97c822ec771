// Nothing play draws over the table covers a panel: level 1's tutorial (its guided cards and hand), the
// score strip, the star bar and the chain badge all lie below the settings panel opened over them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/settings.h"
#include "engine/render/pixmap.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "tests/support/headless_world.h"

namespace {

using testing_support::HeadlessWorld;

class PanelsAbovePlay : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("corvane-panels-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        engine::Settings::Set("start_level", "");
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::optional<engine::Pixmap> Shot(const std::string& name) {
        const std::filesystem::path file = dir_ / (name + ".png");
        if (!world.Screenshot(file)) return std::nullopt;
        if (const char* keep = std::getenv("CORVANE_PANEL_SHOT"))
            std::filesystem::copy_file(file, std::string(keep) + "_" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        return engine::Pixmap::LoadFile(file);
    }
    static void Hide(HeadlessWorld& world, const char* name) {
        if (engine::GameObject* o = world.Find(name)) o->SetActive(false);
    }

    std::filesystem::path dir_;
    HeadlessWorld world;
};

TEST_F(PanelsAbovePlay, TheSettingsPanelOverLevelOnesTutorialShowsOnlyThePanel) {
    engine::Settings::Set("start_level", "1");
    world.Start();
    world.Advance(5.0);
    // The tutorial is on: its hand points at a guided card.
    ASSERT_NE(world.Find("CardGuide"), nullptr);
    ASSERT_NE(world.Find("ScoreBlock"), nullptr);
    ASSERT_TRUE(world.TapObject("ButtonSetting"));
    world.Advance(1.5);
    engine::GameObject* panel = world.Find("UISetting");
    ASSERT_NE(panel, nullptr);
    engine::GameObject* body = panel->FindChild("Panel");
    ASSERT_NE(body, nullptr);

    const std::optional<engine::Pixmap> open = Shot("open");
    ASSERT_TRUE(open);
    // The same frame with nothing of play on screen: inside the panel's body every pixel is the same.
    Hide(world, "CorvaneBoard");
    Hide(world, "ScoreBlock");
    Hide(world, "StartTip");
    Hide(world, "GuideMask");
    const std::optional<engine::Pixmap> alone = Shot("alone");
    ASSERT_TRUE(alone);
    ASSERT_EQ(open->width(), alone->width());

    // The body's rect in screen pixels (one canvas unit is one pixel at 720 wide), its rounded rim left
    // out.
    const engine::Vec2 centre = engine::UiQuery::ScreenPointOf(*body);
    const engine::Vec2 size = engine::RectTransform::Of(*body).sizeDelta();
    constexpr int kRim = 24;
    const int left = static_cast<int>(centre.x - size.x / 2) + kRim;
    const int right = static_cast<int>(centre.x + size.x / 2) - kRim;
    const int bottom = static_cast<int>(centre.y - size.y / 2) + kRim;
    const int top = static_cast<int>(centre.y + size.y / 2) - kRim;
    ASSERT_LT(left, right);
    ASSERT_LT(bottom, top);
    int differing = 0;
    for (int y = std::max(bottom, 0); y < std::min(top, open->height()); ++y) {
        const int row = open->height() - 1 - y;
        for (int x = std::max(left, 0); x < std::min(right, open->width()); ++x) {
            const engine::Rgba8 a = open->at(x, row);
            const engine::Rgba8 b = alone->at(x, row);
            differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels of play drawn over the settings panel";
}

}  // namespace
