/*
 * Builds, combines and inverts affine matrices, and turns one vector towards another. Matrices act
 * on column vectors: translation sits in m[3], and in A * B the right-hand factor B is applied
 * first. TRS therefore scales, then rotates, then translates.
 */
#include "engine/core/math.h"

namespace engine {

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    float la = a.Length(), lb = b.Length();
    float len = Lerp(la, lb, t);
    // A vector of almost no length has no direction to turn, so the result is a straight blend.
    if (la < 1e-12f || lb < 1e-12f) return Lerp(a, b, t);
    Vec3 na = a / la, nb = b / lb;
    // Rounding can push the dot product just past 1, where acos would give NaN.
    float dot = std::clamp(Vec3::Dot(na, nb), -1.0f, 1.0f);
    float angle = std::acos(dot);
    if (angle < 1e-6f) return na * len;
    Vec3 axis = Vec3::Cross(na, nb);
    if (axis.Length() < 1e-6f) {
        // Opposite directions: turn in the plane of a and a fixed reference axis (z, or x when a is along z).
        Vec3 ref = std::fabs(na.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
        // This is the part of ref perpendicular to na. For na = (1,0,0) it is (0,0,1), so the
        // halfway direction is +y.
        axis = Vec3::Cross(na, Vec3::Cross(ref, na));
    }
    Vec3 perp = Vec3::Cross(axis.Normalized(), na);
    float th = angle * t;
    // na and perp are unit vectors at right angles. From (1,0,0) to (0,2,0) at t = 0.5, th is 45
    // degrees and len 1.5, giving about (1.06, 1.06, 0).
    return (na * std::cos(th) + perp * std::sin(th)) * len;
}

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Mat4 Mat4::RotationEuler(Vec3 d) {
    // A positive angle turns axis a towards axis b: rot(0, 1, 90) takes (1,0,0) to (0,1,0).
    auto rot = [](int a, int b, float deg) {
        Mat4 r;
        float c = std::cos(deg * kDeg2Rad), s = std::sin(deg * kDeg2Rad);
        r.m[a][a] = c;
        r.m[a][b] = s;
        r.m[b][a] = -s;
        r.m[b][b] = c;
        return r;
    };
    Mat4 rx = rot(1, 2, d.x);  // about x: y->z
    Mat4 ry = rot(2, 0, d.y);  // about y: z->x
    Mat4 rz = rot(0, 1, d.z);  // about z: x->y
    return ry * rx * rz;
}

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    // Without rotation the product is just the scale with t in the last column, so the
    // trigonometry and both multiplications are skipped.
    if (e == Vec3{}) {
        Mat4 r = Scale(s);
        r.m[3][0] = t.x;
        r.m[3][1] = t.y;
        r.m[3][2] = t.z;
        return r;
    }
    return Translation(t) * RotationEuler(e) * Scale(s);
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            for (int k = 0; k < 4; ++k)
                v += m[k][row] * o.m[c][k];
            r.m[c][row] = v;
        }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation, as suits directions and offsets; InverseAffine uses it to carry the
// translation through the inverted 3x3 part.
Vec3 Mat4::TransformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::InverseAffine() const {
    // Invert the 3x3 part, then the translation.
    float a = m[0][0], b = m[1][0], c = m[2][0];
    float d = m[0][1], e = m[1][1], f = m[2][1];
    float g = m[0][2], h = m[1][2], i = m[2][2];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // The limit is on the determinant, so tiny scales count as singular too: 1e-7 on all axes
    // gives about 1e-21 and returns the identity.
    if (std::fabs(det) < 1e-20f) return Identity();
    float inv = 1.0f / det;
    Mat4 r;
    r.m[0][0] = (e * i - f * h) * inv;
    r.m[1][0] = (c * h - b * i) * inv;
    r.m[2][0] = (b * f - c * e) * inv;
    r.m[0][1] = (f * g - d * i) * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[2][1] = (c * d - a * f) * inv;
    r.m[0][2] = (d * h - e * g) * inv;
    r.m[1][2] = (b * g - a * h) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    Vec3 t = Translation();
    Vec3 it = r.TransformVector(t);
    // The inverse of M*p + t is inv(M)*p - inv(M)*t: with scale 2 and translation 4, the new
    // translation is -2.
    r.m[3][0] = -it.x;
    r.m[3][1] = -it.y;
    r.m[3][2] = -it.z;
    return r;
}

}  // namespace engine
