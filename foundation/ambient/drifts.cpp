/*
 * Moves objects with endless tweens. LeafAni and CarAni chain single passes: Ani tweens to the far
 * end, and its completion puts the object back at startPos and calls Ani again. They do not use a
 * looping tween because the first pass begins where the object stands and so covers another
 * distance than the later ones. The clouds and the path follower repeat one fixed motion and loop
 * a single tween.
 */
#include "foundation/ambient/drifts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace {

// A pass at no speed would never arrive (or arrive at once, endlessly).
bool Moves(const engine::Component& c, const char* who, float speed) {
    // Written as a positive test so that NaN is refused along with zero and negative speeds.
    if (speed > 0) return true;
    engine::log::Error("{} on \"{}\": speed {} does not move; the pass is skipped", who,
                       c.gameObject().name(), speed);
    return false;
}

}  // namespace

void LeafAni::Start() {
    const float y0 = transform().localPosition().y;
    // A configured speed below 20 can end up at zero or less here; Ani then logs an error and the
    // leaf stays put.
    speed += static_cast<float>(engine::Random::Global().Range(-20, 20));
    startPos = {-500, y0, 0};
    const float drop = static_cast<float>(engine::Random::Global().Range(700, 1000));
    // The end height is held at -1100: from y -300 a drop of 900 would give -1200, which becomes
    // -1100.
    endPos = {500, std::max(y0 - drop, -1100.0f), 0};
    Ani();
}

void LeafAni::Ani() {
    if (!Moves(*this, "LeafAni", speed)) return;
    // Dividing the distance by the speed keeps the average speed equal across passes of different
    // length.
    const float duration = engine::Vec3::Distance(transform().localPosition(), endPos) / speed;
    engine::DoLocalMove(transform(), endPos, duration).OnComplete([this] {
        transform().SetLocalPosition(startPos);
        Ani();
    });
}

void CarAni::Start() {
    const float y0 = transform().localPosition().y;
    startPos = {isRight ? -2000.0f : 2000.0f, y0, 0};
    target = isRight ? 2000.0f : -2000.0f;
    Ani();
}

void CarAni::Ani() {
    if (!Moves(*this, "CarAni", speed)) return;
    // With the defaults, a car placed at x 0 takes 2000 / 200 = 10 s for its first pass and 4000 /
    // 200 = 20 s for later ones.
    const float duration = std::fabs(transform().localPosition().x - target) / speed;
    engine::DoLocalMoveX(transform(), target, duration).SetEase(engine::Ease::Linear).OnComplete([this] {
        transform().SetLocalPosition(startPos);
        Ani();
    });
}

void CloudAni::Start() {
    // Whole units from -10 to 9, so some clouds start downwards, and a draw of 0 leaves one still.
    const float d = static_cast<float>(engine::Random::Global().Range(-10, 10));
    const float duration = engine::Random::Global().Range(1.0f, 2.0f);
    engine::DoLocalMove(transform(), transform().localPosition() + engine::Vec3{0, d, 0}, duration)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void ColudAni::Start() {
    engine::DoAnchorPos(engine::RectTransform::Of(gameObject()), {0, 20}, 2)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void TasktrialAni::OnEnable() {
    if (node.empty()) {
        engine::log::Error("TasktrialAni on \"{}\": no path nodes", gameObject().name());
        return;
    }
    engine::DoLocalPath(transform(), node, time, engine::PathType::Linear, 10)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}
