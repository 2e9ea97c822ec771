#include "pyramid/tools/card_turn.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/lifetime.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "foundation/core/process_reset.h"
#include "pyramid/card.h"

namespace pyramid {
namespace {

// The turns under way, by view: a second turn of the same card takes over from the first.
std::unordered_map<const Card*, int> turns_;
CORVANE_RESET_AT_START(turns_);

std::unordered_map<const Card*, int>& Turns() {
    return turns_;
}

void SetTurnAngle(engine::Transform& t, float degrees) {
    engine::Vec3 e = t.localEulerAngles();
    e.y = degrees;
    t.SetLocalEulerAngles(e);
}

engine::Routine TurnRoutine(engine::Handle<Card> handle, int turn, CardState before, CardState after,
                            float delay, float seconds, float direction) {
    const float half = std::max(seconds, 0.01f) / 2;
    float elapsed = -delay;
    bool changed = false;
    const Card* key = handle.Get();
    while (true) {
        Card* view = handle.Get();
        if (!view) {
            Turns().erase(key);
            co_return;
        }
        const auto at = Turns().find(view);
        if (at == Turns().end() || at->second != turn) co_return;
        engine::Transform& t = view->transform();
        if (elapsed < half) {
            // The first quarter: edge-on at its end, still showing what it showed.
            view->Show(before, view->order());
            SetTurnAngle(t, direction * 90 * std::clamp(elapsed, 0.0f, half) / half);
        } else {
            if (!changed) {
                changed = true;
                view->Show(after, view->order());
            }
            const float rest = std::min(elapsed - half, half);
            SetTurnAngle(t, -direction * 90 * (1 - rest / half));
            if (elapsed >= 2 * half) break;
        }
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (Card* view = handle.Get()) {
        SetTurnAngle(view->transform(), 0);
        Turns().erase(view);
    }
}

}  // namespace

void TurnCard(Card& view, const CardState& before, const CardState& after, float delay, float seconds,
              float direction) {
    const int turn = ++Turns()[&view];
    // A turn the view was making of its own gives way to this one.
    view.ResetView();
    view.Show(before, view.order());
    view.StartCoroutine(TurnRoutine(engine::Handle<Card>(&view), turn, before, after, delay, seconds,
                                    direction < 0 ? -1 : 1));
}

bool IsTurning(const Card& view) {
    return Turns().count(&view) > 0;
}

}  // namespace pyramid
