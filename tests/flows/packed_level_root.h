#pragma once
// A resource root of a flow test's own: the shipped assets, linked, with level and deal folders that the
// test fills with levels scrambled as the packer writes them. The engine reads from it while it lives.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "foundation/ciphers/data_util.h"
#include "match/board/corvane.h"
#include "match/card_controller.h"
#include "match/level_data_cv.h"
#include "tests/support/headless_world.h"

namespace flows_support {

class PackedLevelRoot {
  public:
    PackedLevelRoot() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "corvane-levels-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        previousRoot_ = engine::Resources::Root();
        for (const auto& entry : fs::directory_iterator(previousRoot_)) {
            const std::string name = entry.path().filename().string();
            if (name != "LevelsEn" && name != "InputEn") fs::create_symlink(entry.path(), root_ / name);
        }
        engine::Resources::SetRoot(root_);
    }
    ~PackedLevelRoot() {
        engine::Resources::SetRoot(previousRoot_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    PackedLevelRoot(const PackedLevelRoot&) = delete;
    PackedLevelRoot& operator=(const PackedLevelRoot&) = delete;

    // The level file and its deal file; `plays` copies of the deal line, one per play.
    void Pack(int level, const std::string& xml, const std::string& deal, int plays = 1) {
        const std::vector<std::uint8_t> bytes(xml.begin(), xml.end());
        const std::u16string chars = DataUtil::GetEncryptString(bytes);
        Write(LevelDataCV::LevelResourceName(level) + ".xml", std::string(chars.begin(), chars.end()));
        std::string lines;
        for (int play = 0; play < plays; ++play)
            lines += deal + "\n";
        Write(LevelDataCV::DealResourceName(level) + ".txt", DataUtil::GetEncryptString(lines));
    }
    void Write(const std::string& name, const std::string& content) {
        const std::filesystem::path path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

  private:
    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};

// A deal file's line: the marker item, the codes, and the trailing comma the reader needs.
inline std::string DealLine(const std::vector<int>& codes) {
    std::string line = "{666,\t";
    for (int c : codes)
        line += std::to_string(c) + ", ";
    return line + "},";
}

// A flow on levels of the test's own, started straight on one level.
class PackedLevelFlow : public ::testing::Test {
  protected:
    // The match mode keeps the last parsed level for the whole process: a level packed by this test
    // must be read afresh, not taken from an earlier test's level of the same number.
    void SetUp() override { LevelDataCV::Instance().parseLevel = 0; }
    void TearDown() override {
        engine::Settings::Clear();
        LevelDataCV::Instance().parseLevel = 0;
    }

    void Pack(int level, const std::string& xml, const std::string& deal) { levels_.Pack(level, xml, deal); }
    void Write(const std::string& name, const std::string& content) { levels_.Write(name, content); }
    // Boots with start_level set and waits until the board takes taps.
    Corvane& StartAt(int level) {
        engine::Settings::Set("start_level", std::to_string(level));
        world.Start();
        world.Advance(5.0);
        Corvane* board = Corvane::Instance();
        EXPECT_NE(board, nullptr);
        return *board;
    }
    void Tap(const CardController& card) {
        const engine::Vec3 p = card.transform().position();
        world.TapWorld(p.x, p.y);
    }

    // Declared first: the levels' resource root outlives the game that reads from it.
    PackedLevelRoot levels_;
    testing_support::HeadlessWorld world;
};

}  // namespace flows_support
