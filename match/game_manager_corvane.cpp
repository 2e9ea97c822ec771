#include "match/game_manager_corvane.h"

#include "match/boosters/game_items_cv.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "foundation/ciphers/data_util.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "match/boosters/data_manager_corvane.h"
#include "foundation/core/process_reset.h"

CORVANE_RESET_AT_START(GameManagerCorvane::isTestMode, GameManagerCorvane::isFailedTest, GameManagerCorvane::isAllOpen, GameManagerCorvane::isEditBottomMode, GameManagerCorvane::isFastGrow, GameManagerCorvane::isUseTestMap, GameManagerCorvane::isFastLevelUpTest, GameManagerCorvane::openLevel, GameManagerCorvane::useUnEncrytGameData, GameManagerCorvane::isLogLevelData, GameManagerCorvane::currentGame);

GameManagerCorvane& GameManagerCorvane::Create(engine::Scene& scene) {
    if (GameManagerCorvane* existing = Instance()) return *existing;
    engine::GameObject* object = scene.CreateObject("GameManager");
    return *object->AddComponent<GameManagerCorvane>();
}

int GameManagerCorvane::StartLevelSetting() {
    const auto text = engine::Settings::Find("start_level");
    if (!text || text->empty()) return 0;
    int level = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, level);
    if (ec != std::errc() || ptr != end || level < 1 || level > kStartLevelMax) {
        engine::log::Error("start_level must be a level from 1 to {}, not \"{}\"; ignored", kStartLevelMax,
                           *text);
        return 0;
    }
    return level;
}

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out) return true;
    engine::log::Error("GameManagerCorvane: cannot write {}", path.string());
    return false;
}

}  // namespace

GameManagerCorvane::EncryptReport GameManagerCorvane::EncryptGameData(const std::filesystem::path& folder) {
    EncryptReport report;
    for (int level = 1; level <= kPackedLevels; ++level) {
        const std::string name = fmt::format("Level{:03d}.xml", level);
        const auto plain = ReadFile(folder / ".." / "Levels" / name);
        if (!plain) continue;
        // The packed level is the XOR form of its UTF-8 bytes, one byte per character.
        const std::u16string packed = DataUtil::GetEncryptString(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(plain->data()), plain->size()));
        std::string bytes(packed.size(), '\0');
        for (std::size_t i = 0; i < packed.size(); ++i)
            bytes[i] = static_cast<char>(packed[i] & 0xFF);
        if (WriteFile(folder / "Corvane" / "Resources" / "LevelsEn" / name, bytes))
            ++report.levels;
        else
            ++report.failures;
    }
    for (int n = 1; n <= kPackedDeals; ++n) {
        const std::string name = fmt::format("level{}.txt", n);
        const auto plain = ReadFile(folder / ".." / "Input" / name);
        if (!plain) continue;
        if (WriteFile(folder / "Corvane" / "Resources" / "InputEn" / name,
                      DataUtil::GetEncryptString(*plain)))
            ++report.deals;
        else
            ++report.failures;
    }
    engine::log::Info("GameManagerCorvane: packed {} levels and {} deal files ({} failed)", report.levels,
                      report.deals, report.failures);
    return report;
}

void GameManagerCorvane::Start() {
    if (encryptGameData) {
        if (!engine::Input::developerKeys())
            engine::log::Warn(
                "GameManagerCorvane: the level files are packed only with the developer keys on");
        else if (gameDataFolder.empty())
            engine::log::Error("GameManagerCorvane: no folder to pack the level files of");
        else
            EncryptGameData(gameDataFolder);
    }
    const int level = StartLevelSetting();
    if (level == 0) return;
    // After the boot's own first frame, so the scene switcher has started.
    Invoke("StartLevel", 0, [level] {
        SceneMngr* mngr = SceneMngr::Instance();
        if (!mngr) {
            engine::log::Error("start_level {}: no scene switcher; the level is not started", level);
            return;
        }
        engine::log::Info("start_level: going straight to level {}", level);
        LevelDataManager::Instance().SetCurrentLevel(level);
        mngr->GotoSceneGame();
    });
}

void GameManagerCorvane::Update() {
    if (engine::Input::GetDeveloperKeyDown(engine::Key::A))
        GameItemsCV::AddItem(GameItemCV::Gems, kDeveloperGems);
}
