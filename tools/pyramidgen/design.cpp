#include "tools/pyramidgen/design.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "pyramid/layout/cell_codes.h"

namespace pyramidgen {
namespace {

// What a level can bring in, and the first level of each.
enum Feature {
    Joker,
    Bandage,
    Key,
    Moss,
    UpDown,
    Chain,
    Kelp,
    Leaf,
    MossUpDown,
    VineUpDown,
    Boss,
    Blue,
    Save,
    Combo,
    RedBonus,
    BlueBonus,
    CandyBonus,
    kFeatures
};
constexpr int kIntro[kFeatures] = {6, 8, 20, 40, 60, 80, 100, 120, 140, 160, 30, 12, 16, 34, 25, 45, 65};
constexpr const char* kNames[kFeatures] = {
    "joker",     "bandage",    "key and lock",    "moss and vine",   "arrow",           "chain",
    "kelp",      "leaf",       "moss with arrow", "vine with arrow", "boss joker",      "blue card",
    "save slot", "combo goal", "red bonus card",  "blue bonus card", "candy bonus card"};
// The value codes of the bonus cards that lie in the draw pile.
constexpr int kBonusCode[3] = {21, 22, 23};

struct Slot {
    int layer, row, column;
};

// Peaks side by side: layer l holds row l of every peak, l + 1 cards per peak.
std::vector<Slot> Shape(int peaks, int height, int& layers, int& rows, int& columns) {
    layers = height;
    rows = height + 1;
    columns = peaks * 2 * height;
    std::vector<Slot> slots;
    for (int l = 0; l < height; ++l)
        for (int p = 0; p < peaks; ++p) {
            const int apex = p * 2 * height + height - 1;
            for (int i = 0; i <= l; ++i)
                slots.push_back({l, l, apex - l + 2 * i});
        }
    // Table order is layers, rows, columns.
    std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.row != b.row) return a.row < b.row;
        return a.column < b.column;
    });
    return slots;
}

bool Has(int level, Feature f) {
    return level >= kIntro[f];
}

// The feature a level introduces, if any.
int Introduces(int level) {
    for (int f = 0; f < kFeatures; ++f)
        if (kIntro[f] == level) return f;
    return -1;
}

// Whether the card in slot `under` lies covered by any card of `slots` but the ones in `gone`.
bool CoveredExcept(const std::vector<Slot>& slots, int under, const std::vector<int>& gone) {
    const Slot& a = slots[static_cast<std::size_t>(under)];
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const Slot& b = slots[static_cast<std::size_t>(i)];
        if (b.layer > a.layer && std::abs(b.row - a.row) <= 1 && std::abs(b.column - a.column) <= 1 &&
            std::find(gone.begin(), gone.end(), i) == gone.end())
            return true;
    }
    return false;
}

struct Attempt {
    pyramid::Layout layout;
    std::string note;
    bool usable = true;
};

Attempt Build(int level, std::mt19937& rng) {
    const auto roll = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Attempt a;
    pyramid::Layout& L = a.layout;
    int peaks = level <= 5 ? 2 : roll(1, 3);
    int height = level <= 5 ? 3 : std::min(5, 3 + roll(0, 1 + level / 150));
    // At most 18 columns: the table keeps a readable size on a phone.
    // Level 17's lesson takes a card off the top layer's far end: with one peak it would lie covered.
    if (level == 17) peaks = std::max(peaks, 2);
    if (peaks == 3) height = 3;
    if (peaks == 2) height = std::min(height, 4);
    if (peaks == 1) height = std::max(height, 4);
    const std::vector<Slot> slots = Shape(peaks, height, L.layers, L.rows, L.columns);
    const int n = static_cast<int>(slots.size());
    std::vector<int> codes(static_cast<std::size_t>(n), 2);
    const int introduced = Introduces(level);
    const auto active = [&](Feature f) {
        if (introduced >= 0) return f == introduced;
        return Has(level, f) && roll(0, 99) < 35;
    };

    // Blockers sit on the lower layers (face down); the top layer stays plain and face up.
    std::vector<int> lower;
    for (int i = 0; i < n; ++i)
        if (slots[static_cast<std::size_t>(i)].layer < L.layers - 1) lower.push_back(i);
    std::shuffle(lower.begin(), lower.end(), rng);
    std::size_t next = 0;
    const auto take = [&]() -> int { return next < lower.size() ? lower[next++] : -1; };
    const auto place = [&](int code) {
        const int i = take();
        if (i >= 0) codes[static_cast<std::size_t>(i)] = code;
        return i;
    };
    std::vector<std::string> notes;
    if (active(Joker)) place(6), notes.push_back(kNames[Joker]);
    if (active(Bandage)) {
        for (int k = roll(1, 3); k > 0; --k)
            place(8);
        notes.push_back(kNames[Bandage]);
    }
    if (active(Key)) {
        const int colour = roll(0, 4);
        // The key lies above its locks: on a higher layer than they do, so it can be freed first.
        int keyAt = -1;
        for (int i = n - 1; i >= 0 && keyAt < 0; --i)
            if (slots[static_cast<std::size_t>(i)].layer == L.layers - 2 &&
                codes[static_cast<std::size_t>(i)] == 2)
                keyAt = i;
        if (keyAt >= 0) {
            codes[static_cast<std::size_t>(keyAt)] = 12 + 6 * colour;
            for (int k = roll(1, 2); k > 0; --k) {
                for (std::size_t j = next; j < lower.size(); ++j) {
                    const int i = lower[j];
                    if (slots[static_cast<std::size_t>(i)].layer < L.layers - 2 &&
                        codes[static_cast<std::size_t>(i)] == 2) {
                        codes[static_cast<std::size_t>(i)] = 14 + 6 * colour;
                        break;
                    }
                }
            }
            notes.push_back(kNames[Key]);
        }
    }
    const auto mossAndVine = [&](bool arrowMoss, bool arrowVine) {
        const int index = roll(0, 1);
        int mossAt = -1;
        for (int i = n - 1; i >= 0 && mossAt < 0; --i)
            if (slots[static_cast<std::size_t>(i)].layer == L.layers - 2 &&
                codes[static_cast<std::size_t>(i)] == 2)
                mossAt = i;
        if (mossAt < 0) return;
        codes[static_cast<std::size_t>(mossAt)] =
            arrowMoss ? 76 + 4 * index + 2 * roll(0, 1) : (index == 0 ? 42 : 48);
        for (std::size_t j = next; j < lower.size(); ++j) {
            const int i = lower[j];
            if (slots[static_cast<std::size_t>(i)].layer < L.layers - 2 &&
                codes[static_cast<std::size_t>(i)] == 2) {
                codes[static_cast<std::size_t>(i)] =
                    arrowVine ? 84 + 4 * index + 2 * roll(0, 1) : (index == 0 ? 44 : 50);
                break;
            }
        }
    };
    if (active(Moss)) mossAndVine(false, false), notes.push_back(kNames[Moss]);
    if (active(MossUpDown)) mossAndVine(true, false), notes.push_back(kNames[MossUpDown]);
    if (active(VineUpDown)) mossAndVine(false, true), notes.push_back(kNames[VineUpDown]);
    if (active(UpDown)) {
        for (int k = roll(1, 2); k > 0; --k)
            place(roll(0, 1) ? 54 : 56);
        notes.push_back(kNames[UpDown]);
    }
    if (active(Chain)) place(58), notes.push_back(kNames[Chain]);
    if (active(Kelp)) {
        place(62);
        L.kelpMax = roll(1, 3);
        notes.push_back(kNames[Kelp]);
    }
    if (active(Leaf)) place(66), notes.push_back(kNames[Leaf]);

    // Gold goals: plain gold cards on the lower layers, or the gold form of a blocker already placed.
    const int gold = level <= 3 ? 1 : roll(1, std::min(4, 1 + level / 40));
    for (int g = 0; g < gold; ++g) {
        const int i = take();
        if (i < 0) break;
        codes[static_cast<std::size_t>(i)] = 4;
    }
    int gilded = 0;
    for (int& code : codes) {
        if (gilded >= 1 || roll(0, 99) >= 30) continue;
        const int upgraded = code == 8                                                            ? 10
                             : code == 14 || code == 20 || code == 26 || code == 32 || code == 38 ? code + 2
                             : code == 44 || code == 50                                           ? code + 2
                             : code == 58                                                         ? 60
                             : code == 62                                                         ? 64
                             : code == 66                                                         ? 68
                                                                                                  : 0;
        if (upgraded) code = upgraded, ++gilded;
    }
    if (active(Blue)) {
        int goldCells = 0;
        for (int c : codes)
            goldCells += pyramid::IsGoldCellCode(c) ? 1 : 0;
        for (int b = std::min(roll(1, 2), 5 - goldCells); b > 0; --b)
            place(70);
        notes.push_back(kNames[Blue]);
    }
    // The top layer lies face up.
    for (int i = 0; i < n; ++i)
        if (slots[static_cast<std::size_t>(i)].layer == L.layers - 1 &&
            codes[static_cast<std::size_t>(i)] % 2 == 0)
            codes[static_cast<std::size_t>(i)] -= 1;

    L.map.assign(static_cast<std::size_t>(L.layers * L.rows * L.columns), 0);
    for (int i = 0; i < n; ++i) {
        const Slot& s = slots[static_cast<std::size_t>(i)];
        L.map[static_cast<std::size_t>(s.column + s.row * L.columns + s.layer * L.rows * L.columns)] =
            codes[static_cast<std::size_t>(i)];
    }
    L.handCardCount = std::clamp(n + roll(4, 10) - level / 60, 14, 60);
    L.bossCardCount = active(Boss) ? roll(1, 2) : 0;
    if (Has(level, Boss) && introduced < 0 && L.bossCardCount == 0 && roll(0, 3) == 0) L.bossCardCount = 1;
    if (L.bossCardCount > 0 && introduced == Boss) notes.push_back(kNames[Boss]);
    L.isUseSave = (level == 17 || (level > kIntro[Save] && active(Save))) ? 1 : 0;
    if (L.isUseSave) notes.push_back(kNames[Save]);
    if (level == 34 || (Has(level, Combo) && introduced < 0 && roll(0, 2) == 0)) {
        L.targetCombo = std::min(n, roll(3, 5));
        notes.push_back(kNames[Combo]);
    }

    // The fixed first deal: ranks for every card, jokers now and then in the draw pile.
    pyramid::LayoutVariant deal;
    deal.random = false;
    for (int i = 0; i < n; ++i)
        deal.table.push_back(roll(0, 12));
    for (int i = 0; i < L.handCardCount; ++i)
        deal.hand.push_back(Has(level, Joker) && roll(0, 40) == 0 ? 1000 : roll(0, 12));
    // The tutorials' scripts need their moves to be legal.
    const int h0 = deal.hand[0];
    if (level == 1)
        for (int s = 1; s <= 6; ++s)
            deal.table[static_cast<std::size_t>(n - s)] = (h0 + s) % 13;
    if (level == 10) deal.table[static_cast<std::size_t>(n - 1)] = (h0 + 1) % 13;
    if (level == 17) {
        const int h1 = deal.hand[1] == 1000 ? (deal.hand[1] = 5) : deal.hand[1];
        deal.table[static_cast<std::size_t>(n - 1)] = (h1 + 1) % 13;
        // Its last step takes the card four from the end once the last card has gone, on the fetched card.
        deal.table[static_cast<std::size_t>(n - 5)] = (h0 + 12) % 13;
        a.usable = !CoveredExcept(slots, n - 5, {n - 1});
    }
    if (deal.hand[0] == 1000) deal.hand[0] = 3;
    // Bonus cards lie in the draw pile, never on top: the level's first draw is the start sequence's.
    // The level that brings one in puts it among the first cards drawn, so the proven line meets it.
    for (int b = 0; b < 3; ++b) {
        const Feature f = static_cast<Feature>(RedBonus + b);
        if (!active(f)) continue;
        const int last = introduced == f ? 3 : std::max(1, L.handCardCount / 2);
        deal.hand[static_cast<std::size_t>(roll(1, last))] = kBonusCode[b];
        notes.push_back(kNames[f]);
    }
    L.variants = {deal, pyramid::LayoutVariant{}};
    L.targetScore = 1;
    pyramid::DeriveGoals(L);
    a.note = notes.empty() ? "plain" : notes.front();
    for (std::size_t i = 1; i < notes.size(); ++i)
        a.note += ", " + notes[i];
    return a;
}

}  // namespace

std::optional<DesignedLevel> DesignLevel(int level) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::mt19937 rng(static_cast<std::uint32_t>(level) * 7919u +
                         static_cast<std::uint32_t>(attempt) * 104729u);
        Attempt a = Build(level, rng);
        if (!a.usable) continue;
        // Every level has a gold card to collect: the goal that ends it.
        if (a.layout.targetCard < 1) continue;
        const std::optional<Line> line = Solve(a.layout, level, DealSeed(level), 20000);
        if (!line) continue;
        // The first star lies well below what the proven line scores with its pass bonus.
        const int total = line->score + line->passBonus;
        a.layout.targetScore = std::max(10, (total * 7 / 10) / 10 * 10);
        return DesignedLevel{std::move(a.layout), *line, a.note};
    }
    return std::nullopt;
}

}  // namespace pyramidgen
