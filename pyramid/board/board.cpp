/*
 * Runs the rules of a card board where an uncovered table card may go to the waste if its value is
 * next to the one showing. Cards stay in cards_ and are named by their index there; the piles hold
 * such ids, and grid_ records which cells are occupied. Tap sends a tap to the hand, the boss
 * cards or PickTable. A move stores a snapshot before it changes anything, so that UnDo can
 * restore it, and then updates streak, chains, kelp and score in a fixed order. OnPickComplete
 * judges the board as it stands.
 */
#include "pyramid/board/board.h"

#include <algorithm>
#include <cmath>

#include "pyramid/layout/cell_codes.h"

namespace pyramid {

// Values form a ring of 13, so a distance of 12 is a neighbour too: 12 and 0 adjoin, 5 and 7 do
// not. The joker test comes first, so a joker also goes on an empty waste, whose negative value
// refuses all other cards.
bool Board::Adjoins(int value, int waste) {
    if (value == kJokerValue || waste == kJokerValue) return true;
    if (waste < 0) return false;
    const int d = std::abs(value - waste);
    return d == 1 || d == 12;
}

// Starts from a fresh Board built with the seed, then fills table, hand and boss cards in that
// order, which also fixes their ids. SetCard sets each card up first; a fixed variant then
// overrides the values of table and hand cards.
void Board::Deal(const Layout& layout, const DealOptions& options) {
    *this = Board(options.seed);
    layout_ = layout;
    cardValueAdd = options.cardValueAdd;
    currentKelp = layout.kelpMax;
    grid_ = layout.map;
    const LayoutVariant* fixed = layout.FixedVariant(options.variant);
    if (fixed) fixedHandCrad = fixed->hand;
    int i = 0;
    // Cells are visited by layer, row and column, and i counts only the occupied ones. The
    // variant's table is thus indexed by card, not by cell, and must hold a value for each
    // occupied cell: with cells 0, 4, 0, 7 the two cards take entries 0 and 1.
    for (int l = 0; l < layout.layers; ++l)
        for (int r = 0; r < layout.rows; ++r)
            for (int c = 0; c < layout.columns; ++c) {
                const int code = layout.Cell(l, r, c);
                if (code == 0) continue;
                CardState card;
                SetCard(card, code, layout.kelpMax, random_);
                // On a card, x is the layer, y the row and z the column; the cover tests and
                // GridAt rely on this order.
                card.x = l, card.y = r, card.z = c;
                if (fixed) SetValue(card, fixed->table[static_cast<std::size_t>(i)], cardValueAdd);
                table_.push_back(static_cast<int>(cards_.size()));
                cards_.push_back(card);
                ++i;
            }
    for (int j = 0; j < layout.handCardCount; ++j) {
        CardState card;
        SetCard(card, -1, layout.kelpMax, random_);
        // Draws come from the back of hand_, so the list is laid down in reverse. With three cards
        // the indexes run 2, 1, 0, and hand[0] is drawn first. Positions beyond the variant's list
        // keep the value from SetCard.
        const int index = layout.handCardCount - 1 - j;
        if (fixed && index < static_cast<int>(fixed->hand.size()))
            SetValue(card, fixed->hand[static_cast<std::size_t>(index)], cardValueAdd);
        hand_.push_back(static_cast<int>(cards_.size()));
        cards_.push_back(card);
    }
    // The two adjustments are independent. A layout with 2 boss cards gives 1 when openLevels is
    // 11, and 2 again if the level is also 10 or more with ufo set.
    int bossCount = layout.bossCardCount;
    if (bossCount > 0 && options.openLevels > 10) --bossCount;
    if (options.level > 9 && options.ufo) bossCount += 1;
    for (int b = 0; b < bossCount; ++b) {
        CardState card;
        SetCard(card, 5, layout.kelpMax, random_);
        card.cardType = CardType::JokerLeft;
        boss_.push_back(static_cast<int>(cards_.size()));
        cards_.push_back(card);
    }
}

// Columns vary fastest, then rows, then layers. In a layout of 5 rows and 7 columns, layer 1, row
// 2, column 3 is entry 3 + 14 + 35 = 52.
int& Board::GridAt(int layer, int row, int column) {
    return grid_[static_cast<std::size_t>(column + row * layout_.columns +
                                          layer * layout_.rows * layout_.columns)];
}

// A card is covered if any higher layer has an occupied cell in the 3 by 3 block around its row
// and column, not just the layer directly above. The answer comes from grid_, so a taken card's
// cell must be zeroed before this is asked.
bool Board::IsCovered(const CardState& card) const {
    for (int l = card.x + 1; l < layout_.layers; ++l)
        for (int r = card.y - 1; r <= card.y + 1; ++r)
            for (int c = card.z - 1; c <= card.z + 1; ++c) {
                if (r < 0 || c < 0 || r >= layout_.rows || c >= layout_.columns) continue;
                if (grid_[static_cast<std::size_t>(c + r * layout_.columns +
                                                   l * layout_.rows * layout_.columns)] > 0)
                    return true;
            }
    return false;
}

// Tests the whole table, unlike ReleaseBelow, and leaves in turnedUp_ just the cards that this
// pass turned over.
void Board::Reveal() {
    turnedUp_.clear();
    for (int id : table_) {
        CardState& card = Mut(id);
        card.isPressed = IsCovered(card);
        if (!card.isPressed && card.isBack) {
            card.isBack = false;
            turnedUp_.push_back(id);
        }
    }
}

// The cells below a taken card are tested again, layers from the one below downwards; a card that nothing
// covers any more and lies face down turns up.
void Board::ReleaseBelow(const CardState& taken) {
    // This block mirrors the one in IsCovered: only cards within one row and column of the taken
    // card, on lower layers, could have been covered by it. Its grid cell must already be zero, or
    // those cards would still count as covered. turnedUp_ is added to here, so callers clear it
    // beforehand.
    for (int l = taken.x - 1; l >= 0; --l)
        for (int r = taken.y - 1; r <= taken.y + 1; ++r)
            for (int c = taken.z - 1; c <= taken.z + 1; ++c) {
                if (r < 0 || c < 0 || r >= layout_.rows || c >= layout_.columns) continue;
                for (int id : table_) {
                    CardState& card = Mut(id);
                    if (card.x != l || card.y != r || card.z != c) continue;
                    card.isPressed = IsCovered(card);
                    if (!card.isPressed && card.isBack) {
                        card.isBack = false;
                        turnedUp_.push_back(id);
                    }
                }
            }
}

Pile Board::PileOf(int id) const {
    const auto in = [id](const std::vector<int>& pile) {
        return std::find(pile.begin(), pile.end(), id) != pile.end();
    };
    if (in(table_)) return Pile::Table;
    if (in(hand_)) return Pile::Hand;
    if (in(used_)) return Pile::Used;
    if (in(boss_)) return Pile::Boss;
    if (id == savedCard_) return Pile::Saved;
    return Pile::None;
}

// Restore passes canBonus as false, so returning to a streak of five does not wipe the older
// records.
void Board::SetCombo(int index, bool canBonus) {
    currentCombo = index;
    // A streak of five in play is a point of no return.
    if (canBonus && index == 5) ClearUnDo();
    if (onCombo) onCombo(index, canBonus);
}

// Follows the current streak, falling with it, until the target is reached, and then stays there.
// With a target of 5, a streak of 3 gives 3 and a draw gives 0 again, but once it reads 5 no later
// draw lowers it.
void Board::SetComboTarget(int index) {
    if (currentTargetCombo < layout_.targetCombo) currentTargetCombo = std::min(layout_.targetCombo, index);
}

// Links still closed are kChainLinks less the current streak, never below zero. A draw that resets
// the streak therefore chains the table's chain cards fully again, so this has to run after
// SetCombo.
void Board::SetChain() {
    const int links = std::max(0, kChainLinks - currentCombo);
    for (int id : table_) {
        CardState& card = Mut(id);
        if (card.cardType != CardType::Chain) continue;
        card.specialValue = links;
        card.isChain = links > 0;
    }
}

// A draw passes 1 and a take passes -1. The level is shared by all kelp cards on the table and
// kept between 0 and kelpMax; they are free while it is 0.
void Board::SetKelp(int delta) {
    currentKelp = std::clamp(currentKelp + delta, 0, layout_.kelpMax);
    for (int id : table_) {
        CardState& card = Mut(id);
        if (card.cardType != CardType::Kelp) continue;
        card.specialValue = currentKelp;
        card.isKelp = currentKelp > 0;
    }
}

// Moves the stepping cards one place around the ring of 13. Adding 12 is a step down without going
// negative: up takes 12 to 0, down takes 0 to 12. Jokers keep their value.
void Board::SetUpDown() {
    for (int id : table_) {
        CardState& card = Mut(id);
        if (!card.Steps() || card.cardValue == kJokerValue) continue;
        card.cardValue = (card.cardValue + (card.upDownValue == 0 ? 1 : 12)) % 13;
    }
}

// A blue card is counted before the doubling test, so it doubles its own points. The streak
// already includes this card: at streak 1 a plain card gives 100, or 200 doubled. Gold uses the
// count before this card, so the first gives 1000 and the second 1500, or 2000 and 3000 doubled.
int Board::ScoreTake(int cardId) {
    const CardState& card = cards_[static_cast<std::size_t>(cardId)];
    if (card.isBlue) ++currentBlueCard;
    const bool doubled = currentBlueCard > 0;
    int points = 0;
    if (card.isGold)
        points = doubled ? 1000 * currentTargetCard + 2000 : 500 * currentTargetCard + 1000;
    else
        points = doubled ? 100 * currentCombo + 100 : 50 * currentCombo + 50;
    currentScore += points;
    if (card.isGold) ++currentTargetCard;
    if (onScore) onScore(cardId, points);
    return points;
}

// Copies the full card states, not just the piles, because a move can also unlock, chain or step
// other cards. The closing -1 means that no card has been counted for the level task; TakeToWaste
// fills it in for a plain take.
Board::Snapshot Board::Save() const {
    return Snapshot{cards_,
                    table_,
                    hand_,
                    used_,
                    boss_,
                    grid_,
                    savedCard_,
                    currentValue,
                    currentCombo,
                    currentTargetCombo,
                    currentTargetCard,
                    currentBlueCard,
                    currentScore,
                    currentKelp,
                    -1};
}

void Board::Restore(const Snapshot& s) {
    // A card that a take turned face up stays face up when the take is undone; it is only covered again.
    std::vector<bool> faceUp(cards_.size());
    // Must be read before cards_ is overwritten. Only cards that return to the table keep their
    // face up; hand cards take the side they had in the snapshot.
    for (std::size_t i = 0; i < cards_.size(); ++i)
        faceUp[i] = !cards_[i].isBack;
    cards_ = s.cards;
    for (int id : s.table) {
        CardState& card = Mut(id);
        if (faceUp[static_cast<std::size_t>(id)]) card.isBack = false;
    }
    table_ = s.table, hand_ = s.hand, used_ = s.used, boss_ = s.boss, grid_ = s.grid;
    savedCard_ = s.savedCard;
    currentValue = s.currentValue;
    currentTargetCombo = s.currentTargetCombo;
    currentTargetCard = s.currentTargetCard;
    currentBlueCard = s.currentBlueCard;
    currentScore = s.currentScore;
    currentKelp = s.currentKelp;
    // Comes last, so that an onCombo listener sees the restored piles and counters.
    SetCombo(s.currentCombo, false);
}

bool Board::UnDo() {
    if (undo_.empty() || isGameOver_) return false;
    // A copy, because pop_back destroys the stored element. The callbacks below run before
    // Restore, so they still see the board with the take in place.
    const Snapshot snapshot = undo_.back();
    undo_.pop_back();
    // A plain take leaves the level task again.
    if (snapshot.countedCard >= 0 && onTaskCard) onTaskCard(snapshot.countedCard, -1);
    if (snapshot.countedCard >= 0 && onTakeUndone) onTakeUndone(snapshot.countedCard);
    turnedUp_.clear();
    Restore(snapshot);
    return true;
}

// The common path of a table card to the waste. The card must be on the table and the caller must
// have pushed the undo record already. For an event take the streak rises after the cards below
// are released, for a plain one before. The pick event runs ahead of SetChain, SetKelp and the
// scoring.
void Board::TakeToWaste(int cardId, bool eventTake, const std::function<void()>& pickEvent) {
    turnedUp_.clear();
    table_.erase(std::find(table_.begin(), table_.end(), cardId));
    used_.push_back(cardId);
    CardState& card = Mut(cardId);
    card.isUsed = true;
    card.isBack = false;
    // Emptied before ReleaseBelow, whose cover test reads the grid.
    GridAt(card.x, card.y, card.z) = 0;
    const CardState taken = card;
    const auto combo = [this] {
        SetCombo(currentCombo + 1, true);
        SetComboTarget(currentCombo);
    };
    if (!eventTake) combo();
    ReleaseBelow(taken);
    if (eventTake) combo();
    currentValue = taken.cardValue;
    if (pickEvent) pickEvent();
    SetChain();
    SetKelp(-1);
    ScoreTake(cardId);
    if (onTableTake) onTableTake(cardId);
    if (!eventTake) {
        // The streak may just have reached five and cleared the records, hence the test. Marking
        // the card lets UnDo take it out of the level task again; event takes are neither marked
        // nor reported to onTaskCard.
        if (!undo_.empty()) undo_.back().countedCard = cardId;
        if (onTaskCard) onTaskCard(cardId, 1);
    }
}

// Turns the hand's last card onto the waste; the hand must not be empty. The combo argument is the
// streak after the draw: 0 for an ordinary draw, the current one when a bandage is stripped. With
// playersDraw false it stops before the first-pick rule and the bonus cards.
void Board::DrawOne(int combo, bool playersDraw) {
    PushUnDo();
    const int id = hand_.back();
    hand_.pop_back();
    SetCombo(combo, true);
    SetComboTarget(currentCombo);
    CardState& card = Mut(id);
    card.isUsed = true;
    card.isBack = false;
    used_.push_back(id);
    currentValue = card.cardValue;
    if (canSeeNext && !hand_.empty()) Mut(hand_.back()).isBack = false;
    SetUpDown();
    SetChain();
    SetKelp(1);
    if (onDrawn) onDrawn(id);
    if (!playersDraw) return;
    // The first draw by the player cannot be undone: the record pushed above is dropped again.
    if (isFirstPick) {
        isFirstPick = false;
        ClearUnDo();
    }
    switch (card.cardType) {
        case CardType::RedBonus:
            started_.push_back(PendingBonus::Red);
            break;
        case CardType::BlueBonus:
            started_.push_back(PendingBonus::Blue);
            break;
        case CardType::CandyBonus:
            started_.push_back(PendingBonus::Candy);
            break;
        default:
            return;
    }
    // A started bonus cannot be taken back. The pending count keeps OnPickComplete from declaring
    // the player out of moves until FinishPending lowers it.
    ClearUnDo();
    ++pendingBonus_;
}

// A negative time skips the lock that follows a plain take. After a take at 10.0 a draw at 10.2 is
// ignored, while one at 10.4 goes through.
TapResult Board::Draw(double now) {
    if (isGameOver_ || hand_.empty() || (now >= 0 && now < drawLockUntil_)) return TapResult::Ignored;
    turnedUp_.clear();
    DrawOne(0, true);
    return TapResult::Drawn;
}

TapResult Board::Tap(int cardId, double now) {
    if (isGameOver_ || cardId < 0 || cardId >= static_cast<int>(cards_.size())) return TapResult::Ignored;
    switch (PileOf(cardId)) {
        case Pile::Hand:
            return Draw(now);
        // A boss card makes the waste a joker, so the next table card fits whatever its value.
        // Streak, chains and kelp stay as they are.
        case Pile::Boss: {
            PushUnDo();
            turnedUp_.clear();
            boss_.erase(std::find(boss_.begin(), boss_.end(), cardId));
            used_.push_back(cardId);
            Mut(cardId).isUsed = true;
            currentValue = kJokerValue;
            return TapResult::BossPlayed;
        }
        case Pile::Table:
            return PickTable(cardId, now);
        default:
            return TapResult::Ignored;
    }
}

// Covered is reported before any test of value, and Refused stands for both a wrong value and a
// blocked card. The card is copied first, so the tests and k keep the state from before the take.
TapResult Board::PickTable(int cardId, double now) {
    const CardState card = cards_[static_cast<std::size_t>(cardId)];
    if (card.isPressed) return TapResult::Covered;
    if (!Adjoins(card.cardValue, currentValue) || card.Blocked()) return TapResult::Refused;
    const int k = card.specialValue;
    switch (card.cardType) {
        case CardType::Bandage:
            // A bandaged card needs two picks: the first strips it and draws a card, the second
            // takes it. With no card to draw, stripping pushes no record, so the history is
            // cleared instead.
            if (card.isbandage) {
                Mut(cardId).isbandage = false;
                if (hand_.empty()) {
                    ClearUnDo();
                } else {
                    // The draw made on the player's behalf keeps the streak; its record is taken with the
                    // bandage still on, so undoing it puts the bandage back with the card.
                    Mut(cardId).isbandage = true;
                    turnedUp_.clear();
                    DrawOne(currentCombo, false);
                    Mut(cardId).isbandage = false;
                }
                return TapResult::Stripped;
            } else {
                const bool emptyPile = hand_.empty();
                PushUnDo();
                if (now >= 0) drawLockUntil_ = now + 0.3;
                TakeToWaste(cardId, false, nullptr);
                // With no hand cards left the take is final, so the record pushed for it goes too.
                if (emptyPile) ClearUnDo();
                return TapResult::Taken;
            }
        case CardType::Key:
            // A key whose isKey flag is already off falls through to the plain take at the end.
            if (!card.isKey) break;
            PushUnDo();
            TakeToWaste(cardId, true, [this, k] {
                // Searches all cards, not just the table, for the same specialValue. The other
                // keys of that group are spent with this one, and its locks open together.
                for (CardState& other : cards_) {
                    if (other.cardType == CardType::Key && other.specialValue == k) other.isKey = false;
                    if (other.cardType == CardType::Lock && other.specialValue == k) other.isLock = false;
                }
            });
            return TapResult::Taken;
        case CardType::Moss:
        case CardType::MossUpDown: {
            // Vines open only when the last moss of their group leaves the table. With two moss
            // cards of group 1, taking the first changes no vine and taking the second frees them
            // all. This is worked out before the take and passed to the pick event.
            bool last = true;
            for (int id : table_) {
                const CardState& other = cards_[static_cast<std::size_t>(id)];
                if (id != cardId && other.specialValue == k &&
                    (other.cardType == CardType::Moss || other.cardType == CardType::MossUpDown))
                    last = false;
            }
            PushUnDo();
            TakeToWaste(cardId, true, [this, cardId, k, last] {
                Mut(cardId).isMoss = false;
                Mut(cardId).isMossUpDown = false;
                if (!last) return;
                for (int id : table_) {
                    CardState& other = Mut(id);
                    if (other.specialValue != k) continue;
                    if (other.cardType == CardType::Vine) other.isVine = false;
                    if (other.cardType == CardType::VineUpDown) other.isVineUpDown = false;
                }
            });
            return TapResult::Taken;
        }
        case CardType::UpDown:
            PushUnDo();
            TakeToWaste(cardId, true, [this, cardId] { Mut(cardId).isUpDown = false; });
            return TapResult::Taken;
        case CardType::Leaf:
            PushUnDo();
            TakeToWaste(cardId, true, [this, cardId] { Mut(cardId).isLeaf = false; });
            // Starting the leaf bonus makes the take final, as with the bonus cards in DrawOne.
            ClearUnDo();
            started_.push_back(PendingBonus::Leaf);
            ++pendingBonus_;
            return TapResult::Taken;
        default:
            break;
    }
    // Plain cards, jokers, opened locks and vines, free chains and kelp, keys without their key.
    PushUnDo();
    if (now >= 0) drawLockUntil_ = now + 0.3;
    TakeToWaste(cardId, false, nullptr);
    return TapResult::Taken;
}

// Fetches the parked card onto the waste if there is one; otherwise parks the waste's top card and
// draws a replacement, which ends the streak.
TapResult Board::TapSaveSlot() {
    if (isGameOver_ || !canSave) return TapResult::Ignored;
    turnedUp_.clear();
    if (savedCard_ >= 0) {
        PushUnDo();
        used_.push_back(savedCard_);
        currentValue = card(savedCard_).cardValue;
        savedCard_ = -1;
        return TapResult::Fetched;
    }
    // Parking needs a card on the waste pile and one to draw after it.
    if (hand_.empty() || used_.empty()) return TapResult::Ignored;
    PushUnDo();
    savedCard_ = used_.back();
    used_.pop_back();
    // The value -100 marks an empty waste: Adjoins refuses any negative value unless a joker is
    // involved.
    currentValue = used_.empty() ? -100 : card(used_.back()).cardValue;
    DrawOne(0, false);
    // DrawOne pushed a second record, taken with the card already parked. Dropping it leaves the
    // one from before the parking, so a single undo reverses both steps.
    undo_.pop_back();  // one record for the park and its draw
    return TapResult::Parked;
}

// The parked card's value counts as well as the waste's, since fetching it would make that card
// playable.
std::vector<int> Board::HaveCardToPick() const {
    std::vector<int> takeable;
    for (int id : table_) {
        const CardState& card = cards_[static_cast<std::size_t>(id)];
        if (card.isPressed || card.Blocked()) continue;
        const bool adjoins =
            Adjoins(card.cardValue, currentValue) ||
            (savedCard_ >= 0 &&
             Adjoins(card.cardValue, cards_[static_cast<std::size_t>(savedCard_)].cardValue));
        if (adjoins) takeable.push_back(id);
    }
    return takeable;
}

// A met goal is judged first, even with moves left: enough blue cards pass, too few fail. After
// that, any hand card, boss card, playable table card or pending bonus keeps the game open.
Verdict Board::OnPickComplete() {
    if (isGameOver_) return Verdict::None;
    if (ComboGoalMet() && currentTargetCard >= layout_.targetCard)
        return currentBlueCard >= layout_.blueCardCount ? Verdict::Pass : Verdict::Fail;
    if (pendingBonus_ > 0 || !hand_.empty() || !boss_.empty() || !HaveCardToPick().empty())
        return Verdict::None;
    // Too few table cards remain to make up the missing streak: with a target of 8, a count of 3
    // and 4 cards left, 4 is less than 5 and the level fails. Otherwise AddMove is returned.
    if (!ComboGoalMet() && static_cast<int>(table_.size()) < layout_.targetCombo - currentTargetCombo)
        return Verdict::Fail;
    return Verdict::AddMove;
}

void Board::DiscardWasteTop() {
    if (used_.empty()) return;
    used_.pop_back();
    currentValue = used_.empty() ? -100 : card(used_.back()).cardValue;
}

// Walks the table backwards, so uncovered cards dealt last, on the higher layers, come first. Red
// selects colour 0 and any other bonus colour 1.
std::vector<int> Board::BonusTargets(PendingBonus bonus) const {
    std::vector<int> targets;
    const int colour = bonus == PendingBonus::Red ? 0 : 1;
    for (auto it = table_.rbegin(); it != table_.rend(); ++it) {
        const CardState& card = cards_[static_cast<std::size_t>(*it)];
        if (!card.isPressed && card.cardColor == colour) targets.push_back(*it);
    }
    return targets;
}

// Takes a table card without testing its value or cover and without pushing an undo record. An id
// outside the table is ignored, so a target that has already gone does no harm.
void Board::CollectCard(int cardId) {
    if (PileOf(cardId) != Pile::Table) return;
    turnedUp_.clear();
    table_.erase(std::find(table_.begin(), table_.end(), cardId));
    used_.push_back(cardId);
    CardState& card = Mut(cardId);
    card.isUsed = true;
    card.isBack = false;
    ReleaseBlocker(cardId);
    GridAt(card.x, card.y, card.z) = 0;
    const CardState taken = card;
    SetCombo(currentCombo + 1, true);
    SetComboTarget(currentCombo);
    ReleaseBelow(taken);
    currentValue = taken.cardValue;
    SetChain();
    SetKelp(-1);
    // The streak has already risen, so a plain card that brings it to 3 gives 200. Gold is a flat
    // 2000 here, and blue cards do not double anything.
    const int points = taken.isGold ? 2000 : 50 * currentCombo + 50;
    currentScore += points;
    if (taken.isGold) ++currentTargetCard;
    if (taken.isBlue) ++currentBlueCard;
    if (onTaskCard) onTaskCard(cardId, 1);
    if (onTableTake) onTableTake(cardId);
}

// New cards go to the drawing end of the hand, so they come before the old ones and the last added
// is drawn first. That is the card turned up when canSeeNext is set.
std::vector<int> Board::AddHandCards(int count) {
    std::vector<int> added;
    for (int i = 0; i < count; ++i) {
        CardState card;
        SetCard(card, -1, layout_.kelpMax, random_);
        hand_.push_back(static_cast<int>(cards_.size()));
        added.push_back(hand_.back());
        cards_.push_back(card);
    }
    if (canSeeNext && !hand_.empty()) Mut(hand_.back()).isBack = false;
    return added;
}

void Board::FinishPending() {
    if (pendingBonus_ > 0) --pendingBonus_;
}

// Hands the list over and leaves it empty, so a bonus is reported once. The pending count is
// untouched and needs its own FinishPending call.
std::vector<PendingBonus> Board::TakeStartedBonuses() {
    std::vector<PendingBonus> started;
    started.swap(started_);
    return started;
}

// Reckons the points for what is left without adding them to the score. Two plain cards and a
// joker on the table, one boss card and three hand cards give 1000 + 2000 + 2000 + 1500 = 6500.
int Board::PassBonus() const {
    int bonus = 0;
    for (int id : table_)
        bonus += card(id).cardType == CardType::Joker ? 2000 : 500;
    bonus += 2000 * static_cast<int>(boss_.size());
    bonus += 500 * static_cast<int>(hand_.size());
    return bonus;
}

// Measures the score against ten thirds of the target, so reaching the target exactly earns one
// star. With a target of 3000 the full scale is 10000, and the stars come at 3000, 5400 and 7800.
int Board::StarCount() const {
    const float f =
        static_cast<float>(currentScore) / (static_cast<float>(layout_.targetScore) * 10.0f / 3.0f);
    if (f >= 0.78f) return 3;
    if (f >= 0.54f) return 2;
    if (f >= 0.3f) return 1;
    return 0;
}

}  // namespace pyramid
