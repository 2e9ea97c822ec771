/*
 * Plays single moves of the match rules on plain data. LegalMoves lists what a position allows;
 * Apply checks one move with IsLegal, carries it out and judges whether the position is lost.
 * piles_ says where a card lies, stock_ and reserve_ hold the order within those piles, and
 * tableLeft_ counts the cards on the table; a move has to keep them in step, since Won reads the
 * count alone. After a pair the order is fates, score, letters, vines, lose test and triangle
 * merges, and the later steps read the marks and piles that the fates leave.
 */
#include "tools/levelgen/match_state.h"

#include <algorithm>

namespace levelgen {

namespace {

// Indexed by suit number, so the order must stay that of kSpade to kDiamond.
constexpr std::uint32_t kSymbolOfSuit[4] = {kSymbolSpade, kSymbolHeart, kSymbolClub, kSymbolDiamond};

// Spades are 0 and clubs 2. The joker's suit 4 is even as well, so callers must sort out jokers
// first.
bool IsBlack(int suit) {
    return suit % 2 == 0;
}

}  // namespace

std::uint32_t MarksOfKindCode(int kindCode) {
    switch (kindCode) {
        case 2:
            return kUpperTriangle;
        case 3:
            return kLowerTriangle;
        case 4:
            return kRemoveLetter;
        case 5:
            return kLetter;
        case 6:
            return kSymbolSpade;
        case 7:
            return kSymbolHeart;
        case 8:
            return kSymbolClub;
        case 9:
            return kSymbolDiamond;
        case 11:
            return kRemoveLetterRed;
        case 12:
            return kLetterRed;
        case 13:
            return kBandage;
        case 14:
            return kMossGreen;
        case 15:
            return kVineGreen;
        case 16:
            return kMossRed;
        case 17:
            return kVineRed;
        case 18:
            return kLeaves;
        default:
            // Other kind codes, 0 among them, give a card without marks rather than an error.
            return 0;
    }
}

// Rows refused here are the ones that have no rank of their own: kind 0, the lower half (3) and
// the suit symbols (6 to 9). An upper half (2) takes a code, which shows its use once the halves
// merge.
bool KindCodeTakesCode(int kindCode) {
    return !(kindCode == 0 || kindCode == 3 || (kindCode >= 6 && kindCode <= 9));
}

// Codes run through the suits in blocks of 13: 13 gives 12 / 13 = 0, a spade, and 14 gives 1, a
// heart. Code 0 and kUnassigned have no suit.
int Card::Suit() const {
    if (code == kJokerCode) return kJokerSuit;
    if (code >= 1 && code <= 52) return (code - 1) / 13;
    return kNoSuit;
}

// A joker goes with any card, another joker or a rankless one included. The test against -1 keeps
// two rankless cards from matching on their equal rank. Marks and covers are not looked at here;
// callers test them with IsPlayable.
bool IsMatchable(const Card& a, const Card& b) {
    if (a.IsJoker() || b.IsJoker()) return true;
    return a.Rank() != -1 && a.Rank() == b.Rank();
}

std::string MoveText(const Move& move) {
    const auto name = [](int card) {
        return card == kReserveTop ? std::string("reserve") : std::to_string(card);
    };
    switch (move.kind) {
        case MoveKind::Draw:
            return "draw";
        case MoveKind::Pair:
        case MoveKind::Absorb:
            return "select " + name(move.selected) + " tap " + name(move.tapped);
    }
    return "draw";
}

// The shape is kept by pointer and shared by copies of the state, so it must outlive them all.
// There must be at least as many cards as coverers has rows.
MatchState::MatchState(const TableShape* shape, std::vector<Card> cards, std::vector<int> stock)
    : shape_(shape),
      rows_(static_cast<int>(shape->coverers.size())),
      cards_(std::move(cards)),
      stock_(std::move(stock)) {
    // Cards that are neither a table row nor named by the stock stay Gone.
    piles_.assign(cards_.size(), Pile::Gone);
    for (int row = 0; row < rows_; ++row) {
        piles_[static_cast<std::size_t>(row)] = Pile::Table;
        if (cards_[static_cast<std::size_t>(row)].Has(kLeaves))
            cards_[static_cast<std::size_t>(row)].leaves = shape->leavesLayer;
    }
    // Turnover entries are negative and stand for no card, so they have no pile to set.
    for (const int entry : stock_)
        if (entry >= 0) piles_[static_cast<std::size_t>(entry)] = Pile::Stock;
    tableLeft_ = rows_;
}

// A cover counts only while it is still on the table. The range test also turns away kReserveTop
// and the ids of dealt stock cards, which have no entry in coverers.
bool MatchState::IsTapable(int row) const {
    if (row < 0 || row >= rows_ || piles_[static_cast<std::size_t>(row)] != Pile::Table) return false;
    for (const int above : shape_->coverers[static_cast<std::size_t>(row)])
        if (piles_[static_cast<std::size_t>(above)] == Pile::Table) return false;
    return true;
}

// Bandage and moss do not block a card. Leaves do until their count is down to 0, although the
// mark itself stays.
bool MatchState::IsPlayable(int row) const {
    if (!IsTapable(row)) return false;
    const Card& card = cards_[static_cast<std::size_t>(row)];
    if (card.Has(kBlockingMarks)) return false;
    return !card.Has(kLeaves) || card.leaves <= 0;
}

// With kReserveTop the reserve must not be empty: ReserveTopCard would give -1, which is no index
// into cards_.
const Card& MatchState::CardOf(int nameOrReserve) const {
    const int id = nameOrReserve == kReserveTop ? ReserveTopCard() : nameOrReserve;
    return cards_[static_cast<std::size_t>(id)];
}

namespace {

// The absorption a selected and a tapped card would make: the holder's and the absorbed card's names.
bool FindAbsorption(const Card& selected, const Card& tapped, bool* selectedHolds) {
    // selectedHolds is written only when an absorption is found. A joker's suit is 4 and a
    // rankless card's 5, so neither is absorbed, and two symbol cards without a code do not absorb
    // one another.
    for (int suit = 0; suit < 4; ++suit) {
        if (selected.Has(kSymbolOfSuit[suit]) && tapped.Suit() == suit) {
            *selectedHolds = true;
            return true;
        }
        if (tapped.Has(kSymbolOfSuit[suit]) && selected.Suit() == suit) {
            *selectedHolds = false;
            return true;
        }
    }
    return false;
}

}  // namespace

// Table pairs are listed with the lower row as selected, and the reserve's top card appears only
// as tapped, which the solver's ranking relies on. A won position has no moves, not even a draw.
std::vector<Move> MatchState::LegalMoves() const {
    std::vector<Move> moves;
    if (Won()) return moves;
    std::vector<int> open;
    for (int row = 0; row < rows_; ++row)
        if (IsPlayable(row)) open.push_back(row);
    const bool haveReserve = !reserve_.empty();
    for (std::size_t i = 0; i < open.size(); ++i) {
        const Card& a = cards_[static_cast<std::size_t>(open[i])];
        for (std::size_t j = i + 1; j < open.size(); ++j) {
            const Card& b = cards_[static_cast<std::size_t>(open[j])];
            bool holds = false;
            if (FindAbsorption(a, b, &holds))
                moves.push_back({MoveKind::Absorb, open[i], open[j]});
            else if (IsMatchable(a, b))
                moves.push_back({MoveKind::Pair, open[i], open[j]});
        }
        if (haveReserve) {
            const Card& top = CardOf(kReserveTop);
            bool holds = false;
            if (FindAbsorption(a, top, &holds))
                moves.push_back({MoveKind::Absorb, open[i], kReserveTop});
            else if (IsMatchable(a, top))
                moves.push_back({MoveKind::Pair, open[i], kReserveTop});
        }
    }
    // A stock that holds nothing but a turnover entry can still be drawn from.
    if (!stock_.empty()) moves.push_back({MoveKind::Draw, kReserveTop, kReserveTop});
    return moves;
}

bool MatchState::IsLegal(const Move& move) const {
    if (Won()) return false;
    if (move.kind == MoveKind::Draw) return !stock_.empty();
    const auto usable = [&](int name) { return name == kReserveTop ? !reserve_.empty() : IsPlayable(name); };
    // Both names must pass this test before CardOf is called on them, as it would otherwise index
    // with -1 or an id out of range. The first comparison also stops the reserve's top card from
    // pairing with itself.
    if (move.selected == move.tapped || !usable(move.selected) || !usable(move.tapped)) return false;
    // The game tries the suit symbols before the pairing rule, whatever the move was meant to be.
    bool holds = false;
    return FindAbsorption(CardOf(move.selected), CardOf(move.tapped), &holds) ||
           IsMatchable(CardOf(move.selected), CardOf(move.tapped));
}

// Draws step by +1, pairs and absorptions by -1, for covered cards as well. With a layer of 3, two
// pairs bring a card to 1 and a draw takes it back to 2; a card at 0 that is still on the table is
// blocked again by the next draw.
void MatchState::LeavesStep(int delta) {
    for (int row = 0; row < rows_; ++row) {
        Card& card = cards_[static_cast<std::size_t>(row)];
        if (piles_[static_cast<std::size_t>(row)] != Pile::Table || !card.Has(kLeaves)) continue;
        // std::clamp needs an upper bound that is not below the lower one, hence the max with 0.
        card.leaves = std::clamp(card.leaves + delta, 0, std::max(shape_->leavesLayer, 0));
    }
}

void MatchState::RemoveFromReserve(int card) {
    const auto at = std::find(reserve_.begin(), reserve_.end(), card);
    if (at != reserve_.end()) reserve_.erase(at);
}

// Opens one letter per call, that of the lowest row still on the table, whether covered or not.
void MatchState::OpenLetter(std::uint32_t letterMark) {
    for (int row = 0; row < rows_; ++row) {
        Card& card = cards_[static_cast<std::size_t>(row)];
        if (piles_[static_cast<std::size_t>(row)] == Pile::Table && card.Has(letterMark)) {
            card.marks &= ~letterMark;
            return;
        }
    }
}

// For a card that goes back to the stock. The letters are opened before the remover marks are
// cleared, and the clearing keeps the loop in Apply from opening a second one for the same card.
void MatchState::Departure(int card) {
    Card& c = cards_[static_cast<std::size_t>(card)];
    if (c.Has(kRemoveLetter)) OpenLetter(kLetter);
    if (c.Has(kRemoveLetterRed)) OpenLetter(kLetterRed);
    c.marks &= ~(kBandage | kMossGreen | kMossRed | kRemoveLetter | kRemoveLetterRed | kLeaves);
}

// The old pile has to be read before it is overwritten, for the table count and the reserve list
// depend on it. The card goes in at the front, so it is the next one drawn.
void MatchState::ToStock(int card) {
    if (piles_[static_cast<std::size_t>(card)] == Pile::Table) --tableLeft_;
    if (piles_[static_cast<std::size_t>(card)] == Pile::Reserve) RemoveFromReserve(card);
    piles_[static_cast<std::size_t>(card)] = Pile::Stock;
    Departure(card);
    stock_.insert(stock_.begin(), card);
}

// `partner` is the other card as it was before the pair. A bandaged card loses its bandage and
// stays where it lies; a card paired with a joker goes to the top of the stock; the rest are gone.
// So when a 7 meets a joker, the joker leaves the game and the 7 comes back with the next draw,
// while two jokers both go.
void MatchState::ResolveFate(int card, const Card& partner) {
    Card& c = cards_[static_cast<std::size_t>(card)];
    if (!c.Has(kBandage) && partner.IsJoker() && !c.IsJoker()) {
        ToStock(card);
        return;
    }
    if (c.Has(kBandage)) {
        c.marks &= ~kBandage;
        return;
    }
    if (piles_[static_cast<std::size_t>(card)] == Pile::Table) --tableLeft_;
    if (piles_[static_cast<std::size_t>(card)] == Pile::Reserve) RemoveFromReserve(card);
    piles_[static_cast<std::size_t>(card)] = Pile::Gone;
}

// Frees the vines of a colour once no moss of that colour is left on the table; covered moss still
// counts. Index 0 is green and 1 is red, and the colours are judged apart.
void MatchState::VineCheck() {
    bool vine[2] = {false, false};
    bool moss[2] = {false, false};
    for (int row = 0; row < rows_; ++row) {
        if (piles_[static_cast<std::size_t>(row)] != Pile::Table) continue;
        const Card& card = cards_[static_cast<std::size_t>(row)];
        vine[0] |= card.Has(kVineGreen);
        vine[1] |= card.Has(kVineRed);
        moss[0] |= card.Has(kMossGreen);
        moss[1] |= card.Has(kMossRed);
    }
    std::uint32_t clear = 0;
    if (vine[0] && !moss[0]) clear |= kVineGreen;
    if (vine[1] && !moss[1]) clear |= kVineRed;
    if (clear == 0) return;
    for (int row = 0; row < rows_; ++row)
        if (piles_[static_cast<std::size_t>(row)] == Pile::Table)
            cards_[static_cast<std::size_t>(row)].marks &= ~clear;
}

void MatchState::TriangleMerges() {
    // Uncovered halves, scanned from the last table card; each upper takes the lower of its place in the
    // list. A merge can uncover further halves, so the check runs again until one list is empty.
    for (;;) {
        // With uppers at rows 9 and 4 and one lower at row 7, row 9 takes row 7 and row 4 waits.
        // The upper keeps its code and its place, and the lower is gone. Each pass clears at least
        // one upper mark, so the loop ends.
        std::vector<int> upper;
        std::vector<int> lower;
        for (int row = rows_ - 1; row >= 0; --row) {
            if (!IsTapable(row)) continue;
            const Card& card = cards_[static_cast<std::size_t>(row)];
            if (card.Has(kUpperTriangle)) upper.push_back(row);
            if (card.Has(kLowerTriangle)) lower.push_back(row);
        }
        if (upper.empty() || lower.empty()) return;
        const std::size_t pairs = std::min(upper.size(), lower.size());
        for (std::size_t i = 0; i < pairs; ++i) {
            cards_[static_cast<std::size_t>(upper[i])].marks &= ~kUpperTriangle;
            piles_[static_cast<std::size_t>(lower[i])] = Pile::Gone;
            --tableLeft_;
        }
    }
}

void MatchState::ScorePair(int first, int second) {
    // Match types: mixed colours 5 and no chain; a colour's chain 10 more than its last pair; a same-suit
    // pair 20 on top; two jokers (and two rankless cards) 0 and no chain.
    int colour = 0;
    bool perfect = false;
    bool nothing = false;
    // Equal suits are handled first, so below this branch at most one of the two is a joker and
    // IsBlack is asked about the other card.
    if (first == second) {
        if (first <= kDiamond) {
            colour = IsBlack(first) ? 1 : 2;
            perfect = true;
        } else {
            nothing = true;
        }
    } else if (first == kJokerSuit) {
        colour = IsBlack(second) ? 1 : 2;
    } else if (second == kJokerSuit) {
        colour = IsBlack(first) ? 1 : 2;
    } else if (IsBlack(first) != IsBlack(second)) {
        colour = 0;
    } else {
        colour = IsBlack(first) ? 1 : 2;
    }
    // The chain is broken here but score_ keeps its value.
    if (nothing) {
        chainColour_ = 0;
        chainScore_ = 0;
        return;
    }
    int points = 5;
    if (colour != 0) {
        // Three black pairs in a row, the third of one suit, give 10, 20 and 20 + 10 + 20 = 50.
        // The extra 20 goes into chainScore_ as well, so a fourth mixed-suit black pair gives 60.
        points = chainColour_ == colour ? chainScore_ + 10 : 10;
        if (perfect) points += 20;
    }
    chainColour_ = colour;
    chainScore_ = points;
    score_ += points;
}

// Sets lost_ and does not take it back. An entry left in the stock, a turnover included, means the
// position is not lost yet.
void MatchState::AfterMoveLoseTest() {
    if (!Won() && stock_.empty() && NoPairLeft()) lost_ = true;
}

bool MatchState::Apply(const Move& move) {
    if (!IsLegal(move)) return false;
    if (move.kind == MoveKind::Draw) {
        const int top = stock_.front();
        stock_.erase(stock_.begin());
        if (top == kTurnoverEntry) {
            // The open reserve goes back in front of the stock, its bottom card on top.
            for (const int card : reserve_)
                piles_[static_cast<std::size_t>(card)] = Pile::Stock;
            // A reserve of 5, 8, 2 from the bottom, put before a stock of 9, makes 5, 8, 2, 9, so
            // the cards come out in the order they were first drawn. The turnover entry is used
            // up, and the leaves do not step.
            stock_.insert(stock_.begin(), reserve_.begin(), reserve_.end());
            reserve_.clear();
        } else {
            piles_[static_cast<std::size_t>(top)] = Pile::Reserve;
            reserve_.push_back(top);
            LeavesStep(+1);
        }
        AfterMoveLoseTest();
        return true;
    }

    // Both names are turned into ids before anything moves, since the reserve's top changes as
    // soon as a card leaves it.
    const int selected = move.selected == kReserveTop ? ReserveTopCard() : move.selected;
    const int tapped = move.tapped == kReserveTop ? ReserveTopCard() : move.tapped;
    // Done ahead of the lose test, so that cards freed by this step count as playable there.
    LeavesStep(-1);

    bool selectedHolds = false;
    if (FindAbsorption(cards_[static_cast<std::size_t>(selected)], cards_[static_cast<std::size_t>(tapped)],
                       &selectedHolds)) {
        const int holder = selectedHolds ? selected : tapped;
        const int absorbed = selectedHolds ? tapped : selected;
        Card& h = cards_[static_cast<std::size_t>(holder)];
        // The holder stays where it lies and becomes an ordinary card of the absorbed code. An
        // absorption scores nothing and leaves the colour chain as it was.
        h.code = cards_[static_cast<std::size_t>(absorbed)].code;
        h.marks &= ~kSymbolMarks;
        if (piles_[static_cast<std::size_t>(absorbed)] == Pile::Table) --tableLeft_;
        if (piles_[static_cast<std::size_t>(absorbed)] == Pile::Reserve) RemoveFromReserve(absorbed);
        piles_[static_cast<std::size_t>(absorbed)] = Pile::Gone;
        // The board looks for the lost position after an absorption too.
        AfterMoveLoseTest();
        TriangleMerges();
        return true;
    }

    // Copies from before the pair, so that neither fate nor the score depends on which card is
    // resolved first.
    const Card selectedBefore = cards_[static_cast<std::size_t>(selected)];
    const Card tappedBefore = cards_[static_cast<std::size_t>(tapped)];
    ResolveFate(tapped, selectedBefore);
    ResolveFate(selected, tappedBefore);
    ScorePair(selectedBefore.Suit(), tappedBefore.Suit());
    // Looks at the marks and not at the pile, so it also covers a card that its bandage kept in
    // place. Cards sent to the stock have lost these marks in Departure.
    for (const int card : {tapped, selected}) {
        Card& c = cards_[static_cast<std::size_t>(card)];
        if (c.Has(kRemoveLetter)) OpenLetter(kLetter);
        if (c.Has(kRemoveLetterRed)) OpenLetter(kLetterRed);
    }
    // Must follow the fates, as the last moss may just have left, and precede the lose test, which
    // counts the freed cards.
    VineCheck();
    // The lose test runs 0.6 s after the pair, before a long table's triangle scan is through: judge the
    // position without the merges, which only ever add moves.
    AfterMoveLoseTest();
    TriangleMerges();
    return true;
}

// Looks at pairs among the playable cards and with the reserve's top. Absorptions and draws do not
// count, so a position may still have legal moves when this returns true.
bool MatchState::NoPairLeft() const {
    std::vector<int> open;
    for (int row = 0; row < rows_; ++row)
        if (IsPlayable(row)) open.push_back(row);
    for (std::size_t i = 0; i < open.size(); ++i) {
        const Card& a = cards_[static_cast<std::size_t>(open[i])];
        for (std::size_t j = i + 1; j < open.size(); ++j)
            if (IsMatchable(a, cards_[static_cast<std::size_t>(open[j])])) return false;
        if (!reserve_.empty() && IsMatchable(a, CardOf(kReserveTop))) return false;
    }
    return true;
}

// Takes in whatever decides the further play, but not the score or the chain: two lines that reach
// one position with different scores get the same hash.
std::uint64_t MatchState::Hash() const {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 1099511628211ull;
    };
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const Card& c = cards_[i];
        // The fields do not overlap: the pile fits below bit 3, code + 3 lies between 1 and 56 and
        // fits below bit 9, and the 16 marks fill bits 10 to 25.
        mix(static_cast<std::uint64_t>(piles_[i]) | (static_cast<std::uint64_t>(c.code + 3) << 3) |
            (static_cast<std::uint64_t>(c.marks) << 10) | (static_cast<std::uint64_t>(c.leaves) << 28));
    }
    // Divides the cards from the stock, as the later constant divides stock from reserve, so that
    // moving an entry across the border changes the sequence.
    mix(0xabcdef);
    for (const int entry : stock_)
        mix(static_cast<std::uint64_t>(entry + 7));
    mix(0x12345);
    for (const int entry : reserve_)
        mix(static_cast<std::uint64_t>(entry + 7));
    return h;
}

// The stock's size includes turnover entries: 240 points with three entries left make 270.
int WinScore(const MatchState& won) {
    return won.score() + 10 * static_cast<int>(won.stock().size());
}

}  // namespace levelgen
