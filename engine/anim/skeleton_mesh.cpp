/*
 * Turns a skeleton pose into a triangle list grouped into texture batches.
 * SkeletonSprites::Resolve first finds the sprites for the sprite slots, and BuildSkeletonMesh
 * then walks the slots in drawing order, placing each visible part by its bone's world matrix and
 * the part's own offset and rotation. The sprite list runs parallel to the slot list, so both must
 * come from the same skeleton data.
 */
#include "engine/anim/skeleton_mesh.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kEllipseSegments = 32;

SpriteLookup& GlobalLookup() {
    static SpriteLookup lookup;
    return lookup;
}

// Covers the vertices from firstVertex to the end, so it is called after a part has been appended.
// Only the last batch is extended, to keep the drawing order: parts with textures A, A, B, A make
// three batches, not two. Solid parts have a null texture and merge with each other in the same
// way.
void AddToBatch(SkeletonMesh& out, const TexturePtr& texture, std::size_t firstVertex) {
    const auto count = static_cast<std::uint32_t>(out.vertices.size() - firstVertex);
    if (!out.batches.empty() && out.batches.back().texture == texture) {
        out.batches.back().count += count;
        return;
    }
    out.batches.push_back({texture, static_cast<std::uint32_t>(firstVertex), count});
}

}  // namespace

void SetSkeletonSpriteLookup(SpriteLookup lookup) {
    GlobalLookup() = std::move(lookup);
}

const SpriteLookup& SkeletonSpriteLookup() {
    return GlobalLookup();
}

const std::vector<SpritePtr>& SkeletonSprites::Resolve(const SkeletonData& data, const SpriteLookup& lookup) {
    if (data_ != &data) {
        data_ = &data;
        sprites_.assign(data.slots.size(), nullptr);
        reported_.assign(data.slots.size(), false);
    }
    const SpriteLookup& use = lookup ? lookup : SkeletonSpriteLookup();
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        const PartData& part = data.slots[i].part;
        // Found sprites are kept for as long as the same data is passed. Missing ones are looked
        // up again on each call, so a sprite that becomes available later is picked up, but a slot
        // is warned about only once.
        if (part.shape != PartShape::Sprite || sprites_[i]) continue;
        if (use) sprites_[i] = use(part.sprite);
        if (!sprites_[i] && !reported_[i]) {
            log::Warn("Skeleton '{}': slot '{}': no sprite '{}'{}", data.name, data.slots[i].name,
                      part.sprite, use ? "" : " (no sprite lookup is set)");
            reported_[i] = true;
        }
    }
    return sprites_;
}

void BuildSkeletonMesh(const SkeletonPose& pose, const std::vector<SpritePtr>& sprites, Color tint,
                       SkeletonMesh& out) {
    out.Clear();
    const SkeletonData* data = pose.data();
    if (!data || tint.a <= 0) return;
    for (std::size_t i = 0; i < data->slots.size(); ++i) {
        const SlotData& slotData = data->slots[i];
        const SkeletonPose::Slot& slot = pose.slots()[i];
        const PartData& part = slotData.part;
        if (!slot.visible) continue;
        const Color color = tint * slot.color * part.color;
        if (color.a <= 0) continue;

        const Sprite* sprite = nullptr;
        if (part.shape == PartShape::Sprite) {
            sprite = i < sprites.size() ? sprites[i].get() : nullptr;
            if (!sprite || !sprite->texture) continue;
        }
        Vec2 size = part.size;
        // One missing side is enough to take both from the sprite: a part of 50 x 0 gets the
        // sprite's full pixel size.
        if (sprite && (size.x <= 0 || size.y <= 0)) size = sprite->PixelSize();
        if (size.x <= 0 || size.y <= 0) continue;

        const Mat4 toSkeleton =
            pose.bones()[static_cast<std::size_t>(slotData.bone)].world *
            Mat4::TRS({part.offset.x, part.offset.y, 0}, {0, 0, part.rotation}, {1, 1, 1});
        // Puts the pivot at the local origin. A 20 x 10 part with pivot (0.5, 0.5) spans (-10, -5)
        // to (10, 5).
        const Vec2 min{-part.pivot.x * size.x, -part.pivot.y * size.y};
        const Vec2 max = min + size;
        auto at = [&](Vec2 local, Vec2 uv) {
            return SkeletonVertex{toSkeleton.TransformPoint({local.x, local.y, 0}).xy(), color, uv};
        };
        const std::size_t first = out.vertices.size();
        if (part.shape == PartShape::Ellipse) {
            const Vec2 centre = (min + max) * 0.5f, radius = size * 0.5f;
            const SkeletonVertex middle = at(centre, {0.5f, 0.5f});
            SkeletonVertex previous = at({centre.x + radius.x, centre.y}, {1, 0.5f});
            for (int s = 1; s <= kEllipseSegments; ++s) {
                const float angle = 2 * kPi * static_cast<float>(s) / kEllipseSegments;
                // V runs down while y runs up, hence the minus: a quarter turn (s = 8) lies at the
                // top, with UV (0.5, 0).
                const SkeletonVertex next =
                    at({centre.x + radius.x * std::cos(angle), centre.y + radius.y * std::sin(angle)},
                       {0.5f + 0.5f * std::cos(angle), 0.5f - 0.5f * std::sin(angle)});
                out.vertices.insert(out.vertices.end(), {middle, previous, next});
                previous = next;
            }
        } else {
            const Vec2 uvMin = sprite ? sprite->UvMin() : Vec2{0, 0};
            const Vec2 uvMax = sprite ? sprite->UvMax() : Vec2{1, 1};
            const SkeletonVertex bl = at(min, {uvMin.x, uvMax.y}), br = at({max.x, min.y}, uvMax),
                                 tr = at(max, {uvMax.x, uvMin.y}), tl = at({min.x, max.y}, uvMin);
            out.vertices.insert(out.vertices.end(), {bl, br, tr, bl, tr, tl});
        }
        AddToBatch(out, sprite ? sprite->texture : nullptr, first);
    }
}

}  // namespace engine
