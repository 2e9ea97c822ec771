/*
 * Runs the tutorial highlights and hints with a dimming mask, cards renamed to "Tip", goal slots
 * moved to the "Tip" sorting layer, and pooled lights made of a glow, a frame and a hand. A show
 * call raises things and starts fading the mask in; the exits through FadeMask hide their hint or
 * lights at once and leave the remaining clean-up to the callback at the fade's end. FadeMask
 * completes a running fade before starting another, so that clean-up still happens when steps
 * follow quickly. Flags tell Update and ExitTip which hint is open, and ResetData drops the whole
 * state at once.
 */
#include "pyramid/tutorial/tip_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/art/art_library.h"
#include "pyramid/card.h"
#include "pyramid/game_manager.h"

namespace pyramid {
namespace {

constexpr float kMaskAlpha = 0.5f;
// The lights draw over every card raised with them; the glow under them.
constexpr int kGlowOrder = 1;
constexpr int kFrameOrder = 9000;
constexpr int kHandOrder = 9002;
// A light waiting in the pool lies out of sight.
constexpr engine::Vec3 kPoolPlace{0, 1000, 0};

engine::SpriteRenderer* Renderer(engine::GameObject* object) {
    return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The parts of a light are found by the child names MakeTipLight gives them; a missing part comes
// back as null, so callers test the result.
engine::SpriteRenderer* Hand(engine::GameObject& light) {
    return Renderer(light.FindChild("Hand"));
}

engine::SpriteRenderer* Frame(engine::GameObject& light) {
    return Renderer(light.FindChild("Frame"));
}

// A sprite's alpha from where it is to `to`.
engine::TweenHandle FadeSprite(engine::SpriteRenderer& sprite, float to, float seconds) {
    // The tween can outlive the sprite, so both lambdas go through a handle: once the sprite is
    // gone, the getter reads 0 and the setter does nothing.
    engine::Handle<engine::SpriteRenderer> handle(&sprite);
    return engine::Tween::To<float>([handle] { return handle ? handle->color.a : 0.0f; },
                                    [handle](float a) {
                                        if (handle) handle->color = handle->color.WithAlpha(a);
                                    },
                                    to, seconds)
        .SetTarget(engine::TweenTarget(sprite));
}

}  // namespace

void TipManager::Awake() {
    instance_ = engine::Handle<TipManager>(this);
}

void TipManager::OnDestroy() {
    // Cleared only while it still points here, so a manager that registered later keeps its place.
    if (instance_.Get() == this) instance_.Reset();
}

// The pinch hint is closed through GameManager, whose ShowScaleTip also sets canMove_ back to
// true; hiding it with this class's own method would leave canMove_ false.
void TipManager::Update() {
    if (!engine::Input::GetMouseButtonDown()) return;
    // The hints close at a press anywhere; the same press goes on to the table.
    if (scaleTipShown())
        if (GameManager* game = GameManager::instance()) game->ShowScaleTip(false);
    // ExitComboTip leaves isComboTip set. ExitTip or ResetData clears it, and until then a further
    // press runs the exit again.
    if (isComboTip) ExitComboTip();
    if (isBlueTip) ExitBlueTip();
}

bool TipManager::scaleTipShown() const {
    const engine::GameObject* tip = scaleTip.Get();
    return tip && tip->activeSelf();
}

// Tests the object and not the picture, so it is also true during a plain highlight, where
// ShowMask(false) leaves the object active with its image off.
bool TipManager::maskShown() const {
    const engine::Image* image = mask.Get();
    return image && image->gameObject().activeSelf();
}

float TipManager::maskAlpha() const {
    const engine::Image* image = mask.Get();
    return image ? image->alpha() : 0;
}

int TipManager::blueTipPage() const {
    if (const engine::GameObject* one = buleTipGo1.Get(); one && one->activeSelf()) return 1;
    if (const engine::GameObject* two = buleTipGo2.Get(); two && two->activeSelf()) return 2;
    return 0;
}

// Builds a light whose root is the glow, with the hand and the frame as children. Returns null
// when there is no lightRoot, and callers then go without the light.
engine::GameObject* TipManager::MakeTipLight() {
    engine::GameObject* root = lightRoot.Get();
    if (!root) return nullptr;
    engine::GameObject* light = root->CreateChild("TipLight");
    light->transform().SetLocalScale({1, 1, 1});
    // The light carries the card art's scale itself, so its parts keep scale 1 within it.
    auto part = [](engine::GameObject& object, const char* art, int order) {
        auto* sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite->sprite = ArtLibrary::Get(art);
        sprite->SetSortingLayerName("Tip");
        sprite->SetSortingOrder(order);
        return sprite;
    };
    // The glow starts transparent and only ShowTip raises it, to 0.9; the save-slot and tool
    // lights show their frame without it.
    part(*light, "card/guide", kGlowOrder)->color = engine::Color(1, 1, 1, 0);
    engine::GameObject* hand = light->CreateChild("Hand");
    // Place scales the light by the card's scale times kArtScale, so the offset is divided by
    // kArtScale first: on a card of scale 1 the hand lands 0.9 to the right and 1.4 down.
    part(*hand, "play/guide/hand", kHandOrder);
    // The finger's tip rests on the card's lower half.
    hand->transform().SetLocalPosition({0.9f / Card::kArtScale, -1.4f / Card::kArtScale, 0});
    engine::GameObject* frame = light->CreateChild("Frame");
    part(*frame, "pyramid/tip/frame", kFrameOrder)->color = engine::Color(1, 1, 1, 0);
    return light;
}

// Null entries in the pool are dropped on the way to a usable light, and a new one is made when
// the pool runs out. A pooled light is still inactive here; Place switches it on.
engine::GameObject* TipManager::GetTipLight() {
    engine::GameObject* light = nullptr;
    while (!tipLightPool_.empty() && !light) {
        light = tipLightPool_.back();
        tipLightPool_.pop_back();
    }
    if (!light) light = MakeTipLight();
    if (!light) return nullptr;
    // Undoes the half turn RecycleTipLight gave the light and the tilt Place may have given its
    // frame.
    light->transform().SetLocalEulerAngles({});
    for (engine::SpriteRenderer* sprite : light->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->transform().SetLocalEulerAngles({});
    return light;
}

void TipManager::RecycleTipLight(engine::GameObject* light) {
    if (!light) return;
    // Some frame fades loop without end, so they must be killed here or they would keep changing a
    // light that lies in the pool.
    for (engine::SpriteRenderer* sprite : light->GetComponentsInChildren<engine::SpriteRenderer>(true))
        engine::Tween::Kill(engine::TweenTarget(*sprite));
    light->SetActive(false);
    light->transform().SetLocalPosition(kPoolPlace);
    light->transform().SetLocalEulerAngles({0, -180, 0});
    if (engine::SpriteRenderer* glow = Renderer(light)) glow->color = engine::Color(1, 1, 1, 0);
    // A light entered twice would later be handed out for two cards at once.
    if (std::find(tipLightPool_.begin(), tipLightPool_.end(), light) == tipLightPool_.end())
        tipLightPool_.push_back(light);
}

void TipManager::RecycleList(std::vector<engine::GameObject*>& lights) {
    for (engine::GameObject* light : lights)
        RecycleTipLight(light);
    lights.clear();
}

void TipManager::Place(engine::GameObject& light, const Card* card, engine::Vec3 at, bool withHand) {
    const float scale = (card ? card->transform().localScale().x : 1.1f) * Card::kArtScale;
    light.transform().SetLocalScale({scale, scale, 1});
    light.transform().SetLocalPosition({at.x, at.y, -5});
    if (card)
        if (engine::GameObject* frame = light.FindChild("Frame"))
            frame->transform().SetLocalEulerAngles(card->transform().localEulerAngles());
    // Set on every use, because TipsColorHide may have switched the hand off during an earlier
    // one.
    if (engine::GameObject* hand = light.FindChild("Hand")) hand->SetActive(withHand);
    light.SetActive(true);
}

void TipManager::ShowMask(bool imageOn) {
    engine::Image* image = mask.Get();
    if (!image) return;
    image->SetEnabled(imageOn);
    image->gameObject().SetActive(true);
}

// Fades from the mask's current alpha. Without a mask `done` runs at once, so the table still gets
// its taps back.
void TipManager::FadeMask(float to, float seconds, std::function<void()> done) {
    engine::Image* image = mask.Get();
    if (!image) {
        if (done) done();
        return;
    }
    // A fade still running ends first, so that what it was to do at its end is done.
    engine::Tween::Kill(engine::TweenTarget(*image), true);
    auto tween = engine::DoFade(*image, to, seconds);
    if (done) tween.OnComplete(std::move(done));
}

void TipManager::SetAllColliders(bool on) {
    if (!allCards) return;
    for (Card* card : *allCards)
        if (card) card->colliderOn = on;
}

// The list is not emptied here but in ResetData, so cards of earlier steps are renamed again,
// which changes nothing for them.
void TipManager::LowerTipCards() {
    for (Card* card : tipCards_)
        if (card) card->SetName("Card");
}

// A slot number outside goalSlots is ignored. Only the sorting layer differs between raised and
// lowered; the order is 5 in both.
void TipManager::RaiseSlot(int slot, bool raise) {
    if (slot < 0 || slot >= static_cast<int>(goalSlots.size())) return;
    if (engine::Canvas* canvas = goalSlots[static_cast<std::size_t>(slot)].Get()) {
        canvas->SetSortingLayerName(raise ? "Tip" : "Default");
        canvas->SetSortingOrder(5);
    }
}

// Expects the caller to have switched the colliders off, as TipStepFrame does, since it only
// switches on those of its own cards. The first card is the one to tap and gets the hand. A card
// with no matching position is raised but gets neither light nor tap.
void TipManager::ShowTip(const std::vector<Card*>& cards, const std::vector<engine::Vec3>& pos) {
    // The plain highlight keeps the table in view: the mask stands (and fades) with its picture off; the
    // hints switch the picture on. (The fade goes first: an exit still fading ends before the new cards
    // are raised.)
    FadeMask(kMaskAlpha, 0.5f, nullptr);
    ShowMask(false);
    for (Card* card : cards) {
        if (!card) continue;
        tipCards_.push_back(card);
        card->SetName("Tip");
    }
    for (std::size_t i = 0; i < cards.size() && i < pos.size(); ++i) {
        Card* card = cards[i];
        if (card) card->colliderOn = true;
        engine::GameObject* light = GetTipLight();
        if (!light) continue;
        Place(*light, card, pos[i], i == 0);
        if (engine::SpriteRenderer* hand = Hand(*light); hand && i == 0) {
            hand->color = engine::Color(1, 1, 1, 0);
            StartCoroutine(TipsColor(engine::Handle<engine::SpriteRenderer>(hand)));
        }
        if (engine::SpriteRenderer* glow = Renderer(light)) glow->color = engine::Color(1, 1, 1, 0.9f);
        tipLightList_.push_back(light);
        if (engine::SpriteRenderer* frame = Frame(*light)) {
            engine::Tween::Kill(engine::TweenTarget(*frame));
            frame->color = frame->color.WithAlpha(0);
            // The first frame pulses without end; the others make two half-second passes, in and
            // out, and are dark again after one second.
            FadeSprite(*frame, 1, 0.5f).SetLoops(i == 0 ? -1 : 2, engine::LoopType::Yoyo);
        }
    }
}

// Closes whichever highlight is open. A save or combo hint goes first and returns early, ignoring
// both arguments, which is why EndTutorial calls this a second time to release the table.
void TipManager::ExitTip(bool canTouch, bool isFade) {
    if (isSaveAreaTip) {
        isSaveAreaTip = false;
        ExitSaveAreaTip();
        return;
    }
    if (isComboTip) {
        isComboTip = false;
        ExitComboTip();
        return;
    }
    // Between steps the call is (false, false): the mask fades to the 0.5 it already aims for,
    // stays active, and after 0.25 seconds the cards are lowered with taps off. With (true, true)
    // it fades out and the cards take taps again.
    FadeMask(isFade ? 0 : kMaskAlpha, 0.25f, [this, canTouch, isFade] {
        if (engine::Image* image = mask.Get()) image->gameObject().SetActive(!isFade);
        SetAllColliders(canTouch);
        LowerTipCards();
    });
    RecycleList(tipLightList_);
}

// Shows the move with two lights: the hand on the waste top fades away while the one on the save
// slot stays, above a pulsing frame. Only the waste top is made tappable.
void TipManager::ShowSaveAreaTip(Card* wasteTop, engine::Vec3 wastePos, engine::Vec3 slotPos) {
    isSaveAreaTip = true;
    FadeMask(kMaskAlpha, 0.5f, nullptr);
    ShowMask(true);
    if (wasteTop) {
        tipCards_.push_back(wasteTop);
        wasteTop->SetName("Tip");
        wasteTop->colliderOn = true;
    }
    if (engine::GameObject* light = GetTipLight()) {
        Place(*light, wasteTop, wastePos, true);
        if (engine::SpriteRenderer* hand = Hand(*light))
            StartCoroutine(TipsColorHide(engine::Handle<engine::SpriteRenderer>(hand)));
        if (engine::SpriteRenderer* frame = Frame(*light)) {
            frame->color = frame->color.WithAlpha(0);
            FadeSprite(*frame, 1, 0.5f);
        }
        tipLightList_.push_back(light);
    }
    if (engine::GameObject* light = GetTipLight()) {
        // The waste top is passed for the slot's light as well, so that both lights share its
        // scale and tilt.
        Place(*light, wasteTop, slotPos, true);
        if (engine::SpriteRenderer* hand = Hand(*light)) hand->color = engine::Color::White();
        if (engine::SpriteRenderer* frame = Frame(*light)) {
            frame->color = frame->color.WithAlpha(0);
            FadeSprite(*frame, 1, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        }
        tipLightList_.push_back(light);
    }
}

// Leaves colliders alone and keeps the cards named "Tip"; lowering them is left to a later exit or
// to ResetData.
void TipManager::ExitSaveAreaTip() {
    // The mask stays up for the next step.
    FadeMask(kMaskAlpha, 0.25f, [this] {
        for (Card* card : tipCards_)
            if (card) card->SetName("Tip");
    });
    RecycleList(tipLightList_);
}

// The arguments are not used, and colliders are left as the caller set them. In the level 34
// tutorial they are off, so the table waits until ExitComboTip gives it back.
void TipManager::ShowComboTip(const std::vector<Card*>&, const std::vector<engine::Vec3>&, bool) {
    isComboTip = true;
    RaiseSlot(kComboSlot, true);
    FadeMask(kMaskAlpha, 0.5f, nullptr);
    ShowMask(true);
    if (engine::GameObject* tip = comboTip.Get()) tip->SetActive(true);
}

void TipManager::ExitComboTip() {
    if (engine::GameObject* tip = comboTip.Get()) tip->SetActive(false);
    RaiseSlot(kComboSlot, false);
    // Taps return when the fade ends, 0.25 seconds later, or sooner if another fade cuts this one
    // short.
    FadeMask(0, 0.25f, [this] {
        SetAllColliders(true);
        LowerTipCards();
        if (engine::Image* image = mask.Get()) image->gameObject().SetActive(false);
    });
    RecycleList(tipLightList_);
}

void TipManager::ShowBlueTip() {
    isBlueTip = true;
    if (engine::GameObject* page = buleTipGo1.Get()) page->SetActive(true);
    RaiseSlot(kBlueSlot, true);
    FadeMask(kMaskAlpha, 0.5f, nullptr);
    ShowMask(true);
}

// The hint has two pages, and a press moves on by one. The first press swaps the pages and the
// raised slot and returns with isBlueTip still set, so that the second press comes back here and
// closes the hint.
void TipManager::ExitBlueTip() {
    engine::GameObject* one = buleTipGo1.Get();
    if (one && one->activeSelf()) {
        one->SetActive(false);
        if (engine::GameObject* two = buleTipGo2.Get()) two->SetActive(true);
        RaiseSlot(kBlueSlot, false);
        RaiseSlot(kGoldSlot, true);
        return;
    }
    isBlueTip = false;
    if (engine::GameObject* two = buleTipGo2.Get()) two->SetActive(false);
    // The gold slot is lowered only at the end, so it stays in the raised layer while the mask
    // fades.
    FadeMask(0, 0.25f, [this] {
        RaiseSlot(kGoldSlot, false);
        if (engine::Image* image = mask.Get()) image->gameObject().SetActive(false);
    });
}

// Lights the cards where they lie, without a hand. Raising and enabling them are separate loops,
// so a card stays tappable even if no light could be made for it.
void TipManager::ShowTool2Tip(const std::vector<Card*>& cards) {
    FadeMask(kMaskAlpha, 0.5f, nullptr);
    ShowMask(true);
    for (Card* card : cards) {
        if (!card) continue;
        engine::GameObject* light = GetTipLight();
        if (!light) continue;
        Place(*light, card, card->transform().localPosition(), false);
        if (engine::SpriteRenderer* frame = Frame(*light)) {
            // Clears the tilt Place has just copied from the card.
            frame->transform().SetLocalEulerAngles({});
            frame->color = frame->color.WithAlpha(0);
            FadeSprite(*frame, 1, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        }
        // Kept in a list of its own, which ExitTip does not recycle; EixtTool2Tip and ResetData
        // do.
        tool2TipLight_.push_back(light);
    }
    for (Card* card : cards) {
        if (!card) continue;
        tipCards_.push_back(card);
        card->SetName("Tip");
    }
    for (Card* card : cards)
        if (card) card->colliderOn = true;
}

void TipManager::EixtTool2Tip() {
    ExitTip(true, true);
    RecycleList(tool2TipLight_);
}

void TipManager::ShowScaleTip(bool show) {
    engine::Image* image = mask.Get();
    engine::GameObject* tip = scaleTip.Get();
    if (show) {
        if (image) {
            // The mask is set to transparent black first, so the hint fades in from nothing
            // whatever alpha was left. Hiding it has no fade.
            engine::Tween::Kill(engine::TweenTarget(*image));
            image->SetColor(engine::Color(0, 0, 0, 0));
        }
        FadeMask(kMaskAlpha, 0.5f, nullptr);
        ShowMask(true);
        if (tip) tip->SetActive(true);
        return;
    }
    if (image) image->gameObject().SetActive(false);
    if (tip) tip->SetActive(false);
}

void TipManager::ResetData() {
    // Stopped before the lights are recycled, so that no hand fade goes on writing to a light in
    // the pool.
    StopAllCoroutines();
    if (engine::Image* image = mask.Get()) {
        engine::Tween::Kill(engine::TweenTarget(*image));
        image->SetColor(engine::Color(0, 0, 0, 0));
        image->gameObject().SetActive(false);
    }
    SetAllColliders(true);
    // Must come before tipCards_ is cleared, since that list says which cards to lower.
    LowerTipCards();
    RecycleList(tipLightList_);
    RecycleList(tool2TipLight_);
    tipCards_.clear();
    for (auto* hint : {comboTip.Get(), buleTipGo1.Get(), buleTipGo2.Get(), scaleTip.Get()})
        if (hint) hint->SetActive(false);
    for (int slot = 0; slot < static_cast<int>(goalSlots.size()); ++slot)
        RaiseSlot(slot, false);
    isSaveAreaTip = isComboTip = isBlueTip = false;
}

// Brings the hand in over 20 steps, alpha 0, 0.05 and so on up to 0.95, then sets 1. The handle is
// tested again after each wait, and the loop ends early once the light is switched off, as
// recycling does.
engine::Routine TipManager::TipsColor(engine::Handle<engine::SpriteRenderer> hand) {
    for (int i = 0; i < 20 && hand && hand->gameObject().activeInHierarchy(); ++i) {
        hand->color = hand->color.WithAlpha(0.05f * static_cast<float>(i));
        co_await engine::Wait(0.01f);
    }
    co_await engine::NextFrame();
    if (hand) hand->color = hand->color.WithAlpha(1);
}

// Runs the other way, from 1 down to 0.05, and then switches the hand off, which removes the last
// trace of it.
engine::Routine TipManager::TipsColorHide(engine::Handle<engine::SpriteRenderer> hand) {
    for (int i = 0; i < 20 && hand; ++i) {
        hand->color = hand->color.WithAlpha(1 - 0.05f * static_cast<float>(i));
        co_await engine::Wait(0.01f);
    }
    if (hand) hand->gameObject().SetActive(false);
}

}  // namespace pyramid
