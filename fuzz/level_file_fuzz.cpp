// The match level's packaged files as the game reads them: any bytes unscrambled as a level file, parsed
// and, when they parse, dealt with and without a deal list; and the same bytes read as a deal file, line by
// line. Nothing may crash or hang, and whatever deals must keep the table and stock within their bounds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "foundation/ciphers/data_util.h"
#include "fuzz/fuzz_target.h"
#include "match/deal_file.h"
#include "match/level_deal.h"
#include "match/level_file.h"

namespace {

void CheckDeal(const LevelFile& file, int level, const std::vector<int>& list) {
    engine::Random random(static_cast<std::uint64_t>(list.size()) + 1);
    const LevelDealResult result = DealLevel(file, level, list, random);
    if (!result.deal) return;
    if (result.deal->talbleCardList.size() != file.TableRowCount()) __builtin_trap();
    if (result.deal->handCardList.size() > static_cast<std::size_t>(kMaxStockCards)) __builtin_trap();
    for (const CardModel& card : result.deal->talbleCardList)
        if (card.number < -1 || card.number > 13 || card.number == 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the level, so the early, the lucky and the late rules are all reached.
    const int level = size > 0 ? 1 + data[0] % 200 : 1;
    const std::u16string chars = DataUtil::GetEncryptString(std::span<const std::uint8_t>(data, size));
    std::string xml(chars.size(), '\0');
    for (std::size_t i = 0; i < chars.size(); ++i)
        xml[i] = static_cast<char>(chars[i]);
    // Plain text too, so the fuzzer need not learn the key to reach the parser.
    const std::string_view plain(reinterpret_cast<const char*>(data), size);

    const std::string_view deals =
        plain.substr(plain.find('\x01') == std::string_view::npos ? size : plain.find('\x01'));
    for (const std::string_view text : {std::string_view(xml), plain}) {
        const LevelFileResult parsed = ParseLevelXml(text.substr(0, text.size() - deals.size()), level, 6);
        if (!parsed.file) continue;
        if (parsed.file->TableRowCount() > static_cast<std::size_t>(kMaxTableCards)) __builtin_trap();
        if (parsed.file->levelGens.size() < static_cast<std::size_t>(kGenDataEntries)) __builtin_trap();
        CheckDeal(*parsed.file, level, {});
        for (int line = 0; line < 3; ++line)
            CheckDeal(*parsed.file, level, ReadDealLine(deals, line));
    }

    for (int line = 0; line < 4; ++line) {
        const std::vector<int> codes = ReadDealLine(plain, line);
        if (codes.size() > static_cast<std::size_t>(kMaxDealCodes)) __builtin_trap();
        for (const int code : codes)
            if (code == 0) __builtin_trap();
    }
    const std::string unscrambled = DataUtil::GetEncryptString(plain);
    ReadDealLine(unscrambled, 0);
    return 0;
}
