/*
 * Supplies the fixed numbers of the game's economy, with shop amounts, prices, chest contents and
 * rewards, plus a lookup for hard levels. Small constexpr helpers expand short entries into full
 * rows, so the tables state only what differs. The tables are constant, while the switches
 * registered for reset can change during a run. Position carries the meaning throughout, so
 * inserting or reordering entries changes what stored indices refer to.
 */
#include "foundation/data/game_tables.h"

#include <algorithm>
#include "foundation/core/process_reset.h"

// Only changeable statics are listed; the constant tables below need no reset. A new switch that
// can change during a run belongs in this list, or its value would survive a reset.
CORVANE_RESET_AT_START(GameTables::showFullAd, GameTables::showFullAdLevel, GameTables::showFullAdRate,
                       GameTables::showDownloadAdRate, GameTables::showDownloadAdLevel,
                       GameTables::showAdTime, GameTables::isTest, GameTables::isShopTest,
                       GameTables::isEndGame, GameTables::toolUnlockLevel);

namespace {

using Row = std::array<std::array<int, 3>, 2>;
using RewardVector = GameTables::RewardVector;

// Every box pays coins, one prize of a kind, and coins again.
constexpr Row StarBonusRow(int coins, int kind, int moreCoins) {
    // The first array holds the kinds and the second the amounts, matched by position: (30, 2, 20)
    // means 30 coins, one prize of kind 2, then 20 coins. Coins are kind 1 here, whereas a
    // RewardVector keeps them in slot 0, so the two numberings must not be mixed.
    return Row{{{1, kind, 1}, {coins, 1, moreCoins}}};
}

// Slots of a RewardVector: coins, lives, then the seven tools in slots 2 to 8, and undo after
// them.
constexpr int kCoins = 0;
constexpr int kLives = 1;
constexpr int kUndo = 9;
// Shifts a tool number past coins and lives: tool 3 lands in slot 5, and tool 6 in slot 8, just
// before undo.
constexpr int Tool(int i) {
    return 2 + i;
}

// Builds a reward of a single kind. The empty braces zero every slot first, so Only(Tool(1), 1)
// holds 1 in slot 3 and 0 elsewhere.
constexpr RewardVector Only(int slot, int count) {
    RewardVector v{};
    v[slot] = count;
    return v;
}

// Places the coins in position 3, after the three settings, and fills the other nine positions
// with 0. LevelBox(60, 30, 30, 120) thus describes a chest that pays 120 coins and nothing else.
constexpr std::array<int, 13> LevelBox(int waitMinutes, int videoCutMinutes, int fullPrice, int coins) {
    return {waitMinutes, videoCutMinutes, fullPrice, coins, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

}  // namespace

// Has seven entries while goldShopPrice has six, so an index that is valid here can lie past the
// end of the prices.
const std::array<int, 7> GameTables::coinsCount = {150, 500, 1000, 2500, 5000, 10000, 1000};
const std::array<float, 6> GameTables::goldShopPrice = {1.99f, 5.99f, 9.99f, 22.99f, 39.99f, 79.99f};
const std::array<int, 6> GameTables::bundleCoinCount = {200, 500, 1000, 2500, 5000, 10000};
const std::array<float, 6> GameTables::bubblePrice = {1.99f, 5.99f, 15.99f, 32.99f, 59.99f, 99.99f};
const std::array<int, 6> GameTables::giftToolValue = {1, 1, 3, 5, 8, 20};

// Must stay in ascending order, because IsHardLevel searches it by halving. The declared size must
// match too: too few values would leave zeros at the end and break that order.
const std::array<int, 87> GameTables::hardLevel = {
    16,  19,  25,  31,  35,  38,  44,  50,  56,  60,  62,  63,  68,  69,  70,  75,  78,  79,
    85,  88,  92,  95,  100, 105, 109, 111, 118, 119, 126, 132, 135, 136, 138, 141, 146, 148,
    151, 156, 161, 162, 170, 178, 183, 187, 190, 197, 199, 210, 220, 229, 230, 234, 241, 245,
    247, 260, 268, 269, 272, 285, 288, 290, 298, 299, 309, 310, 316, 321, 325, 328, 333, 338,
    343, 353, 363, 365, 369, 376, 381, 384, 389, 392, 394, 403, 411, 413, 414};

const std::array<int, 6> GameTables::fixedAllTimeStage = {1, 2, 3, 4, 5, 17};

// The size of this table is also the wrap point of ChangeStarBonusIndex, so adding a box lengthens
// the cycle without further changes there.
const std::array<Row, 43> GameTables::starBonus = {
    StarBonusRow(30, 2, 20), StarBonusRow(30, 5, 25), StarBonusRow(18, 6, 8),  StarBonusRow(9, 7, 13),
    StarBonusRow(15, 8, 6),  StarBonusRow(13, 4, 10), StarBonusRow(17, 3, 7),  StarBonusRow(13, 5, 26),
    StarBonusRow(8, 7, 11),  StarBonusRow(9, 6, 17),  StarBonusRow(15, 8, 12), StarBonusRow(13, 2, 15),
    StarBonusRow(16, 8, 12), StarBonusRow(8, 3, 9),   StarBonusRow(12, 2, 17), StarBonusRow(13, 4, 15),
    StarBonusRow(16, 7, 12), StarBonusRow(11, 4, 16), StarBonusRow(20, 3, 18), StarBonusRow(10, 2, 7),
    StarBonusRow(18, 3, 18), StarBonusRow(16, 5, 18), StarBonusRow(8, 6, 9),   StarBonusRow(10, 4, 8),
    StarBonusRow(10, 3, 10), StarBonusRow(14, 7, 16), StarBonusRow(8, 7, 8),   StarBonusRow(16, 6, 18),
    StarBonusRow(12, 3, 8),  StarBonusRow(20, 5, 16), StarBonusRow(10, 5, 6),  StarBonusRow(16, 3, 13),
    StarBonusRow(12, 2, 16), StarBonusRow(11, 3, 16), StarBonusRow(13, 4, 16), StarBonusRow(8, 5, 8),
    StarBonusRow(16, 6, 10), StarBonusRow(8, 7, 9),   StarBonusRow(11, 8, 7),  StarBonusRow(16, 3, 18),
    StarBonusRow(8, 5, 9),   StarBonusRow(7, 2, 9),   StarBonusRow(18, 8, 16),
};

const std::array<RewardVector, 24> GameTables::starBoxTwiceBonus = {
    Only(kCoins, 50), Only(Tool(1), 1), Only(kCoins, 60), Only(Tool(2), 1), Only(Tool(3), 1),
    Only(kCoins, 60), Only(Tool(4), 1), Only(Tool(5), 1), Only(kUndo, 1),   Only(kLives, 2),
    Only(kCoins, 70), Only(kLives, 3),  Only(kCoins, 50), Only(kCoins, 35), Only(kCoins, 60),
    Only(Tool(2), 1), Only(Tool(3), 1), Only(kCoins, 60), Only(Tool(4), 1), Only(Tool(5), 1),
    Only(kUndo, 1),   Only(kLives, 2),  Only(kCoins, 70), Only(kLives, 3),
};

// Each chest waits 60 minutes except the tenth, at index 9, which waits 90 and pays the most, 200
// coins.
const std::array<std::array<int, 13>, 12> GameTables::levelBoxData = {
    LevelBox(60, 30, 30, 120), LevelBox(60, 30, 30, 150), LevelBox(60, 30, 30, 60),
    LevelBox(60, 30, 30, 90),  LevelBox(60, 30, 30, 110), LevelBox(60, 30, 30, 100),
    LevelBox(60, 30, 30, 120), LevelBox(60, 30, 30, 90),  LevelBox(60, 30, 30, 121),
    LevelBox(90, 30, 30, 200), LevelBox(60, 30, 30, 130), LevelBox(60, 30, 30, 100),
};

const std::array<RewardVector, 12> GameTables::levelBoxTwiceBonus = {
    Only(kCoins, 90),  Only(kCoins, 100), Only(kCoins, 80),  Only(kCoins, 90),
    Only(kCoins, 110), Only(kCoins, 100), Only(kCoins, 120), Only(kCoins, 90),
    Only(kCoins, 121), Only(kCoins, 50),  Only(kCoins, 130), Only(kCoins, 100),
};

// Written out in full because these rows fill two slots, which Only cannot express; the first row,
// for example, has 5 in slot 0 and 1 in slot 9.
const std::array<RewardVector, 22> GameTables::flyVideoBonus = {{
    {5, 0, 0, 0, 0, 0, 0, 0, 0, 1},   {7, 0, 5, 0, 0, 0, 0, 0, 0, 0},   {10, 0, 0, 1, 0, 0, 0, 0, 0, 0},
    {11, 0, 0, 0, 0, 0, 0, 0, 0, 1},  {13, 10, 0, 0, 0, 0, 0, 0, 0, 0}, {14, 0, 5, 0, 0, 0, 0, 0, 0, 0},
    {16, 0, 0, 1, 0, 0, 0, 0, 0, 0},  {18, 6, 0, 0, 0, 0, 0, 0, 0, 0},  {21, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    {22, 0, 0, 0, 0, 0, 0, 0, 0, 2},  {24, 10, 0, 0, 0, 0, 0, 0, 0, 0}, {28, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {31, 0, 5, 0, 0, 0, 0, 0, 0, 0},  {34, 0, 0, 1, 0, 0, 0, 0, 0, 0},  {37, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {42, 10, 0, 0, 0, 0, 0, 0, 0, 0}, {43, 0, 5, 0, 0, 0, 0, 0, 0, 0},  {46, 0, 0, 1, 0, 0, 0, 0, 0, 0},
    {48, 6, 0, 0, 0, 0, 0, 0, 0, 0},  {51, 0, 0, 0, 1, 0, 0, 0, 0, 0},  {53, 0, 0, 0, 0, 0, 0, 0, 0, 2},
    {56, 10, 0, 0, 0, 0, 0, 0, 0, 0},
}};

// Finds a level in about seven comparisons: 100 is in the table and gives true, 101 gives false.
// Levels below 16 or above 414 are never hard.
bool GameTables::IsHardLevel(int level) {
    return std::binary_search(hardLevel.begin(), hardLevel.end(), level);
}
