/*
 * Polls the stock's size in LateUpdate and redraws only on a change; the -1 set on enable matches
 * no size, so the first pass always draws.
 */
#include "match/board/stock_count.h"

#include "engine/core/game_object.h"
#include "foundation/displays/show_sprite_num.h"
#include "match/board/corvane.h"

namespace {
// The digit row holds three places.
constexpr int kMaxShown = 999;
}  // namespace

void StockCount::OnEnable() {
    shown_ = -1;
    LateUpdate();
}

void StockCount::LateUpdate() {
    if (!board || !digits) return;
    const int count = static_cast<int>(board->leftCards.size());
    if (count != shown_) Show(count);
}

void StockCount::Show(int count) {
    shown_ = count;
    digits->gameObject().SetActive(count > 0);
    // A stock of 1200 shows as 999.
    if (count > 0) digits->ShowNum(count > kMaxShown ? kMaxShown : count);
}
