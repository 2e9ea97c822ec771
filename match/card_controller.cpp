/*
 * Draws one playing card from its model and runs the card's own motions. SetModel stores the
 * record without drawing; RefreshContent then takes pictures, extras and pose from it, and
 * LateUpdate keeps the visible side in step with the turning angle. Flips, lifts and glows are
 * tweens that are killed before a new one takes over the same property. Leaf and chain counts live
 * beside the model with their own undo stacks, so a move can redraw just the counters.
 */
#include "match/card_controller.h"

#include <cmath>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "match/card_hit.h"
#include "match/game_manager_corvane.h"

namespace {

using engine::Color;
using engine::Vec3;

constexpr float kShadowGrowSeconds = 0.1166667f;
constexpr float kShadowFadeSeconds = 0.1166667f;
// The shadow stays opaque for this long before it fades, so it is seen under the card while the
// card turns.
constexpr float kShadowFadeDelay = 0.3333333f;
constexpr float kShadowFadeDelayRightNow = 0.1666667f;
constexpr float kShadowStartSize = 0.7f;
// The shadow sits a little below the card, as if the card were lifted off the table.
constexpr float kShadowDrop = 6;
constexpr float kTurnDelay = 0.01f;
constexpr float kSelectedLift = 10;
constexpr float kSelectedGrow = 1.1f;
constexpr float kBandageOffSeconds = 0.5f;
constexpr float kArrowFadeSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.6f;

// White with no alpha, so a fade to it changes only the opacity of an untinted picture.
constexpr Color kClear{1, 1, 1, 0};

// Starts from the colour the renderer has at the time. The returned handle lets the caller add a
// delay or a completion step, or kill the fade later.
engine::TweenHandle FadeTo(engine::SpriteRenderer& renderer, Color to, float seconds) {
    engine::SpriteRenderer* r = &renderer;
    return engine::TweenManager::Of(renderer.scene())
        .To<Color>([r] { return r->color; }, [r](Color c) { r->color = c; }, to, seconds)
        .SetTarget(renderer);
}

// Accepts null, so a card may lack optional pieces, and skips the call when the object is already
// in the wanted state.
void SetActive(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

void SetActive(engine::SpriteRenderer* renderer, bool active) {
    if (renderer) SetActive(&renderer->gameObject(), active);
}

// Also resets the tint to white.
void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->color = Color{1, 1, 1, alpha};
}

// The position in CardTop is the shared index of the top objects, their valid flags and their
// sprite names.
std::size_t Slot(CardTop top) {
    return static_cast<std::size_t>(top);
}

// Relies on the lucky types standing together in the enum, from LuckyBlack to LuckyDiamond.
bool IsLuckyType(CardTypeCV type) {
    return type >= CardTypeCV::LuckyBlack && type <= CardTypeCV::LuckyDiamond;
}

bool IsPlainType(CardTypeCV type) {
    return type == CardTypeCV::normal || type == CardTypeCV::gold || type == CardTypeCV::blue;
}

// A turn of the side about y, read back into 0..360.
float Normalised(float degrees) {
    // The remainder keeps the sign of its input, so -90 needs a full turn added to become 270,
    // while 450 simply becomes 90.
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

bool NearAngle(float degrees, float target) {
    // The difference is wrapped before the test, so 359.995 counts as near 0 although the plain
    // numbers lie far apart.
    const float d = std::fabs(Normalised(degrees - target));
    return d < 0.01f || d > 359.99f;
}

bool InsideOutline(Vec3 local) {
    return local.x >= -card_hit::kHalfWidth && local.x <= card_hit::kHalfWidth &&
           local.y >= -card_hit::kHalfHeight && local.y <= card_hit::kHalfHeight;
}

// Whether any of `points` lies in the outline of the frame each is compared in.
bool AnyPointInside(const std::array<engine::Transform*, 5>& points,
                    const std::array<engine::Transform*, 5>& frames) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Missing points or frames are skipped, so a card without them overlaps nothing by this
        // test.
        if (!points[i] || !frames[i] || !frames[i]->parent()) continue;
        // The point goes through world space into the space of the frame's parent, which takes
        // that card's own turn and scale into account.
        if (InsideOutline(frames[i]->parent()->InverseTransformPoint(points[i]->position()))) return true;
    }
    return false;
}

}  // namespace

engine::SpritePtr CardController::Art(const std::string& name) {
    return name.empty() ? nullptr : ArtLibrary::Get(name);
}

void CardController::Awake() {
    GameManagerCorvane::Create(scene());
    // The list is taken once, and sorting orders go to these renderers only; one added to the card
    // later would not follow.
    renderers_ = gameObject().GetComponentsInChildren<engine::Renderer>(true);
    // The resting size has to be noted before the first pulse shrinks the shadow, because pulses
    // and resets return to it.
    if (imageShadow) shadowScale_ = imageShadow->transform().localScale();
    ApplySortingOrder();
}

// Runs every frame so that a turning card swaps back for face as it passes edge-on, without the
// tween having to know about it.
void CardController::LateUpdate() {
    ApplyFacing();
}

// Counts start full and the undo stacks start empty, so nothing from the previous card can be
// undone into this one. The picture stays as it was until RefreshContent runs.
void CardController::SetModel(CardModel model) {
    model_ = model;
    leftLeaves_ = model_.leavesLayer;
    leftChains_ = model_.chainsLayer;
    leavesStack_ = {};
    chainsStack_ = {};
}

// The index is the resting order that a card returns to when it is unselected; SetSortingOrder
// changes only the current order.
void CardController::SetIndex(int index) {
    index_ = index;
    sortingOrder_ = index;
    ApplySortingOrder();
}

void CardController::SetSortingOrder(int order) {
    sortingOrder_ = order;
    ApplySortingOrder();
}

void CardController::ApplySortingOrder() {
    for (engine::Renderer* renderer : renderers_)
        renderer->SetSortingOrder(sortingOrder_);
}

bool CardController::ShowsBack() const {
    if (!transformCardSide) return false;
    const engine::Mat4 world = transformCardSide->LocalToWorld();
    // With a main camera the side is judged as that camera sees it; without one the world matrix
    // alone decides.
    const engine::Camera* camera = engine::Camera::main();
    return engine::FacingAway(camera ? camera->WorldToCameraMatrix() * world : world);
}

float CardController::SideAngle() const {
    return transformCardSide ? Normalised(transformCardSide->localEulerAngles().y) : 0;
}

void CardController::ApplyFacing() {
    showsBack_ = ShowsBack();
    SetActive(imageBack, showsBack_);
    SetActive(objFaceSide, !showsBack_);
}

void CardController::SetTopActive(CardTop top, bool active) {
    SetActive(objTopItems[Slot(top)], active);
}

// Triangles and letters are drawn face up whatever the model says, and RefreshFaceUp never turns
// them to their back.
bool CardController::KeepsFace() const {
    return model_.IsTriangle() || model_.IsLetter();
}

// Rebuilds the whole picture from the model and the current counts. It may run at any moment, so
// it first undoes what an earlier type or a fade left behind, and it ends any flip by setting the
// final angle directly.
void CardController::RefreshContent() {
    SetAlpha(imageBack, 1);
    SetAlpha(imageFront, 1);
    SetActive(objNormalContent, true);
    const CardTypeCV type = model_.cardType;
    // A turnover card has its own object and hides the turning side altogether.
    const bool sideShown = type != CardTypeCV::turnover;
    SetActive(transformCardSide ? &transformCardSide->gameObject() : nullptr, sideShown);
    SetActive(objTurnOver, !sideShown);
    SetActive(objNormal, IsPlainType(type));
    SetActive(objJoker, type == CardTypeCV::joker);
    SetActive(objLucky, IsLuckyType(type));

    if (IsLuckyType(type) && imageLucky) {
        switch (type) {
            case CardTypeCV::LuckyBlack:
                imageLucky->sprite = Art(spriteLuckys[0]);
                break;
            case CardTypeCV::LuckyRed:
                imageLucky->sprite = Art(spriteLuckys[1]);
                break;
            // The lucky suit cards show their own suit rather than their colour family.
            default: {
                const auto suit =
                    static_cast<std::size_t>(type) - static_cast<std::size_t>(CardTypeCV::LuckySpade);
                // The first two entries belong to the colour families, so LuckySpade uses entry 2.
                // A suit without a picture of its own falls back to entry 0.
                imageLucky->sprite =
                    Art(spriteLuckys[2 + suit].empty() ? spriteLuckys[0] : spriteLuckys[2 + suit]);
            }
        }
    }

    if (IsPlainType(type)) {
        // The values of the plain types double as indices into the back and front pictures.
        const auto typeIndex = static_cast<std::size_t>(type);
        if (imageBack) imageBack->sprite = Art(spriteBacks[typeIndex]);
        if (imageFront) imageFront->sprite = Art(spriteFronts[typeIndex]);
        const int kind = static_cast<int>(model_.cardKind);
        const bool ofASuit = kind >= 0 && kind <= 3;
        const bool ranked = model_.number >= 1 && model_.number <= 13;
        if (ofASuit)
            for (engine::SpriteRenderer* image : imageKind)
                if (image) image->sprite = Art(spriteKinds[static_cast<std::size_t>(kind)]);
        if (ranked) {
            // The joker kind shares the black number pictures.
            const bool blackInk = model_.cardKind == CardKind::spade || model_.cardKind == CardKind::club ||
                                  model_.cardKind == CardKind::joker;
            // Black ranks fill entries 0 to 12 and red ranks 13 to 25: a black ace is 1 - 1 = 0, a
            // red ace 1 + 12 = 13 and a red king 25.
            const int entry = blackInk ? model_.number - 1 : model_.number + 12;
            for (engine::SpriteRenderer* image : imageNumbers)
                if (image) image->sprite = Art(spriteNumbers[static_cast<std::size_t>(entry)]);
        } else if (model_.number == 0 || model_.number > 13) {
            engine::log::Warn("CardController: rank {} has no picture; the card keeps its old one",
                              model_.number);
        }
        // A ranked card of a suit shows its complete face; anything else the pieces over the plain front.
        const bool completeFace = ofASuit && ranked && imageFace;
        if (completeFace)
            imageFace->sprite =
                Art(spriteFaces[static_cast<std::size_t>(kind)][static_cast<std::size_t>(model_.number - 1)]);
        // The complete face and the separate number and suit pieces exclude each other, or the
        // rank would be drawn twice.
        SetActive(imageFace, completeFace);
        for (engine::SpriteRenderer* image : imageNumbers)
            SetActive(image, !completeFace);
        for (engine::SpriteRenderer* image : imageKind)
            SetActive(image, !completeFace);
        const bool marked = type == CardTypeCV::gold || type == CardTypeCV::blue;
        if (imageMark && marked) imageMark->sprite = Art(spriteMarks[type == CardTypeCV::gold ? 0 : 1]);
        SetActive(imageMark, marked);

        for (std::size_t slot = 0; slot < kCardTopCount; ++slot) {
            engine::GameObject* item = objTopItems[slot];
            SetActive(item, model_.isTopsValid[slot]);
            // Objects that are switched off, or that have no sprite name, need no picture.
            if (!item || !model_.isTopsValid[slot] || spriteTops[slot].empty()) continue;
            auto* renderer = item->GetComponent<engine::SpriteRenderer>();
            // A picture already on the object is kept; the listed one only fills a gap.
            if (renderer && !renderer->sprite) renderer->sprite = Art(spriteTops[slot]);
        }
        // The top objects keep the state set above, so a triangle shows them without a card
        // behind.
        if (model_.IsTriangle()) {
            SetAlpha(imageFront, 0);
            SetAlpha(imageBack, 0);
            SetActive(objNormalContent, false);
        }
        // Letters and their removers carry the letter of the card's rank, so that a level reads as a word
        // puzzle without the record having to name letters.
        const std::size_t letter = ranked ? static_cast<std::size_t>(model_.number - 1) : 0;
        const auto setLetter = [&](CardTop top, const std::vector<std::string>& sprites) {
            engine::GameObject* object = objTopItems[Slot(top)];
            // A list too short for the rank leaves the object's picture as it was.
            if (!object || letter >= sprites.size()) return;
            if (auto* renderer = object->GetComponent<engine::SpriteRenderer>())
                renderer->sprite = Art(sprites[letter]);
        };
        setLetter(CardTop::Letter, spriteLetters[0]);
        setLetter(CardTop::LetterRed, spriteLetters[1]);
        setLetter(CardTop::RemoveLetter, spriteLetterBadges[0]);
        setLetter(CardTop::RemoveLetterRed, spriteLetterBadges[1]);
        // Has to follow the loop over the tops, which switches leaves and chains on by their flag
        // alone; this hides them again when none are left.
        DrawCounters();
    }

    // A redraw states where the card stands; a flip still on its way would fight it.
    CancelInvoke("FlipToFace");
    flipTween_.Kill();
    transform().SetLocalEulerAngles({0, 0, -model_.angle});
    if (transformCardSide) {
        // A side angle of 0 shows the face and 180 the back.
        const bool face = model_.isFaceUp || KeepsFace();
        transformCardSide->SetLocalEulerAngles({0, face ? 0.0f : 180.0f, 0});
    }
    const float size = kViewScale * model_.scale;
    transform().SetLocalScale({size, size, size});
    // Selection and guide are states of the controller, not of the model, so a redraw carries them
    // over.
    SetActive(imageSelect, isSelect_);
    SetActive(imageShadow, isSelect_);
    SetActive(imageGuide, isGuide_);
    // Matches the visible side to the new angle at once instead of waiting for the next
    // LateUpdate.
    ApplyFacing();
}

// A top the model lacks is left alone. For one it has, zero left hides the object. With three
// pictures, 2 left shows entry 1 and 5 left shows entry 2.
void CardController::DrawCounters() {
    const auto draw = [&](CardTop top, int left, const std::vector<std::string>& sprites) {
        if (!model_.HasTop(top)) return;
        engine::GameObject* object = objTopItems[Slot(top)];
        if (!object) return;
        if (left <= 0 || sprites.empty()) {
            SetActive(object, false);
            return;
        }
        SetActive(object, true);
        // More than the art draws shows the fullest picture.
        const std::size_t entry = std::min(static_cast<std::size_t>(left), sprites.size()) - 1;
        if (auto* renderer = object->GetComponent<engine::SpriteRenderer>())
            renderer->sprite = Art(sprites[entry]);
    };
    draw(CardTop::Leaves, leftLeaves_, spriteLeaves);
    draw(CardTop::Chain, leftChains_, spriteChains);
}

// The model remembers x and y but not z, so ToEndPos brings the card back to the same spot at
// depth 0.
void CardController::SetPos(float x, float y, float z) {
    transform().SetLocalPosition({x, y, z});
    model_.pos = {x, y};
}

void CardController::ToEndPos() {
    transform().SetLocalPosition(GetTapblePos());
}

engine::Vec3 CardController::GetTapblePos() const {
    return {model_.pos.x, model_.pos.y, 0};
}

// Returns true only when a turn to the face was started or scheduled. Turning to the back ignores
// the delay, makes no sound and returns false.
bool CardController::RefreshFaceUp(float delay) {
    if (!transformCardSide) return false;
    // A turn still waiting from an earlier call is dropped first, so that repeated calls don't
    // queue several flips.
    CancelInvoke("FlipToFace");
    if (model_.isFaceUp) {
        // The angle alone does not settle it: a card just told to turn to its back still stands
        // near 0 during the short start delay, and must be sent back to its face.
        if (NearAngle(SideAngle(), 0) && !flipTween_) return false;
        if (delay > 0)
            Invoke("FlipToFace", delay, [this] { StartFlip(0, true, kShadowFadeDelay, true); });
        else
            StartFlip(0, true, kShadowFadeDelay, true);
        return true;
    }
    if (KeepsFace()) return false;
    if (NearAngle(SideAngle(), 180) && !flipTween_) return false;
    StartFlip(180, false, kShadowFadeDelay, false);
    return false;
}

// The quick variant turns only towards the face, without sound and with a shorter wait before the
// shadow fades. It replaces a delayed flip that has not begun.
void CardController::RefreshFaceUpRightNow() {
    if (!transformCardSide || !model_.isFaceUp) return;
    if (NearAngle(SideAngle(), 0) && !flipTween_) return;
    CancelInvoke("FlipToFace");
    StartFlip(0, false, kShadowFadeDelayRightNow, true);
}

void CardController::StartFlip(float toAngle, bool withSound, float shadowFadeDelay, bool checkLucky) {
    // Two turns at once would both write the same angle.
    flipTween_.Kill();
    if (withSound)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("flip_card");
    // The pulse makes the shadow visible and starts its growth, and the fade set up below then
    // takes it away again.
    ShowShadowPulse(kShadowGrowSeconds);
    if (imageShadow) {
        shadowFade_.Kill();
        shadowFade_ = FadeTo(*imageShadow, kClear, kShadowFadeSeconds).SetDelay(shadowFadeDelay);
    }
    flipTween_ = engine::DoLocalRotate(*transformCardSide, {0, toAngle, 0}, kFlipSeconds)
                     .SetDelay(kTurnDelay)
                     .OnComplete([this, checkLucky] {
                         // Order matters: the shadow returns to rest and the face is switched on
                         // before a lucky card plays its animation.
                         ResetShadow();
                         ApplyFacing();
                         if (checkLucky) CheckShowLuckyAnimation();
                     });
}

void CardController::ShowShadowPulse(float growSeconds) {
    if (!imageShadow) return;
    engine::Transform& shadow = imageShadow->transform();
    // Ends a growth still running, so that it does not write over the start size set below.
    engine::DoKill(shadow);
    SetActive(imageShadow, true);
    const engine::Vec3 centre = transformCardSide ? transformCardSide->localPosition() : engine::Vec3{};
    shadow.SetLocalPosition({centre.x, centre.y - kShadowDrop, 0});
    // Starts at 0.7 of the resting size and grows back to it with a slight overshoot.
    shadow.SetLocalScale(shadowScale_ * kShadowStartSize);
    engine::DoScale(shadow, shadowScale_, growSeconds).SetEase(engine::Ease::OutBack);
}

void CardController::ResetShadow() {
    if (!imageShadow) return;
    shadowFade_.Kill();
    engine::DoKill(imageShadow->transform());
    imageShadow->transform().SetLocalScale(shadowScale_);
    // The fade left the shadow clear, and a pulse does not restore its opacity, so it is made
    // opaque here for the next use.
    SetAlpha(imageShadow, 1);
    // A selected card keeps its shadow even after a flip ends.
    SetActive(imageShadow, isSelect_);
}

// Gives 0 for a card that is not lucky, otherwise the number of its type, whether or not an
// animator is present.
int CardController::CheckShowLuckyAnimation() {
    if (!IsLuckyType(model_.cardType)) return 0;
    // Listed in the order of the lucky types from LuckyBlack on: offset 0 fires Black and offset 3
    // fires Heart.
    static constexpr std::string_view kTriggers[] = {"Black", "Red", "Spade", "Heart", "Club", "Diamond"};
    const auto entry =
        static_cast<std::size_t>(model_.cardType) - static_cast<std::size_t>(CardTypeCV::LuckyBlack);
    if (animatorLucky) animatorLucky->SetTrigger(kTriggers[entry]);
    return static_cast<int>(model_.cardType);
}

// Looks at the tops alone. Whether the card is face up or covered is not considered, so a caller
// that cares has to test that itself.
bool CardController::IsSelectable() const {
    static constexpr CardTop kBlockers[] = {
        CardTop::LockGray,  CardTop::LockBlue,  CardTop::LockGreen,     CardTop::LockRed,
        CardTop::VineGreen, CardTop::VineRed,   CardTop::UpperTriangle, CardTop::LowerTriangle,
        CardTop::Letter,    CardTop::LetterRed, CardTop::LockPurple};
    for (CardTop top : kBlockers)
        if (model_.HasTop(top)) return false;
    // Chains and leaves block by their remaining count: the model keeps the top after the last
    // layer is gone, and the card is then free.
    if (model_.HasTop(CardTop::Chain) && leftChains_ > 0) return false;
    if (model_.HasTop(CardTop::Leaves) && leftLeaves_ > 0) return false;
    return true;
}

bool CardController::IsOverlap(const CardController& other) const {
    const engine::Vec3 a = transform().localPosition(), b = other.transform().localPosition();
    // A cheap distance test rejects far cards before the point tests. The reach grows with this
    // card's scale and not with the other's.
    const float reach = model_.scale * kOverlapReach;
    if (std::fabs(a.x - b.x) >= reach || std::fabs(a.y - b.y) >= reach) return false;
    // Both directions are needed: a small card can lie inside a large one while none of the large
    // card's points lie inside the small one.
    return AnyPointInside(other.transformVertexs, transformVertexs) ||
           AnyPointInside(transformVertexs, other.transformVertexs);
}

// Lucky and joker cards are neither red nor black here, whatever kind their model carries.
bool CardController::IsRedCard() const {
    return IsPlainType(model_.cardType) &&
           (model_.cardKind == CardKind::heart || model_.cardKind == CardKind::diamond);
}

bool CardController::IsBlackCard() const {
    return IsPlainType(model_.cardType) &&
           (model_.cardKind == CardKind::spade || model_.cardKind == CardKind::club);
}

bool CardController::CanFaceUp() const {
    return !model_.IsKindFillCard();
}

void CardController::KillLift() {
    liftMove_.Kill();
    liftScale_.Kill();
}

void CardController::SetIsSelect(bool select) {
    // Set before the rest because ResetShadow reads it to decide whether the shadow stays.
    isSelect_ = select;
    const bool onReserve = model_.location == CardLocation::Reserve1;
    if (transformCardSide) {
        KillLift();
        if (select) {
            // A lift starts from the resting pose, so selecting a card again in mid-lift replays
            // the whole movement.
            transformCardSide->SetLocalPosition({0, 0, 0});
            transformCardSide->SetLocalScale({1, 1, 1});
            liftMove_ = engine::DoLocalMove(*transformCardSide, {0, kSelectedLift, 0}, kLiftSeconds)
                            .SetEase(engine::Ease::OutBack);
            liftScale_ = engine::DoScale(*transformCardSide, kSelectedGrow, kLiftSeconds)
                             .SetEase(engine::Ease::OutBack);
        } else {
            liftMove_ = engine::DoLocalMove(*transformCardSide, {0, 0, 0}, kLiftSeconds);
            liftScale_ = engine::DoScale(*transformCardSide, 1.0f, kLiftSeconds);
        }
    }
    if (select) ShowShadowPulse(kLiftSeconds);
    // On the reserve the card keeps the drawing order it already has; elsewhere it rises above its
    // neighbours and later returns to its index.
    if (!onReserve) {
        sortingOrder_ = select ? index_ + kSelectedOrderRaise : index_;
        ApplySortingOrder();
    }
    SetActive(imageSelect, isSelect_);
    if (!select) ResetShadow();
}

void CardController::UnselectRightNow() {
    isSelect_ = false;
    // The tweens must end before the pose is set, or they would go on moving the side afterwards.
    KillLift();
    if (transformCardSide) {
        transformCardSide->SetLocalPosition({0, 0, 0});
        transformCardSide->SetLocalScale({1, 1, 1});
    }
    // A card dropped at once must not stay drawn above the table.
    sortingOrder_ = index_;
    ApplySortingOrder();
    SetActive(imageSelect, false);
    ResetShadow();
}

void CardController::SetIsGuide(bool guide) {
    isGuide_ = guide;
    if (!imageGuide) return;
    // Ends the previous fade, so that a fade-out and a fade-in don't fight over the same colour.
    glowTween_.Kill();
    if (guide) {
        SetActive(imageGuide, true);
        imageGuide->color = kClear;
        glowTween_ = FadeTo(*imageGuide, Color::White(), kGlowSeconds);
        return;
    }
    engine::SpriteRenderer* glow = imageGuide;
    // The glow object stays active until it is fully clear; hiding it at once would cut the fade
    // short.
    glowTween_ = FadeTo(*imageGuide, kClear, kGlowSeconds).OnComplete([glow] { SetActive(glow, false); });
}

// Sets the count directly and leaves the undo stack alone, unlike the Try methods below. An
// unchanged count costs no redraw.
void CardController::SetLeftLeaves(int leaves) {
    if (leftLeaves_ == leaves) return;
    leftLeaves_ = leaves;
    RefreshContent();
}

void CardController::TryAddLeaves() {
    if (!model_.HasTop(CardTop::Leaves)) return;
    // Pushed before the limit is tested, so a move that changes nothing still has an entry and
    // undo stays one step per move. With 3 of 3 leaves, 3 is pushed and the count stays 3.
    leavesStack_.push(leftLeaves_);
    if (leftLeaves_ >= model_.leavesLayer) return;
    ++leftLeaves_;
    DrawCounters();
}

void CardController::TrySubtractLeaves() {
    if (!model_.HasTop(CardTop::Leaves)) return;
    // With 2 left, 2 is pushed and the count becomes 1; TryUndoLeaves then restores 2. At zero the
    // push still happens.
    leavesStack_.push(leftLeaves_);
    if (leftLeaves_ <= 0) return;
    --leftLeaves_;
    DrawCounters();
}

void CardController::TryUndoLeaves() {
    if (!model_.HasTop(CardTop::Leaves) || leavesStack_.empty()) return;
    leftLeaves_ = leavesStack_.top();
    leavesStack_.pop();
    DrawCounters();
}

void CardController::TryResetChain() {
    if (!model_.HasTop(CardTop::Chain)) return;
    // Chains refill to the full layer in one step: with 1 of 3 left, 1 is pushed and the count
    // becomes 3, and one undo returns it to 1.
    chainsStack_.push(leftChains_);
    if (leftChains_ >= model_.chainsLayer) return;
    leftChains_ = model_.chainsLayer;
    DrawCounters();
}

void CardController::TrySubtractChain() {
    if (!model_.HasTop(CardTop::Chain)) return;
    chainsStack_.push(leftChains_);
    if (leftChains_ <= 0) return;
    --leftChains_;
    DrawCounters();
}

void CardController::TryUndoChain() {
    // Undoing past the first recorded move does nothing.
    if (!model_.HasTop(CardTop::Chain) || chainsStack_.empty()) return;
    leftChains_ = chainsStack_.top();
    chainsStack_.pop();
    DrawCounters();
}

engine::SkeletonRenderer* CardController::BandageSkeleton() const {
    // The skeleton sits on the first child of the bandage object; without a child there is nothing
    // to animate, and callers accept null.
    engine::GameObject* bandage = objTopItems[Slot(CardTop::Bandage)];
    if (!bandage || bandage->childCount() == 0) return nullptr;
    return bandage->child(0)->GetComponent<engine::SkeletonRenderer>();
}

void CardController::RemoveBandage() {
    // The model loses the bandage at once, so rules that read it need not wait for the animation.
    // The delayed step reads the flag again, which keeps a bandage restored meanwhile visible.
    model_.SetTop(CardTop::Bandage, false);
    if (engine::SkeletonRenderer* skeleton = BandageSkeleton())
        skeleton->animation().SetAnimation(0, "animation1", false);
    // The bandage peels off before the card is drawn without it.
    Invoke("BandageOff", kBandageOffSeconds,
           [this] { SetTopActive(CardTop::Bandage, model_.HasTop(CardTop::Bandage)); });
}

void CardController::RestoreBandage() {
    model_.SetTop(CardTop::Bandage, true);
    // Without this, a removal undone within half a second would still have its hiding step
    // pending.
    CancelInvoke("BandageOff");
    SetTopActive(CardTop::Bandage, true);
    if (engine::SkeletonRenderer* skeleton = BandageSkeleton())
        skeleton->animation().SetAnimation(0, "animation", true);
}

void CardController::ArrowCardTryChangeNum(bool /*isUndo*/) {
    const bool up = model_.HasTop(CardTop::Add);
    const bool down = model_.HasTop(CardTop::Subtract);
    if (!up && !down) return;
    // Ranks wrap round: 13 goes up to 1, and below 1 goes down to 13. A card with both arrows
    // counts up.
    if (up) model_.number = model_.number + 1 >= 14 ? 1 : model_.number + 1;
    if (!up && down) model_.number = model_.number - 1 <= 0 ? 13 : model_.number - 1;
    std::vector<engine::SpriteRenderer*> rankPictures{imageFace};
    rankPictures.insert(rankPictures.end(), imageNumbers.begin(), imageNumbers.end());
    for (engine::SpriteRenderer* picture : rankPictures) {
        if (!picture) continue;
        FadeTo(*picture, kClear, kArrowFadeSeconds);
        // The fade back in waits for the fade out, so the picture is clear at 0.3 seconds and
        // white again at 0.6.
        FadeTo(*picture, Color::White(), kArrowFadeSeconds).SetDelay(kArrowFadeSeconds);
    }
    // Redraws at the moment the old rank is clear, so the new picture is the one that fades in.
    // RefreshContent leaves the colour of these pictures alone and does not disturb the fade.
    Invoke("ArrowRedraw", kArrowFadeSeconds, [this] { RefreshContent(); });
}

// Fades the sprites of the card and its children together after the delay. Objects stay active and
// the model is unchanged.
void CardController::DoFade(float delay) {
    for (engine::SpriteRenderer* renderer :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        FadeTo(*renderer, kClear, kFadeOutSeconds).SetDelay(delay);
}
