/*
 * Sets up the match mode's single manager, whose Start can pack plain level and deal files and
 * then jump to a configured level. Create fills gameDataFolder right after adding the component,
 * and Start refuses to pack without it. The packer finds its sources through the same lookup
 * functions that are public here, reads each file whole, encodes it and writes it under the
 * resource folder. A failed file is logged and counted, and the loops carry on.
 */
#include "match/game_manager_corvane.h"

#include "match/boosters/game_items_cv.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "foundation/ciphers/data_util.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "match/boosters/data_manager_corvane.h"

CORVANE_RESET_AT_START(GameManagerCorvane::isTestMode, GameManagerCorvane::isFailedTest,
                       GameManagerCorvane::isAllOpen, GameManagerCorvane::isEditBottomMode,
                       GameManagerCorvane::isFastGrow, GameManagerCorvane::isUseTestMap,
                       GameManagerCorvane::isFastLevelUpTest, GameManagerCorvane::openLevel,
                       GameManagerCorvane::useUnEncrytGameData, GameManagerCorvane::isLogLevelData,
                       GameManagerCorvane::currentGame);

GameManagerCorvane& GameManagerCorvane::Create(engine::Scene& scene) {
    // An existing manager is returned untouched: it stays in its own scene and keeps its folder.
    if (GameManagerCorvane* existing = Instance()) return *existing;
    engine::GameObject* object = scene.CreateObject("GameManager");
    auto* manager = object->AddComponent<GameManagerCorvane>();
    manager->gameDataFolder = engine::DataFolder::Get();
    return *manager;
}

std::optional<std::filesystem::path> GameManagerCorvane::PlainLevelFile(const std::filesystem::path& folder,
                                                                        int level) {
    // An empty folder would leave "../Levels", which resolves against the process's working
    // directory and could pick up unrelated files.
    if (folder.empty()) return std::nullopt;
    std::error_code ec;
    // The lower-case name wins when both exist; level 7 tries level007.xml, then Level007.xml. The
    // error code keeps a failed lookup from throwing, so it counts as no file.
    for (const char* stem : {"level", "Level"}) {
        std::filesystem::path path = folder / ".." / "Levels" / fmt::format("{}{:03d}.xml", stem, level);
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> GameManagerCorvane::PlainDealFile(const std::filesystem::path& folder,
                                                                       int level) {
    if (folder.empty()) return std::nullopt;
    std::error_code ec;
    // Deal files carry no leading zeros: level 7 is level7.txt here but level007.xml among the
    // level files.
    std::filesystem::path path = folder / ".." / "Input" / fmt::format("level{}.txt", level);
    if (std::filesystem::is_regular_file(path, ec)) return path;
    return std::nullopt;
}

int GameManagerCorvane::StartLevelSetting() {
    const auto text = engine::Settings::Find("start_level");
    // A missing or empty setting is the normal case and stays silent; only a wrong value is
    // logged. Start takes 0 as "no jump".
    if (!text || text->empty()) return 0;
    const std::optional<int> level = engine::ParseStrictInt(*text, {.plus = false});
    if (!level || *level < 1 || *level > kStartLevelMax) {
        engine::log::Error("start_level must be a level from 1 to {}, not \"{}\"; ignored", kStartLevelMax,
                           *text);
        return 0;
    }
    return *level;
}

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on disk; translated line ends would change what gets
    // encoded.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    // The error is dropped on purpose: without the folder the open below fails, and that is what
    // gets logged.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out) return true;
    engine::log::Error("GameManagerCorvane: cannot write {}", path.string());
    return false;
}

}  // namespace

// Works through the files one by one. A missing source changes no count, while one that exists but
// cannot be read or written adds to failures and does not stop the rest.
GameManagerCorvane::EncryptReport GameManagerCorvane::EncryptGameData(const std::filesystem::path& folder) {
    EncryptReport report;
    for (int level = 1; level <= kPackedLevels; ++level) {
        const auto source = PlainLevelFile(folder, level);
        if (!source) continue;
        const auto plain = ReadFile(*source);
        if (!plain) {
            engine::log::Error("GameManagerCorvane: cannot read {}", source->string());
            ++report.failures;
            continue;
        }
        // The packed name is lower case even when the source was found as Level007.xml.
        const std::string name = fmt::format("level{:03d}.xml", level);
        // The packed level is the XOR form of its UTF-8 bytes, one byte per character.
        const std::u16string packed = DataUtil::GetEncryptString(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(plain->data()), plain->size()));
        // Only the low byte of each 16-bit unit is kept. This is lossless just while units stay at
        // or below 0xFF: 0x0041 is stored as 0x41, but 0x0141 would be too.
        std::string bytes(packed.size(), '\0');
        for (std::size_t i = 0; i < packed.size(); ++i)
            bytes[i] = static_cast<char>(packed[i] & 0xFF);
        if (WriteFile(folder / "Corvane" / "Resources" / "LevelsEn" / name, bytes))
            ++report.levels;
        else
            ++report.failures;
    }
    for (int n = 1; n <= kPackedDeals; ++n) {
        const auto source = PlainDealFile(folder, n);
        if (!source) continue;
        const auto plain = ReadFile(*source);
        if (!plain) {
            engine::log::Error("GameManagerCorvane: cannot read {}", source->string());
            ++report.failures;
            continue;
        }
        const std::string name = fmt::format("level{}.txt", n);
        // Deal text goes through the string form of the encoder, and its result is written without
        // the narrowing the levels need.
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
    // A refused or failed packing only logs, so the start_level step below still runs. Packing
    // finishes before that step, as it runs inside this call.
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
        // The switcher is looked up when the call fires, not when it is scheduled. The level is
        // captured by value because Start has returned by then.
        SceneMngr* mngr = SceneMngr::Instance();
        if (!mngr) {
            engine::log::Error("start_level {}: no scene switcher; the level is not started", level);
            return;
        }
        engine::log::Info("start_level: going straight to level {}", level);
        // Set before the switch, so that code in the game scene which reads the current level
        // finds this one.
        LevelDataManager::Instance().SetCurrentLevel(level);
        mngr->GotoSceneGame();
    });
}

void GameManagerCorvane::Update() {
    if (engine::Input::GetDeveloperKeyDown(engine::Key::A))
        GameItemsCV::AddItem(GameItemCV::Gems, kDeveloperGems);
}
