/*
 * Draws a card from its CardState as a stack of sprites and animates its turn and shadow. Static
 * functions map the state to art names, and Show puts them on the parts, remembering state and
 * order so that Reshow can repeat them after a change of side or shadow. HalfTurn may hold one
 * side up against the state for a while, and ResetView cancels that. The shadow leaves the card's
 * hierarchy during a flight, so updating, disabling and destroying the card each have to look
 * after it.
 */
#include "pyramid/card.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "foundation/art/art_library.h"
#include "pyramid/layout/cell_codes.h"

namespace pyramid {
namespace {

constexpr std::array<const char*, 5> kLockColours{"gray", "blue", "green", "red", "purple"};
constexpr std::array<const char*, 2> kMossColours{"green", "red"};
const engine::Color kCovered{0.7f, 0.7f, 0.7f, 1};

engine::SpriteRenderer* Part(engine::GameObject& root, const char* name) {
    engine::GameObject* object = root.CreateChild(name);
    object->transform().SetLocalScale({Card::kArtScale, Card::kArtScale, 1});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingLayerName("Card");
    return renderer;
}

void Set(engine::SpriteRenderer* renderer, const std::string& art, int order, engine::Color tint) {
    if (!renderer) return;
    renderer->gameObject().SetActive(!art.empty());
    if (art.empty()) return;
    renderer->sprite = ArtLibrary::Get(art);
    renderer->SetSortingOrder(order);
    renderer->color = tint;
}

// An index outside the table falls back to the first entry, so a lock with specialValue 5 is drawn
// gray.
const char* Colour(int index, const auto& table) {
    return table[static_cast<std::size_t>(index < 0 || index >= static_cast<int>(table.size()) ? 0 : index)];
}

}  // namespace

std::string Card::FaceArt(const CardState& s) {
    if (s.cardValue == kJokerValue) return "card/joker";
    // Values 0 to 12 become art ranks 1 to 13; any other value that is not the joker is drawn as
    // rank 1.
    const int rank = s.cardValue < 0 || s.cardValue > 12 ? 1 : s.cardValue + 1;
    return std::string("card/face/") + (s.cardColor == 0 ? "hearts/" : "spades/") + std::to_string(rank);
}

std::string Card::BackArt(const CardState& s) {
    if (s.isGold) return "card/back/gold";
    if (s.isBlue) return "card/back/blue";
    return "card/back";
}

std::string Card::MarkArt(const CardState& s) {
    if (s.isGold) return "card/mark/gold";
    if (s.isBlue) return "card/mark/blue";
    return {};
}

// The first match wins, so the order is a priority: a bandage hides a key, and moss or a vine
// comes before the plain arrow, which Overlay2Art can add on top.
std::string Card::OverlayArt(const CardState& s) {
    if (s.isbandage) return "overlay/bandage";
    if (s.isKey) return std::string("overlay/key/") + Colour(s.specialValue, kLockColours);
    if (s.isLock) return std::string("overlay/lock/") + Colour(s.specialValue, kLockColours);
    if (s.isMoss || s.isMossUpDown)
        return std::string("overlay/moss/") + Colour(s.specialValue, kMossColours);
    if (s.isVine || s.isVineUpDown)
        return std::string("overlay/vine/") + Colour(s.specialValue, kMossColours);
    if (s.isUpDown) return s.upDownValue == 0 ? "overlay/arrow/up" : "overlay/arrow/down";
    if (s.isChain) return "pyramid/chain/" + std::to_string(std::clamp(s.specialValue, 1, kChainLinks));
    if (s.isKelp) return "pyramid/kelp/" + std::to_string(std::clamp(s.specialValue, 1, kKelpStages));
    if (s.isLeaf) return "pyramid/leaf";
    if (s.cardType == CardType::RedBonus) return "pyramid/bonus/red";
    if (s.cardType == CardType::BlueBonus) return "pyramid/bonus/blue";
    if (s.cardType == CardType::CandyBonus) return "pyramid/bonus/candy";
    return {};
}

std::string Card::Overlay2Art(const CardState& s) {
    // An arrow card that also carries moss or a vine shows both.
    if ((s.cardType == CardType::MossUpDown || s.cardType == CardType::VineUpDown) &&
        s.cardValue != kJokerValue)
        return s.upDownValue == 0 ? "overlay/arrow/up" : "overlay/arrow/down";
    return {};
}

void Card::Show(const CardState& s, int order) {
    order_ = order;
    shown_ = s;
    hasShown_ = true;
    const bool backSide = ShowsBack();
    // A flying card with its shadow draws two steps higher, the shadow in between.
    const int lifted = order + (isShowShadow_ ? 2 : 0);
    const engine::Color tint = s.isPressed ? kCovered : engine::Color::White();
    Set(back, backSide ? BackArt(s) : "", lifted, tint);
    Set(face, backSide ? "" : FaceArt(s), lifted, tint);
    Set(mark, backSide ? "" : MarkArt(s), lifted + 1, tint);
    Set(overlay, OverlayArt(s), lifted + 2, tint);
    Set(overlay2, backSide ? "" : Overlay2Art(s), lifted + 3, tint);
    // At order 10 a resting card uses 10 to 13. In flight its parts move to 12 to 15 and the
    // shadow takes 11.
    if (shadow) shadow->SetSortingOrder(order + 1);
}

bool Card::ShowsBack() const {
    if (held == Side::Back) return true;
    if (held == Side::Face) return false;
    return shown_.isBack;
}

void Card::Reshow() {
    if (hasShown_) Show(shown_, order_);
}

// Turns the card in two halves, with the side given in `from` held up until the middle. From then
// on the state decides, so the new state must be shown before the midpoint. A turn of 0.4 seconds
// takes 0.2 for each half, and the delay applies to the first half alone.
void Card::HalfTurn(float delay, float seconds, Side from, std::function<void()> onTurned) {
    engine::TweenManager& tweens = engine::TweenManager::Of(gameObject().scene());
    tweens.Kill(*this);
    held = from;
    Reshow();
    turning_ = true;
    // Each turn takes a new serial. A callback left from an earlier turn finds a different number
    // and returns, so its onTurned is not called.
    const int serial = ++turnSerial_;
    const float half = std::max(0.0f, seconds) * 0.5f;
    const engine::Handle<Card> self(this);
    const auto angle = [self] { return self ? self->transform().localEulerAngles().y : 0.0f; };
    const auto setAngle = [self](float y) {
        if (!self) return;
        engine::Vec3 e = self->transform().localEulerAngles();
        e.y = y;
        self->transform().SetLocalEulerAngles(e);
    };
    // Edge on at the middle, where the other side comes round; the second half turns it back into view
    // from the other edge, so neither side is ever seen mirrored.
    tweens.To<float>(angle, setAngle, -90.0f, half)
        .SetEase(engine::Ease::Linear)
        .SetDelay(std::max(0.0f, delay))
        .SetTarget(*this)
        .OnComplete([self, serial, angle, setAngle, half, onTurned] {
            if (!self || self->turnSerial_ != serial) return;
            self->held = Side::State;
            self->Reshow();
            setAngle(90.0f);
            engine::TweenManager::Of(self->gameObject().scene())
                .To<float>(angle, setAngle, 0.0f, half)
                .SetEase(engine::Ease::Linear)
                .SetTarget(*self)
                .OnComplete([self, serial, setAngle, onTurned] {
                    if (!self || self->turnSerial_ != serial) return;
                    setAngle(0.0f);
                    self->turning_ = false;
                    if (onTurned) onTurned();
                });
        });
}

void Card::ShowShadow(bool show) {
    if (show == isShowShadow_) return;
    isShowShadow_ = show;
    if (shadow) {
        engine::GameObject& s = shadow->gameObject();
        if (show) {
            // It leaves the card so that it lies flat on what the card flies over.
            s.SetParent(gameObject().parent(), false);
            s.SetActive(true);
            FollowShadow();
        } else {
            s.SetActive(false);
            // Back under the card, the shadow needs its own local pose again, as the values left
            // from the flight were relative to the card's parent.
            s.SetParent(&gameObject(), false);
            s.transform().SetLocalPosition({0, 0, 0});
            s.transform().SetLocalEulerAngles({0, 0, 0});
            s.transform().SetLocalScale({kArtScale, kArtScale, 1});
        }
    }
    Reshow();
}

void Card::FollowShadow() {
    if (!shadow || !isShowShadow_) return;
    engine::Transform& card = transform();
    engine::Transform& s = shadow->transform();
    // Card and shadow share a parent here, so local values can be copied across. The card's scale
    // is multiplied by kArtScale because the shadow no longer inherits it.
    const engine::Vec3 scale = card.localScale();
    s.SetLocalPosition(card.localPosition() + engine::Vec3{kShadowOffset, -kShadowOffset, 0.05f});
    s.SetLocalEulerAngles(card.localEulerAngles());
    s.SetLocalScale({scale.x * kArtScale, scale.y * kArtScale, 1});
}

void Card::LateUpdate() {
    if (!isShowShadow_) return;
    // The shadow belongs to a flight: once the card rests, it goes whoever stopped the flight.
    if (!engine::IsTweening(transform()))
        ShowShadow(false);
    else
        FollowShadow();
}

void Card::OnDisable() {
    // A card put away mid-flight takes its shadow out of sight (it comes back under the card next time).
    if (!isShowShadow_) return;
    isShowShadow_ = false;
    if (engine::GameObject* s = shadowObject_.Get()) s->SetActive(false);
}

void Card::OnDestroy() {
    engine::GameObject* s = shadowObject_.Get();
    // A shadow outside the card would outlive it, so it is destroyed here; one still under the
    // card goes with it.
    if (s && s->parent() != &gameObject()) engine::Destroy(s);
}

// Returns the card to rest at once: the new serial voids pending turn callbacks, whose onTurned is
// dropped. Just the y angle is zeroed, so a tilt in x or z stays.
void Card::ResetView() {
    engine::TweenManager::Of(gameObject().scene()).Kill(*this);
    ++turnSerial_;
    turning_ = false;
    held = Side::State;
    engine::Vec3 e = transform().localEulerAngles();
    e.y = 0;
    transform().SetLocalEulerAngles(e);
    ShowShadow(false);
    Reshow();
}

// Despite its name this moves the parts to another sorting layer; the shadow is included because
// its order counts only against parts in the same layer.
void Card::SetName(const std::string& sortingLayer) {
    layer_ = sortingLayer;
    for (engine::SpriteRenderer* part : {back, face, mark, overlay, overlay2, shadow})
        if (part) part->SetSortingLayerName(sortingLayer);
}

// The new card has parts but no art until Show is called, except for the shadow, which gets its
// picture now and starts hidden.
Card& Card::Create(engine::GameObject& parent) {
    engine::GameObject* root = parent.CreateChild("PyramidCard");
    auto* card = root->AddComponent<Card>();
    card->back = Part(*root, "Back");
    card->face = Part(*root, "Face");
    card->mark = Part(*root, "Mark");
    card->overlay = Part(*root, "Overlay");
    card->overlay2 = Part(*root, "Overlay2");
    card->shadow = Part(*root, "Shadow");
    card->shadow->sprite = ArtLibrary::Get("pyramid/card_shadow");
    card->shadow->gameObject().SetActive(false);
    card->shadowObject_ = &card->shadow->gameObject();
    return *card;
}

}  // namespace pyramid
