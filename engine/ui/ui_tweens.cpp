/*
 * Builds tweens that read and write one property of a UI component through a pair of small
 * lambdas. The shortcuts for numbers, colours and vectors go through Value, which wraps the
 * lambdas in a ValueTween; DoText builds a TextTween itself. Both routes end in Added, which ties
 * the tween to the component and hands it to the scene's manager.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_kinds.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Every shortcut targets the component it writes to and is guarded by it.
TweenHandle Added(Component& component, std::shared_ptr<TweenNode> tween) {
    // Target and guard are both set before the tween is handed over, because the move below leaves
    // this pointer empty.
    tween->target = TweenTarget(component);
    tween->guard = TweenTarget(component);
    return TweenManager::Of(component.gameObject().scene()).Add(std::move(tween));
}

template <Tweenable T, class Get, class Set>
TweenHandle Value(Component& component, Get get, Set set, T to, float duration) {
    return Added(component, std::make_shared<ValueTween<T>>(get, set, to, duration));
}

}  // namespace

// The lambdas here and below hold a plain pointer that owns nothing, so the tween relies on the
// guard set in Added to stop when the component goes.
TweenHandle DoFade(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    return Value<float>(
        graphic, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
}

TweenHandle DoFade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    return Value<float>(
        group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration);
}

TweenHandle DoColor(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return Value<Color>(
        graphic, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, to, duration);
}

TweenHandle DoFillAmount(Image& image, float to, float duration) {
    Image* i = &image;
    // The end value is clamped before the tween is made, so a request for 1.5 runs to 1 over the
    // full duration instead of reaching full early and then standing still.
    return Value<float>(
        image, [i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, Clamp01(to), duration);
}

// Writes both axes on each step, so it competes with an x or y tween on the same rect; to move the
// axes separately, pair DoAnchorPosX with DoAnchorPosY.
TweenHandle DoAnchorPos(RectTransform& rect, Vec2 to, float duration) {
    RectTransform* r = &rect;
    return Value<Vec2>(
        rect, [r] { return r->anchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, to,
        duration);
}

TweenHandle DoAnchorPosX(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    // The other axis is read afresh on every step, so that an x and a y tween run together.
    return Value<float>(
        rect, [r] { return r->anchoredPosition().x; },
        [r](float x) {
            // From {0, 50}, an x step to 10 writes {10, 50}; a y step to 60 after it then writes
            // {10, 60} and keeps the new x.
            r->SetAnchoredPosition({x, r->anchoredPosition().y});
        },
        to, duration);
}

TweenHandle DoAnchorPosY(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return Value<float>(
        rect, [r] { return r->anchoredPosition().y; },
        [r](float y) {
            r->SetAnchoredPosition({r->anchoredPosition().x, y});
        },
        to, duration);
}

TweenHandle DoSizeDelta(RectTransform& rect, Vec2 to, float duration) {
    RectTransform* r = &rect;
    return Value<Vec2>(
        rect, [r] { return r->sizeDelta(); }, [r](Vec2 s) { r->SetSizeDelta(s); }, to, duration);
}

TweenHandle DoText(Text& text, std::string fullText, float duration, bool richText) {
    Text* t = &text;
    // The text is pushed in whole on each step: the tween passes the part shown so far, and
    // SetText replaces what was there.
    return Added(text, std::make_shared<TextTween>([t](const std::string& shown) { t->SetText(shown); },
                                                   std::move(fullText), duration, richText));
}

}  // namespace engine
