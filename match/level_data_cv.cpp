/*
 * Keeps one parsed level file and fills the lists that a play starts from. The methods that need
 * the file go through TryParseLevelXml, which answers from the kept file when the level number
 * matches and otherwise replaces it. GenarateLevelData clears the last deal, parses, fetches this
 * play's deal list and passes all of it to DealLevel, taking over the results only when the deal
 * succeeded. GetCardFromPair and GetRandomCard then lean on what that deal left: the pool and the
 * scale.
 */
#include "match/level_data_cv.h"

#include "match/game_manager_corvane.h"

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preference_store.h"
#include "foundation/ciphers/data_util.h"
#include "foundation/data/level_data_manager_cv.h"
#include "match/deal_file.h"

namespace {

// Binary mode keeps the bytes as they are on disk. A leading UTF-8 byte order mark is dropped so
// that the first character belongs to the content. A file that cannot be opened gives nothing,
// while an empty one gives an empty string.
std::optional<std::string> ReadPlainFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

}  // namespace

std::string LevelDataCV::LevelResourceName(int level) {
    return fmt::format("LevelsEn/level{:03d}", level);
}

std::string LevelDataCV::DealResourceName(int level) {
    return fmt::format("InputEn/level{}", level);
}

bool LevelDataCV::TryParseLevelXml(int level) {
    // The early return also leaves guidSteps alone, which is how tutorial steps already done stay
    // done on a replay.
    if (file_ && parseLevel == level) return true;
    // Cleared before the first check that can fail, so each failing return below leaves no file,
    // level 0 and no guide steps.
    file_.reset();
    parseLevel = 0;
    guidSteps = 0;
    if (level < 1) {
        engine::log::Error("level {} is not a level number", level);
        return false;
    }
    std::string xml;
    if (GameManagerCorvane::useUnEncrytGameData) {
        // The developers' plain level beside the data folder, read as it stands.
        const auto path = GameManagerCorvane::PlainLevelFile(engine::DataFolder::Get(), level);
        const auto text = path ? ReadPlainFile(*path) : std::nullopt;
        if (!text) {
            engine::log::Error("level {}: no plain level file beside the data folder \"{}\"", level,
                               engine::DataFolder::Get().string());
            return false;
        }
        xml = *text;
    } else {
        const std::string name = LevelResourceName(level);
        const auto bytes = engine::Resources::LoadBytes(name);
        if (!bytes) {
            engine::log::Error("level {}: the level file \"{}\" is missing", level, name);
            return false;
        }
        // The byte form gives one character per byte of the plain file.
        const std::u16string chars = DataUtil::GetEncryptString(*bytes);
        xml.resize(chars.size());
        std::transform(chars.begin(), chars.end(), xml.begin(),
                       [](char16_t c) { return static_cast<char>(c); });
    }

    // A player without a stored version counts as version 0, which decides the PandaBooster
    // default in the parser.
    LevelFileResult parsed = ParseLevelXml(xml, level, engine::PlayerPrefs::GetInt("version", 0));
    if (!parsed.file) {
        engine::log::Error("level {}: the level file cannot be read: {}", level, parsed.error);
        return false;
    }
    file_ = std::move(parsed.file);
    parseLevel = level;
    // A working copy: counting it down leaves the number in the parsed file unchanged.
    guidSteps = file_->guidSteps;
    return true;
}

// Drops the deal only. The parsed file, its level number and the guide steps stay, so the same
// level can be dealt again without reading it.
void LevelDataCV::ForgetDeal() {
    onePairPoker.clear();
    talbleCardList.clear();
    handCardList.clear();
    levelScale = 1;
}

bool LevelDataCV::GenarateLevelData(int level) {
    ForgetDeal();
    if (!TryParseLevelXml(level)) {
        engine::log::Error("level {} is broken: it cannot be read", level);
        return false;
    }
    // The file is present here because the parse above succeeded. The deal list may be empty, and
    // DealLevel then shuffles the pool.
    LevelDealResult dealt = DealLevel(*file_, level, GetLevelEditorData(level), engine::Random::Global());
    if (!dealt.deal) {
        engine::log::Error("level {} is broken: it cannot be dealt: {}", level, dealt.error);
        return false;
    }
    LevelDeal& deal = *dealt.deal;
    onePairPoker = std::move(deal.onePairPoker);
    levelScale = deal.levelScale;
    talbleCardList = std::move(deal.talbleCardList);
    handCardList = std::move(deal.handCardList);
    // The developers' quick loss: only the last three stock cards are dealt.
    if (GameManagerCorvane::isFailedTest && handCardList.size() > 3)
        handCardList.erase(handCardList.begin(), handCardList.end() - 3);
    // The total and the sequence still describe the whole deal, including stock cards that the
    // quick loss has just removed from handCardList.
    if (GameManagerCorvane::isLogLevelData) {
        engine::log::Info("totalCardsNum = {}", deal.totalCardsNum);
        std::string line = "{666,\t";
        for (int code : deal.dealSequence)
            line += std::to_string(code) + ", ";
        // The doubled brace prints as one, so codes 5 and 18 give "{666,", a tab, then "5, 18,
        // },".
        engine::log::Info("{}}},", line);
    }
    engine::log::Debug("level {} dealt: {} table cards, {} stock cards, total {}{}", level,
                       talbleCardList.size(), handCardList.size(), deal.totalCardsNum,
                       deal.usedDealList ? " from the deal list" : "");
    return true;
}

// Asking for a level other than the kept one swaps the file and resets the guide steps, while the
// dealt lists stay as they are.
int LevelDataCV::GetTableCardWithNumberCount(int level) {
    return TryParseLevelXml(level) ? RankedTableRowCount(*file_) : 0;
}

// The play count picks the line, so successive plays of a level can get different deals.
std::vector<int> LevelDataCV::GetLevelEditorData(int level) {
    const int play = LevelDataManagerCV::Instance().GetLevelPlayTimes(level);
    if (GameManagerCorvane::useUnEncrytGameData) {
        // The plain deal file, if the developers have one for this level; none means no deal list.
        const auto path = GameManagerCorvane::PlainDealFile(engine::DataFolder::Get(), level);
        const auto text = path ? ReadPlainFile(*path) : std::nullopt;
        if (!text || text->empty()) return {};
        return ReadDealLine(*text, play);
    }
    const auto text = engine::Resources::LoadText(DealResourceName(level));
    if (!text || text->empty()) return {};
    return ReadDealLine(DataUtil::GetEncryptString(*text), play);
}

std::optional<CardModel> LevelDataCV::GetCardFromPair() {
    if (onePairPoker.empty()) return std::nullopt;
    // The upper bound is exclusive, so the pick is a valid index. The code stays in the pool and
    // can be drawn again.
    const int pick = engine::Random::Global().Range(0, static_cast<int>(onePairPoker.size()));
    return StockCardOfCode(onePairPoker[static_cast<std::size_t>(pick)], levelScale);
}

// The star is checked before the file is touched, so a wrong one neither reads a level nor indexes
// outside the three scores.
int LevelDataCV::GetLevelTargetScore(int level, int stars) {
    if (stars < 0 || stars > 2) {
        engine::log::Error("level {}: there is no star {}", level, stars);
        return 0;
    }
    if (!TryParseLevelXml(level)) return 0;
    return file_->levelConfigs[static_cast<std::size_t>(kStageFirstStarScore + stars)];
}

// Ignores the level's pool, so ranks and suits that the level does not enable can come up.
CardModel LevelDataCV::GetRandomCard() const {
    engine::Random& random = engine::Random::Global();
    CardModel card;
    card.cardType = CardTypeCV::normal;
    card.number = random.Range(1, 14);
    card.cardKind = static_cast<CardKind>(random.Range(0, 4));
    card.location = CardLocation::Left;
    card.scale = levelScale;
    return card;
}

int LevelDataCV::GetLevelToTalTurnCount(int level) {
    if (!TryParseLevelXml(level)) return 0;
    if (GameManagerCorvane::isFailedTest) {
        // The zero also goes into the kept file, so it is what levelConfigs holds until the level
        // is parsed anew.
        file_->levelConfigs[kStageTurnovers] = 0;
        return 0;
    }
    const int turnovers = file_->levelConfigs[kStageTurnovers];
    if (turnovers < 0 || turnovers > kMaxTurnoverCards)
        engine::log::Warn("level {}: {} turnover cards, kept to 0..{}", level, turnovers, kMaxTurnoverCards);
    // Only the answer is limited; the kept file retains the number it was read with.
    return std::clamp(turnovers, 0, kMaxTurnoverCards);
}
