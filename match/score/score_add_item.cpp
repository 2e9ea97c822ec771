/*
 * Animates one pair's number and pays for the pair when the flight ends. Start's pop leads to
 * OnScoreReadyToMove, which launches the flight and schedules AddScore. The credited_ flag is
 * shared by AddScore and Cancel, so a number pays at most once and not after a cancel.
 */
#include "match/score/score_add_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "match/score/corvane_score.h"

void ScoreAddItem::Start() {
    // The appear animation: a quick pop from small, then the flight starts.
    auto& t = transform();
    // Read before shrinking, because the tween has to return to this scale.
    const engine::Vec3 full = t.localScale();
    t.SetLocalScale(full * 0.4f);
    engine::DoScale(t, full, kAppearSeconds).SetEase(engine::Ease::OutBack).OnComplete([this] {
        OnScoreReadyToMove();
    });
}

void ScoreAddItem::SetScore(int value) {
    score_ = value;
    const std::string text = "+" + std::to_string(value);
    if (textScore) textScore->SetText(text);
    for (auto* shadow : textShadows)
        if (shadow) shadow->SetText(text);
}

void ScoreAddItem::OnScoreReadyToMove() {
    if (readyToMove_) return;
    readyToMove_ = true;
    if (!transformEndPos || !textScore) {
        // Nowhere to fly: pay at once rather than lose the points.
        AddScore();
        engine::Destroy(&gameObject());
        return;
    }
    engine::GameObject& endParent = transformEndPos->gameObject().parent()
                                        ? *transformEndPos->gameObject().parent()
                                        : transformEndPos->gameObject();
    const engine::Vec3 e = transformEndPos->localPosition();
    std::vector<engine::Text*> flyers{textScore};
    for (auto* shadow : textShadows)
        if (shadow) flyers.push_back(shadow);
    // Number and shadows move under the target's parent, so their local positions and the target's
    // share one space. From (0, 0) to (-100, 200), c is 25 and d is 80, and the path runs through
    // (-25, 80) and (-75, 120).
    for (std::size_t k = 0; k < flyers.size(); ++k) {
        engine::GameObject& obj = flyers[k]->gameObject();
        obj.SetParent(&endParent, true);
        flyers_.emplace_back(&obj);
        const engine::Vec3 s = obj.transform().localPosition();
        const float c = (s.x - e.x) * 0.25f;
        const float d = (e.y - s.y) * 2 / 5;
        std::vector<engine::Vec3> points{{s.x - c, s.y + d, 0}, {e.x + c, e.y - d, 0}, e};
        const float delay = static_cast<float>(k) * kShadowDelay;
        engine::DoLocalPath(obj.transform(), std::move(points), kFlySeconds, engine::PathType::CatmullRom, 10)
            .SetDelay(delay);
        // The flyers no longer hang under this object, so each needs its own timed removal.
        engine::Destroy(&obj, k == 0 ? kFlySeconds + 0.01f : delay + kFlySeconds);
    }
    Invoke("AddScore", kFlySeconds, [this] { AddScore(); });
    // Must come later than kFlySeconds, as the pending AddScore belongs to this component.
    engine::Destroy(&gameObject(), kLifeSeconds);
}

void ScoreAddItem::AddScore() {
    if (credited_) return;
    credited_ = true;
    if (auto* widget = corvaneScore.Get()) widget->CreditPair(pairId);
}

void ScoreAddItem::Cancel() {
    credited_ = true;
    CancelInvoke();
    // Empty when the flight has not begun; the texts are then still children and go with the
    // object.
    for (auto& flyer : flyers_)
        if (auto* obj = flyer.Get()) engine::Destroy(obj);
    flyers_.clear();
    engine::Destroy(&gameObject());
}
