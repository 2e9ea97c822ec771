#pragma once
// A resource folder of its own for each test, holding level and deal files scrambled as the packer
// writes them, over an in-memory player store and a seeded random source.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "foundation/ciphers/data_util.h"
#include "match/level_data_cv.h"

inline std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(CORVANE_SOURCE_DIR) / "tests/match/fixtures" / name;
}

inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PackedLevels : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-match-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(root_);
        engine::PlayerPrefs::Install(&store_);
        engine::Random::Global().Seed(1234);
        // The kept level and the last deal are process-wide: each test reads the levels it packed.
        LevelDataCV& data = LevelDataCV::Instance();
        data.parseLevel = 0;
        data.onePairPoker.clear();
        data.talbleCardList.clear();
        data.handCardList.clear();
    }
    void TearDown() override {
        LevelDataCV::Instance().parseLevel = 0;
        engine::PlayerPrefs::Install(nullptr);
        engine::Resources::SetRoot(previousRoot_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // The level file in the byte form, under the name the game reads.
    void PackLevel(int level, const std::string& xml) {
        const std::vector<std::uint8_t> bytes(xml.begin(), xml.end());
        const std::u16string chars = DataUtil::GetEncryptString(bytes);
        Write(LevelDataCV::LevelResourceName(level) + ".xml", std::string(chars.begin(), chars.end()));
    }
    void PackDeal(int level, const std::string& text) {
        Write(LevelDataCV::DealResourceName(level) + ".txt", DataUtil::GetEncryptString(text));
    }

  private:
    void Write(const std::string& name, const std::string& content) {
        const std::filesystem::path path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
    engine::MemoryStore store_;
};
