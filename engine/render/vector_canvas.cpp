#include "engine/render/vector_canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kCurveSegments = 16;

// Adds the signed area an edge covers in each cell of the rows it crosses; a running sum along each row
// then gives the coverage (the accumulation rasteriser of font renderers).
void AccumulateEdge(std::vector<float>& acc, int w, int h, Vec2 a, Vec2 b) {
    if (a.y == b.y) return;
    float dir = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
    }
    const float stride = static_cast<float>(w + 2);
    (void)stride;
    auto clampX = [w](float x) { return std::clamp(x, 0.0f, static_cast<float>(w)); };
    float dxdy = (b.x - a.x) / (b.y - a.y);
    float x = a.x;
    float y0 = a.y;
    if (y0 < 0) {
        x -= y0 * dxdy;
        y0 = 0;
    }
    float y1 = std::min(b.y, static_cast<float>(h));
    if (y0 >= y1) return;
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
        if (xbi <= xai + 1) {
            float xmf = 0.5f * (xa + xb) - xaFloor;
            row[xai] += d - d * xmf;
            row[xai + 1] += d * xmf;
        } else {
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
                for (int xi = xai + 2; xi < xbi - 1; ++xi) row[xi] += d * s;
                float a2 = a1 + static_cast<float>(xbi - xai - 3) * s;
                row[xbi - 1] += d * (1 - a2 - am);
            }
            row[xbi] += d * am;
        }
        x = xnext;
    }
}

void BoxBlur(std::vector<float>& v, int w, int h, int radius) {
    if (radius <= 0) return;
    std::vector<float> tmp(v.size());
    auto pass = [&](const std::vector<float>& src, std::vector<float>& dst, bool horizontal) {
        int n = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto idx = [&](int i) { return horizontal ? l * w + i : i * w + l; };
            float sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += src[idx(std::clamp(i, 0, n - 1))];
            for (int i = 0; i < n; ++i) {
                dst[idx(i)] = sum / static_cast<float>(2 * radius + 1);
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
    if (open_) Close();
    contours_.push_back({p});
    start_ = last_ = p;
    open_ = true;
    return *this;
}

VectorPath& VectorPath::LineTo(Vec2 p) {
    if (!open_) MoveTo(last_);
    contours_.back().push_back(p);
    last_ = p;
    return *this;
}

VectorPath& VectorPath::QuadTo(Vec2 c, Vec2 p) {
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
    for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
    return Close();
}

VectorPath& VectorPath::AddStar(Vec2 c, int points, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float angle = -kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
    }
    return AddPolygon(pts);
}

VectorPath VectorPath::Transformed(Vec2 scale, Vec2 offset) const {
    VectorPath out;
    for (const auto& c : contours_) {
        std::vector<Vec2> moved;
        moved.reserve(c.size());
        for (Vec2 p : c) moved.push_back({p.x * scale.x + offset.x, p.y * scale.y + offset.y});
        out.contours_.push_back(std::move(moved));
    }
    return out;
}

Color Paint::At(float x, float y) const {
    switch (kind) {
        case Kind::Solid: return color;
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
        for (std::size_t i = 0; i + 1 < c.size(); ++i) AccumulateEdge(acc, w, h, c[i], c[i + 1]);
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

void VectorCanvas::Compose(const std::vector<float>& coverage, const Paint& paint) {
    const int w = target_.width(), h = target_.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float c = coverage[static_cast<std::size_t>(y) * w + x];
            if (c <= 0.002f) continue;
            Color col = paint.At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            float a = Clamp01(col.a * c);
            Rgba8& d = target_.at(x, y);
            float keep = 1 - a;
            auto mix = [&](std::uint8_t dst, float src) {
                return static_cast<std::uint8_t>(std::clamp(src * a * 255.0f + dst * keep + 0.5f, 0.0f, 255.0f));
            };
            d.r = mix(d.r, col.r);
            d.g = mix(d.g, col.g);
            d.b = mix(d.b, col.b);
            d.a = static_cast<std::uint8_t>(std::clamp(a * 255.0f + d.a * keep + 0.5f, 0.0f, 255.0f));
        }
}

void VectorCanvas::Fill(const VectorPath& path, const Paint& paint) {
    if (target_.empty()) return;
    Compose(Coverage(path, target_.width(), target_.height()), paint);
}

void VectorCanvas::Stroke(const VectorPath& path, float width, Color color) {
    // Each segment becomes a quad and each joint a disc; non-zero filling merges them.
    VectorPath outline;
    float r = width * 0.5f;
    for (const auto& c : path.contours()) {
        for (std::size_t i = 0; i + 1 < c.size(); ++i) {
            Vec2 a = c[i], b = c[i + 1], d = b - a;
            float len = d.Length();
            if (len < 1e-4f) continue;
            Vec2 n{-d.y / len * r, d.x / len * r};
            outline.AddPolygon({a + n, b + n, b - n, a - n});
        }
        for (Vec2 p : c) outline.AddCircle(p, r);
    }
    Fill(outline, color);
}

void VectorCanvas::Shadow(const VectorPath& path, Vec2 offset, float blur, Color color) {
    if (target_.empty()) return;
    const int w = target_.width(), h = target_.height();
    auto cov = Coverage(path.Transformed({1, 1}, offset), w, h);
    BoxBlur(cov, w, h, static_cast<int>(blur / 3 + 0.5f));
    Compose(cov, Paint::Solid(color));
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
