/*
 * Runs small self-contained scene components that need no calls from game code: each starts from
 * its own engine callback. The badge and the ornament hand their motion to tween sequences, while
 * the icon and the card face are set once per enable or start. The frame alone keeps state, namely
 * its original height and the screen size it last fitted, so that later fits start from the same
 * base.
 */
#include "levelscene/decorations/decorations.h"

#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/art_library.h"

// The first pulse comes after 1 s and then one every 2 s. A pulse takes 0.15 + 0.15 + 0.4 = 0.7 s,
// so it ends before the next begins.
void HardLevelAni::Start() {
    InvokeRepeating("Pulse", 1, 2, [this] {
        engine::Transform& t = transform();
        auto pulse = engine::Tween::Sequence();
        pulse.Append(engine::DoScale(t, 1.25f, 0.15f).SetEase(engine::Ease::OutQuad))
            .Append(engine::DoScale(t, 1, 0.15f).SetEase(engine::Ease::InQuad))
            .Append(engine::DoPunchScale(t, {-0.05f, -0.05f, -0.05f}, 0.4f, 10, 1));
    });
}

void Swing::OnEnable() {
    engine::Transform& t = transform();
    // The swing loops without end, so the one from an earlier enable is killed first; otherwise
    // two would turn the same transform.
    engine::DoKill(t);
    auto swing = engine::Tween::Sequence();
    for (float to : {-angle, 0.0f, angle, 0.0f})
        swing.Append(engine::DoLocalRotate(t, {0, 0, to}, time).SetEase(engine::Ease::Linear));
    swing.SetLoops(-1);
}

// The ratio is taken relative to 9:16. A 1080 by 2400 screen gives 0.45 / 0.5625 = 0.8, so the
// height becomes 573 / 0.8 = 716.25; at 9:16 or wider the given height is returned.
float TableFrame::HeightFor(float screenWidth, float screenHeight, float height) {
    if (screenHeight <= 0) return height;
    const float a = (screenWidth / screenHeight) / 0.5625f;
    return a < 1 ? kDesignHeight / a : height;
}

void TableFrame::OnEnable() {
    Fit();
}

void TableFrame::LateUpdate() {
    if (engine::Screen::width() != fittedWidth_ || engine::Screen::height() != fittedHeight_) Fit();
}

void TableFrame::Fit() {
    auto& rect = engine::RectTransform::Of(gameObject());
    const engine::Vec2 size = rect.sizeDelta();
    // Taken only at the first fit, while still negative. Reading it again later would take an
    // already stretched height for the original.
    if (baseHeight_ < 0) baseHeight_ = size.y;
    fittedWidth_ = engine::Screen::width();
    fittedHeight_ = engine::Screen::height();
    rect.SetSizeDelta({size.x, HeightFor(static_cast<float>(fittedWidth_), static_cast<float>(fittedHeight_),
                                         baseHeight_)});
}

void UFOIcon::OnEnable() {
    if (engine::GameObject* icon = ufoIcon.Get()) icon->SetActive(engine::PlayerPrefs::GetInt("UFO", 0) == 1);
}

void CardImage::Start() {
    engine::Image* image = ImageFront.Get();
    if (!image || cardFronts.empty()) return;
    // The upper bound is exclusive, so the pick is a valid index; the empty list has already
    // returned.
    const int pick = engine::Random::Global().Range(0, static_cast<int>(cardFronts.size()));
    image->SetSprite(ArtLibrary::Get(cardFronts[static_cast<std::size_t>(pick)]));
}
