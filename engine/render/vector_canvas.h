#pragma once
// Anti-aliased vector drawing into a Pixmap, for the art the game draws at start-up: paths of lines and
// curves filled with a colour or a gradient (non-zero winding, exact-area coverage), strokes, soft
// shadows, and other images composed on top.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixmap.h"

namespace engine {

class VectorPath {
  public:
    VectorPath& MoveTo(Vec2 p);
    VectorPath& LineTo(Vec2 p);
    VectorPath& QuadTo(Vec2 control, Vec2 p);
    VectorPath& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    VectorPath& Close();

    VectorPath& AddRect(float x, float y, float w, float h);
    VectorPath& AddRoundedRect(float x, float y, float w, float h, float radius);
    VectorPath& AddEllipse(Vec2 centre, float rx, float ry);
    VectorPath& AddCircle(Vec2 centre, float r) { return AddEllipse(centre, r, r); }
    VectorPath& AddPolygon(const std::vector<Vec2>& points);
    // A star of `points` tips between the two radii, the first tip straight up.
    VectorPath& AddStar(Vec2 centre, int points, float outer, float inner);

    // The same path moved, scaled about the origin, then moved again.
    VectorPath Transformed(Vec2 scale, Vec2 offset) const;
    // The same path through an affine map: each point p goes to xAxis * p.x + yAxis * p.y + offset
    // (turns and shears too). Open contours stay open.
    VectorPath Transformed(Vec2 xAxis, Vec2 yAxis, Vec2 offset) const;

    // Closed polylines (curves flattened), in pixels with y down.
    const std::vector<std::vector<Vec2>>& contours() const { return contours_; }

  private:
    std::vector<std::vector<Vec2>> contours_;
    Vec2 start_{}, last_{};
    bool open_ = false;
};

struct Paint {
    enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
    Color color = Color::White();
    // Linear: from p0 (color) to p1 (color2). Radial: centre p0 (color) to radius (color2).
    Vec2 p0{}, p1{};
    float radius = 1;
    Color color2 = Color::White();

    static Paint Solid(Color c) { return {Kind::Solid, c}; }
    static Paint Linear(Vec2 from, Color a, Vec2 to, Color b) { return {Kind::Linear, a, from, to, 1, b}; }
    static Paint Radial(Vec2 centre, float r, Color inner, Color outer) {
        return {Kind::Radial, inner, centre, centre, r, outer};
    }
    Color At(float x, float y) const;
};

class VectorCanvas {
  public:
    explicit VectorCanvas(Pixmap& target) : target_(target) {}

    void Fill(const VectorPath& path, const Paint& paint);
    void Fill(const VectorPath& path, Color color) { Fill(path, Paint::Solid(color)); }
    // A stroke of the given width along every contour (closed contours join their ends).
    void Stroke(const VectorPath& path, float width, Color color);
    // A blurred copy of the path's shape under where it will be drawn.
    void Shadow(const VectorPath& path, Vec2 offset, float blur, Color color);
    // Composes an image with its top-left at (x, y), tinted.
    void Draw(const Pixmap& image, int x, int y, Color tint = Color::White());

    // Coverage (0..1) of a path over a w×h grid, row-major: the rasteriser itself.
    static std::vector<float> Coverage(const VectorPath& path, int w, int h);

    // A part of the target in pixels; Fill and Shadow rasterise only the part a path can touch.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // The pixels a path can touch, widened by `margin`, clipped to a w x h image; w == 0 when it misses.
    static Area PathBounds(const VectorPath& path, int w, int h, int margin);

  private:
    // Composes a coverage grid of area.w x area.h whose top-left lies at (area.x, area.y).
    void Compose(const std::vector<float>& coverage, const Area& area, const Paint& paint);
    Pixmap& target_;
};

}  // namespace engine
