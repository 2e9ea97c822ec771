/*
 * Creates the tutorial's pointer and its darkening. RegisterHintPrefabs only makes the pointer's
 * builder known under "CardGuide", the name that CorvaneTips holds in guidePrefab, so the two
 * strings have to agree. BuildHints makes the darkening first and then the hints component, which
 * receives the finished image as its guideMask.
 */
#include "match/hints/hint_prefabs.h"

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/art_library.h"
#include "match/hints/corvane_tips.h"

using engine::GameObject;

namespace {

// Above every card of the table and the stock, below the guided cards.
constexpr int kMaskOrder = 10000;
// Counts within the guide layer only. The mask's larger order belongs to the card layer, so the
// two numbers are not rivals.
constexpr int kPointerOrder = 1000;

// Without a parent the pointer becomes an object of the scene itself. The tap moves the child
// picture, which leaves the root free to be placed on a card.
GameObject* BuildCardGuide(engine::Scene& scene, GameObject* parent) {
    GameObject* root = parent ? parent->CreateChild("CardGuide") : scene.CreateObject("CardGuide");
    // In the glow's frame a card is 1.8 x 2.52: the hand rests on its lower right, finger on the face.
    root->transform().SetLocalPosition({0.45f, -0.75f, 0});
    GameObject* image = root->CreateChild("Image");
    auto* sprite = image->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = ArtLibrary::Get("play/guide/hand");
    sprite->SetSortingLayerName(CorvaneTips::kGuideLayer);
    sprite->SetSortingOrder(kPointerOrder);
    // A gentle tap, over and over.
    engine::DoLocalMove(image->transform(), {-0.08f, 0.12f, 0}, 0.45f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    return root;
}

}  // namespace

void RegisterHintPrefabs() {
    engine::Prefabs::Register("CardGuide", BuildCardGuide);
}

// The mask starts inactive and fully transparent, and it takes no raycasts, so it does not catch
// touches itself.
CorvaneTips* BuildHints(GameObject& game) {
    GameObject* maskObject = engine::CreateUiObject(game, "GuideMask");
    engine::RectTransform::Of(*maskObject).FillParent();
    auto* canvas = maskObject->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName(CorvaneTips::kCardLayer);
    canvas->SetSortingOrder(kMaskOrder);
    auto* mask = maskObject->AddComponent<engine::Image>();
    mask->SetSprite(ArtLibrary::Get("ui/pixel"));
    mask->SetColor(engine::Color(0, 0, 0, 0));
    mask->raycastTarget = false;
    maskObject->SetActive(false);

    GameObject* tipsObject = game.CreateChild("CorvaneTips");
    auto* tips = tipsObject->AddComponent<CorvaneTips>();
    tips->guideMask = mask;
    return tips;
}
