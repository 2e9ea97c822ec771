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

#include "engine/core/resources.h"
#include "foundation/ciphers/data_util.h"
#include "match/level_data_cv.h"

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

}  // namespace flows_support
