#pragma once
// The view of one match card: draws its record, flips it, lifts it when selected, glows it for hints,
// counts its leaves and chains down and up, and answers the board's two questions: may the card be picked
// (its markers allow it) and does it overlap another card.
//
// The object tree ("CardCorvane", built in match/prefabs/card_prefab.cpp), in drawing order:
//   Shadow                      imageShadow, under the card while it flips or is lifted
//   Side                        transformCardSide: turns about y, 0 degrees shows the face, 180 the back
//     Select, Guide             imageSelect (selection glow), imageGuide (hint glow)
//     Back                      imageBack
//     Face                      everything on the face side, hidden while the side is seen from behind
//       Front                   imageFront
//       Normal/Content          objNormal, objNormalContent: the ranked face and its corner pieces
//       Joker, Lucky/Picture    objJoker; objLucky with animatorLucky on its picture
//       Tops/<slot>             objTopItems: one object per CardTop slot, in slot order
//   TurnOver                    objTurnOver: the turnover card's face
//   Vertexes/0..4               transformVertexs: centre and four corners for the overlap test
//
// Layout units: the card's own frame is the table's layout frame scaled by 0.8727273 x the level's
// scale; in it the card is 112 x 157 units and its outline rectangle ±56 x ±79.
#include <array>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "match/card_model.h"

namespace engine {
class Animator;
class GameObject;
class Renderer;
class SkeletonRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

class CardController : public engine::Component {
  public:
    // The view's size against the level's scale.
    static constexpr float kViewScale = 0.8727273f;
    // Positions closer than this (times the scale) on both axes may overlap.
    static constexpr float kOverlapReach = 165.81818f;
    static constexpr float kFlipSeconds = 0.25f;
    static constexpr float kLiftSeconds = 0.3333333f;
    static constexpr float kGlowSeconds = 0.5f;
    // A selected card rises above every other table card.
    static constexpr int kSelectedOrderRaise = 100;

    // References, set by the prefab.
    engine::SpriteRenderer* imageBack = nullptr;
    engine::SpriteRenderer* imageFront = nullptr;
    engine::SpriteRenderer* imageSelect = nullptr;
    engine::SpriteRenderer* imageGuide = nullptr;
    engine::SpriteRenderer* imageShadow = nullptr;
    // The complete face of a ranked card of a suit (rank and suit in the corners, the pips or the court).
    engine::SpriteRenderer* imageFace = nullptr;
    // The corner badge of the gold and blue card types.
    engine::SpriteRenderer* imageMark = nullptr;
    std::array<std::string, 2> spriteMarks{};  // gold, blue
    std::array<engine::SpriteRenderer*, 2> imageKind{};
    std::array<engine::SpriteRenderer*, 2> imageNumbers{};
    engine::GameObject* objNormal = nullptr;
    engine::GameObject* objNormalContent = nullptr;
    engine::GameObject* objJoker = nullptr;
    engine::GameObject* objLucky = nullptr;
    engine::Animator* animatorLucky = nullptr;
    engine::SpriteRenderer* imageLucky = nullptr;
    engine::GameObject* objTurnOver = nullptr;
    engine::GameObject* objFaceSide = nullptr;
    std::array<engine::GameObject*, kCardTopCount> objTopItems{};
    engine::Transform* transformCardSide = nullptr;
    std::array<engine::Transform*, 5> transformVertexs{};

    // Sprite tables, set by the prefab: art names, drawn by the art library the first time a card shows
    // them (so a table of 52 faces costs nothing until each face is dealt).
    std::array<std::string, 5> spriteBacks{};     // by cardType normal .. turnover
    std::array<std::string, 5> spriteFronts{};    // by cardType normal .. turnover
    std::array<std::string, 26> spriteNumbers{};  // black ace..king, then red ace..king
    std::array<std::string, 4> spriteKinds{};     // by cardKind spade .. diamond
    // [suit][rank - 1]: the complete faces.
    std::array<std::array<std::string, 13>, 4> spriteFaces{};
    std::vector<std::string> spriteLeaves;  // by leaves left - 1
    std::vector<std::string> spriteChains;  // by chains left - 1
    // 0 the black family, 1 the red family, then the lucky suit cards spade, heart, club, diamond.
    std::array<std::string, 6> spriteLuckys{};
    // The letter tiles and badges by colour (0 blue, 1 red), one per letter A..Z.
    std::array<std::vector<std::string>, 2> spriteLetters;
    std::array<std::vector<std::string>, 2> spriteLetterBadges;

    // Each marker slot's picture; empty where the view picks it (bandage, counters, letters).
    std::array<std::string, kCardTopCount> spriteTops{};

    // The sprite of a table entry; nullptr for an empty one.
    static engine::SpritePtr Art(const std::string& name);

    void Awake() override;
    void LateUpdate() override;

    // The record: set once, right after the view is made; the counters start from it.
    void SetModel(CardModel model);
    CardModel& model() { return model_; }
    const CardModel& model() const { return model_; }

    // The card's order in its pile, also its drawing order among the cards.
    int Index() const { return index_; }
    void SetIndex(int index);
    int sortingOrder() const { return sortingOrder_; }
    // Draws the card at this order without changing its Index (a card in flight, the open reserve).
    void SetSortingOrder(int order);

    void RefreshContent();

    void SetPos(float x, float y, float z);
    void ToEndPos();
    engine::Vec3 GetTapblePos() const;

    void SetFaceUp(bool faceUp) { model_.isFaceUp = faceUp; }
    // Flips to the record's side after `delay` (the face) or at once (the back); true when a flip to the
    // face has started.
    bool RefreshFaceUp(float delay);
    void RefreshFaceUpRightNow();
    // Starts the lucky card's reveal; its cardType for the lucky kinds, else 0.
    int CheckShowLuckyAnimation();

    bool IsSelectable() const;
    // Both cards under the same root (the table): positions farther apart than kOverlapReach x scale on
    // either axis never overlap; otherwise any outline point of one inside the other's rectangle does.
    bool IsOverlap(const CardController& other) const;
    bool IsRedCard() const;
    bool IsBlackCard() const;
    bool CanFaceUp() const;

    bool IsSelect() const { return isSelect_; }
    void SetIsSelect(bool select);
    void UnselectRightNow();
    bool IsGuide() const { return isGuide_; }
    void SetIsGuide(bool guide);

    int leftLeaves() const { return leftLeaves_; }
    int leftChains() const { return leftChains_; }
    // Puts the leaves count back as it was (a card returning to the table); redraws.
    void SetLeftLeaves(int leaves);
    void TryAddLeaves();
    void TrySubtractLeaves();
    void TryUndoLeaves();
    void TryResetChain();
    void TrySubtractChain();
    void TryUndoChain();

    void RemoveBandage();
    void RestoreBandage();
    void ArrowCardTryChangeNum(bool isUndo);
    void DoFade(float delay);

    // Whether the side is seen from behind right now (past 90 degrees of a flip).
    bool ShowsBack() const;
    // The angle of the side about y, in 0..360.
    float SideAngle() const;

  private:
    void ApplySortingOrder();
    void ApplyFacing();
    void SetTopActive(CardTop top, bool active);
    void DrawCounters();
    void StartFlip(float toAngle, bool withSound, float shadowFadeDelay, bool checkLucky);
    void ShowShadowPulse(float growSeconds);
    void ResetShadow();
    bool KeepsFace() const;
    engine::SkeletonRenderer* BandageSkeleton() const;
    void KillLift();

    CardModel model_;
    int index_ = 0;
    int sortingOrder_ = 0;
    bool isSelect_ = false;
    bool isGuide_ = false;
    int leftLeaves_ = 0;
    int leftChains_ = 0;
    std::stack<int> leavesStack_;
    std::stack<int> chainsStack_;
    std::vector<engine::Renderer*> renderers_;
    engine::TweenHandle flipTween_;
    engine::TweenHandle glowTween_;
    engine::TweenHandle liftMove_;
    engine::TweenHandle liftScale_;
    engine::TweenHandle shadowFade_;
    engine::Vec3 shadowScale_{1, 1, 1};
    bool showsBack_ = false;
};
