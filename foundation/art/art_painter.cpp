/*
 * Draws paths, paints and text given in design units into a pixmap the caller owns, carrying them
 * into target pixels through one current affine transform. Fills, strokes and shadows go straight
 * to a VectorCanvas made for the call, while glows, layers and clips are drawn into a temporary
 * pixmap, scaled pixel by pixel and then blended onto the target. Text takes another route: its
 * glyphs become an alpha mask, which may be dilated for an outline and is then sampled through the
 * inverse transform. The shape functions build closed outlines and give their contours one
 * winding, so overlapping parts can be filled as one. Pixels are handled as premultiplied by
 * alpha, so fading one means scaling all four channels.
 */
#include "foundation/art/art_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text_layout.h"

namespace art {

using engine::kDeg2Rad;
using engine::kPi;
using engine::Rgba8;
using engine::VectorCanvas;

// The determinant is the area factor, so its root is a mean length factor: scaling by 2 and 8
// gives sqrt(16) = 4. Widths, blurs and radii use this single number, so they stay uniform under
// uneven scaling. The absolute value keeps a mirrored transform from giving a negative root.
float Affine::Scale() const {
    return std::sqrt(std::fabs(x.x * y.y - x.y * y.x));
}

// The axes are directions and take only the outer linear part, while the origin is a point and
// takes the outer offset too. Order matters: moving by 3 and then scaling by 2 leaves the origin
// at 6, the reverse leaves it at 3.
Affine Affine::Then(const Affine& outer) const {
    return {outer.ApplyVector(x), outer.ApplyVector(y), outer.Apply(o)};
}

Affine Affine::Inverse() const {
    const float det = x.x * y.y - x.y * y.x;
    // A transform that flattens the plane has no inverse; the identity comes back instead, with no
    // sign of failure to the caller.
    if (std::fabs(det) < 1e-12f) return {};
    const float inv = 1 / det;
    Affine r{{y.y * inv, -x.y * inv}, {-y.x * inv, x.x * inv}, {0, 0}};
    // From p' = L(p) + o follows p = L⁻¹(p') - L⁻¹(o), so the new offset is the old one taken
    // through the inverted axes and negated.
    r.o = r.ApplyVector(o) * -1;
    return r;
}

Affine Affine::Rotation(float degrees) {
    // A positive angle turns +x towards +y: at 90 degrees (1, 0) becomes (0, 1), which is down on
    // screen.
    const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    return {{c, s}, {-s, c}, {0, 0}};
}

Color Mix(Color a, Color b, float t) {
    return engine::Lerp(a, b, t);
}
Color Lighter(Color c, float t) {
    // Only the colour channels move towards 1; alpha is kept. A channel of 0.5 with t = 0.5
    // becomes 0.75.
    return Color(engine::Lerp(c.r, 1, t), engine::Lerp(c.g, 1, t), engine::Lerp(c.b, 1, t), c.a);
}
Color Darker(Color c, float t) {
    return Color(c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a);
}

// ---------------------------------------------------------------------------------------------------------
// Painter

Painter::Painter(Pixmap& target, float scale)
    : target_(target), scale_(scale), xf_(Affine::Scaling({scale, scale})) {}

void Painter::Save() {
    // Only the transform is stored; pixels already drawn are not affected by a later Restore.
    stack_.push_back(xf_);
}

void Painter::Restore() {
    // A Restore without a matching Save leaves the current transform as it is.
    if (stack_.empty()) return;
    xf_ = stack_.back();
    stack_.pop_back();
}

void Painter::Translate(Vec2 t) {
    // The new step goes before the current transform, so t is read in the units and directions now
    // in force. After ScaleBy({2, 2}), a move by 3 shifts the drawing by 6 of the earlier units.
    xf_ = Affine::Translate(t).Then(xf_);
}

void Painter::Rotate(float degrees, Vec2 about) {
    // Moves the pivot to the origin, turns, and moves it back, so `about` maps to itself; ScaleBy
    // uses the same pattern.
    xf_ = Affine::Translate(about * -1)
              .Then(Affine::Rotation(degrees))
              .Then(Affine::Translate(about))
              .Then(xf_);
}

void Painter::ScaleBy(Vec2 s, Vec2 about) {
    xf_ = Affine::Translate(about * -1).Then(Affine::Scaling(s)).Then(Affine::Translate(about)).Then(xf_);
}

VectorPath Painter::Map(const VectorPath& path) const {
    return path.Transformed(xf_.x, xf_.y, xf_.o);
}

Paint Painter::Map(const Paint& paint) const {
    // The copy keeps the paint's other settings. Its points move with the shape, so a gradient
    // stays fixed to what it fills, but the radius has only the mean scale, so a radial paint
    // stays round under uneven scaling.
    Paint p = paint;
    p.p0 = xf_.Apply(paint.p0);
    p.p1 = xf_.Apply(paint.p1);
    p.radius = paint.radius * xf_.Scale();
    return p;
}

void Painter::Fill(const VectorPath& path, const Paint& paint) {
    VectorCanvas(target_).Fill(Map(path), Map(paint));
}

void Painter::Stroke(const VectorPath& path, float width, Color color) {
    VectorCanvas(target_).Stroke(Map(path), width * xf_.Scale(), color);
}

void Painter::Shadow(const VectorPath& path, Vec2 offset, float blur, Color color) {
    // The offset is a direction, so it turns and scales with the transform but must not pick up
    // its translation.
    VectorCanvas(target_).Shadow(Map(path), xf_.ApplyVector(offset), blur * xf_.Scale(), color);
}

namespace {

// Multiplies every pixel by the coverage (0..1) of the same index.
void MaskBy(Pixmap& layer, const std::vector<float>& cov, bool invert) {
    // `cov` needs at least one value per pixel in the same row order. Both callers meet this by
    // asking for coverage at exactly the layer's size.
    auto px = layer.pixels();
    for (std::size_t i = 0; i < px.size(); ++i) {
        const float k = invert ? 1 - cov[i] : cov[i];
        if (k >= 1) continue;
        // Colour is scaled along with alpha to keep the pixel premultiplied. Adding 0.5 makes the
        // cast round to nearest instead of down.
        px[i] = {static_cast<std::uint8_t>(px[i].r * k + 0.5f), static_cast<std::uint8_t>(px[i].g * k + 0.5f),
                 static_cast<std::uint8_t>(px[i].b * k + 0.5f),
                 static_cast<std::uint8_t>(px[i].a * k + 0.5f)};
    }
}

}  // namespace

void Painter::Glow(const VectorPath& path, float blur, Color color) {
    const VectorPath mapped = Map(path);
    const float pixelBlur = blur * xf_.Scale();
    // The box is widened by the blur, cut to whole pixels, plus 3, so that the soft edge has room:
    // a blur of 7.6 pixels gives a margin of 10.
    const auto box =
        VectorCanvas::PathBounds(mapped, target_.width(), target_.height(), static_cast<int>(pixelBlur) + 3);
    if (box.w == 0) return;
    // The layer covers only the box, so the path is shifted until the box's corner lies at (0, 0);
    // the blend at the end puts it back.
    const VectorPath local =
        mapped.Transformed({1, 1}, {-static_cast<float>(box.x), -static_cast<float>(box.y)});
    Pixmap layer(box.w, box.h);
    VectorCanvas(layer).Shadow(local, {0, 0}, pixelBlur, color);
    // Only the outside of the shape glows.
    MaskBy(layer, VectorCanvas::Coverage(local, box.w, box.h), true);
    target_.Blend(layer, box.x, box.y);
}

namespace {

// The smallest pixel rectangle that holds a mask's visible glyph parts, used to centre and measure
// text by what is seen.
struct InkBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, x1/y1 exclusive
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

InkBox FindInk(const Pixmap& mask) {
    // Starts inside out, with the low edges at the far side and the high edges at 0, so a mask
    // without ink leaves it empty. Pixels with alpha of 8 or less don't count, which keeps faint
    // fringes from widening the box.
    InkBox box{mask.width(), mask.height(), 0, 0};
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y).a > 8) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                // The high edge is exclusive: a single inked column at 5 gives 5 to 6, a width of
                // 1.
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
    return box;
}

// The glyphs' alpha with a margin, so that an outline has room.
Pixmap PadMask(const Pixmap& src, int pad) {
    Pixmap out(src.width() + 2 * pad, src.height() + 2 * pad);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const std::uint8_t a = src.at(x, y).a;
            // Equal channels make premultiplied white; the mask's readers here use only alpha, and
            // the real colour comes from the paint in DrawMask.
            out.at(x + pad, y + pad) = {a, a, a, a};
        }
    return out;
}

// The mask grown by a disc of the radius (soft edge kept): the outline's shape. Each pixel takes the
// strongest of its neighbours within the disc, weighed down by distance. Done as a scatter from the
// mask's edge pixels only: for a point outside an opaque region the nearest opaque pixel always lies on
// the region's edge, so opaque pixels with four opaque neighbours add nothing but themselves.
Pixmap Dilate(const Pixmap& mask, float radius) {
    const int w = mask.width(), h = mask.height();
    Pixmap out(w, h);
    // The disc's offsets and weights are worked out once here and reused for every edge pixel.
    const int r = static_cast<int>(std::ceil(radius));
    std::vector<std::pair<int, int>> offsets;
    std::vector<float> weights;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            if (d > radius + 0.5f) continue;
            offsets.emplace_back(dx, dy);
            // Full strength inside, falling to zero across one pixel around the radius. With a
            // radius of 2, distance 1 weighs 1, distance 2 weighs 0.5 and the offset (2, 1), at
            // about 2.24, weighs 0.26.
            weights.push_back(std::clamp(radius + 0.5f - d, 0.0f, 1.0f));
        }
    const engine::Rgba8* in = mask.pixels().data();
    std::vector<float> best(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f);
    auto alpha = [&](int x, int y) { return in[static_cast<std::size_t>(y) * w + x].a; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t a = alpha(x, y);
            if (a == 0) continue;
            const std::size_t at = static_cast<std::size_t>(y) * w + x;
            // The bounds tests come first because alpha() does no checking of its own. Pixels on
            // the mask's border never take this shortcut and are always scattered.
            if (a == 255 && x > 0 && y > 0 && x + 1 < w && y + 1 < h && alpha(x - 1, y) == 255 &&
                alpha(x + 1, y) == 255 && alpha(x, y - 1) == 255 && alpha(x, y + 1) == 255) {
                best[at] = 255;
                continue;
            }
            for (std::size_t i = 0; i < offsets.size(); ++i) {
                const int sx = x + offsets[i].first, sy = y + offsets[i].second;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                float& b = best[static_cast<std::size_t>(sy) * w + sx];
                // The maximum, not a sum: neighbouring discs overlap heavily, and adding them
                // would make the soft rim solid.
                b = std::max(b, static_cast<float>(a) * weights[i]);
            }
        }
    engine::Rgba8* o = out.pixels().data();
    for (std::size_t i = 0; i < best.size(); ++i) {
        const auto a = static_cast<std::uint8_t>(std::min(255.0f, best[i]));
        o[i] = {a, a, a, a};
    }
    return out;
}

float SampleAlpha(const Pixmap& mask, float u, float v) {
    // Pixel centres lie at half coordinates. Taking off 0.5 makes u = 3.5 land exactly on pixel 3
    // with no share of pixel 4.
    u -= 0.5f;
    v -= 0.5f;
    // Floor is needed because a cast rounds negatives towards zero: u = 0.2 becomes -0.3, which
    // must give pixel -1 and a fraction of 0.7.
    const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
    const float fx = u - static_cast<float>(x0), fy = v - static_cast<float>(y0);
    auto at = [&](int x, int y) -> float {
        // Outside counts as transparent, so the mask's edge fades out instead of being smeared or
        // read out of range.
        if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height()) return 0;
        return mask.at(x, y).a / 255.0f;
    };
    return engine::Lerp(engine::Lerp(at(x0, y0), at(x0 + 1, y0), fx),
                        engine::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

}  // namespace

void Painter::DrawMask(const Pixmap& mask, Vec2 maskCentre, float maskScale, Vec2 centre,
                       const Paint& paint) {
    // Mask pixel m sits at design point centre + (m - maskCentre) / maskScale, through the transform.
    Affine local{{1 / maskScale, 0}, {0, 1 / maskScale}, centre - maskCentre / maskScale};
    const Affine toTarget = local.Then(xf_);
    // The loop below walks target pixels and looks each one up in the mask, so enlarging or
    // turning the text leaves no holes.
    const Affine toMask = toTarget.Inverse();
    // All four corners are needed since a turned mask can have its extreme at any of them. The
    // range is then cut to the target, so text partly or wholly outside costs nothing there.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 corner :
         {Vec2{0, 0}, Vec2{static_cast<float>(mask.width()), 0}, Vec2{0, static_cast<float>(mask.height())},
          Vec2{static_cast<float>(mask.width()), static_cast<float>(mask.height())}}) {
        const Vec2 p = toTarget.Apply(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0))),
              iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int ix1 = std::min(target_.width(), static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(target_.height(), static_cast<int>(std::ceil(y1)) + 1);
    const Paint mapped = Map(paint);
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            // Both the mask and the paint are sampled at the pixel's centre; the paint was mapped
            // beforehand because it is evaluated in target pixels.
            const Vec2 m = toMask.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            const float cov = SampleAlpha(mask, m.x, m.y);
            if (cov <= 0.002f) continue;
            const Color col = mapped.At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float a = engine::Clamp01(col.a * cov), keep = 1 - a;
            Rgba8& d = target_.at(x, y);
            // Source-over blending: the paint's colour is not yet premultiplied, so it is
            // multiplied by a here, while the stored value already is and only needs `keep`. White
            // at a = 0.5 over opaque black gives 127.5 + 0 + 0.5 = 128.
            auto mix = [&](std::uint8_t dst, float src) {
                return static_cast<std::uint8_t>(
                    std::clamp(src * a * 255.0f + dst * keep + 0.5f, 0.0f, 255.0f));
            };
            d.r = mix(d.r, col.r);
            d.g = mix(d.g, col.g);
            d.b = mix(d.b, col.b);
            d.a = static_cast<std::uint8_t>(std::clamp(a * 255.0f + d.a * keep + 0.5f, 0.0f, 255.0f));
        }
}

void Painter::Text(std::string_view text, Vec2 centre, float size, const Paint& paint,
                   const TextStyle& style) {
    const float pixelScale = xf_.Scale();
    engine::TextRequest request;
    request.text = std::string(text);
    request.font = style.font;
    // Glyphs are rendered close to their final pixel size, so DrawMask hardly has to resample
    // them. The size must be whole and is at least 4; maskScale makes up for the difference.
    request.size = std::max(4, static_cast<int>(std::lround(size * pixelScale)));
    request.richText = false;
    request.wrap = false;
    const engine::TextImage& image = engine::TextLayout::RenderOnce(request);
    if (!image.texture) return;
    // Mask pixels per design unit: the font size asked for, over the design size.
    const float maskScale = static_cast<float>(request.size) / size;
    // Room for the outline plus 2 pixels for its soft rim: an outline of 2 units at 2 mask pixels
    // per unit pads by 6.
    const int pad = static_cast<int>(std::ceil(style.outline * maskScale)) + 2;
    const Pixmap mask = PadMask(image.texture->pixels(), pad);
    const InkBox ink = FindInk(mask);
    if (ink.empty()) return;
    // Taken from the plain glyphs, and shared by every pass below, so outline, shadow and text
    // stay aligned and an outline doesn't shift the centring.
    const Vec2 inkCentre{static_cast<float>(ink.x0 + ink.x1) * 0.5f,
                         static_cast<float>(ink.y0 + ink.y1) * 0.5f};
    Pixmap outline;
    if (style.outline > 0) outline = Dilate(mask, style.outline * maskScale);
    // The shadow is cast by the outlined shape when there is one, or it would be too thin beneath
    // the outline.
    const Pixmap& body = style.outline > 0 ? outline : mask;
    // Passes run from back to front: shadow, outline, then the text itself. The offset is added in
    // design units, so it turns and scales with the transform.
    if (style.shadowOffset.x != 0 || style.shadowOffset.y != 0)
        DrawMask(body, inkCentre, maskScale, centre + style.shadowOffset, Paint::Solid(style.shadowColor));
    if (style.outline > 0) DrawMask(outline, inkCentre, maskScale, centre, Paint::Solid(style.outlineColor));
    DrawMask(mask, inkCentre, maskScale, centre, paint);
}

Vec2 Painter::MeasureText(std::string_view text, float size, const std::string& font) const {
    const float pixelScale = xf_.Scale();
    engine::TextRequest request;
    request.text = std::string(text);
    request.font = font;
    // Must round just as Text does, or measured and drawn sizes would drift apart. The outline and
    // shadow of a style are not part of the result.
    request.size = std::max(4, static_cast<int>(std::lround(size * pixelScale)));
    request.richText = false;
    request.wrap = false;
    const engine::TextImage& image = engine::TextLayout::RenderOnce(request);
    if (!image.texture) return {};
    const InkBox ink = FindInk(image.texture->pixels());
    // Text with no visible ink, such as blanks, measures zero in both directions.
    if (ink.empty()) return {};
    // Converts mask pixels back to design units: a request of 20 for size 10 gives k = 2, so 60
    // inked pixels measure 30 units.
    const float k = static_cast<float>(request.size) / size;
    return {static_cast<float>(ink.x1 - ink.x0) / k, static_cast<float>(ink.y1 - ink.y0) / k};
}

void Painter::Layer(const std::function<void(Painter&)>& body, float opacity) {
    // As large as the target, so the child can use the same transform and the blend needs no
    // offset.
    Pixmap layer(target_.width(), target_.height());
    Painter child(layer, scale_);
    // The child takes the current transform but starts with an empty stack, so Save and Restore
    // inside `body` can't disturb this painter.
    child.xf_ = xf_;
    body(child);
    // Fading the finished layer, not each drawing call, keeps overlapping parts from showing
    // through one another. An opacity below 0 counts as 0.
    if (opacity < 1) {
        const float k = std::max(0.0f, opacity);
        for (auto& p : layer.pixels())
            p = {static_cast<std::uint8_t>(p.r * k + 0.5f), static_cast<std::uint8_t>(p.g * k + 0.5f),
                 static_cast<std::uint8_t>(p.b * k + 0.5f), static_cast<std::uint8_t>(p.a * k + 0.5f)};
    }
    target_.Blend(layer, 0, 0);
}

void Painter::Clipped(const VectorPath& clip, const std::function<void(Painter&)>& body) {
    // Drawn into a layer the size of the clip's bounds, then masked by the clip and composed.
    const VectorPath mapped = Map(clip);
    const auto box = VectorCanvas::PathBounds(mapped, target_.width(), target_.height(), 1);
    // With nothing of the clip to draw on, `body` isn't called at all, so it shouldn't be relied
    // on for side effects.
    if (box.w == 0) return;
    const Vec2 origin{static_cast<float>(box.x), static_cast<float>(box.y)};
    Pixmap layer(box.w, box.h);
    Painter child(layer, scale_);
    // The shift is in pixels, so it comes after the current transform: a point at target pixel p
    // lands at p - origin in the layer. Inside `body`, width() and height() report the clip box
    // and not the whole target.
    child.xf_ = xf_.Then(Affine::Translate(origin * -1));
    body(child);
    MaskBy(layer, VectorCanvas::Coverage(mapped.Transformed({1, 1}, origin * -1), box.w, box.h), false);
    target_.Blend(layer, box.x, box.y);
}

void Painter::DrawPixels(const Pixmap& image, int x, int y, Color tint) {
    // x and y are passed on as they are; the current transform has no effect here.
    VectorCanvas(target_).Draw(image, x, y, tint);
}

// ---------------------------------------------------------------------------------------------------------
// Shapes

namespace shape {
namespace {

// The shoelace sum, with the modulo closing the contour from last point to first. The square (0,
// 0), (1, 0), (1, 1), (0, 1) gives +1, so with y down a positive area means clockwise on screen.
float SignedArea(const std::vector<Vec2>& c) {
    float a = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Vec2 p = c[i], q = c[(i + 1) % c.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

VectorPath FromContours(const std::vector<std::vector<Vec2>>& contours, int wantSign) {
    VectorPath out;
    // Each contour is copied because it may be reversed.
    for (auto c : contours) {
        // Fewer than three points enclose no area, so such contours are dropped. A contour of zero
        // area is kept in the order it came.
        if (c.size() < 3) continue;
        const float area = SignedArea(c);
        if ((wantSign > 0 && area < 0) || (wantSign < 0 && area > 0)) std::reverse(c.begin(), c.end());
        out.AddPolygon(c);
    }
    return out;
}

// A path drawn in unit coordinates (the symbol 2 high, centred on 0), placed `size` high at c.
VectorPath Place(const VectorPath& unit, Vec2 c, float size) {
    // The unit symbol is 2 high, hence half the size as factor: size 40 scales by 20.
    return Solid(unit.Transformed({size / 2, size / 2}, c));
}

}  // namespace

VectorPath Solid(const VectorPath& path) {
    return FromContours(path.contours(), 1);
}

VectorPath Reversed(const VectorPath& path) {
    return FromContours(path.contours(), -1);
}

VectorPath Ring(const VectorPath& outer, const VectorPath& inner) {
    // The two shapes are wound opposite ways so that the inner one cancels the outer one where
    // they overlap; it should lie within the outer.
    VectorPath out = Solid(outer);
    const VectorPath hole = Reversed(inner);
    for (const auto& c : hole.contours())
        out.AddPolygon(c);
    return out;
}

VectorPath Line(const std::vector<Vec2>& points) {
    // Doesn't go through Solid, which would turn the points into a closed polygon and drop a line
    // of only two.
    VectorPath out;
    if (points.empty()) return out;
    out.MoveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i)
        out.LineTo(points[i]);
    return out;
}

VectorPath Heart(Vec2 c, float size) {
    VectorPath p;
    // Starts at the bottom tip, goes up the left side to the notch and down the right. The right
    // half mirrors the left, so a changed point needs its partner changed too.
    p.MoveTo({0, 0.98f})
        .CubicTo({-0.2f, 0.66f}, {-1.0f, 0.26f}, {-1.0f, -0.3f})
        .CubicTo({-1.0f, -0.72f}, {-0.7f, -0.96f}, {-0.46f, -0.96f})
        .CubicTo({-0.22f, -0.96f}, {-0.06f, -0.8f}, {0, -0.6f})
        .CubicTo({0.06f, -0.8f}, {0.22f, -0.96f}, {0.46f, -0.96f})
        .CubicTo({0.7f, -0.96f}, {1.0f, -0.72f}, {1.0f, -0.3f})
        .CubicTo({1.0f, 0.26f}, {0.2f, 0.66f}, {0, 0.98f})
        .Close();
    return Place(p, c, size);
}

VectorPath Spade(Vec2 c, float size) {
    VectorPath p;
    // Runs from the top tip down the right lobe and stem, then back up the left with the same
    // points mirrored in x.
    p.MoveTo({0, -1.0f})
        .CubicTo({0.22f, -0.62f}, {1.0f, -0.34f}, {1.0f, 0.18f})
        .CubicTo({1.0f, 0.56f}, {0.72f, 0.74f}, {0.46f, 0.74f})
        .CubicTo({0.28f, 0.74f}, {0.14f, 0.66f}, {0.07f, 0.54f})
        .CubicTo({0.1f, 0.76f}, {0.22f, 0.92f}, {0.44f, 1.0f})
        .LineTo({-0.44f, 1.0f})
        .CubicTo({-0.22f, 0.92f}, {-0.1f, 0.76f}, {-0.07f, 0.54f})
        .CubicTo({-0.14f, 0.66f}, {-0.28f, 0.74f}, {-0.46f, 0.74f})
        .CubicTo({-0.72f, 0.74f}, {-1.0f, 0.56f}, {-1.0f, 0.18f})
        .CubicTo({-1.0f, -0.34f}, {-0.22f, -0.62f}, {0, -1.0f})
        .Close();
    return Place(p, c, size);
}

VectorPath Diamond(Vec2 c, float size) {
    VectorPath p;
    // The control points lie inside the straight edge: 0.32 / 0.8 + 0.38 = 0.78, less than 1, so
    // the sides bow inwards.
    p.MoveTo({0, -1})
        .QuadTo({0.32f, -0.38f}, {0.8f, 0})
        .QuadTo({0.32f, 0.38f}, {0, 1})
        .QuadTo({-0.32f, 0.38f}, {-0.8f, 0})
        .QuadTo({-0.32f, -0.38f}, {0, -1})
        .Close();
    return Place(p, c, size);
}

VectorPath Club(Vec2 c, float size) {
    VectorPath p;
    p.AddCircle({0, -0.5f}, 0.44f);
    p.AddCircle({-0.5f, 0.14f}, 0.44f);
    p.AddCircle({0.5f, 0.14f}, 0.44f);
    // Fills the gap the three leaves leave around the centre; the stem starts inside this circle,
    // so no seam shows.
    p.AddCircle({0, 0.02f}, 0.3f);
    p.MoveTo({-0.09f, 0.1f})
        .CubicTo({-0.09f, 0.6f}, {-0.2f, 0.88f}, {-0.44f, 1.0f})
        .LineTo({0.44f, 1.0f})
        .CubicTo({0.2f, 0.88f}, {0.09f, 0.6f}, {0.09f, 0.1f})
        .Close();
    return Place(p, c, size);
}

VectorPath SuitShape(Suit suit, Vec2 c, float size) {
    switch (suit) {
        case Suit::Spades:
            return Spade(c, size);
        case Suit::Hearts:
            return Heart(c, size);
        case Suit::Diamonds:
            return Diamond(c, size);
        case Suit::Clubs:
            return Club(c, size);
    }
    // Reached only by a value outside the four suits, which gives an empty path.
    return {};
}

VectorPath Star(Vec2 c, float outer, float inner, int points) {
    return Solid(VectorPath().AddStar(c, points, outer, inner));
}

VectorPath RoundStar(Vec2 c, float outer, float innerRatio, float rounding) {
    std::vector<Vec2> pts;
    const int n = 5;
    for (int i = 0; i < n * 2; ++i) {
        // Starts straight up and steps by 36 degrees, with even indices as tips and odd ones as
        // inner corners.
        const float angle = -kPi / 2 + static_cast<float>(i) * kPi / n;
        const float r = i % 2 == 0 ? outer : outer * innerRatio;
        pts.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
    }
    VectorPath p;
    const std::size_t m = pts.size();
    for (std::size_t i = 0; i < m; ++i) {
        const Vec2 prev = pts[(i + m - 1) % m], cur = pts[i], next = pts[(i + 1) % m];
        const float k = i % 2 == 0 ? rounding : rounding * 0.6f;
        // Each corner is cut back along both its edges and bridged by a curve with the corner as
        // control point. An edge loses `rounding` at its tip and 0.6 of that at the inner end, so
        // rounding must stay at or below 1 / 1.6 = 0.625 or the cuts cross.
        const Vec2 a = cur + (prev - cur) * k, b = cur + (next - cur) * k;
        if (i == 0)
            p.MoveTo(a);
        else
            p.LineTo(a);
        p.QuadTo(cur, b);
    }
    p.Close();
    return Solid(p);
}

VectorPath Crown(Vec2 c, float width, float height) {
    // Unit crown: 2 wide, 1.6 high, centred.
    VectorPath p;
    p.MoveTo({-0.82f, 0.42f})
        .LineTo({-0.98f, -0.42f})
        .QuadTo({-0.7f, -0.1f}, {-0.46f, -0.06f})
        .LineTo({0, -0.68f})
        .LineTo({0.46f, -0.06f})
        .QuadTo({0.7f, -0.1f}, {0.98f, -0.42f})
        .LineTo({0.82f, 0.42f})
        .Close();
    // The band starts at 0.44 while the crown's body ends at 0.42, which leaves a thin slit
    // between them.
    p.AddRoundedRect(-0.86f, 0.44f, 1.72f, 0.34f, 0.1f);
    p.AddCircle({-0.98f, -0.5f}, 0.13f);
    p.AddCircle({0, -0.74f}, 0.14f);
    p.AddCircle({0.98f, -0.5f}, 0.13f);
    // Width and height set the nominal frame; the balls reach a little beyond it, to 1.11 units on
    // each side and 0.88 at the top.
    return Solid(p.Transformed({width / 2, height / 1.6f}, c));
}

VectorPath Clover(Vec2 c, float size) {
    VectorPath p;
    for (int i = 0; i < 4; ++i) {
        // A heart with its tip at the centre, pointing inwards.
        const VectorPath leaf = Heart({0, -0.47f}, 0.94f);
        // Quarter turns about the origin, where the tips meet, make four leaves from the one
        // heart.
        const float a = static_cast<float>(i) * 90.0f * kDeg2Rad;
        const float cs = std::cos(a), sn = std::sin(a);
        const VectorPath turned = Solid(leaf.Transformed(Vec2{cs, sn}, Vec2{-sn, cs}, Vec2{0, 0}));
        for (const auto& contour : turned.contours())
            p.AddPolygon(contour);
    }
    // Covers the point where the tips meet and the start of the stem.
    p.AddCircle({0, 0}, 0.3f);
    p.MoveTo({0.02f, 0.1f})
        .QuadTo({0.2f, 0.5f}, {0.5f, 0.95f})
        .LineTo({0.38f, 1.0f})
        .QuadTo({0.08f, 0.55f}, {-0.1f, 0.12f})
        .Close();
    return Solid(p.Transformed({size / 2, size / 2}, c));
}

VectorPath Leaf(Vec2 base, Vec2 tip, float width) {
    const Vec2 d = tip - base;
    const float len = d.Length();
    // Too short a leaf has no usable direction, and the division by len below would blow up.
    if (len < 1e-4f) return {};
    // Perpendicular to the leaf with length `width`. The curves reach about 0.68 of it on each
    // side, so the leaf is about 1.37 widths across at its widest, nearer the base than the tip.
    const Vec2 n{-d.y / len * width, d.x / len * width};
    const Vec2 m1 = base + d * 0.35f, m2 = base + d * 0.75f;
    VectorPath p;
    p.MoveTo(base)
        .CubicTo(m1 + n * 1.1f, m2 + n * 0.7f, tip)
        .CubicTo(m2 - n * 0.7f, m1 - n * 1.1f, base)
        .Close();
    return Solid(p);
}

VectorPath Sparkle(Vec2 c, float size) {
    // The control points sit close to the centre, which pinches the sides into thin rays: size 100
    // gives r = 50 and k = 8.
    const float r = size / 2, k = r * 0.16f;
    VectorPath p;
    p.MoveTo({c.x, c.y - r})
        .QuadTo({c.x + k, c.y - k}, {c.x + r, c.y})
        .QuadTo({c.x + k, c.y + k}, {c.x, c.y + r})
        .QuadTo({c.x - k, c.y + k}, {c.x - r, c.y})
        .QuadTo({c.x - k, c.y - k}, {c.x, c.y - r})
        .Close();
    return Solid(p);
}

VectorPath Arc(Vec2 c, float r, float t, float a0, float a1) {
    std::vector<Vec2> pts;
    // One step for every 3 degrees and at least 4: a sweep of 90 gives 30 steps, one of 10 gives
    // 4.
    const int steps = std::max(4, static_cast<int>(std::fabs(a1 - a0) / 3));
    for (int i = 0; i <= steps; ++i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg2Rad;
        pts.push_back({c.x + (r + t / 2) * std::cos(a), c.y + (r + t / 2) * std::sin(a)});
    }
    // The inner edge is walked backwards so that both edges join into one closed band. The sweep
    // may run either way, since Solid settles the winding.
    for (int i = steps; i >= 0; --i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg2Rad;
        pts.push_back({c.x + (r - t / 2) * std::cos(a), c.y + (r - t / 2) * std::sin(a)});
    }
    return Solid(VectorPath().AddPolygon(pts));
}

VectorPath ArcArrow(Vec2 c, float r, float t, float a0, float a1, float head) {
    const float dir = a1 > a0 ? 1.0f : -1.0f;
    const float headLen = t * head * 0.9f;                  // along the arc
    // Arc length over radius is the angle in radians. With r = 50, t = 10 and head = 1.8 the head
    // is 16.2 long and spans about 18.6 degrees, so an arrow to 90 has its band end near 71.4. The
    // sweep should be longer than this span.
    const float headSpan = headLen / r * engine::kRad2Deg;  // in degrees
    const float aBase = a1 - dir * headSpan;
    // The band runs half a degree into the head so that no hairline shows at the joint.
    VectorPath p = Arc(c, r, t, a0, aBase + dir * 0.5f);
    const float ab = aBase * kDeg2Rad, at = a1 * kDeg2Rad;
    const float w = t * head / 2;
    p.AddPolygon({{c.x + (r + w) * std::cos(ab), c.y + (r + w) * std::sin(ab)},
                  {c.x + r * std::cos(at), c.y + r * std::sin(at)},
                  {c.x + (r - w) * std::cos(ab), c.y + (r - w) * std::sin(ab)}});
    return Solid(p);
}

VectorPath Blob(Vec2 c, float r, float wobble, int lobes, unsigned seed) {
    // A few sines of seeded phases make an organic, closed outline.
    auto rnd = [&seed]() {
        // Unsigned arithmetic wraps, so the sequence is well defined and the same seed always
        // gives the same outline. `seed` is this function's own copy, so the caller's value
        // doesn't change.
        seed = seed * 1664525u + 1013904223u;
        // Uses 16 bits from above the lowest 8, as the low bits of such a generator repeat
        // quickly.
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    const float p1 = rnd() * 2 * kPi, p2 = rnd() * 2 * kPi, p3 = rnd() * 2 * kPi;
    std::vector<Vec2> pts;
    const int n = 96;
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) / n * 2 * kPi;
        // The three weights add up to 1, so the radius stays within r * (1 ± wobble): r = 50 and
        // wobble = 0.1 keep it between 45 and 55. Whole-number frequencies make the outline meet
        // itself after a full turn.
        const float k = 1 + wobble * (0.55f * std::sin(static_cast<float>(lobes) * a + p1) +
                                      0.3f * std::sin(static_cast<float>(lobes + 2) * a + p2) +
                                      0.15f * std::sin(static_cast<float>(2 * lobes + 1) * a + p3));
        pts.push_back({c.x + r * k * std::cos(a), c.y + r * k * std::sin(a)});
    }
    return Solid(VectorPath().AddPolygon(pts));
}

}  // namespace shape
}  // namespace art
