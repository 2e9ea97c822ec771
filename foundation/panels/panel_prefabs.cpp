/*
 * Builds the object trees both panel frameworks stand on: a full-screen root for each framework,
 * and empty frames into which screens put their panels. The two roots get the same sorting layer
 * and order, so sibling order decides which framework draws on top. A frame is a full-screen root
 * with a sized body below it that carries the art and the animator. First-framework frames have a
 * backdrop of their own on the root, while the second framework shares one mask; its frames also
 * need AddUIPanel afterwards, which connects the handler to its panel.
 */
#include "foundation/panels/panel_prefabs.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_animations.h"
#include "foundation/panels/panel_art.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_panel_views.h"

namespace {

engine::GameObject* FullScreenChild(engine::GameObject& parent, std::string name) {
    auto* object = engine::CreateUiObject(parent, std::move(name));
    engine::RectTransform::Of(*object).FillParent();
    return object;
}

// A clear full-screen image: nothing shows, but taps stop here.
engine::Image* TapCatcher(engine::GameObject& object) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(engine::Color::Clear());
    return image;
}

// Without a transition a press leaves the clear or dimming image under the button looking as it
// did.
engine::Button* PlainButton(engine::GameObject& object) {
    auto* button = object.AddComponent<engine::Button>();
    button->transition = engine::Transition::None;
    return button;
}

// Must run before anything else is added to the root: PanelBase takes the root's first child as
// its panel body.
engine::GameObject* Body(engine::GameObject& root, engine::Vec2 size,
                         std::shared_ptr<const engine::AnimatorController> animation) {
    auto* body = engine::CreateUiObject(root, "Panel");
    engine::RectTransform::Of(*body).SetSizeDelta(size);
    UsePanelArt(*body->AddComponent<engine::Image>(), "ui/panel", palette::kPanel);
    body->AddComponent<engine::CanvasGroup>();
    body->AddComponent<engine::Animator>()->SetController(std::move(animation));
    return body;
}

// Panels open above the match board's cards, which are world sprites on the "Card" layer, and below
// the effects that fly over them (the "Guide" layer at its own orders).
void DrawAboveTheCards(engine::GameObject& root) {
    auto* layer = root.AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->SetSortingLayerName("Guide");
    layer->SetSortingOrder(-100);
}

}  // namespace

engine::GameObject* BuildPanelManager(engine::GameObject& canvas) {
    auto* root = FullScreenChild(canvas, "PanelManager");
    DrawAboveTheCards(*root);
    root->AddComponent<PanelManager>();
    return root;
}

engine::GameObject* BuildUIPanelViews(engine::GameObject& canvas) {
    // Registered along with the root, because the popup builders refuse to build without a parent.
    RegisterSharedPopupPrefabs();
    auto* root = FullScreenChild(canvas, "UIPanelViews");
    DrawAboveTheCards(*root);
    auto* views = root->AddComponent<UIPanelViews>();

    auto* mask = FullScreenChild(*root, "PanelMask");
    mask->AddComponent<engine::Image>()->SetColor(engine::Color::Black().WithAlpha(0));
    PlainButton(*mask)->onClick.AddListener(*views, [views] { views->OnButtonPanelMaskTaped(); });
    // The mask covers the whole screen even at alpha 0, so it stays inactive until wanted;
    // otherwise it would take taps while no panel is open.
    mask->SetActive(false);
    views->objMask = mask;
    return root;
}

PanelFrame BuildPanelFrame(engine::GameObject& parent, std::string name, engine::Vec2 bodySize) {
    auto* root = FullScreenChild(parent, std::move(name));
    // The backdrop: the panel fades it in to dim what lies behind.
    root->AddComponent<engine::Image>()->SetColor(engine::Color::Black().WithAlpha(0));
    // The root gets no animator, so the search of PanelBase, which starts at the root, ends at the
    // one on this body.
    auto* body = Body(*root, bodySize, panel_animations::PanelBody());
    return {root, body};
}

UIPanelFrame BuildUIPanelFrame(engine::GameObject& parent, std::string name, engine::Vec2 bodySize,
                               bool tapHurries) {
    auto* root = FullScreenChild(parent, std::move(name));
    auto* body = Body(*root, bodySize, panel_animations::UIPanelBody());
    auto* handler = body->AddComponent<AnimationFinishHandler>();
    // The handler sits on the same object as the animator because the animation's events arrive
    // there.
    handler->animator = body->GetComponent<engine::Animator>();
    if (tapHurries) {
        // The root has no picture of its own, so the clear image gives taps something to land on.
        // With tapHurries false the root has neither image nor button and does not hold taps back.
        TapCatcher(*root);
        PlainButton(*root)->onClick.AddListener(*handler, [handler] { handler->OnButtonFinishTaped(); });
    }
    return {root, body, handler};
}
