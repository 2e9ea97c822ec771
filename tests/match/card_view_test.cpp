/*
 * Builds card objects from the prefab in an offscreen scene and checks how they look and answer:
 * flips, selection, glow, markers, faces, outline overlap and tap hits. A test fills a CardModel
 * through Ranked, hands it to Make for a card in the fixture's scene, then calls the card's
 * methods and steps the clock with Run before reading angles, colours, active flags or pixels.
 * Animations move only when frames are run, so a check placed before Run sees the start of a
 * change and one placed after it sees the end. Cards made earlier in a test stay in the same
 * scene, which matters wherever pixels are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "match/card_controller.h"
#include "match/card_hit.h"
#include "match/prefabs/card_prefab.h"

namespace {

using engine::Vec2;

// The camera's half height is derived from kHeight, so changing the size keeps one unit a pixel.
// The card grid in the last test is laid out for these numbers and would need to change with them.
constexpr int kWidth = 900, kHeight = 800;
constexpr float kFrame = 1.0f / 60;
// Level scale 1 / 0.8727273: the card's own frame is then the world, one unit a pixel.
constexpr float kUnitScale = 1.0f / CardController::kViewScale;

// Fields not set here keep the CardModel defaults, so a test changes just what it is about. The
// scale cancels CardController::kViewScale, which lets the tests state lifts, outlines and
// distances in plain pixels.
CardModel Ranked(CardKind kind, int number) {
    CardModel model;
    model.cardKind = kind;
    model.number = number;
    model.scale = kUnitScale;
    return model;
}

// Cards built from the prefab in a scene drawn offscreen, one world unit a pixel, the origin centred.
class CardViewTest : public ::testing::Test {
  protected:
    // The sorting layers are named before any card exists, since the parts of a card are placed on
    // the layer called "Card". The camera is in the scene before the render system is attached and
    // the scene boots, and Make relies on the prefab registered at the end.
    CardViewTest() : backend(kWidth, kHeight) {
        engine::SortingLayers::Set(
            {"Default", "Corvane", "Card", "Play", "Guide", "Slot", "Tip", "BonusTip", "UIFront"});
        engine::Screen::SetSize(kWidth, kHeight);
        engine::GameObject* cam = scene.CreateObject("Main Camera");
        cam->transform().SetLocalPosition({0, 0, -100});
        auto* camera = cam->AddComponent<engine::Camera>();
        // An orthographic size is half the visible height: 400 units up and 400 down fill the 800
        // pixel rows, which gives one unit a pixel.
        camera->orthographicSize = kHeight / 2.0f;
        camera->backgroundColor = engine::Color::Hex(0x2A8A4A);
        engine::RenderSystem::Attach(scene, backend);
        scene.Boot();
        RegisterCardPrefab();
    }
    // Runs before the members are destroyed, so the render system lets go of the scene while both
    // the scene and the backend still exist.
    ~CardViewTest() override { engine::RenderSystem::Detach(scene); }

    // The model, index and position are set before RefreshContent, so the refresh works from
    // complete data. The model is passed by value: a test that wants to alter the card afterwards
    // goes through card.model() and refreshes again. The scene holds the object, so the returned
    // reference stays usable while more cards are made.
    CardController& Make(CardModel model, Vec2 at = {0, 0}, int index = 0) {
        engine::GameObject* root = engine::Prefabs::Instantiate(kCardPrefabName, scene);
        auto* card = root->GetComponent<CardController>();
        card->SetModel(model);
        card->SetIndex(index);
        card->SetPos(at.x, at.y, 0);
        card->RefreshContent();
        return *card;
    }

    // Rounds to whole frames instead of truncating, because a float division such as 0.15 / (1/60)
    // may land just under 9 and would lose a frame. Run(0.15f) is 9 frames and Run(0.55f) is 33.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
            scene.Frame(kFrame);
    }

    // Pixels of the row at world height y that differ from the felt.
    int CoveredInRow(float y) {
        // Draws once more so that transforms changed since the last frame are in the image. This
        // also moves running animations on by one frame.
        scene.Frame(kFrame);
        // World height grows upwards and image rows grow downwards: y = 0 is row 400 and y = 100
        // is row 300.
        const int row = kHeight / 2 - static_cast<int>(y);
        // The leftmost pixel serves as the background sample, so the count is right only while no
        // card reaches the left edge in this row.
        const engine::Rgba8 felt = backend.image().at(0, row);
        int n = 0;
        for (int x = 0; x < kWidth; ++x)
            n += backend.image().at(x, row) == felt ? 0 : 1;
        return n;
    }

    // Members are destroyed in reverse order, so the backend goes first and the scene after it;
    // the destructor has detached the two by then.
    engine::Scene scene;
    engine::OffscreenBackend backend;
};

// Asks for the state in the hierarchy, so a part whose own flag is on still counts as hidden under
// an inactive parent. A null object counts as not shown.
bool Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

}  // namespace

// A side angle of 180 is the back and 0 is the face. RefreshFaceUp takes a delay in seconds and
// returns true here only for the turn towards the face.
TEST_F(CardViewTest, FlipTurnsFromTheBackToTheFaceShowingTheBackOnlyPastNinetyDegrees) {
    CardModel model = Ranked(CardKind::heart, 7);
    model.isFaceUp = false;
    CardController& card = Make(model);
    EXPECT_TRUE(card.ShowsBack());
    EXPECT_TRUE(card.imageBack->gameObject().activeInHierarchy());
    EXPECT_FALSE(Shown(card.objFaceSide));
    EXPECT_FALSE(card.RefreshFaceUp(0)) << "already at the back";

    card.SetFaceUp(true);
    EXPECT_TRUE(card.RefreshFaceUp(0.2f));
    // Nine frames make 0.15 s, still inside the 0.2 s delay, so the angle must not have moved yet.
    Run(0.15f);
    EXPECT_NEAR(card.SideAngle(), 180, 0.01f) << "the turn waits for its delay";
    int backFrames = 0, faceFrames = 0;
    // Thirty frames are half a second, enough for the rest of the delay and the whole turn.
    // Checking after every frame catches a side that switches too early or too late, which a check
    // at the end would miss.
    for (int i = 0; i < 30; ++i) {
        scene.Frame(kFrame);
        const float c = std::cos(card.SideAngle() * engine::kDeg2Rad);
        // Skips frames within about a degree of edge-on, where rounding could decide the side, and
        // those within about 2.6 degrees of lying flat, so that only frames in mid-turn are
        // counted.
        if (std::fabs(c) < 0.02f || std::fabs(c) > 0.999f) continue;
        // The sign of the cosine tells which side faces the viewer: at 120 degrees it is -0.5 and
        // the back shows, at 60 degrees it is 0.5 and the face shows.
        EXPECT_EQ(card.ShowsBack(), c < 0) << card.SideAngle();
        EXPECT_EQ(Shown(card.objFaceSide), c > 0) << card.SideAngle();
        (c < 0 ? backFrames : faceFrames)++;
    }
    // Without these two counts the loop would also pass if the card jumped from one side to the
    // other and no frame in between was examined.
    EXPECT_GT(backFrames, 0);
    EXPECT_GT(faceFrames, 0);
    EXPECT_NEAR(card.SideAngle(), 0, 0.01f);
    EXPECT_FALSE(card.ShowsBack());
    EXPECT_FALSE(card.imageShadow->gameObject().activeSelf()) << "the flip's shadow is put away at its end";
    EXPECT_FALSE(card.RefreshFaceUp(0)) << "already at the face";

    card.SetFaceUp(false);
    EXPECT_FALSE(card.RefreshFaceUp(0)) << "a flip to the back reports nothing";
    // No delay was given this time, so 18 frames have to be enough for the whole turn.
    Run(0.3f);
    EXPECT_NEAR(card.SideAngle(), 180, 0.01f);
    EXPECT_TRUE(card.ShowsBack());
}

TEST_F(CardViewTest, FlipRightNowTurnsAFaceUpCardAtOnceWithoutWaiting) {
    CardModel model = Ranked(CardKind::club, 12);
    model.isFaceUp = false;
    CardController& card = Make(model);
    card.SetFaceUp(true);
    // Takes no delay, unlike RefreshFaceUp. The angle is read 18 frames later, so the turn itself
    // may still use part of that time.
    card.RefreshFaceUpRightNow();
    Run(0.3f);
    EXPECT_NEAR(card.SideAngle(), 0, 0.01f);
}

TEST_F(CardViewTest, TriangleAndLetterCardsKeepTheirFaceWhenTurnedDown) {
    for (CardTop top :
         {CardTop::UpperTriangle, CardTop::LowerTriangle, CardTop::Letter, CardTop::LetterRed}) {
        CardModel model = Ranked(CardKind::spade, 3);
        model.SetTop(top);
        model.isFaceUp = false;
        CardController& card = Make(model);
        // Read straight after Make, before any frame: with one of these markers the refresh leaves
        // the card at 0 even though its model says face down.
        EXPECT_NEAR(card.SideAngle(), 0, 0.01f) << static_cast<int>(top);
        EXPECT_FALSE(card.RefreshFaceUp(0));
        // Time passes before the second reading so that a turn started by mistake would show up.
        Run(0.3f);
        EXPECT_NEAR(card.SideAngle(), 0, 0.01f) << static_cast<int>(top);
    }
}

TEST_F(CardViewTest, AnEdgeOnCardIsDrawnSquashedByTheCosineOfItsTurn) {
    CardController& card = Make(Ranked(CardKind::diamond, 1));
    const int full = CoveredInRow(0);
    // Guards the comparisons below: if nothing were drawn, 0 would match half of 0 and the test
    // would pass on an empty picture.
    ASSERT_GT(full, 100);
    // The width drawn is the full width times the absolute cosine. At 60 degrees the factor is
    // 0.5, so a row of 112 pixels shrinks to 56, and the tolerance of 4 leaves room for pixels at
    // the edges.
    card.transformCardSide->SetLocalEulerAngles({0, 60, 0});
    EXPECT_NEAR(CoveredInRow(0), full * 0.5, 4);
    // At 120 degrees the cosine is -0.5: the same width as before, but now it is the back that is
    // seen.
    card.transformCardSide->SetLocalEulerAngles({0, 120, 0});
    EXPECT_NEAR(CoveredInRow(0), full * 0.5, 4);
    EXPECT_TRUE(card.ShowsBack());
}

// Selecting adds 100 to the sorting order, so index 7 is drawn at 107, above cards with ordinary
// table indexes. The lift and growth are applied to the card side, not to the root, so the card's
// own position is untouched.
TEST_F(CardViewTest, SelectionLiftsTheCardAboveTheTableAndLowersItBack) {
    CardController& card = Make(Ranked(CardKind::spade, 9), {0, 0}, 7);
    card.SetIsSelect(true);
    Run(0.4f);
    EXPECT_NEAR(card.transformCardSide->localPosition().y, 10, 0.01f);
    EXPECT_NEAR(card.transformCardSide->localScale().x, 1.1f, 0.001f);
    EXPECT_EQ(card.sortingOrder(), 107);
    EXPECT_EQ(card.imageFront->sortingOrder(), 107);
    EXPECT_TRUE(card.imageSelect->gameObject().activeSelf());
    EXPECT_TRUE(card.imageShadow->gameObject().activeSelf());

    card.SetIsSelect(false);
    Run(0.4f);
    EXPECT_NEAR(card.transformCardSide->localPosition().y, 0, 0.01f);
    EXPECT_NEAR(card.transformCardSide->localScale().x, 1, 0.001f);
    EXPECT_EQ(card.sortingOrder(), 7);
    EXPECT_FALSE(card.imageSelect->gameObject().activeSelf());
    EXPECT_FALSE(card.imageShadow->gameObject().activeSelf());

    // Interrupts the lift after 6 frames. The values below are compared exactly and only after
    // more frames have run, so an animation left alive would move the card again and fail the
    // test.
    card.SetIsSelect(true);
    Run(0.1f);
    card.UnselectRightNow();
    Run(0.4f);
    EXPECT_EQ(card.transformCardSide->localPosition().y, 0);
    EXPECT_EQ(card.transformCardSide->localScale().x, 1);
    EXPECT_EQ(card.sortingOrder(), 7);
    EXPECT_FALSE(card.IsSelect());
}

// The same call that takes a table card from 7 to 107 has to leave this one at 3, both when it is
// selected and when it is released.
TEST_F(CardViewTest, SelectingTheOpenReserveCardKeepsItsSortingOrder) {
    CardModel model = Ranked(CardKind::heart, 4);
    model.location = CardLocation::Reserve1;
    CardController& card = Make(model, {0, 0}, 3);
    card.SetIsSelect(true);
    EXPECT_EQ(card.sortingOrder(), 3);
    card.SetIsSelect(false);
    EXPECT_EQ(card.sortingOrder(), 3);
}

TEST_F(CardViewTest, EveryPartOfACardIsDrawnOnTheCardLayerAtItsPileOrder) {
    // Table Index 0..N-1, stock 200 - i, matched 100: whatever the pile, all parts follow the Index.
    for (const int index : {0, 42, 100, 199, 200}) {
        CardController& card = Make(Ranked(CardKind::club, 5), {0, 0}, index);
        // Passing true includes inactive children, so markers and faces that are hidden on this
        // card are checked as well. A part left at another order would come out above or below a
        // neighbouring card once it is shown.
        for (auto* renderer : card.gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
            EXPECT_EQ(renderer->sortingOrder(), index) << renderer->gameObject().Path();
            EXPECT_EQ(renderer->sortingLayerName(), "Card");
        }
    }
}

TEST_F(CardViewTest, HintGlowFadesInAndOutThenHides) {
    CardController& card = Make(Ranked(CardKind::diamond, 10));
    card.SetIsGuide(true);
    EXPECT_TRUE(card.imageGuide->gameObject().activeSelf());
    // No frame has run since the hint was switched on: the glow is already active but still
    // transparent, so it fades in instead of popping up.
    EXPECT_NEAR(card.imageGuide->color.a, 0, 0.05f);
    Run(0.55f);
    EXPECT_NEAR(card.imageGuide->color.a, 1, 0.001f);
    card.SetIsGuide(false);
    // The object has to stay active while its alpha drops, or the fade out would not be seen.
    // After 15 frames it is still there but fainter, and after 18 more it is switched off.
    Run(0.25f);
    EXPECT_TRUE(card.imageGuide->gameObject().activeSelf()) << "still fading";
    EXPECT_LT(card.imageGuide->color.a, 0.9f);
    Run(0.3f);
    EXPECT_FALSE(card.imageGuide->gameObject().activeSelf());
    EXPECT_FALSE(card.IsGuide());
}

TEST_F(CardViewTest, MarkersAreShownExactlyWhenTheirFlagsAreSet) {
    CardModel model = Ranked(CardKind::heart, 2);
    model.SetTop(CardTop::Bandage);
    model.SetTop(CardTop::MossGreen);
    model.SetTop(CardTop::RemoveLetterRed);
    CardController& card = Make(model);
    // Walks through all the slots, not just the three that were set, so a marker shown without its
    // flag fails too.
    for (std::size_t slot = 0; slot < kCardTopCount; ++slot)
        EXPECT_EQ(card.objTopItems[slot]->activeSelf(), model.isTopsValid[slot]) << slot;
    EXPECT_EQ(card.imageFront->color.a, 1);
    EXPECT_TRUE(Shown(card.objNormalContent));

    // The change is made on the card's own model, since the local one was only the source for
    // Make, and a refresh follows to bring the view in line.
    card.model().SetTop(CardTop::UpperTriangle);
    card.RefreshContent();
    EXPECT_TRUE(card.objTopItems[static_cast<std::size_t>(CardTop::UpperTriangle)]->activeSelf());
    // The front and back are hidden through their alpha, so this reads the colour. The normal
    // content is switched off as an object instead.
    EXPECT_EQ(card.imageFront->color.a, 0) << "only the triangle picture shows";
    EXPECT_EQ(card.imageBack->color.a, 0);
    EXPECT_FALSE(card.objNormalContent->activeSelf());
}

TEST_F(CardViewTest, EachCardTypeShowsItsOwnFace) {
    struct Case {
        CardTypeCV type;
        bool normal, joker, lucky, turnover;
    };
    const Case cases[] = {
        {CardTypeCV::normal, true, false, false, false},
        {CardTypeCV::gold, true, false, false, false},
        {CardTypeCV::joker, false, true, false, false},
        {CardTypeCV::turnover, false, false, false, true},
        {CardTypeCV::LuckyRed, false, false, true, false},
        {CardTypeCV::LuckyDiamond, false, false, true, false},
    };
    // All four face objects are checked for each type, so a face left on beside the right one is
    // caught.
    for (const Case& c : cases) {
        CardModel model = Ranked(CardKind::spade, 6);
        model.cardType = c.type;
        CardController& card = Make(model);
        const int type = static_cast<int>(c.type);
        EXPECT_EQ(Shown(card.objNormal), c.normal) << type;
        EXPECT_EQ(Shown(card.objJoker), c.joker) << type;
        EXPECT_EQ(Shown(card.objLucky), c.lucky) << type;
        EXPECT_EQ(Shown(card.objTurnOver), c.turnover) << type;
        // A turnover card is not drawn on the card side at all, so that whole branch is hidden.
        EXPECT_EQ(Shown(&card.transformCardSide->gameObject()), !c.turnover) << type;
        // The result doubles as a yes or no and as the kind: a lucky card gives the number of its
        // type, the others give 0.
        EXPECT_EQ(card.CheckShowLuckyAnimation(), c.lucky ? type : 0) << type;
    }
}

TEST_F(CardViewTest, ARankedCardOfASuitShowsItsCompleteFaceAndARankWithoutSuitItsPieces) {
    CardController& king = Make(Ranked(CardKind::heart, 13));
    EXPECT_TRUE(Shown(&king.imageFace->gameObject()));
    EXPECT_FALSE(Shown(&king.imageNumbers[0]->gameObject()));
    // The table is indexed by suit, then by rank less one: hearts are row 1, and the king, 13, is
    // column 12.
    EXPECT_EQ(king.imageFace->sprite, CardController::Art(king.spriteFaces[1][12]));

    // A rank on a joker-suited card is inked black; a blank card keeps whatever it had.
    CardController& odd = Make(Ranked(CardKind::joker, 2));
    EXPECT_FALSE(Shown(&odd.imageFace->gameObject()));
    // Rank 2 is entry 1 of spriteNumbers, as the ranks start at 1.
    EXPECT_EQ(odd.imageNumbers[0]->sprite, CardController::Art(odd.spriteNumbers[1]));
    // Taking away both rank and suit leaves nothing to choose a sprite from; the refresh must
    // neither change the old one nor use -1 to index the table.
    odd.model().number = -1;
    odd.model().cardKind = CardKind::invalid;
    odd.RefreshContent();
    EXPECT_EQ(odd.imageNumbers[0]->sprite, CardController::Art(odd.spriteNumbers[1]));
}

// Locks, vines, triangles and letters block a card. Bandages, moss, suit symbols, arrows, keys and
// letter removers leave it selectable.
TEST_F(CardViewTest, BlockingMarkersMakeACardUnselectable) {
    struct Case {
        CardTop top;
        bool selectable;
    };
    const Case cases[] = {
        {CardTop::Bandage, true},   {CardTop::MossGreen, true},      {CardTop::Spade, true},
        {CardTop::Add, true},       {CardTop::RemoveLetter, true},   {CardTop::KeyRed, true},
        {CardTop::LockGray, false}, {CardTop::LockPurple, false},    {CardTop::VineGreen, false},
        {CardTop::VineRed, false},  {CardTop::UpperTriangle, false}, {CardTop::LowerTriangle, false},
        {CardTop::Letter, false},   {CardTop::LetterRed, false},
    };
    // One marker a card, so a failure points at the marker whose number is printed.
    for (const Case& c : cases) {
        CardModel model = Ranked(CardKind::club, 8);
        model.SetTop(c.top);
        EXPECT_EQ(Make(model).IsSelectable(), c.selectable) << static_cast<int>(c.top);
    }
}

// A step is recorded for each add or subtract call, even when the count does not change, so undo
// calls pair up one to one with the moves that made them.
TEST_F(CardViewTest, LeavesBlockUntilTheLastFallsAndCountBackOnUndo) {
    CardModel model = Ranked(CardKind::heart, 5);
    model.SetTop(CardTop::Leaves);
    model.leavesLayer = 2;
    CardController& card = Make(model);
    engine::GameObject* leaves = card.objTopItems[static_cast<std::size_t>(CardTop::Leaves)];
    EXPECT_FALSE(card.IsSelectable());
    // The picture for a layer is at layer less one: two layers use entry 1, one layer uses entry
    // 0.
    EXPECT_EQ(leaves->GetComponent<engine::SpriteRenderer>()->sprite,
              CardController::Art(card.spriteLeaves[1]));

    card.TryAddLeaves();  // already full: nothing grows, but undo still has a step to take back
    EXPECT_EQ(card.leftLeaves(), 2);
    card.TrySubtractLeaves();
    card.TrySubtractLeaves();
    card.TrySubtractLeaves();  // at 0 it stays at 0
    EXPECT_EQ(card.leftLeaves(), 0);
    EXPECT_TRUE(card.IsSelectable());
    EXPECT_FALSE(leaves->activeSelf());

    // The counts so far went 2, 2, 1, 0, 0. The first undo takes back the subtraction that stayed
    // at 0, the second takes back the step from 1 to 0, so one layer is left.
    card.TryUndoLeaves();
    card.TryUndoLeaves();
    EXPECT_EQ(card.leftLeaves(), 1);
    EXPECT_TRUE(leaves->activeSelf());
    EXPECT_EQ(leaves->GetComponent<engine::SpriteRenderer>()->sprite,
              CardController::Art(card.spriteLeaves[0]));
    // The next undo goes from 1 to 2, and the one after takes back the add that changed nothing.
    // The history is then empty, and the last call must leave the count at 2.
    card.TryUndoLeaves();
    card.TryUndoLeaves();
    card.TryUndoLeaves();  // nothing left to undo
    EXPECT_EQ(card.leftLeaves(), 2);

    CardController& plain = Make(Ranked(CardKind::spade, 5));
    plain.TrySubtractLeaves();
    EXPECT_EQ(plain.leftLeaves(), 0) << "a card without leaves has no counter";
}

TEST_F(CardViewTest, BandageComesOffAfterItsAnimationAndCanBeRestored) {
    CardModel model = Ranked(CardKind::diamond, 11);
    model.SetTop(CardTop::Bandage);
    CardController& card = Make(model);
    // Slot 0 is the bandage's: objTopItems is indexed by the value of CardTop.
    engine::GameObject* bandage = card.objTopItems[0];
    card.RemoveBandage();
    // The flag clears at once, so rules that read the model no longer see the bandage while its
    // picture is still on screen.
    EXPECT_FALSE(card.model().HasTop(CardTop::Bandage));
    EXPECT_TRUE(bandage->activeSelf()) << "still peeling off";
    Run(0.55f);
    EXPECT_FALSE(bandage->activeSelf());
    // Restoring has no animation to wait for: both the flag and the object are back without a
    // frame being run.
    card.RestoreBandage();
    EXPECT_TRUE(card.model().HasTop(CardTop::Bandage));
    EXPECT_TRUE(bandage->activeSelf());
}

// Ranks run from 1 to 13 and wrap: adding to 13 gives 1, and subtracting from 1 gives 13.
TEST_F(CardViewTest, ArrowCardsStepTheirRankRoundTheEnds) {
    CardModel up = Ranked(CardKind::spade, 13);
    up.SetTop(CardTop::Add);
    CardController& king = Make(up);
    king.ArrowCardTryChangeNum(false);
    EXPECT_EQ(king.model().number, 1);
    CardModel down = Ranked(CardKind::spade, 1);
    down.SetTop(CardTop::Subtract);
    CardController& ace = Make(down);
    ace.ArrowCardTryChangeNum(false);
    EXPECT_EQ(ace.model().number, 13);
    // The rank in the model changes immediately, but the picture follows over time, so the sprite
    // and its alpha are read only after 42 frames.
    Run(0.7f);
    EXPECT_EQ(ace.imageFace->sprite, CardController::Art(ace.spriteFaces[0][12]));
    EXPECT_NEAR(ace.imageFace->color.a, 1, 0.001f);
}

TEST_F(CardViewTest, RedAndBlackAreOnlyPlainCardsOfTheirSuits) {
    CardModel heart = Ranked(CardKind::heart, 3);
    EXPECT_TRUE(Make(heart).IsRedCard());
    // The suit alone is not enough: the same heart stops counting as red once it is a lucky card,
    // while a blue club below still counts as black.
    heart.cardType = CardTypeCV::LuckyRed;
    EXPECT_FALSE(Make(heart).IsRedCard());
    CardModel club = Ranked(CardKind::club, 3);
    club.cardType = CardTypeCV::blue;
    EXPECT_TRUE(Make(club).IsBlackCard());
    EXPECT_FALSE(Make(Ranked(CardKind::invalid, -1)).IsBlackCard());
}

TEST_F(CardViewTest, OverlapTestsTheOutlinePointsOfBothCards) {
    struct Case {
        Vec2 other;
        float angle;
        bool overlaps;
    };
    // Distances are between centres and the cards are 112 wide. At 112 apart they only touch, and
    // the inset corners keep that from counting as an overlap; at 108 they share a strip 4 wide.
    const Case cases[] = {
        {{50, 0}, 0, true},     // half covered
        {{112, 0}, 0, false},   // edge to edge: the corners are set in
        {{108, 150}, 0, true},  // corner over corner
        {{0, 160}, 0, false},   // just clear above
        {{0, -157}, 0, false},  // edge to edge below
        {{100, 0}, 45, true},   // turned into the other card
    };
    CardController& base = Make(Ranked(CardKind::heart, 1), {0, 0});
    for (const Case& c : cases) {
        CardModel model = Ranked(CardKind::spade, 2);
        model.angle = c.angle;
        CardController& other = Make(model, c.other);
        EXPECT_EQ(base.IsOverlap(other), c.overlaps) << c.other.x << "," << c.other.y;
        // Asked both ways round, because testing the points of just one card could give an answer
        // that depends on which card is asked.
        EXPECT_EQ(other.IsOverlap(base), c.overlaps) << c.other.x << "," << c.other.y;
        // The card stays in the scene after its case, so it is switched off before the next one is
        // placed.
        other.gameObject().SetActive(false);
    }
}

TEST_F(CardViewTest, ATapHitsTheHighestIndexedActiveCardUnderThePoint) {
    CardModel turned = Ranked(CardKind::club, 4);
    turned.angle = 90;  // lying on its side: 158 wide, 112 tall
    CardController& low = Make(Ranked(CardKind::heart, 1), {0, 0}, 1);
    CardController& high = Make(Ranked(CardKind::spade, 2), {60, 0}, 5);
    CardController& side = Make(turned, {-200, 0}, 3);
    CardController& hidden = Make(Ranked(CardKind::diamond, 3), {0, 0}, 9);
    // At index 9 this card would win the taps at the origin's side if inactive cards were not
    // skipped.
    hidden.gameObject().SetActive(false);
    CardController& twinA = Make(Ranked(CardKind::heart, 6), {300, 0}, 2);
    CardController& twinB = Make(Ranked(CardKind::heart, 7), {300, 0}, 2);
    // The order of the list matters for equal indexes: twinB comes after twinA and has to win at
    // their shared place.
    std::vector<CardController*> cards{&low, &high, &side, &hidden, &twinA, &twinB};

    struct Case {
        Vec2 at;
        CardController* expected;
    };
    // The low card spans x from -56 to 56 and the high one from 4 to 116, so x = 30 lies in both
    // and x = -30 only in the first. The turned card spans -279 to -121 across and -56 to 56 up,
    // so -125 is inside it and a height of 60 is outside.
    const Case cases[] = {
        {{-30, 0}, &low},         // only the low card
        {{30, 0}, &high},         // both: the higher Index wins, the inactive one is skipped
        {{-200 + 75, 0}, &side},  // inside the turned card's long side
        {{-200, 60}, nullptr},    // above the turned card's short side
        {{300, 0}, &twinB},       // equal Index: the later card, drawn above
        {{0, 200}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(card_hit::TopCardAt(cards, c.at), c.expected) << c.at.x << "," << c.at.y;
    }

    // The hit follows the card while it moves.
    high.transform().SetLocalPosition({-200, -300, 0});
    EXPECT_EQ(card_hit::TopCardAt(cards, {-200, -300}), &high);
    EXPECT_EQ(card_hit::TopCardAt(cards, {30, 0}), &low);
}

TEST_F(CardViewTest, EveryKindOfCardRendersItsArt) {
    struct Sample {
        CardTypeCV type;
        CardKind kind;
        int number;
        std::vector<CardTop> tops;
        // Face up unless a sample says otherwise, so most rows can leave it out.
        bool faceUp = true;
    };
    const std::vector<Sample> samples{
        {CardTypeCV::normal, CardKind::spade, 1, {}},
        {CardTypeCV::normal, CardKind::heart, 12, {}},
        {CardTypeCV::gold, CardKind::diamond, 7, {}},
        {CardTypeCV::blue, CardKind::club, 10, {}},
        {CardTypeCV::joker, CardKind::joker, -1, {}},
        {CardTypeCV::turnover, CardKind::invalid, -1, {}},
        {CardTypeCV::LuckyBlack, CardKind::invalid, -1, {}},
        {CardTypeCV::LuckyRed, CardKind::invalid, -1, {}},
        {CardTypeCV::normal, CardKind::invalid, -1, {}},
        {CardTypeCV::normal, CardKind::invalid, -1, {CardTop::Spade}},
        {CardTypeCV::normal, CardKind::heart, 4, {CardTop::UpperTriangle}},
        {CardTypeCV::normal, CardKind::invalid, -1, {CardTop::LowerTriangle}},
        {CardTypeCV::normal, CardKind::club, 3, {CardTop::Letter}},
        {CardTypeCV::normal, CardKind::heart, 5, {CardTop::LetterRed}},
        {CardTypeCV::normal, CardKind::spade, 9, {CardTop::RemoveLetter}},
        {CardTypeCV::normal, CardKind::diamond, 2, {CardTop::Bandage}},
        {CardTypeCV::normal, CardKind::club, 8, {CardTop::MossGreen}},
        {CardTypeCV::normal, CardKind::heart, 6, {CardTop::VineGreen}},
        {CardTypeCV::normal, CardKind::spade, 11, {CardTop::MossRed}},
        {CardTypeCV::normal, CardKind::diamond, 13, {CardTop::VineRed}},
        {CardTypeCV::normal, CardKind::club, 5, {CardTop::Leaves}},
        {CardTypeCV::normal, CardKind::heart, 9, {CardTop::LockBlue}},
        {CardTypeCV::normal, CardKind::spade, 4, {}, false},
        {CardTypeCV::normal, CardKind::diamond, 3, {}},
    };
    std::vector<CardController*> cards;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        CardModel model = Ranked(s.kind, s.number);
        model.cardType = s.type;
        model.isFaceUp = s.faceUp;
        for (CardTop top : s.tops)
            model.SetTop(top);
        // Set for all the samples, though only the one with the Leaves marker has leaves to show.
        model.leavesLayer = 3;
        // Six columns 150 apart and rows 190 apart; i / 6 is a whole-number division on purpose.
        // Sample 7 is in column 1 of row 1, at (-225, 95), and the last, 23, is at (375, -285).
        const float x = -375 + static_cast<float>(i % 6) * 150, y = 285 - static_cast<float>(i / 6) * 190;
        cards.push_back(&Make(model, {x, y}, static_cast<int>(i)));
    }
    // One selected and one hinted card bring the lift, shadow and glow into the picture too.
    cards[1]->SetIsSelect(true);
    cards.back()->SetIsGuide(true);
    Run(0.6f);

    // CARD_VIEW_PNG names a file to look at; by default the picture goes to the test's scratch folder.
    const char* asked = std::getenv("CARD_VIEW_PNG");
    const std::filesystem::path out =
        asked ? std::filesystem::path(asked) : std::filesystem::path(::testing::TempDir()) / "card_view.png";
    ASSERT_TRUE(backend.SavePng(out));
    // Each card covers most of its place (a triangle half about half of it).
    const engine::Rgba8 felt = backend.image().at(0, 0);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const engine::Vec3 p = cards[i]->transform().position();
        const int cx = kWidth / 2 + static_cast<int>(p.x), cy = kHeight / 2 - static_cast<int>(p.y);
        // Samples a grid of 21 by 29 points, 5 pixels apart, around the card's centre. That is 609
        // points, and more than 243 of them must differ from the background, which a half-covered
        // place still meets with about 300.
        int covered = 0, total = 0;
        for (int y = cy - 70; y <= cy + 70; y += 5)
            for (int x = cx - 50; x <= cx + 50; x += 5, ++total)
                covered += backend.image().at(x, y) == felt ? 0 : 1;
        EXPECT_GT(covered, total * 2 / 5) << "card " << i;
    }
}
