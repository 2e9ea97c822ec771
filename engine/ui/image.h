#pragma once
// A sprite (or a solid colour when there is none) in a UI rect: stretched, nine-sliced by the sprite's
// borders, or partly filled.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
  public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    ImageType type() const { return type_; }
    void SetType(ImageType type);
    // Simple and filled images keep the sprite's proportions inside the rect, placed by the pivot.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    // Sliced images without their middle (a frame).
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);

    FillMethod fillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return fill_.origin; }
    void SetFillOrigin(int origin);
    float fillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool fillClockwise() const { return fill_.clockwise; }
    void SetFillClockwise(bool clockwise);

    // Sizes the rect to the sprite's pixels (at the canvas's reference pixels per unit).
    void SetNativeSize();
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;

    TexturePtr mainTexture() const override { return sprite_ ? sprite_->texture : nullptr; }
    LayoutSizes LayoutInput(Axis axis) override;

  protected:
    void PopulateMesh(std::vector<UIVertex>& vertices) override;

  private:
    Rect DrawingRect(const Rect& rect) const;
    void AppendSliced(std::vector<UIVertex>& vertices, const Rect& rect) const;

    SpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillSettings fill_;
};

}  // namespace engine
