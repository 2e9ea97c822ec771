#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {
namespace {

int g_rectCacheDepth = 0;
// Changes with every change of a rect and every opening of an outermost cache scope; 0 is never current.
unsigned long long g_rectEpoch = 1;

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    auto* rt = object.AddComponent<RectTransform>();
    rt->Refresh();
    return *rt;
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    if (!parent) return nullptr;
    // Looked up once per parent: rect sizes walk up the chain all the time, and a component search is
    // the slow part of that walk.
    if (cachedParentObject_ == parent)
        if (RectTransform* rt = cachedParentRect_.Get()) return rt;
    RectTransform* rt = parent->GetComponent<RectTransform>();
    cachedParentObject_ = parent;
    cachedParentRect_ = rt;
    return rt;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

RectCacheScope::RectCacheScope() {
    if (g_rectCacheDepth++ == 0) ++g_rectEpoch;
}
RectCacheScope::~RectCacheScope() {
    --g_rectCacheDepth;
}

Rect RectTransform::rect() const {
    const bool caching = g_rectCacheDepth > 0;
    if (caching && cachedRectEpoch_ == g_rectEpoch) return cachedRect_;
    const Rect parent = ParentRect();
    const Vec2 size = Mul(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
    const Vec2 min = Mul(size, pivot_) * -1.0f;
    const Rect r{min.x, min.y, size.x, size.y};
    if (caching) {
        cachedRect_ = r;
        cachedRectEpoch_ = g_rectEpoch;
    }
    return r;
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vec2 boxMin = parent.min() + Mul(anchorMin_, parent.size());
    const Vec2 boxMax = parent.min() + Mul(anchorMax_, parent.size());
    return boxMin + Mul(boxMax - boxMin, pivot_);
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 local = transform().localPosition().xy();
    if (placed_ && appliedParent_.Get() == gameObject().parent()) return local - appliedReference_;
    if (!placed_ && local == Vec2{}) return {};
    return local - AnchorReference(ParentRect());
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::Refresh() {
    const Vec2 reference = AnchorReference(ParentRect());
    GameObject* parent = gameObject().parent();
    Vec3 local = transform().localPosition();
    const Vec3 before = local;
    if (!placed_) {
        // A new rect starts at anchored position zero, unless its object had been placed already.
        if (local.xy() == Vec2{}) {
            local.x = reference.x;
            local.y = reference.y;
        }
    } else if (appliedParent_.Get() == parent) {
        // Same parent: keep the anchored position while the reference moved (a resize of the parent).
        local.x += reference.x - appliedReference_.x;
        local.y += reference.y - appliedReference_.y;
    }
    // A new parent: the object keeps where the move put it, and its anchored position follows from there.
    if (!(local == before)) transform().SetLocalPosition(local);
    appliedReference_ = reference;
    appliedParent_ = parent;
    placed_ = true;
}

void RectTransform::RefreshTree() {
    Refresh();
    GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.childCount(); ++i)
        if (auto* child = self.child(i)->GetComponent<RectTransform>()) child->RefreshTree();
}

void RectTransform::RefreshActiveTree() {
    Refresh();
    GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject* child = self.child(i);
        if (!child->activeSelf()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) rt->RefreshActiveTree();
    }
}

template <class F>
void RectTransform::ChangeRect(F&& change) {
    Refresh();
    change();
    ++g_rectEpoch;
    RefreshTree();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    ChangeRect([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    ChangeRect([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    ChangeRect([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    ChangeRect([&] { sizeDelta_ = v; });
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Refresh();
    Vec3 local = transform().localPosition();
    if (local.x == appliedReference_.x + v.x && local.y == appliedReference_.y + v.y) return;
    local.x = appliedReference_.x + v.x;
    local.y = appliedReference_.y + v.y;
    transform().SetLocalPosition(local);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 shift = v - offsetMin();
    if (shift == Vec2{}) return;
    ChangeRect([&] {
        sizeDelta_ = sizeDelta_ - shift;
        Vec3 local = transform().localPosition();
        const Vec2 move = Mul(shift, Vec2{1, 1} - pivot_);
        transform().SetLocalPosition({local.x + move.x, local.y + move.y, local.z});
    });
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 shift = v - offsetMax();
    if (shift == Vec2{}) return;
    ChangeRect([&] {
        sizeDelta_ = sizeDelta_ + shift;
        Vec3 local = transform().localPosition();
        const Vec2 move = Mul(shift, pivot_);
        transform().SetLocalPosition({local.x + move.x, local.y + move.y, local.z});
    });
}

void RectTransform::FillParent() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin({0, 0});
    SetOffsetMax({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 delta = sizeDelta_;
    AxisValue(delta, axis) = size - AxisValue(ParentRect().size(), axis) *
                                        (AxisValue(anchorMax_, axis) - AxisValue(anchorMin_, axis));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const Axis axis = edge == RectEdge::Top || edge == RectEdge::Bottom ? Axis::Vertical : Axis::Horizontal;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    Vec2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
    AxisValue(min, axis) = AxisValue(max, axis) = fromEnd ? 1.0f : 0.0f;
    AxisValue(delta, axis) = size;
    SetAnchors(min, max);
    SetSizeDelta(delta);
    Vec2 position = anchoredPosition();
    const float p = AxisValue(pivot_, axis);
    AxisValue(position, axis) = fromEnd ? -inset - size * (1 - p) : inset + size * p;
    SetAnchoredPosition(position);
}

namespace {

// Brings the ancestors' rects and this one up to date, outermost first, before world values are read.
void RefreshChain(RectTransform& rt) {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = &rt; r; r = r->parentRect())
        chain.push_back(r);
    // The canvas at the top follows the screen and the camera before anything below it is read.
    if (auto* canvas = chain.back()->gameObject().GetComponent<Canvas>()) canvas->Place();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->Refresh();
}

}  // namespace

Vec3 RectTransform::WorldPosition() {
    RefreshChain(*this);
    return transform().position();
}

void RectTransform::SetWorldPosition(Vec3 world) {
    RefreshChain(*this);
    transform().SetPosition(world);
}

Vec3 RectTransform::WorldCenter() {
    RefreshChain(*this);
    return transform().TransformPoint(rect().center());
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) {
    RefreshChain(*this);
    const Rect r = rect();
    const Mat4 toWorld = transform().LocalToWorld();
    corners[0] = toWorld.TransformPoint({r.x, r.y, 0});
    corners[1] = toWorld.TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = toWorld.TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = toWorld.TransformPoint({r.x + r.width, r.y, 0});
}

Vec2 RectTransform::WorldToLocal(Vec3 world) {
    RefreshChain(*this);
    return transform().InverseTransformPoint(world).xy();
}

Vec2 RectTransform::CanvasSize() const {
    return CanvasScaler::CanvasSizeOf(gameObject());
}

const UiParts& UiPartsOf(const GameObject& object, UiParts& scratch) {
    if (const auto* rt = object.GetComponent<RectTransform>()) return rt->parts();
    ScanUiParts(object, scratch);
    return scratch;
}

GameObject* CreateUiObject(GameObject& parent, std::string name) {
    GameObject* child = parent.CreateChild(std::move(name));
    RectTransform::Of(*child);
    return child;
}

}  // namespace engine
