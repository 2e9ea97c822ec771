#pragma once
// The game's fixed numbers, read through DataManager (DataManager::toolMax, DataManager::levelBoxData[b][0]).
// They start from these values at every process start; only the ad configuration (showFullAd,
// showFullAdLevel), the developer switch isTest (toolUnlockLevel) and the end-of-level report guard
// (isEndGame) change while the game runs.
//
// A reward vector is ten counts: coins, lives, tools 0 to 6, undo.
#include <array>

struct GameTables {
    using RewardVector = std::array<int, 10>;

    static constexpr int stageMax = 500;          // the highest level number
    static constexpr int toolMax = 99;            // the most of any one tool
    static constexpr int spinPrice = 50;          // coins per turn of the lucky spin
    static constexpr int collectInterval = 1440;  // minutes from feeding a farm animal to its coins
    static constexpr int add5Card = 2;            // tool 2 given on the first run
    static constexpr int openBoxFreeCount = 1;    // written on the first run
    static constexpr float cardHigh = 0.1f;       // depth step between stacked pyramid cards
    static constexpr int itemRange = 5;
    static constexpr int videoBonusGoldValue = 1;
    static constexpr int strengthRecover = 30;

    static inline bool showFullAd = true;
    // The least count of open levels at which the shops' video buttons ask the host for a video.
    static inline int showFullAdLevel = 2;
    // The rest of the ad configuration; nothing reads them.
    static inline int showFullAdRate = 0;
    static inline int showDownloadAdRate = 0;
    static inline int showDownloadAdLevel = 0;
    static inline int showAdTime = 0;

    static inline bool isTest = false;      // developer switch; nothing sets it
    static inline bool isShopTest = false;  // developer switch; nothing sets it
    // Set once a level's end has been reported to the host; only the pyramid reset clears it.
    static inline bool isEndGame = false;

    // Coin-shop packs: coinsCount[i] are the coins of products 1 to 6 for i = 0 to 5; entry 6 is sold by
    // no product and only shows where the shop has a seventh label.
    static const std::array<int, 7> coinsCount;
    static const std::array<float, 6> goldShopPrice;  // display prices, shown after "$"
    // Big-gift bundles n = product - 8 (products 8 to 13).
    static const std::array<int, 6> bundleCoinCount;
    static const std::array<float, 6> bubblePrice;
    static const std::array<int, 6> giftToolValue;  // of each of tools 0 to 5 and undo in bundle n

    // The current level from which tool i is offered for unlocking (the developer variant replaces it).
    static inline std::array<int, 7> toolUnlockLevel = {7, 18, 14, 15, 19, 23, 17};
    static constexpr std::array<int, 7> testToolUnlockLevel = {2, 3, 4, 5, 6, 7, 8};
    static const std::array<int, 87> hardLevel;  // ascending
    static const std::array<int, 6> fixedAllTimeStage;

    // The star-bonus box, one row per box opened in turn: [r][0][k] the kind of prize k (1 coins, 2 tool
    // 0, 3 tool 2, 4 tool 3, 5 tool 4, 6 tool 5, 7 tool 1, 8 undo), [r][1][k] its count.
    static const std::array<std::array<std::array<int, 3>, 2>, 43> starBonus;
    // The reward of the video that opens the star-bonus box of row r again (rows past 23 take row 23).
    static const std::array<RewardVector, 24> starBoxTwiceBonus;
    // Level chest b: [0] minutes to wait, [1] minutes one video takes off, [2] coin price with the whole
    // wait left, [3..12] its reward vector.
    static const std::array<std::array<int, 13>, 12> levelBoxData;
    static const std::array<RewardVector, 12> levelBoxTwiceBonus;
    static const std::array<RewardVector, 22> flyVideoBonus;

    static bool IsHardLevel(int level);
};
