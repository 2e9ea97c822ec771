/*
 * Turns a sprite, or a plain colour, into quads or fill triangles for the base class to cache.
 * Setters that change the shape mark the vertices dirty only when the value differs, so repeating
 * a value each frame costs no rebuild. PopulateMesh then picks the geometry by image type, and the
 * sizes offered to layout use the same pixels-per-unit ratio as the sliced borders.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {

// Sprites are compared by pointer: editing the current sprite in place goes unnoticed until
// SetVerticesDirty() is called.
void Image::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(ImageType type) {
    if (type == type_) return;
    type_ = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool on) {
    if (on == preserveAspect_) return;
    preserveAspect_ = on;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool on) {
    if (on == fillCenter_) return;
    fillCenter_ = on;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == fill_.method) return;
    fill_.method = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin < 0 || origin > 3) {
        log::Error("Image '{}': fill origin {} is not 0..3; using 0", gameObject().name(), origin);
        origin = 0;
    }
    if (origin == fill_.origin) return;
    fill_.origin = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Infinity is caught here too, so it gives an empty fill and not a full one.
    if (!std::isfinite(amount)) {
        log::Error("Image '{}': fill amount is not a number; using 0", gameObject().name());
        amount = 0;
    }
    amount = Clamp01(amount);
    if (amount == fill_.amount) return;
    fill_.amount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    if (clockwise == fill_.clockwise) return;
    fill_.clockwise = clockwise;
    SetVerticesDirty();
}

// A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels span 32
// units. With neither a sprite nor a usable scaler the ratio is 1.
float Image::pixelsPerUnit() const {
    const CanvasScaler* scaler = CanvasScaler::Of(gameObject());
    const float reference =
        scaler && scaler->referencePixelsPerUnit > 0 ? scaler->referencePixelsPerUnit : 100;
    const float spritePpu = sprite_ ? sprite_->pixelsPerUnit : 100;
    return spritePpu / reference;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    const Vec2 size = sprite_->PixelSize() / pixelsPerUnit();
    RectTransform& rt = rectTransform();
    // The anchors are brought together first, so that the size delta is the whole size and not an
    // addition to a stretched span.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(size);
}

// Only a sprite drawn with its borders has a minimum: below their sum they would have to shrink.
// Borders of 10 and 10 pixels at a ratio of 2 give a minimum of 10 units. Flexible stays -1, no
// opinion.
LayoutSizes Image::LayoutInput(Axis axis) {
    if (!sprite_) return {0, 0, -1};
    const Vec2 native = sprite_->PixelSize() / pixelsPerUnit();
    const float preferred = axis == Axis::Horizontal ? native.x : native.y;
    if (type_ != ImageType::Sliced || !sprite_->sliced()) return {0, preferred, -1};
    const float border =
        axis == Axis::Horizontal ? sprite_->borderL + sprite_->borderR : sprite_->borderB + sprite_->borderT;
    return {border / pixelsPerUnit(), preferred, -1};
}

// Shrinks one side to match the sprite and shares out the spare room by the pivot. A square sprite
// in a 200 by 100 rect becomes 100 wide; pivot x 0.5 moves it 50 to the right, pivot x 0 leaves it
// at the left edge. Empty sizes return the rect unchanged, which also keeps the ratios from
// dividing by zero.
Rect Image::DrawingRect(const Rect& rect) const {
    if (!preserveAspect_ || !sprite_) return rect;
    const Vec2 native = sprite_->PixelSize();
    if (native.x <= 0 || native.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const Vec2 pivot = rectTransform().pivot();
    const float spriteRatio = native.x / native.y;
    Rect r = rect;
    if (rect.width / rect.height > spriteRatio) {
        const float width = rect.height * spriteRatio;
        r.x += (rect.width - width) * pivot.x;
        r.width = width;
    } else {
        const float height = rect.width / spriteRatio;
        r.y += (rect.height - height) * pivot.y;
        r.height = height;
    }
    return r;
}

// Cuts the rect into a 3 by 3 grid whose corners keep the border size while the edges and middle
// stretch. Needs a sprite; PopulateMesh calls it only for one that has borders.
void Image::AppendSliced(std::vector<UIVertex>& vertices, const Rect& rect) const {
    const Sprite& s = *sprite_;
    const float ppu = pixelsPerUnit();
    float left = s.borderL / ppu, right = s.borderR / ppu, bottom = s.borderB / ppu, top = s.borderT / ppu;
    // A rect smaller than its borders shrinks them in proportion, as a frame drawn smaller would.
    if (left + right > rect.width && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, leaving the middle column
        // no width.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Vec2 uvMin = s.UvMin(), uvMax = s.UvMax();
    const float texW = s.texture ? static_cast<float>(std::max(1, s.texture->width())) : 1;
    const float texH = s.texture ? static_cast<float>(std::max(1, s.texture->height())) : 1;
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // Texture coordinates use the unscaled borders in texture pixels, so shrunken corners still
    // show their whole artwork.
    const float us[4] = {uvMin.x, uvMin.x + s.borderL / texW, uvMax.x - s.borderR / texW, uvMax.x};
    // Texture rows run top to bottom: the bottom edge of the rect reads the largest v.
    const float vs[4] = {uvMax.y, uvMax.y - s.borderB / texH, uvMin.y + s.borderT / texH, uvMin.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter_) continue;
            // A missing border or a squeezed-out middle gives a cell with no area, which is
            // skipped.
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            // Row 0 is the bottom one, so vs[row + 1] belongs to the cell's top edge, where
            // AddQuad expects uvMin.
            AddQuad(vertices, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row + 1]},
                    {us[col + 1], vs[row]}, color());
        }
    }
}

void Image::PopulateMesh(std::vector<UIVertex>& vertices) {
    const Rect rect = rectTransform().rect();
    // Without a sprite there are no borders or proportions to respect, so simple and sliced both
    // become one plain quad.
    if (!sprite_) {
        if (type_ == ImageType::Filled)
            AppendFilledArea(vertices, rect, {0, 0}, {1, 1}, color(), fill_);
        else
            AddQuad(vertices, rect.min(), rect.max(), {0, 0}, {1, 1}, color());
        return;
    }
    const Vec2 uvMin = sprite_->UvMin(), uvMax = sprite_->UvMax();
    switch (type_) {
        case ImageType::Simple: {
            const Rect r = DrawingRect(rect);
            AddQuad(vertices, r.min(), r.max(), uvMin, uvMax, color());
            return;
        }
        case ImageType::Sliced:
            // A sprite without borders is stretched over the whole rect; preserveAspect is not
            // applied to sliced images.
            if (sprite_->sliced())
                AppendSliced(vertices, rect);
            else
                AddQuad(vertices, rect.min(), rect.max(), uvMin, uvMax, color());
            return;
        case ImageType::Filled:
            AppendFilledArea(vertices, DrawingRect(rect), uvMin, uvMax, color(), fill_);
            return;
    }
}

}  // namespace engine
