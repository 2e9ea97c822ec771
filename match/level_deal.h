#pragma once
// Dealing a parsed match level: the card pool of its enabled ranks and suits, repeated to the level's card
// total and shuffled, or this play's fixed deal list; ranks and suits for the table rows that take one, and
// the rest into the stock. A level that cannot be dealt is refused with the reason, never half dealt.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "match/card_model.h"
#include "match/level_file.h"

// Card codes: 1 to 52 = rank + 13 x (suit - 1), suits spade, heart, club, diamond; 53 joker; 54 lucky
// red; 55 lucky black (stock only).
inline constexpr int kJokerCode = 53;
inline constexpr int kLuckyRedCode = 54;
inline constexpr int kLuckyBlackCode = 55;
// A deal list of this many codes or fewer is no deal list.
inline constexpr std::size_t kLongestIgnoredDealList = 10;
// From this level on every stock card may turn lucky (1 in 200).
inline constexpr int kLastLevelWithoutLuckyCards = 7;

struct LevelDeal {
    // One code per enabled rank and suit, ranks outer.
    std::vector<int> onePairPoker;
    float levelScale = 1;
    // Table records in row order (a later one lies above), face down.
    std::vector<CardModel> talbleCardList;
    // Stock records; the first is the top of the stock.
    std::vector<CardModel> handCardList;
    // The card total dealt; the deal list's length when one was used.
    int totalCardsNum = 0;
    bool usedDealList = false;
    // The codes dealt, table first, in the order they were dealt (the deal file's line form).
    std::vector<int> dealSequence;
};

struct LevelDealResult {
    std::optional<LevelDeal> deal;
    std::string error;  // why the level cannot be dealt; empty when it was
};

LevelDealResult DealLevel(const LevelFile& file, int level, const std::vector<int>& dealList,
                          engine::Random& random);

// Rank and suit of a code; a joker code gives rank 1 and suit joker.
int CardNumberOfCode(int code);
CardKind CardKindOfCode(int code);
// A normal stock record of a pool code at the level's size.
CardModel StockCardOfCode(int code, float levelScale);
