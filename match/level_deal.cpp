/*
 * Turns a parsed level into card records. DealLevel builds the pool of codes, settles on one code
 * sequence (the play's deal list or a shuffled repeat of the pool), gives its first codes to the
 * table rows that take a rank, and puts the remainder into the stock. The small helpers translate
 * a code into rank, suit and card type. The result receives its deal only on the last step, so a
 * refusal carries just the reason.
 */
#include "match/level_deal.h"

#include <fmt/format.h>
#include <cstdint>

#include "engine/core/log.h"

namespace {

// The CardTop marker of a table row's kind code, if any.
std::optional<CardTop> MarkerOfKindCode(int kindCode) {
    // A marker and a rank are separate questions: codes 3 and 6 to 9 get a marker but no rank,
    // while code 2 gets both. Codes 0, 1 and 10 have no marker.
    switch (kindCode) {
        case 2:
            return CardTop::UpperTriangle;
        case 3:
            return CardTop::LowerTriangle;
        case 4:
            return CardTop::RemoveLetter;
        case 5:
            return CardTop::Letter;
        case 6:
            return CardTop::Spade;
        case 7:
            return CardTop::Heart;
        case 8:
            return CardTop::Club;
        case 9:
            return CardTop::Diamond;
        case 11:
            return CardTop::RemoveLetterRed;
        case 12:
            return CardTop::LetterRed;
        case 13:
            return CardTop::Bandage;
        case 14:
            return CardTop::MossGreen;
        case 15:
            return CardTop::VineGreen;
        case 16:
            return CardTop::MossRed;
        case 17:
            return CardTop::VineRed;
        case 18:
            return CardTop::Leaves;
        default:
            return std::nullopt;
    }
}

// The joker, 53, comes out as rank 1 and suit index 4, and it is the one code that changes the
// card type here.
void Decode(int code, CardModel& card) {
    card.number = CardNumberOfCode(code);
    card.cardKind = CardKindOfCode(code);
    if (code == kJokerCode) card.cardType = CardTypeCV::joker;
}

// Overwrites rank and suit as well, so nothing decoded earlier remains on a lucky card.
void MakeLucky(CardModel& card, CardTypeCV type) {
    card.cardType = type;
    card.cardKind = CardKind::invalid;
    card.number = -1;
}

}  // namespace

int CardNumberOfCode(int code) {
    // The king is the multiple of 13: 13 and 26 leave 0 and become 13, while 14 leaves 1, an ace.
    const int rank = code % 13;
    return rank == 0 ? 13 : rank;
}

CardKind CardKindOfCode(int code) {
    // Subtracting 1 first keeps the king in its own suit: 13 gives 0, and 14 gives 1.
    return static_cast<CardKind>((code - 1) / 13);
}

CardModel StockCardOfCode(int code, float levelScale) {
    CardModel card;
    card.location = CardLocation::Left;
    card.scale = levelScale;
    Decode(code, card);
    return card;
}

LevelDealResult DealLevel(const LevelFile& file, int level, const std::vector<int>& dealList,
                          engine::Random& random) {
    LevelDealResult result;
    LevelDeal deal;

    // GenData entries 0 to 3 enable the suits club, spade, heart, diamond; 4 to 16 the ranks ace to king.
    constexpr int kSuitOfEntry[4] = {3, 1, 2, 4};
    // Suits keep the order of their entries, and that order shapes the unshuffled pool.
    std::vector<int> suits;
    std::vector<int> ranks;
    for (int entry = 0; entry < 4; ++entry)
        if (file.levelGens[static_cast<std::size_t>(entry)] == 1) suits.push_back(kSuitOfEntry[entry]);
    for (int entry = 4; entry <= 16; ++entry)
        if (file.levelGens[static_cast<std::size_t>(entry)] == 1) ranks.push_back(entry - 3);
    if (suits.empty() || ranks.empty()) {
        result.error = "GenData enables no suit or no rank";
        return result;
    }
    // With suits 3 and 1 and ranks 1 and 2, the pool is 27, 1, 28, 2.
    for (const int rank : ranks)
        for (const int suit : suits)
            deal.onePairPoker.push_back(rank + 13 * (suit - 1));
    // Held in 64 bits so that multiplying it by a repeat count from the file cannot overflow.
    const std::int64_t poolSize = static_cast<std::int64_t>(deal.onePairPoker.size());

    const int ranked = RankedTableRowCount(file);
    deal.levelScale = LevelScaleFromCode(file.ScaleCode());

    std::vector<int> codes;
    // A list of 10 codes or fewer is passed over silently, and one too short for the ranked rows
    // is reported. Either way codes stays empty and the shuffle below takes over.
    if (dealList.size() > kLongestIgnoredDealList && dealList.size() < static_cast<std::size_t>(ranked)) {
        engine::log::Warn("level {}: the deal list has {} codes for {} ranked table cards; it is shuffled",
                          level, dealList.size(), ranked);
    } else if (dealList.size() > kLongestIgnoredDealList) {
        bool cardCodes = true;
        // The first bad code rejects the whole list. Lucky codes 54 and 55 pass only after the
        // ranked table positions, because table rows accept nothing above the joker.
        for (std::size_t i = 0; cardCodes && i < dealList.size(); ++i) {
            const int code = dealList[i];
            const bool onTable = i < static_cast<std::size_t>(ranked);
            const int highest = onTable ? kJokerCode : kLuckyBlackCode;
            if (code < 1 || code > highest) {
                // Like a line that cannot be read: the deal file's rule is then the pool's shuffle.
                engine::log::Warn("level {}: deal list code {} at {} is not a card code{}; it is shuffled",
                                  level, code, i, onTable ? " of the table" : "");
                cardCodes = false;
            }
        }
        if (cardCodes) {
            codes = dealList;
            deal.usedDealList = true;
        }
    }

    if (!deal.usedDealList) {
        // Repeats of the pool: the file's for the late levels, else enough for the table and three more.
        std::int64_t repeats = level > 144 ? file.levelConfigs[kStagePoolRepeats] : (ranked + 3) / poolSize;
        // A PreData of 1 or more is the total, and the repeats go unused. Otherwise, on level 20
        // with 30 ranked rows and a pool of 13, 33 / 13 gives 2, one more makes 3, and the total
        // is 39, leaving 9 for the stock.
        std::int64_t total = file.preTotalCardCount;
        if (total < 1) {
            repeats += 1;
            total = poolSize * repeats;
        } else if (total < ranked) {
            result.error = fmt::format("PreData {} is below the {} ranked table cards", total, ranked);
            return result;
        }
        // Only levels above 144 can fail here, when the file's repeats are too few. The computed
        // repeats always reach at least four cards beyond the table.
        if (total < ranked) {
            result.error = fmt::format("the card total {} is below the {} ranked table cards", total, ranked);
            return result;
        }
        if (total - ranked > kMaxStockCards) {
            result.error = fmt::format("the card total {} leaves more than {} cards for the stock", total,
                                       kMaxStockCards);
            return result;
        }
        // The first T codes of the pool repeated, pool order kept, then shuffled in place.
        const int count = static_cast<int>(total);
        // A total that is no multiple of the pool favours its front: 20 cards from a pool of 13
        // hold the first 7 codes twice.
        codes.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            codes.push_back(deal.onePairPoker[static_cast<std::size_t>(i % poolSize)]);
        // Each position swaps with itself or a later one, so positions already passed stay
        // settled.
        for (int i = 0; i < count; ++i) {
            const int j = random.Range(i, count);
            std::swap(codes[static_cast<std::size_t>(i)], codes[static_cast<std::size_t>(j)]);
        }
    }
    // This limits a deal list, since the shuffled total was checked above. Both ways guarantee at
    // least as many codes as ranked rows, so the unsigned subtraction cannot wrap.
    if (codes.size() - static_cast<std::size_t>(ranked) > static_cast<std::size_t>(kMaxStockCards)) {
        result.error = fmt::format("the deal leaves more than {} cards for the stock", kMaxStockCards);
        return result;
    }
    deal.totalCardsNum = static_cast<int>(codes.size());
    // Copied before the lucky draws below, so a stock card that turns lucky by chance still
    // appears under its original code.
    deal.dealSequence = codes;

    // One cursor serves both loops: it stands at the ranked count when the table is done, and the
    // stock continues from there.
    std::size_t next = 0;
    for (std::size_t i = 0; i < file.TableRowCount(); ++i) {
        const LevelCardRow& row = file.TableRow(i);
        CardModel card;
        card.angle = static_cast<float>(row[5]);
        // Column 4 is x and column 3 is y. The offsets move the origin, so a row at x 360, y 741
        // lands on 0, 0.
        card.pos = {static_cast<float>(row[4]) - 360.0f, static_cast<float>(row[3]) - 741.0f};
        card.isFaceUp = false;
        card.location = CardLocation::Table;
        card.scale = deal.levelScale;
        card.leavesLayer = file.leavesLayer;
        if (const auto marker = MarkerOfKindCode(row[0])) card.SetTop(*marker);
        // A row without a rank consumes no code. DealLevel and RankedTableRowCount must use the
        // same test, or the cursor would drift from the count.
        if (KindCodeTakesRank(row[0])) Decode(codes[next++], card);
        deal.talbleCardList.push_back(card);
    }

    for (; next < codes.size(); ++next) {
        const int code = codes[next];
        CardModel card = StockCardOfCode(code, deal.levelScale);
        if (code == kLuckyRedCode) MakeLucky(card, CardTypeCV::LuckyRed);
        if (code == kLuckyBlackCode) MakeLucky(card, CardTypeCV::LuckyBlack);
        if (level > kLastLevelWithoutLuckyCards) {
            // Drawn for each card even when it does not turn lucky, so every stock card uses two
            // random numbers. This starts at level 8 and also replaces cards that a deal list made
            // lucky.
            const int black = random.Range(0, 2);
            if (random.Range(0, 200) == 99)
                MakeLucky(card, black == 1 ? CardTypeCV::LuckyBlack : CardTypeCV::LuckyRed);
        }
        deal.handCardList.push_back(card);
    }

    result.deal = std::move(deal);
    return result;
}
