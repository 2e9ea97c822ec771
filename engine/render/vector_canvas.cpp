/*
 * Paths are stored as polylines: curves are cut into straight pieces as they are added, so the
 * rasteriser only ever meets line segments. Fill bounds a path, shifts it to the corner of that
 * box, turns its edges into a coverage grid and blends a paint through the grid into the target.
 * Stroke builds a new outline and hands it to Fill, while Shadow blurs the grid between the
 * coverage and blending steps. The target holds premultiplied pixels, whereas paints carry
 * straight colours that are multiplied by alpha during blending. Winding direction matters
 * throughout, because overlapping shapes add their signed areas.
 */
#include "engine/render/vector_canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The count is fixed whatever the curve's size, and Transformed moves points already flattened, so
// a path enlarged afterwards shows longer straight pieces rather than a smoother curve.
constexpr int kCurveSegments = 16;

// Adds the signed area an edge covers in each cell of the rows it crosses; a running sum along each row
// then gives the coverage (the accumulation rasteriser of font renderers).
void AccumulateEdge(std::vector<float>& acc, int w, int h, Vec2 a, Vec2 b) {
    // A level edge spans no height and so adds no area; leaving here also keeps the slope below
    // from dividing by zero.
    if (a.y == b.y) return;
    float dir = 1;
    // The walk goes down the rows, so a rising edge is turned round and its direction is kept in
    // the sign of what it adds.
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
    }
    const float stride = static_cast<float>(w + 2);
    (void)stride;
    // An edge left of the grid lands in column 0 and still counts for the whole row. One to the
    // right lands in column w, which Coverage does not read.
    auto clampX = [w](float x) { return std::clamp(x, 0.0f, static_cast<float>(w)); };
    float dxdy = (b.x - a.x) / (b.y - a.y);
    float x = a.x;
    float y0 = a.y;
    if (y0 < 0) {
        // Slides x along the edge to where it meets the top row: from (2, -1) with a slope of 3, x
        // becomes 5.
        x -= y0 * dxdy;
        y0 = 0;
    }
    float y1 = std::min(b.y, static_cast<float>(h));
    if (y0 >= y1) return;
    // Two spare cells per row, because an edge clamped to x = w writes to cells w and w + 1.
    // Coverage must allocate with the same row width.
    const int rowW = w + 2;
    for (int y = static_cast<int>(y0); y < h && static_cast<float>(y) < y1; ++y) {
        float* row = acc.data() + static_cast<std::size_t>(y) * rowW;
        float dy = std::min(static_cast<float>(y + 1), y1) - std::max(static_cast<float>(y), y0);
        float xnext = x + dxdy * dy;
        float d = dy * dir;
        float xa = clampX(std::min(x, xnext)), xb = clampX(std::max(x, xnext));
        float xaFloor = std::floor(xa);
        int xai = static_cast<int>(xaFloor);
        float xbCeil = std::ceil(xb);
        int xbi = static_cast<int>(xbCeil);
        // Within one column, the area to the right of the edge depends on its mean x. A downward
        // edge at x = 2.25 through a full row adds 0.75 to cell 2 and 0.25 to cell 3, giving
        // running sums of 0.75 and then 1.
        if (xbi <= xai + 1) {
            float xmf = 0.5f * (xa + xb) - xaFloor;
            row[xai] += d - d * xmf;
            row[xai + 1] += d * xmf;
        } else {
            // Across several columns, s is the share of the height spent in each full column, and
            // a0 and am are the triangles in the first and last. From x = 0.5 to 2.5, s is 0.5 and
            // the cells get 0.0625, 0.4375, 0.4375 and 0.0625 of d, which total d.
            float s = 1.0f / (xb - xa);
            float xaf = xa - xaFloor;
            float a0 = 0.5f * s * (1 - xaf) * (1 - xaf);
            float xbf = xb - xbCeil + 1;
            float am = 0.5f * s * xbf * xbf;
            row[xai] += d * a0;
            if (xbi == xai + 2) {
                row[xai + 1] += d * (1 - a0 - am);
            } else {
                float a1 = s * (1.5f - xaf);
                row[xai + 1] += d * (a1 - a0);
                for (int xi = xai + 2; xi < xbi - 1; ++xi)
                    row[xi] += d * s;
                float a2 = a1 + static_cast<float>(xbi - xai - 3) * s;
                row[xbi - 1] += d * (1 - a2 - am);
            }
            row[xbi] += d * am;
        }
        // The unclamped x is carried on, so an edge that leaves the grid sideways comes back at
        // the right place.
        x = xnext;
    }
}

// Works in place through a scratch grid. A running window sum makes the cost per pixel independent
// of the radius, and three box passes come close to a Gaussian.
void BoxBlur(std::vector<float>& v, int w, int h, int radius) {
    if (radius <= 0) return;
    std::vector<float> tmp(v.size());
    auto pass = [&](const std::vector<float>& src, std::vector<float>& dst, bool horizontal) {
        int n = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto idx = [&](int i) { return horizontal ? l * w + i : i * w + l; };
            float sum = 0;
            // Positions beyond the ends repeat the border value: with radius 2 the first window
            // reads cells 0, 0, 0, 1 and 2.
            for (int i = -radius; i <= radius; ++i)
                sum += src[idx(std::clamp(i, 0, n - 1))];
            for (int i = 0; i < n; ++i) {
                dst[idx(i)] = sum / static_cast<float>(2 * radius + 1);
                // Both indices clamp just as in the first window, so what leaves the sum is what
                // was once added to it.
                sum += src[idx(std::min(i + radius + 1, n - 1))] - src[idx(std::max(i - radius, 0))];
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(v, tmp, true);
        pass(tmp, v, false);
    }
}

}  // namespace

VectorPath& VectorPath::MoveTo(Vec2 p) {
    // Starting a new contour closes the previous one, so of the contours drawn here at most the
    // last stays open.
    if (open_) Close();
    contours_.push_back({p});
    start_ = last_ = p;
    open_ = true;
    return *this;
}

VectorPath& VectorPath::LineTo(Vec2 p) {
    // After Close this begins a new contour at the closed one's starting point.
    if (!open_) MoveTo(last_);
    contours_.back().push_back(p);
    last_ = p;
    return *this;
}

VectorPath& VectorPath::QuadTo(Vec2 c, Vec2 p) {
    // Copied first, because each LineTo below moves last_. The loop starts at 1 since that point
    // is already in the contour, and ends at t = 1, exactly on p.
    Vec2 a = last_;
    for (int i = 1; i <= kCurveSegments; ++i) {
        float t = static_cast<float>(i) / kCurveSegments, u = 1 - t;
        LineTo(a * (u * u) + c * (2 * u * t) + p * (t * t));
    }
    return *this;
}

VectorPath& VectorPath::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    Vec2 a = last_;
    for (int i = 1; i <= kCurveSegments; ++i) {
        float t = static_cast<float>(i) / kCurveSegments, u = 1 - t;
        LineTo(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p * (t * t * t));
    }
    return *this;
}

VectorPath& VectorPath::Close() {
    // Repeating the start gives Stroke its closing segment and tells Coverage that no closing edge
    // is needed. A lone point is left as it is.
    if (open_ && !contours_.empty() && contours_.back().size() > 1) contours_.back().push_back(start_);
    open_ = false;
    last_ = start_;
    return *this;
}

VectorPath& VectorPath::AddRect(float x, float y, float w, float h) {
    MoveTo({x, y}).LineTo({x + w, y}).LineTo({x + w, y + h}).LineTo({x, y + h});
    return Close();
}

VectorPath& VectorPath::AddRoundedRect(float x, float y, float w, float h, float r) {
    // The radius is held to half the shorter side, so a 40x20 box asked for 15 gets 10 and its
    // short ends become half circles. Neither side may be negative, as std::clamp needs ordered
    // bounds.
    r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
    if (r <= 0) return AddRect(x, y, w, h);
    constexpr float k = 0.5522847f;  // control-point distance of a quarter circle
    MoveTo({x + r, y});
    LineTo({x + w - r, y});
    CubicTo({x + w - r + r * k, y}, {x + w, y + r - r * k}, {x + w, y + r});
    LineTo({x + w, y + h - r});
    CubicTo({x + w, y + h - r + r * k}, {x + w - r + r * k, y + h}, {x + w - r, y + h});
    LineTo({x + r, y + h});
    CubicTo({x + r - r * k, y + h}, {x, y + h - r + r * k}, {x, y + h - r});
    LineTo({x, y + r});
    CubicTo({x, y + r - r * k}, {x + r - r * k, y}, {x + r, y});
    return Close();
}

VectorPath& VectorPath::AddEllipse(Vec2 c, float rx, float ry) {
    constexpr float k = 0.5522847f;
    // Runs right, bottom, left, top with y down, the same winding as AddRect, so overlapping
    // shapes merge instead of cancelling.
    MoveTo({c.x + rx, c.y});
    CubicTo({c.x + rx, c.y + ry * k}, {c.x + rx * k, c.y + ry}, {c.x, c.y + ry});
    CubicTo({c.x - rx * k, c.y + ry}, {c.x - rx, c.y + ry * k}, {c.x - rx, c.y});
    CubicTo({c.x - rx, c.y - ry * k}, {c.x - rx * k, c.y - ry}, {c.x, c.y - ry});
    CubicTo({c.x + rx * k, c.y - ry}, {c.x + rx, c.y - ry * k}, {c.x + rx, c.y});
    return Close();
}

VectorPath& VectorPath::AddPolygon(const std::vector<Vec2>& points) {
    if (points.size() < 2) return *this;
    MoveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i]);
    return Close();
}

VectorPath& VectorPath::AddStar(Vec2 c, int points, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the radii, half a tip apart: five tips give steps of 36
        // degrees. The -pi/2 points up because y runs down. With no tips the list stays empty and
        // AddPolygon adds nothing.
        float angle = -kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
    }
    return AddPolygon(pts);
}

VectorPath VectorPath::Transformed(Vec2 scale, Vec2 offset) const {
    // Only the points are carried over, not the pen state, so a LineTo on the result starts a new
    // contour rather than extending the last.
    VectorPath out;
    for (const auto& c : contours_) {
        std::vector<Vec2> moved;
        moved.reserve(c.size());
        for (Vec2 p : c)
            moved.push_back({p.x * scale.x + offset.x, p.y * scale.y + offset.y});
        out.contours_.push_back(std::move(moved));
    }
    return out;
}

VectorPath VectorPath::Transformed(Vec2 xAxis, Vec2 yAxis, Vec2 offset) const {
    VectorPath out;
    for (const auto& c : contours_) {
        std::vector<Vec2> moved;
        moved.reserve(c.size());
        for (Vec2 p : c)
            moved.push_back(xAxis * p.x + yAxis * p.y + offset);
        out.contours_.push_back(std::move(moved));
    }
    return out;
}

Color Paint::At(float x, float y) const {
    switch (kind) {
        case Kind::Solid:
            return color;
        case Kind::Linear: {
            Vec2 d = p1 - p0;
            float len2 = d.x * d.x + d.y * d.y;
            float t = len2 > 0 ? ((x - p0.x) * d.x + (y - p0.y) * d.y) / len2 : 0;
            return Lerp(color, color2, Clamp01(t));
        }
        case Kind::Radial: {
            float t = radius > 0 ? Vec2{x - p0.x, y - p0.y}.Length() / radius : 0;
            return Lerp(color, color2, Clamp01(t));
        }
    }
    return color;
}

std::vector<float> VectorCanvas::Coverage(const VectorPath& path, int w, int h) {
    const int rowW = w + 2;
    std::vector<float> acc(static_cast<std::size_t>(rowW) * h, 0.0f);
    for (const auto& c : path.contours()) {
        if (c.size() < 2) continue;
        for (std::size_t i = 0; i + 1 < c.size(); ++i)
            AccumulateEdge(acc, w, h, c[i], c[i + 1]);
        if (c.front() != c.back()) AccumulateEdge(acc, w, h, c.back(), c.front());
    }
    std::vector<float> cov(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        float sum = 0;
        const float* row = acc.data() + static_cast<std::size_t>(y) * rowW;
        for (int x = 0; x < w; ++x) {
            sum += row[x];
            cov[static_cast<std::size_t>(y) * w + x] = std::min(std::fabs(sum), 1.0f);
        }
    }
    return cov;
}

VectorCanvas::Area VectorCanvas::PathBounds(const VectorPath& path, int w, int h, int margin) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& c : path.contours())
        for (Vec2 p : c) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    if (x0 > x1) return {};
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - margin);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - margin);
    const int ix1 = std::min(w, static_cast<int>(std::ceil(x1)) + 1 + margin);
    const int iy1 = std::min(h, static_cast<int>(std::ceil(y1)) + 1 + margin);
    if (ix0 >= ix1 || iy0 >= iy1) return {};
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

void VectorCanvas::Compose(const std::vector<float>& coverage, const Area& area, const Paint& paint) {
    // The paint's colour at a pixel centre, as Paint::At gives it, with the per-paint terms hoisted.
    const Vec2 d = paint.p1 - paint.p0;
    const float len2 = d.x * d.x + d.y * d.y;
    const float invRadius = paint.radius > 0 ? 1 / paint.radius : 0;
    auto colorAt = [&](float x, float y) -> Color {
        switch (paint.kind) {
            case Paint::Kind::Solid:
                return paint.color;
            case Paint::Kind::Linear: {
                const float t = len2 > 0 ? ((x - paint.p0.x) * d.x + (y - paint.p0.y) * d.y) / len2 : 0;
                return Lerp(paint.color, paint.color2, Clamp01(t));
            }
            case Paint::Kind::Radial: {
                const Vec2 r{x - paint.p0.x, y - paint.p0.y};
                const float t = paint.radius > 0 ? r.Length() * invRadius : 0;
                return Lerp(paint.color, paint.color2, Clamp01(t));
            }
        }
        return paint.color;
    };
    for (int y = 0; y < area.h; ++y) {
        const float* row = coverage.data() + static_cast<std::size_t>(y) * area.w;
        const int py = area.y + y;
        Rgba8* dst = &target_.at(area.x, py);
        for (int x = 0; x < area.w; ++x) {
            const float c = row[x];
            if (c <= 0.002f) continue;
            const Color col = colorAt(static_cast<float>(area.x + x) + 0.5f, static_cast<float>(py) + 0.5f);
            const float a = Clamp01(col.a * c);
            Rgba8& px = dst[x];
            if (a >= 1.0f) {
                px = {static_cast<std::uint8_t>(std::clamp(col.r * 255.0f + 0.5f, 0.0f, 255.0f)),
                      static_cast<std::uint8_t>(std::clamp(col.g * 255.0f + 0.5f, 0.0f, 255.0f)),
                      static_cast<std::uint8_t>(std::clamp(col.b * 255.0f + 0.5f, 0.0f, 255.0f)), 255};
                continue;
            }
            const float keep = 1 - a;
            auto mix = [&](std::uint8_t dstv, float src) {
                return static_cast<std::uint8_t>(
                    std::clamp(src * a * 255.0f + dstv * keep + 0.5f, 0.0f, 255.0f));
            };
            px.r = mix(px.r, col.r);
            px.g = mix(px.g, col.g);
            px.b = mix(px.b, col.b);
            px.a = static_cast<std::uint8_t>(std::clamp(a * 255.0f + px.a * keep + 0.5f, 0.0f, 255.0f));
        }
    }
}

void VectorCanvas::Fill(const VectorPath& path, const Paint& paint) {
    if (target_.empty()) return;
    // Only the path's bounding box is rasterised: the same coverage as over the whole image, since
    // every edge lies inside it (edges left of the image still clamp to its first column).
    const VectorCanvas::Area area = PathBounds(path, target_.width(), target_.height(), 0);
    if (area.w == 0) return;
    const auto local = path.Transformed({1, 1}, {-static_cast<float>(area.x), -static_cast<float>(area.y)});
    Compose(Coverage(local, area.w, area.h), area, paint);
}

void VectorCanvas::Stroke(const VectorPath& path, float width, Color color) {
    // Each segment becomes a quad and each joint a disc; non-zero filling merges them (quads and discs
    // wound the same way, so that their overlaps add up rather than cancel).
    VectorPath outline;
    float r = width * 0.5f;
    for (const auto& c : path.contours()) {
        for (std::size_t i = 0; i + 1 < c.size(); ++i) {
            Vec2 a = c[i], b = c[i + 1], d = b - a;
            float len = d.Length();
            if (len < 1e-4f) continue;
            Vec2 n{-d.y / len * r, d.x / len * r};
            outline.AddPolygon({a - n, b - n, b + n, a + n});
        }
        for (Vec2 p : c)
            outline.AddCircle(p, r);
    }
    Fill(outline, color);
}

void VectorCanvas::Shadow(const VectorPath& path, Vec2 offset, float blur, Color color) {
    if (target_.empty()) return;
    const int w = target_.width(), h = target_.height();
    const int radius = static_cast<int>(blur / 3 + 0.5f);
    // Three box passes spread the shape by three radii; beyond that the blur is zero, so the box
    // around the shape gives the same result as the whole image.
    const auto moved = path.Transformed({1, 1}, offset);
    const VectorCanvas::Area area = PathBounds(moved, w, h, 3 * radius + 1);
    if (area.w == 0) return;
    auto cov = Coverage(moved.Transformed({1, 1}, {-static_cast<float>(area.x), -static_cast<float>(area.y)}),
                        area.w, area.h);
    BoxBlur(cov, area.w, area.h, radius);
    Compose(cov, area, Paint::Solid(color));
}

void VectorCanvas::Draw(const Pixmap& image, int x, int y, Color tint) {
    if (tint == Color::White()) {
        target_.Blend(image, x, y);
        return;
    }
    Pixmap tinted = image;
    for (auto& p : tinted.pixels()) {
        p.r = static_cast<std::uint8_t>(p.r * tint.r * tint.a);
        p.g = static_cast<std::uint8_t>(p.g * tint.g * tint.a);
        p.b = static_cast<std::uint8_t>(p.b * tint.b * tint.a);
        p.a = static_cast<std::uint8_t>(p.a * tint.a);
    }
    target_.Blend(tinted, x, y);
}

}  // namespace engine
