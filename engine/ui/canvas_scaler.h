#pragma once
// How big a canvas is in canvas units on the present screen. The game lays out at 720 x 1280 and keeps
// the width: a taller screen gives a taller canvas (1080 x 2340 pixels: 720 x 1560 units).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// MatchWidthOrHeight blends between keeping the width (match 0) and keeping the height (match 1);
// Expand keeps the whole reference size visible; Shrink fills the screen with it.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
  public:
    UiScaleMode uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{720, 1280};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // for ConstantPixelSize
    // Sprite pixels per canvas unit come from sprite.pixelsPerUnit / this.
    float referencePixelsPerUnit = 100;

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;
    Vec2 CanvasSizeFor(int screenWidth, int screenHeight) const;
    // On the present screen.
    float ScaleFactor() const;
    Vec2 CanvasSize() const;

    // The nearest scaler at or above the object.
    static CanvasScaler* Of(const GameObject& object);
    // The canvas size seen from any object: its nearest scaler's, else the screen in pixels.
    static Vec2 CanvasSizeOf(const GameObject& object);

  private:
    float ScaleWithReference(Vec2 reference, int screenWidth, int screenHeight) const;
    mutable bool reported_ = false;  // a bad setting is logged once, not every frame
};

}  // namespace engine
