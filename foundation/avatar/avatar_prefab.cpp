#include "foundation/avatar/avatar_prefab.h"

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/avatar/avatar.h"
#include "foundation/avatar/avatar_art.h"

namespace {

constexpr const char* kSkeleton = "anim/avatar";
// Canvas units per skeleton pixel: the panda stands about 210 units tall on the 720-wide screen, at
// the bottom right beside the open reserve, clear of the table above it.
constexpr float kFigureScale = 0.72f;

}  // namespace

Avatar* BuildAvatar(engine::GameObject& screen, engine::GameObject& holder) {
    engine::GameObject* figure = engine::CreateUiObject(screen, "Mascot");
    auto& rect = engine::RectTransform::Of(*figure);
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({200, 260});
    rect.SetAnchoredPosition({-100, 150});

    auto* graphic = figure->AddComponent<engine::SkeletonGraphic>();
    graphic->raycastTarget = false;  // taps go through the mascot to the table
    graphic->scale = kFigureScale;
    graphic->spriteLookup = [](std::string_view name) { return AvatarArt::Get(name); };
    graphic->SetSkeletonData(engine::SkeletonData::Load(kSkeleton));
    // The figure starts where every return to the level scene leaves it: ducked away in "init"'s end pose.
    engine::SkeletonAnimation& state = graphic->animation();
    if (state.HasAnimation("init")) {
        const engine::TrackEntryPtr init = state.SetAnimation(0, "init", false);
        state.Update(init->duration());
    }

    auto* avatar = holder.CreateChild("Avatar")->AddComponent<Avatar>();
    avatar->sg = engine::Handle<engine::SkeletonGraphic>(graphic);
    return avatar;
}
