#pragma once
// The drawing kit behind the ArtLibrary's recipes: a painter that draws paths given in design units into
// a pixmap at some pixels-per-unit scale through a transform stack (move, turn, scale), clips, layers,
// soft shadows and text as a mask filled with any paint; and the shapes the art is made of (suits, stars,
// hearts, crowns, clovers, leaves, arrows), each built from curves around a centre.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixmap.h"
#include "engine/render/vector_canvas.h"

namespace art {

using engine::Color;
using engine::Paint;
using engine::Pixmap;
using engine::Vec2;
using engine::VectorPath;

// p' = x * p.x + y * p.y + o
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, o{0, 0};
    Vec2 Apply(Vec2 p) const { return x * p.x + y * p.y + o; }
    Vec2 ApplyVector(Vec2 v) const { return x * v.x + y * v.y; }
    float Scale() const;                     // the square root of the area factor
    Affine Then(const Affine& outer) const;  // this first, then outer
    Affine Inverse() const;
    static Affine Translate(Vec2 t) { return {{1, 0}, {0, 1}, t}; }
    static Affine Scaling(Vec2 s) { return {{s.x, 0}, {0, s.y}, {0, 0}}; }
    static Affine Rotation(float degrees);  // clockwise on screen (y down)
};

enum class Suit { Spades, Hearts, Diamonds, Clubs };

struct TextStyle {
    std::string font = "Title";
    float outline = 0;  // outline width in design units, 0 for none
    Color outlineColor = Color::Black();
    Vec2 shadowOffset{0, 0};  // a hard drop shadow under text and outline, none when zero
    Color shadowColor = Color(0, 0, 0, 0.35f);
};

class Painter {
  public:
    // Draws into `target`, `scale` pixels to a design unit.
    Painter(Pixmap& target, float scale);

    Pixmap& target() { return target_; }
    float scale() const { return scale_; }
    float width() const { return static_cast<float>(target_.width()) / scale_; }  // design units
    float height() const { return static_cast<float>(target_.height()) / scale_; }

    // The transform stack (design units, y down); Save/Restore nest.
    void Save();
    void Restore();
    void Translate(Vec2 t);
    void Rotate(float degrees, Vec2 about = {0, 0});
    void ScaleBy(Vec2 s, Vec2 about = {0, 0});
    const Affine& transform() const { return xf_; }

    VectorPath Map(const VectorPath& path) const;
    Paint Map(const Paint& paint) const;

    void Fill(const VectorPath& path, const Paint& paint);
    void Fill(const VectorPath& path, Color color) { Fill(path, Paint::Solid(color)); }
    void Stroke(const VectorPath& path, float width, Color color);
    // A soft shadow (blur in design units) of the path, moved by offset.
    void Shadow(const VectorPath& path, Vec2 offset, float blur, Color color);
    // A soft glow around the outline: the path's shape blurred, without the inside.
    void Glow(const VectorPath& path, float blur, Color color);

    // Text with its ink centred on `centre`, `size` design units high (the font's pixel size).
    void Text(std::string_view text, Vec2 centre, float size, const Paint& paint,
              const TextStyle& style = {});
    // The size of the text's ink in design units.
    Vec2 MeasureText(std::string_view text, float size, const std::string& font = "Title") const;

    // Draws `body` into a fresh layer, then composes the layer with the given opacity.
    void Layer(const std::function<void(Painter&)>& body, float opacity = 1);
    // Draws `body` so that only what falls inside `clip` shows.
    void Clipped(const VectorPath& clip, const std::function<void(Painter&)>& body);
    // Composes an image given in target pixels (for example a layer or another sprite) at pixel (x, y).
    void DrawPixels(const Pixmap& image, int x, int y, Color tint = Color::White());

  private:
    void DrawMask(const Pixmap& mask, Vec2 maskCentre, float maskScale, Vec2 centre, const Paint& paint);

    Pixmap& target_;
    float scale_;
    Affine xf_;
    std::vector<Affine> stack_;
};

// Shapes, in design units. Every contour of a solid shape winds the same way, so shapes can be added
// to one path and filled together.
namespace shape {

// A path with each contour wound the same (positive) way, or the other way for holes.
VectorPath Solid(const VectorPath& path);
VectorPath Reversed(const VectorPath& path);
// A ring: the outer shape less the inner one.
VectorPath Ring(const VectorPath& outer, const VectorPath& inner);
// An open line through the points (for Stroke).
VectorPath Line(const std::vector<Vec2>& points);

// A suit symbol `size` high with its centre at `c`.
VectorPath SuitShape(Suit suit, Vec2 c, float size);
VectorPath Heart(Vec2 c, float size);
VectorPath Spade(Vec2 c, float size);
VectorPath Diamond(Vec2 c, float size);
VectorPath Club(Vec2 c, float size);
VectorPath Star(Vec2 c, float outer, float inner, int points = 5);
// A five-point star with rounded tips.
VectorPath RoundStar(Vec2 c, float outer, float innerRatio = 0.5f, float rounding = 0.18f);
VectorPath Crown(Vec2 c, float width, float height);
VectorPath Clover(Vec2 c, float size);  // four heart leaves and a stem
VectorPath Leaf(Vec2 base, Vec2 tip, float width);
VectorPath Sparkle(Vec2 c, float size);  // a four-point twinkle
// An arc band from angle a0 to a1 (degrees, clockwise from +x) of radius r and thickness t, with an
// arrow head at a1.
VectorPath ArcArrow(Vec2 c, float r, float t, float a0, float a1, float head = 1.8f);
VectorPath Arc(Vec2 c, float r, float t, float a0, float a1);
// A blobby closed shape: a circle whose radius wobbles with the given seed.
VectorPath Blob(Vec2 c, float r, float wobble, int lobes, unsigned seed);

}  // namespace shape

// Small helpers for recipes.
inline VectorPath Circle(Vec2 c, float r) {
    return VectorPath().AddCircle(c, r);
}
inline VectorPath Rounded(float x, float y, float w, float h, float r) {
    return VectorPath().AddRoundedRect(x, y, w, h, r);
}
Color Mix(Color a, Color b, float t);
Color Lighter(Color c, float t);  // towards white
Color Darker(Color c, float t);   // towards black
inline Paint Vertical(float y0, Color top, float y1, Color bottom) {
    return Paint::Linear({0, y0}, top, {0, y1}, bottom);
}

}  // namespace art
