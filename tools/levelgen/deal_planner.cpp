/*
 * Plays a game forward on cards whose codes are still open and fixes codes as the moves need them.
 * PlanDeal checks the recipe and starts a Planner; Run repeats Step until the state is won, lost
 * or stuck, and Finish turns the cards into a code list plus the recorded line. StartPosition
 * reads such a list back into a position, so the two must agree on its order: table rows that take
 * a code first, then the stock. Card ids are shared throughout: table rows come first, and dealt
 * stock cards follow from rows_ up.
 */
#include "tools/levelgen/deal_planner.h"

#include <algorithm>

#include "tools/levelgen/plan_random.h"

namespace levelgen {

namespace {

// Indexed by suit number: 0 spade, 1 heart, 2 club, 3 diamond. An even suit is therefore black and
// an odd one red, which the planner relies on when it takes suit % 2 as the colour.
constexpr std::uint32_t kSymbolOfSuit[4] = {kSymbolSpade, kSymbolHeart, kSymbolClub, kSymbolDiamond};

int SymbolSuit(const Card& card) {
    for (int suit = 0; suit < 4; ++suit)
        if (card.Has(kSymbolOfSuit[suit])) return suit;
    return -1;
}

// Ranks run from 1, so codes run from 1 (rank 1, suit 0) to 52 (rank 13, suit 3), and 0 stays free
// for cards without a code. Rank 5 of suit 1 gives 5 + 13 = 18.
int CodeOf(int rank, int suit) {
    return rank + 13 * suit;
}

// The table with every code open, and the dealt stock as open cards.
MatchState PlanningStart(const DealRecipe& recipe) {
    std::vector<Card> cards;
    for (const int kind : recipe.kindCodes) {
        Card card;
        card.marks = MarksOfKindCode(kind);
        // kUnassigned means a code is still to be chosen, while 0 means the row takes none.
        // Compatible and AssignPair depend on the two staying distinct.
        card.code = KindCodeTakesCode(kind) ? kUnassigned : 0;
        cards.push_back(card);
    }
    std::vector<int> stock;
    for (int i = 0; i < recipe.stockCards; ++i) {
        stock.push_back(static_cast<int>(cards.size()));
        cards.push_back(Card{kUnassigned, 0, 0});
    }
    // Turnover entries go in after all dealt cards, the same order StartPosition uses, so a
    // planned line replays on the finished deal.
    for (int i = 0; i < recipe.turnovers; ++i)
        stock.push_back(kTurnoverEntry);
    return MatchState(recipe.shape, std::move(cards), std::move(stock));
}

// Holds one attempt. The recipe is kept by reference and must outlive the planner; state_ carries
// the codes chosen so far, and line_ the moves that were accepted.
class Planner {
  public:
    Planner(const DealRecipe& recipe, std::uint64_t seed)
        : recipe_(recipe), random_(seed), state_(PlanningStart(recipe)) {
        rows_ = static_cast<int>(recipe.kindCodes.size());
        jokersLeft_ = recipe.jokers;
        colour_ = random_.Range(0, 2);
        runLeft_ = random_.Range(2, 5);
    }

    std::optional<PlannedDeal> Run() {
        // The step limit ends a line that goes round without winning; the check after the loop
        // then rejects it.
        for (int step = 0; step < 3000 && !state_.Won(); ++step) {
            if (!Step()) return std::nullopt;
            if (state_.Lost()) return std::nullopt;
        }
        if (!state_.Won()) return std::nullopt;
        return Finish();
    }

  private:
    Card& At(int id) { return state_.mutableCards()[static_cast<std::size_t>(id)]; }
    const Card& At(int id) const { return state_.cards()[static_cast<std::size_t>(id)]; }
    // Moves name the reserve card by kReserveTop, not by its id. Codes must be written to the real
    // card, so the name is resolved against the current state first.
    int Id(int name) const { return name == kReserveTop ? state_.ReserveTopCard() : name; }

    int SuitOfColour(int colour) {
        std::vector<int> fit;
        for (const int suit : recipe_.suits)
            if (suit % 2 == colour) fit.push_back(suit);
        // A pool without this colour falls back to all its suits: with suits {0, 2}, asking for
        // colour 1 still gives 0 or 2.
        if (fit.empty()) fit = recipe_.suits;
        return fit[static_cast<std::size_t>(random_.Range(0, static_cast<int>(fit.size())))];
    }
    int AnyRank() {
        return recipe_
            .ranks[static_cast<std::size_t>(random_.Range(0, static_cast<int>(recipe_.ranks.size())))];
    }
    // The colour of the next pair: chains of a few pairs, now and then a mixed pair.
    int NextColour() {
        // Range leaves out its upper bound, so a new run lasts 2 to 5 pairs. The colour changes
        // only half the time, so two runs can join into a longer one.
        if (runLeft_ <= 0) {
            colour_ = random_.Chance(50) ? 1 - colour_ : colour_;
            runLeft_ = random_.Range(2, 6);
        }
        --runLeft_;
        return colour_;
    }

    // Says whether two cards could pair once codes are chosen. The joker test comes first because
    // a joker may also take a card with code 0, which the next test refuses for other partners.
    static bool Compatible(const Card& a, const Card& b) {
        if (a.IsJoker() || b.IsJoker()) return true;
        if (a.code == 0 || b.code == 0) return false;
        if (a.code == kUnassigned || b.code == kUnassigned) return true;
        return a.Rank() == b.Rank();
    }

    // Fixes the codes that let a and b pair, and leaves codes already set alone. Two open cards
    // get one rank and a colour from the running chain. With one open card, it copies the known
    // card's rank, and the chain goes on from that card's colour. A mixed pair takes its second
    // suit from the other colour where the pool has one.
    void AssignPair(int a, int b) {
        Card& ca = At(a);
        Card& cb = At(b);
        const bool mixed = !random_.Chance(recipe_.chainPercent);
        if (ca.code == kUnassigned && cb.code == kUnassigned) {
            const int rank = AnyRank();
            const int colour = NextColour();
            const int first = SuitOfColour(colour);
            const int second = mixed ? SuitOfColour(1 - colour) : SuitOfColour(colour);
            ca.code = CodeOf(rank, first);
            cb.code = CodeOf(rank, second);
            return;
        }
        Card& open = ca.code == kUnassigned ? ca : cb;
        const Card& known = ca.code == kUnassigned ? cb : ca;
        // Both codes are already set, as when a joker meets a blank, so there is nothing to
        // choose.
        if (open.code != kUnassigned) return;
        if (known.IsJoker()) {
            open.code = CodeOf(AnyRank(), SuitOfColour(NextColour()));
            return;
        }
        const int colour = known.Suit() % 2;
        colour_ = colour;
        open.code = CodeOf(known.Rank(), mixed ? SuitOfColour(1 - colour) : SuitOfColour(colour));
    }

    // Cards the move would leave uncovered, plus noise, to pick among candidate moves.
    int Value(const Move& move) {
        MatchState next = state_;
        if (!next.Apply(move)) return -1000;
        int open = 0;
        for (int row = 0; row < rows_; ++row)
            open += next.IsTapable(row) ? 1 : 0;
        // The noise of 0 to 5 can outweigh one open row, which counts 4: three open rows score up
        // to 17 and four as little as 16. This varies the lines between seeds.
        return open * 4 + random_.Range(0, 6);
    }

    // Assigns the codes a move needs, then plays it.
    bool Play(const Move& move) {
        // Codes must be set before Apply, which plays the move on the cards as they then stand.
        // Only accepted moves enter line_.
        if (move.kind == MoveKind::Pair) AssignPair(Id(move.selected), Id(move.tapped));
        if (!state_.Apply(move)) return false;
        line_.push_back(move);
        return true;
    }

    template <class Pred>
    std::optional<Move> Best(const std::vector<Move>& moves, Pred keep) {
        std::optional<Move> best;
        // A move that Apply refuses is valued -1000 and so stays below this start value.
        int bestValue = -1;
        for (const Move& move : moves) {
            if (!keep(move)) continue;
            // Judge on a copy whose codes are set as the move would set them.
            const auto saved = state_.cards();
            if (move.kind == MoveKind::Pair) AssignPair(Id(move.selected), Id(move.tapped));
            const int value = Value(move);
            // Puts the trial codes back so that the next candidate is judged from the same cards.
            // Play draws the codes of the chosen move afresh.
            state_.mutableCards() = saved;
            if (value > bestValue) {
                bestValue = value;
                best = move;
            }
        }
        return best;
    }

    // Picks and plays one move, in this order: a joker for a blank, a suit symbol, a pair, a draw.
    // Returns false when no pair is possible and the stock is empty, or when the chosen move is
    // refused; Run then gives up.
    bool Step() {
        std::vector<int> open;
        for (int row = 0; row < rows_; ++row)
            if (state_.IsPlayable(row)) open.push_back(row);
        const int top = state_.ReserveTopCard();

        // A drawn card meets an uncovered blank: it becomes a joker.
        if (top >= rows_ && At(top).code == kUnassigned && jokersLeft_ > 0) {
            for (const int row : open)
                if (At(row).code == 0 && SymbolSuit(At(row)) < 0) {
                    At(top).code = kJokerCode;
                    --jokersLeft_;
                    return Play({MoveKind::Pair, row, kReserveTop});
                }
        }
        if (top >= 0 && At(top).IsJoker()) {
            for (const int row : open)
                if (At(row).code == 0) return Play({MoveKind::Pair, row, kReserveTop});
        }

        // A suit symbol takes an uncovered card of its suit (its code set now when still open).
        if (random_.Chance(75)) {
            for (const int row : open) {
                const int suit = SymbolSuit(At(row));
                if (suit < 0) continue;
                std::vector<int> partners = open;
                partners.push_back(kReserveTop);
                for (const int partner : partners) {
                    if (partner == row || (partner == kReserveTop && top < 0)) continue;
                    Card& other = At(Id(partner));
                    // An open card gets the symbol's suit only if the pool has that suit, so the
                    // line adds no suit from outside the recipe.
                    if (other.code == kUnassigned && !other.Has(kSymbolMarks) &&
                        std::find(recipe_.suits.begin(), recipe_.suits.end(), suit) != recipe_.suits.end()) {
                        other.code = CodeOf(AnyRank(), suit);
                    }
                    if (other.Suit() != suit) continue;
                    return Play({MoveKind::Absorb, row, partner});
                }
            }
        }

        std::vector<Move> tablePairs;
        std::vector<Move> reservePairs;
        // Symbol rows are left out of pairs because they are cleared by Absorb. Starting j at i +
        // 1 lists each table pair once.
        for (std::size_t i = 0; i < open.size(); ++i) {
            const Card& a = At(open[i]);
            if (a.Has(kSymbolMarks)) continue;
            for (std::size_t j = i + 1; j < open.size(); ++j) {
                const Card& b = At(open[j]);
                if (!b.Has(kSymbolMarks) && Compatible(a, b))
                    tablePairs.push_back({MoveKind::Pair, open[i], open[j]});
            }
            if (top >= 0 && Compatible(a, At(top)))
                reservePairs.push_back({MoveKind::Pair, open[i], kReserveTop});
        }
        const bool canDraw = !state_.stock().empty();
        const auto any = [](const Move&) { return true; };

        if (!tablePairs.empty() && random_.Chance(recipe_.tablePairPercent))
            return Play(*Best(tablePairs, any));
        // With an empty stock the chance is skipped and an available pair is played, so a line
        // does not stall while it can still pair.
        if (!reservePairs.empty() && (!canDraw || !random_.Chance(recipe_.junkDrawPercent)))
            return Play(*Best(reservePairs, any));
        if (!tablePairs.empty() && (!canDraw || random_.Chance(50))) return Play(*Best(tablePairs, any));
        if (canDraw) {
            // Records how deep into the dealt stock the line has gone: with 20 rows, drawing id 24
            // means 5 dealt cards. The maximum keeps the deepest draw even when a card with a
            // lower id comes up later.
            if (state_.stock().front() >= rows_)
                drawnDealt_ = std::max(drawnDealt_, state_.stock().front() - rows_ + 1);
            return Play({MoveKind::Draw, kReserveTop, kReserveTop});
        }
        return false;
    }

    PlannedDeal Finish() {
        PlannedDeal deal;
        // Cuts off stock the line did not reach, apart from a few spare cards. With 12 drawn, 3
        // extra and 20 dealt, 15 stay.
        const int keep = std::min(recipe_.stockCards, drawnDealt_ + recipe_.extraStock);
        for (int row = 0; row < rows_; ++row) {
            if (!KindCodeTakesCode(recipe_.kindCodes[static_cast<std::size_t>(row)])) continue;
            deal.codes.push_back(Settled(row));
        }
        for (int i = 0; i < keep; ++i)
            deal.codes.push_back(Settled(rows_ + i));
        deal.line = line_;
        return deal;
    }

    int Settled(int id) {
        // A card the line never needed: any pool card. (A table row's own code may be 0 only when the
        // row takes none, which Finish never asks for.)
        Card& card = At(id);
        if (card.code == kUnassigned || card.code == 0)
            card.code = CodeOf(AnyRank(), recipe_.suits[static_cast<std::size_t>(
                                              random_.Range(0, static_cast<int>(recipe_.suits.size())))]);
        return card.code;
    }

    const DealRecipe& recipe_;
    PlanRandom random_;
    MatchState state_;
    int rows_ = 0;
    int jokersLeft_ = 0;
    int colour_ = 0;
    int runLeft_ = 0;
    int drawnDealt_ = 0;
    std::vector<Move> line_;
};

}  // namespace

// Hands codes to the rows that take one, in row order; whatever remains becomes the stock from its
// top. If codes run out early, the remaining rows stay kUnassigned.
MatchState StartPosition(const std::vector<int>& kindCodes, const TableShape& shape,
                         const std::vector<int>& codes, int turnovers) {
    std::vector<Card> cards;
    std::size_t next = 0;
    for (const int kind : kindCodes) {
        Card card;
        card.marks = MarksOfKindCode(kind);
        if (KindCodeTakesCode(kind)) card.code = next < codes.size() ? codes[next++] : kUnassigned;
        cards.push_back(card);
    }
    std::vector<int> stock;
    for (; next < codes.size(); ++next) {
        Card card;
        card.code = codes[next];
        stock.push_back(static_cast<int>(cards.size()));
        cards.push_back(card);
    }
    for (int i = 0; i < turnovers; ++i)
        stock.push_back(kTurnoverEntry);
    return MatchState(&shape, std::move(cards), std::move(stock));
}

}  // namespace levelgen

namespace levelgen {

std::optional<PlannedDeal> PlanDeal(const DealRecipe& recipe, std::uint64_t seed) {
    // The planner indexes into ranks and suits at random, so an empty list must be stopped here,
    // before the constructor runs.
    if (recipe.shape == nullptr || recipe.ranks.empty() || recipe.suits.empty()) return std::nullopt;
    Planner planner(recipe, seed);
    return planner.Run();
}

}  // namespace levelgen
