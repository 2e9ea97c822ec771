#include "pyramid/card.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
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

const char* Colour(int index, const auto& table) {
    return table[static_cast<std::size_t>(index < 0 || index >= static_cast<int>(table.size()) ? 0 : index)];
}

}  // namespace

std::string Card::FaceArt(const CardState& s) {
    if (s.cardValue == kJokerValue) return "card/joker";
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
    const engine::Color tint = s.isPressed ? kCovered : engine::Color::White();
    Set(back, s.isBack ? BackArt(s) : "", order, tint);
    Set(face, s.isBack ? "" : FaceArt(s), order, tint);
    Set(mark, s.isBack ? "" : MarkArt(s), order + 1, tint);
    Set(overlay, OverlayArt(s), order + 2, tint);
    Set(overlay2, s.isBack ? "" : Overlay2Art(s), order + 3, tint);
}

void Card::SetName(const std::string& sortingLayer) {
    layer_ = sortingLayer;
    for (engine::SpriteRenderer* part : {back, face, mark, overlay, overlay2})
        if (part) part->SetSortingLayerName(sortingLayer);
}

Card& Card::Create(engine::GameObject& parent) {
    engine::GameObject* root = parent.CreateChild("PyramidCard");
    auto* card = root->AddComponent<Card>();
    card->back = Part(*root, "Back");
    card->face = Part(*root, "Face");
    card->mark = Part(*root, "Mark");
    card->overlay = Part(*root, "Overlay");
    card->overlay2 = Part(*root, "Overlay2");
    return *card;
}

}  // namespace pyramid
