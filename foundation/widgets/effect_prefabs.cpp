/*
 * Builds the small visual effects in code and registers each builder under a name, then creates
 * the manager that refers to effects by those names. A builder receives the scene and a parent,
 * and returns the root of a new object. Most share one helper that adds the sprite, the sorting
 * layer and the scale, and one spark picture serves four effects at different sizes. The names are
 * plain strings, so a builder's registered name and the manager's field must be changed together.
 */
#include "foundation/widgets/effect_prefabs.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ambient/turns.h"
#include "foundation/art/art_library.h"
#include "foundation/displays/image_num.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/layout/auto_destroy.h"
#include "foundation/widgets/widget_art.h"

using engine::GameObject;
using engine::Scene;

namespace {

// Effects draw above the cards and below the tips.
constexpr const char* kEffectLayer = "Guide";

// Scales only x and y and returns the renderer, so that a caller can go on to adjust it, as Sweep
// does with the colour.
engine::SpriteRenderer& Sprite(GameObject& object, engine::SpritePtr sprite, float scale = 1) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->SetSortingLayerName(kEffectLayer);
    object.transform().SetLocalScale({scale, scale, 1});
    return *renderer;
}

// Five digit places on a small canvas of its own in the world; the holder scales it to 0.03.
GameObject* ScoreNumber(Scene& scene, GameObject* parent) {
    // At the holder's scale of 0.03 the 240 by 70 canvas covers 7.2 by 2.1 world units.
    GameObject* root = scene.CreateObject("ImageNumber", parent);
    engine::RectTransform::Of(*root).SetSizeDelta({240, 70});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->SetSortingLayerName(kEffectLayer);
    auto* number = root->AddComponent<ImageNum>();
    number->spriteNums = WidgetArt::Digits();
    for (std::size_t k = 0; k < number->imageNums.size(); ++k) {
        GameObject* place = engine::CreateUiObject(*root, "Place" + std::to_string(k));
        auto& rect = engine::RectTransform::Of(*place);
        rect.SetSizeDelta({44, 60});
        // Centred on the middle place: k = 0 lies at -80, k = 2 at 0 and k = 4 at 80. Places 44
        // wide at a step of 40 overlap by 4, and the row of 204 fits the canvas of 240.
        rect.SetAnchoredPosition({(static_cast<float>(k) - 2) * 40, 0});
        auto* image = place->AddComponent<engine::Image>();
        // The digits are only for show, so they must not catch touches meant for what lies
        // beneath.
        image->raycastTarget = false;
        number->imageNums[k] = image;
    }
    return root;
}

GameObject* Hammer(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("Tool2Ani", parent);
    // Uses the same "icon/tool/" numbering as the toolSprite list filled in BuildEffectManager.
    Sprite(*root, ArtLibrary::Get("icon/tool/1"), 1.6f);
    return root;
}

GameObject* ToolIcon(Scene& scene, GameObject* parent) {
    // CreateUiObject needs a real parent to refer to, so without one the scene makes the object.
    // The Image gets no picture here; the user of the template has to supply it.
    GameObject* root =
        parent ? engine::CreateUiObject(*parent, "ToolUnLock") : scene.CreateObject("ToolUnLock");
    root->AddComponent<engine::Image>()->raycastTarget = false;
    return root;
}

GameObject* JokerLight(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("JokerLight", parent);
    Sprite(*root, WidgetArt::Get("widget/spark"), 4);
    root->AddComponent<Rotate>()->oneCircleTime = 2;
    // The only template here that carries a component for its own removal; the others leave that
    // to whoever spawns them.
    root->AddComponent<AutoDestroy>()->deleyDestroyTime = 1.2f;
    return root;
}

GameObject* Sweep(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("LevelTool1", parent);
    // Slightly yellow and 70 percent opaque, so what the large spark passes over still shows
    // through.
    Sprite(*root, WidgetArt::Get("widget/spark"), 8).color = engine::Color(1, 1, 0.85f, 0.7f);
    return root;
}

// The glint that sweeps over the pyramid's draw pile while a won level counts it.
GameObject* PassGameHand(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("PassGameHandEffect", parent);
    Sprite(*root, ArtLibrary::Get("pyramid/hand_sweep"), 2.4f);
    return root;
}

GameObject* CoinBurst(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("GoldAdd", parent);
    constexpr float kRing = 0.35f;
    for (int i = 0; i < 6; ++i) {
        GameObject* spark = root->CreateChild("Spark");
        Sprite(*spark, WidgetArt::Get("widget/spark"), 0.8f);
        // Six sparks 60 degrees apart on a ring of 0.35: i = 0 stands at (0.35, 0), i = 1 at about
        // (0.175, 0.303). They are children of the root, so moving it carries the whole ring.
        const float angle = static_cast<float>(i) * 60 * engine::kDeg2Rad;
        spark->transform().SetLocalPosition({std::cos(angle) * kRing, std::sin(angle) * kRing, 0});
    }
    return root;
}

GameObject* Seed(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("SeedEffect", parent);
    Sprite(*root, WidgetArt::Get("widget/spark"), 1.5f);
    return root;
}

void RegisterTemplates() {
    engine::Prefabs::Register("Effect/ImageNumber", ScoreNumber);
    engine::Prefabs::Register("Effect/Tool2Ani", Hammer);
    engine::Prefabs::Register("Effect/ToolUnLock", ToolIcon);
    engine::Prefabs::Register("Effect/JokerLight", JokerLight);
    engine::Prefabs::Register("Effect/LevelTool1", Sweep);
    engine::Prefabs::Register("Effect/GoldAdd", CoinBurst);
    engine::Prefabs::Register("Effect/PassGameHand", PassGameHand);
    engine::Prefabs::Register("Effect/Seed", Seed);
}

}  // namespace

EffectManager& BuildEffectManager(GameObject& managers) {
    // Done before the manager exists, so the names registered here can already be looked up when
    // it first needs them.
    RegisterTemplates();
    auto* holder = managers.CreateChild("EffectManager")->AddComponent<EffectManager>();
    holder->imageNumberTemplate = "Effect/ImageNumber";
    holder->scoreBlueTemplate = "Effect/ScoreBlue";
    holder->tool2AniTemplate = "Effect/Tool2Ani";
    holder->toolUnLockTemplate = "Effect/ToolUnLock";
    holder->jokerLightTemplate = "Effect/JokerLight";
    holder->levelTool1Template = "Effect/LevelTool1";
    holder->goldAddEffect = "Effect/GoldAdd";
    holder->passGameHandEffect = "Effect/PassGameHand";
    holder->seedEffect = "Effect/Seed";
    // The pictures are numbered from 0, so raising kToolCount also calls for an "icon/tool/"
    // picture for each new index.
    for (int i = 0; i < EffectManager::kToolCount; ++i)
        holder->toolSprite[static_cast<std::size_t>(i)] = ArtLibrary::Get("icon/tool/" + std::to_string(i));
    return *holder;
}
