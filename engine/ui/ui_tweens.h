#pragma once
// Tween shortcuts for UI, made in the manager of the element's scene. Each targets the component it
// animates (Tween::Kill(image), IsTweening(text)) and stops silently once that component is destroyed.
//
//     DoFade(*panelGroup, 0, 0.25f).OnComplete([&] { panel.SetActive(false); });
//     DoAnchorPos(RectTransform::Of(coin), {0, 120}, 0.4f).SetEase(Ease::OutBack);
//     DoText(label, "Level complete!", 1.2f);
#include <string>

#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

// Alpha of an image's or a text's colour (any graphic), or of a canvas group.
TweenHandle DoFade(Graphic& graphic, float to, float duration);
TweenHandle DoFade(CanvasGroup& group, float to, float duration);
TweenHandle DoColor(Graphic& graphic, Color to, float duration);
TweenHandle DoFillAmount(Image& image, float to, float duration);
TweenHandle DoAnchorPos(RectTransform& rect, Vec2 to, float duration);
TweenHandle DoAnchorPosX(RectTransform& rect, float to, float duration);
TweenHandle DoAnchorPosY(RectTransform& rect, float to, float duration);
TweenHandle DoSizeDelta(RectTransform& rect, Vec2 to, float duration);
// Types the text out from empty (rich-text tags stay whole).
TweenHandle DoText(Text& text, std::string fullText, float duration, bool richText = true);

}  // namespace engine
