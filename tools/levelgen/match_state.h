#pragma once
// The match rules as plain data, for the level generator's planner and solver: the table (with which card
// covers which), the stock, the open reserve, and what a draw, a pair and a suit-symbol absorption do to
// them, blockers included. Lucky cards are left out: the fixed deals hold none, and the random lucky
// conversions of the later levels only ever add moves.
#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

// Marker bits of a card, one per rule the solver needs.
enum Mark : std::uint32_t {
    kBandage = 1u << 0,
    kMossGreen = 1u << 1,
    kMossRed = 1u << 2,
    kVineGreen = 1u << 3,
    kVineRed = 1u << 4,
    kLeaves = 1u << 5,
    kUpperTriangle = 1u << 6,
    kLowerTriangle = 1u << 7,
    kRemoveLetter = 1u << 8,
    kLetter = 1u << 9,
    kRemoveLetterRed = 1u << 10,
    kLetterRed = 1u << 11,
    kSymbolSpade = 1u << 12,
    kSymbolHeart = 1u << 13,
    kSymbolClub = 1u << 14,
    kSymbolDiamond = 1u << 15,
};
inline constexpr std::uint32_t kSymbolMarks = kSymbolSpade | kSymbolHeart | kSymbolClub | kSymbolDiamond;
inline constexpr std::uint32_t kBlockingMarks =
    kVineGreen | kVineRed | kUpperTriangle | kLowerTriangle | kLetter | kLetterRed;

// Suits as the card record numbers them.
inline constexpr int kSpade = 0, kHeart = 1, kClub = 2, kDiamond = 3, kJokerSuit = 4, kNoSuit = 5;
inline constexpr int kJokerCode = 53;
// The planner's card whose code is not chosen yet.
inline constexpr int kUnassigned = -2;

// The marks of a level file's kind code, and whether the row takes a code of the deal.
std::uint32_t MarksOfKindCode(int kindCode);
bool KindCodeTakesCode(int kindCode);

struct Card {
    int code = 0;  // 1..53, 0 for a card without rank (blank, lower half, symbol), kUnassigned
    std::uint32_t marks = 0;
    int leaves = 0;

    int Rank() const { return code >= 1 && code <= 52 ? (code - 1) % 13 + 1 : -1; }
    int Suit() const;
    bool IsJoker() const { return code == kJokerCode; }
    bool Has(std::uint32_t mark) const { return (marks & mark) != 0; }
};

bool IsMatchable(const Card& a, const Card& b);

// Where a card lies.
enum class Pile : std::uint8_t { Table, Stock, Reserve, Gone };

// A table card named by its row (deal order), or the open reserve's top card.
inline constexpr int kReserveTop = -1;

enum class MoveKind : std::uint8_t { Draw, Pair, Absorb };
struct Move {
    MoveKind kind = MoveKind::Draw;
    int selected = kReserveTop;  // row or kReserveTop
    int tapped = kReserveTop;
    bool operator==(const Move&) const = default;
};
std::string MoveText(const Move& move);

// The fixed part of a level: the table rows' coverage and the rules' numbers.
struct TableShape {
    // coverers[i]: the rows above row i (higher index) whose cards overlap it.
    std::vector<std::vector<int>> coverers;
    int leavesLayer = 0;
};

// Stock entries: a card id, or a turnover card.
inline constexpr int kTurnoverEntry = -1;

class MatchState {
  public:
    // Cards 0..rows-1 are the table rows in order; the stock's dealt cards follow. `stock` lists card ids
    // (first = top) and turnover entries.
    MatchState(const TableShape* shape, std::vector<Card> cards, std::vector<int> stock);

    const std::vector<Card>& cards() const { return cards_; }
    std::vector<Card>& mutableCards() { return cards_; }
    const std::vector<int>& stock() const { return stock_; }
    const std::vector<int>& reserve() const { return reserve_; }
    Pile PileOf(int card) const { return piles_[static_cast<std::size_t>(card)]; }
    int rows() const { return rows_; }
    int tableLeft() const { return tableLeft_; }
    bool Won() const { return tableLeft_ == 0; }
    // Set when a move ended in the position the game calls lost (the more-cards panel would open).
    bool Lost() const { return lost_; }

    bool IsTapable(int row) const;
    const std::vector<int>& Coverers(int row) const {
        return shape_->coverers[static_cast<std::size_t>(row)];
    }
    // On the table, uncovered and not blocked by a marker.
    bool IsPlayable(int row) const;
    int ReserveTopCard() const { return reserve_.empty() ? -1 : reserve_.back(); }
    const Card& CardOf(int nameOrReserve) const;

    // Every legal move; pairs once per unordered pair (the fates do not depend on the order).
    std::vector<Move> LegalMoves() const;
    bool IsLegal(const Move& move) const;
    // Applies a legal move. Returns false (state unchanged) for an illegal one.
    bool Apply(const Move& move);

    // The game's lose test on the current position.
    bool NoPairLeft() const;
    std::uint64_t Hash() const;

    // Scoring of the line played so far.
    int score() const { return score_; }
    int chainTop() const { return chainScore_; }

  private:
    void LeavesStep(int delta);
    void ToStock(int card);
    void Departure(int card);
    void OpenLetter(std::uint32_t letterMark);
    void VineCheck();
    void TriangleMerges();
    void ResolveFate(int card, const Card& partner);
    void ScorePair(int suitSelected, int suitTapped);
    void RemoveFromReserve(int card);
    void AfterMoveLoseTest();

    const TableShape* shape_;
    int rows_ = 0;
    std::vector<Card> cards_;
    std::vector<Pile> piles_;
    std::vector<int> stock_;
    std::vector<int> reserve_;
    int tableLeft_ = 0;
    bool lost_ = false;
    int score_ = 0;
    // The chain: 0 none, 1 black, 2 red; and the points of the last pair.
    int chainColour_ = 0;
    int chainScore_ = 0;
};

// The points of a line's win: the score of its pairs plus 10 per stock card left.
int WinScore(const MatchState& won);

}  // namespace levelgen
