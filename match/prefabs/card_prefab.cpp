/*
 * Builds the card's object tree in code: it creates the game objects, gives them renderers and
 * stores pointers to the parts in the CardController on the root, which can then show, hide or
 * redraw them without searching by name. The sprite tables are filled first with art names, the
 * pictures are added after, and the optional parts are left inactive. What turns with the card
 * hangs under "Side", while the shadow, the turnover picture and the outline points hang directly
 * from the root. A second, smaller builder makes the glow object, and both builders are registered
 * by name for the prefab system.
 */
#include "match/prefabs/card_prefab.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/art/art_library.h"
#include "match/card_controller.h"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;

// Shared by the sprites and the bandage skeleton, so that both sort within the same layer.
constexpr const char* kSortingLayer = "Card";
// The art's card is 1.8 world units wide; in the card's own frame it spans 112 units, its outline.
constexpr float kArtScale = 112.0f / 1.8f;
// Skeleton pixels are the art's texture pixels: 240 across the card.
constexpr float kSkeletonPixelsPerUnit = 240.0f / 112.0f;

// The position here is also the index into spriteKinds and spriteFaces, and with 2 added into
// spriteLuckys, so a change of order would give cards the wrong suit.
constexpr std::array<const char*, 4> kSuitNames{"spades", "hearts", "clubs", "diamonds"};  // by CardKind
// Gray to red must stay in the order of the key and lock runs of CardTop, because TopSprite
// reaches them by subtracting the first slot of the run.
constexpr std::array<const char*, 5> kLockColours{"gray", "blue", "green", "red", "purple"};

// The bandage rests on the card with a slow breath ("animation") and peels off upwards ("animation1").
constexpr const char* kBandageSkeleton = R"({
  "bones": [ {"name": "root"} ],
  "slots": [ {"name": "bandage", "bone": "root", "part": {"shape": "sprite", "sprite": "overlay/bandage"}} ],
  "animations": {
    "animation": { "duration": 1.6,
      "bones": { "root": { "scale": [ {"time": 0, "x": 1, "y": 1}, {"time": 0.8, "x": 1.015, "y": 1.015},
                                      {"time": 1.6, "x": 1, "y": 1} ] } } },
    "animation1": { "duration": 0.5,
      "bones": { "root": { "translate": [ {"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 30, "y": 60} ],
                           "rotate": [ {"time": 0, "angle": 0}, {"time": 0.5, "angle": -18} ],
                           "scale": [ {"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.2, "y": 1.2} ] } },
      "slots": { "bandage": { "alpha": [ {"time": 0, "value": 1}, {"time": 0.5, "value": 0} ] } } } }
})";

// The lucky card's reveal: each trigger plays a little pop and returns to rest.
constexpr const char* kLuckyAnimator = R"({
  "clips": { "pop": { "length": 0.4, "loop": false,
                      "tracks": [ {"path": "", "property": "scale", "keys": [[0, 1], [0.15, 1.12], [0.4, 1]]} ] } },
  "states": [ {"name": "Idle"}, {"name": "Black", "clip": "pop"}, {"name": "Red", "clip": "pop"},
              {"name": "Spade", "clip": "pop"}, {"name": "Heart", "clip": "pop"}, {"name": "Club", "clip": "pop"},
              {"name": "Diamond", "clip": "pop"} ],
  "defaultState": "Idle",
  "transitions": [
    {"any": true, "to": "Black", "conditions": [{"param": "Black"}]},
    {"any": true, "to": "Red", "conditions": [{"param": "Red"}]},
    {"any": true, "to": "Spade", "conditions": [{"param": "Spade"}]},
    {"any": true, "to": "Heart", "conditions": [{"param": "Heart"}]},
    {"any": true, "to": "Club", "conditions": [{"param": "Club"}]},
    {"any": true, "to": "Diamond", "conditions": [{"param": "Diamond"}]},
    {"from": "Black", "to": "Idle", "exitTime": 1}, {"from": "Red", "to": "Idle", "exitTime": 1},
    {"from": "Spade", "to": "Idle", "exitTime": 1}, {"from": "Heart", "to": "Idle", "exitTime": 1},
    {"from": "Club", "to": "Idle", "exitTime": 1}, {"from": "Diamond", "to": "Idle", "exitTime": 1} ]
})";

// The one place where this builder turns an art name into a sprite for a plain picture; the names
// in the sprite tables are stored as text and not looked up here.
engine::SpritePtr Art(const std::string& name) {
    return ArtLibrary::Get(name);
}

// The scale sits on the picture's own object, so a position set on it afterwards is still in the
// parent's card units, but anything hung under the picture would be enlarged about 62 times (112 /
// 1.8). With no sprite name the renderer stays without a picture until one is assigned.
SpriteRenderer* AddPicture(GameObject& parent, std::string name, const std::string& sprite = "") {
    GameObject* object = parent.CreateChild(std::move(name));
    object->transform().SetLocalScale({kArtScale, kArtScale, kArtScale});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSortingLayerName(kSortingLayer);
    if (!sprite.empty()) renderer->sprite = Art(sprite);
    return renderer;
}

// The JSON is parsed on the first call only and kept for the life of the program; every card's
// skeleton shares this one read-only copy.
const std::shared_ptr<const engine::SkeletonData>& BandageData() {
    static const auto data = engine::SkeletonData::FromJson(kBandageSkeleton, "card bandage");
    return data;
}

// Shared in the same way as the bandage data: one parsed controller serves the Animator of each
// card.
const std::shared_ptr<const engine::AnimatorController>& LuckyController() {
    static const auto controller = engine::AnimatorController::FromJson(kLuckyAnimator, "card lucky");
    return controller;
}

// Must run once per card: the leaves, chains and letters are appended, so a second call would
// double those lists, while the other tables would merely be overwritten.
void FillSpriteTables(CardController& card) {
    // Backs and fronts are parallel tables: one index picks both, for example 1 gives the gold
    // back and the gold front. Indexes 3 and 4, joker and turnover, reuse the plain back.
    card.spriteBacks = {"card/back", "card/back/gold", "card/back/blue", "card/back", "card/back"};
    card.spriteFronts = {"card/blank", "card/front/gold", "card/front/blue", "card/joker", "card/turnover"};
    for (int rank = 1; rank <= 13; ++rank) {
        // Black ranks fill 0 to 12 and red ranks 13 to 25: rank 1 goes to 0 and 13, rank 13 to 12
        // and 25.
        card.spriteNumbers[static_cast<std::size_t>(rank - 1)] = "card/rank/black/" + std::to_string(rank);
        card.spriteNumbers[static_cast<std::size_t>(rank + 12)] = "card/rank/red/" + std::to_string(rank);
    }
    for (std::size_t kind = 0; kind < kSuitNames.size(); ++kind) {
        const std::string suit = kSuitNames[kind];
        card.spriteKinds[kind] = "card/suit/" + suit;
        for (int rank = 1; rank <= 13; ++rank)
            card.spriteFaces[kind][static_cast<std::size_t>(rank - 1)] =
                "card/face/" + suit + "/" + std::to_string(rank);
        // The suits follow the two plain colours, which take 0 and 1 below: spades land at 2 and
        // diamonds at 5.
        card.spriteLuckys[2 + kind] = "card/lucky/" + suit;
    }
    card.spriteLuckys[0] = "card/lucky/black";
    card.spriteLuckys[1] = "card/lucky/red";
    for (int n = 1; n <= 5; ++n)
        card.spriteLeaves.push_back("overlay/leaves/green/" + std::to_string(n));
    for (int n = 1; n <= 3; ++n)
        card.spriteChains.push_back("overlay/chain/" + std::to_string(n));
    // The lists grow from A to Z, so a letter's index is its distance from 'A' (C is 2). The outer
    // index selects the normal set (0) or the red one (1).
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string l(1, letter);
        card.spriteLetters[0].push_back("overlay/letter/" + l);
        card.spriteLetters[1].push_back("overlay/letter_red/" + l);
        card.spriteLetterBadges[0].push_back("overlay/letter_badge/" + l);
        card.spriteLetterBadges[1].push_back("overlay/letter_badge_red/" + l);
    }
    card.spriteMarks = {"card/mark/gold", "card/mark/blue"};
}

// The art of each marker slot; empty where the view sets the picture (bandage, counters, letters).
std::string TopSprite(CardTop top) {
    // The slot number is needed only for the gray to red runs, where colour follows from position;
    // it relies on KeyGray being slot 1 and LockGray slot 5.
    const auto slot = static_cast<std::size_t>(top);
    switch (top) {
        case CardTop::KeyGray:
        case CardTop::KeyBlue:
        case CardTop::KeyGreen:
        case CardTop::KeyRed:
            // KeyGreen, slot 3, gives index 2, "green".
            return std::string("overlay/key/") + kLockColours[slot - 1];
        case CardTop::LockGray:
        case CardTop::LockBlue:
        case CardTop::LockGreen:
        case CardTop::LockRed:
            // LockRed, slot 8, gives index 3, "red".
            return std::string("overlay/lock/") + kLockColours[slot - 5];
        // The purple pair stands at the end of the slots (28 and 29), outside both runs, so the
        // subtraction above would run past the colour table; it has cases of its own.
        case CardTop::KeyPurple:
            return "overlay/key/purple";
        case CardTop::LockPurple:
            return "overlay/lock/purple";
        case CardTop::MossGreen:
            return "overlay/moss/green";
        case CardTop::MossRed:
            return "overlay/moss/red";
        case CardTop::VineGreen:
            return "overlay/vine/green";
        case CardTop::VineRed:
            return "overlay/vine/red";
        case CardTop::Add:
            return "overlay/arrow/up";
        case CardTop::Subtract:
            return "overlay/arrow/down";
        case CardTop::Lucky:
            return "overlay/lucky";
        case CardTop::UpperTriangle:
            return "overlay/triangle/upper";
        case CardTop::LowerTriangle:
            return "overlay/triangle/lower";
        case CardTop::Spade:
            return "overlay/suit/spades";
        case CardTop::Heart:
            return "overlay/suit/hearts";
        case CardTop::Club:
            return "overlay/suit/clubs";
        case CardTop::Diamond:
            return "overlay/suit/diamonds";
        default:
            return "";
    }
}

// The names are read by slot number, so their order must match CardTop exactly; a value added in
// the middle of the enum needs its name at the same place. The slot must be below kCardTopCount,
// as nothing checks it here.
const char* TopName(CardTop top) {
    static constexpr std::array<const char*, kCardTopCount> kNames{
        "Bandage",       "KeyGray",       "KeyBlue",         "KeyGreen",  "KeyRed",    "LockGray",
        "LockBlue",      "LockGreen",     "LockRed",         "MossGreen", "MossRed",   "VineGreen",
        "VineRed",       "Leaves",        "Chain",           "Add",       "Subtract",  "Lucky",
        "UpperTriangle", "LowerTriangle", "RemoveLetter",    "Letter",    "Spade",     "Heart",
        "Club",          "Diamond",       "RemoveLetterRed", "LetterRed", "KeyPurple", "LockPurple"};
    return kNames[static_cast<std::size_t>(top)];
}

// Creates one child per marker slot and stores it in objTopItems under the slot number, the same
// index that spriteTops uses. Each starts hidden, so a card without markers shows none of them.
void BuildTops(CardController& card, GameObject& face) {
    GameObject* tops = face.CreateChild("Tops");
    for (std::size_t slot = 0; slot < kCardTopCount; ++slot) {
        const auto top = static_cast<CardTop>(slot);
        GameObject* item = nullptr;
        if (top == CardTop::Bandage) {
            item = tops->CreateChild(TopName(top));
            // The skeleton gets no kArtScale: its size comes from pixelsPerUnit, 240 / 112 or
            // about 2.14 pixels to a card unit. The peel's rise of 60 pixels is therefore 28 card
            // units.
            auto* skeleton = item->CreateChild("Skeleton")->AddComponent<engine::SkeletonRenderer>();
            skeleton->SetSortingLayerName(kSortingLayer);
            skeleton->pixelsPerUnit = kSkeletonPixelsPerUnit;
            skeleton->spriteLookup = [](std::string_view name) { return ArtLibrary::Get(name); };
            skeleton->SetSkeletonData(BandageData());
            // The resting breath loops on track 0 from the start; the check keeps a renamed or
            // absent clip from being requested.
            if (skeleton->animation().HasAnimation("animation"))
                skeleton->animation().SetAnimation(0, "animation", true);
        } else {
            // Drawn when a card first carries the marker.
            item = &AddPicture(*tops, TopName(top))->gameObject();
            // Only the art's name is stored, which spares each new card from looking up pictures
            // for markers it may never carry. The bandage slot is skipped, as its picture comes
            // from the skeleton.
            card.spriteTops[slot] = TopSprite(top);
        }
        item->SetActive(false);
        card.objTopItems[slot] = item;
    }
}

}  // namespace

// The controller is added before any part exists, because each part is written into its fields as
// it is made. The finished card lies face up with a blank front: the face, rank and suit renderers
// are still without sprites.
GameObject* BuildCardCorvane(engine::Scene& scene, GameObject* parent) {
    GameObject* root = parent ? parent->CreateChild(kCardPrefabName) : scene.CreateObject(kCardPrefabName);
    auto* card = root->AddComponent<CardController>();
    FillSpriteTables(*card);

    card->imageShadow = AddPicture(*root, "Shadow", "card/shadow");
    card->imageShadow->gameObject().SetActive(false);

    GameObject* side = root->CreateChild("Side");
    // The controller turns the card through this transform; the root keeps its own rotation, so
    // the shadow and the outline points do not flip along.
    card->transformCardSide = &side->transform();
    card->imageSelect = AddPicture(*side, "Select", "card/select");
    card->imageSelect->gameObject().SetActive(false);
    card->imageGuide = AddPicture(*side, "Guide", "card/guide");
    card->imageGuide->gameObject().SetActive(false);
    // Turned half round, so that the back reads the right way when the side stands at 180 degrees.
    card->imageBack = AddPicture(*side, "Back", "card/back");
    card->imageBack->transform().SetLocalEulerAngles({0, 180, 0});

    // Everything printed on the front side hangs under this one object, so the whole face can be
    // switched in one step, apart from the back.
    GameObject* face = side->CreateChild("Face");
    card->objFaceSide = face;
    card->imageFront = AddPicture(*face, "Front", "card/blank");

    GameObject* normal = face->CreateChild("Normal");
    card->objNormal = normal;
    // Face and corner pieces are grouped apart from the mark, which hangs from "Normal" itself and
    // so does not depend on the state of "Content".
    GameObject* content = normal->CreateChild("Content");
    card->objNormalContent = content;
    card->imageFace = AddPicture(*content, "Face");
    // The corner pieces of a card with a rank but no suit of the four: rank over suit, top left and,
    // turned round, bottom right.
    constexpr float kCornerX = -41, kRankY = 56, kSuitY = 30;
    for (std::size_t corner = 0; corner < 2; ++corner) {
        // The sign mirrors the position through the card's centre: the rank stands at (-41, 56)
        // for corner 0 and at (41, -56) for corner 1, the suit at (-41, 30) and (41, -30).
        const float sign = corner == 0 ? 1.0f : -1.0f;
        const float turn = corner == 0 ? 0.0f : 180.0f;
        card->imageNumbers[corner] = AddPicture(*content, "Number" + std::to_string(corner));
        card->imageNumbers[corner]->transform().SetLocalPosition({kCornerX * sign, kRankY * sign, 0});
        card->imageNumbers[corner]->transform().SetLocalEulerAngles({0, 0, turn});
        card->imageKind[corner] = AddPicture(*content, "Kind" + std::to_string(corner));
        card->imageKind[corner]->transform().SetLocalPosition({kCornerX * sign, kSuitY * sign, 0});
        card->imageKind[corner]->transform().SetLocalEulerAngles({0, 0, turn});
    }
    card->imageMark = AddPicture(*normal, "Mark");
    card->imageMark->gameObject().SetActive(false);

    card->objJoker = &AddPicture(*face, "Joker", "card/joker")->gameObject();
    card->objJoker->SetActive(false);

    GameObject* lucky = face->CreateChild("Lucky");
    card->objLucky = lucky;
    // The Animator sits on a plain parent of the picture, so that the pop's scale keys, 1 to 1.12
    // and back, multiply the picture's kArtScale. On the picture itself they would replace it and
    // shrink the art to a speck.
    card->animatorLucky = lucky->AddComponent<engine::Animator>();
    card->animatorLucky->SetController(LuckyController());
    card->imageLucky = AddPicture(*lucky, "Picture", "card/lucky/black");
    lucky->SetActive(false);

    BuildTops(*card, *face);

    GameObject* turnOver = root->CreateChild("TurnOver");
    card->objTurnOver = turnOver;
    AddPicture(*turnOver, "Face", "card/turnover");
    turnOver->SetActive(false);

    // The outline's reference points: the centre and the corners, set in by 2 units so that two cards
    // laid exactly edge to edge do not cover each other through a shared corner.
    GameObject* vertexes = root->CreateChild("Vertexes");
    // Centre first, then clockwise from the top left. With the outline 112 wide, its edge is at 56
    // and the corner point at 54; a neighbour placed 112 to the right begins at 56, which leaves
    // the point 2 units outside it.
    constexpr std::array<engine::Vec3, 5> kPoints{engine::Vec3{0, 0, 0}, engine::Vec3{-54, 77, 0},
                                                  engine::Vec3{54, 77, 0}, engine::Vec3{54, -77, 0},
                                                  engine::Vec3{-54, -77, 0}};
    // The child's name equals its index in transformVertexs and kPoints.
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        GameObject* point = vertexes->CreateChild(std::to_string(i));
        point->transform().SetLocalPosition(kPoints[i]);
        card->transformVertexs[i] = &point->transform();
    }
    return root;
}

// The glow behind a joker the level start puts into the stock: the card's guide glow, warm and a little
// larger, drawn behind the card.
GameObject* BuildCardBackLight(engine::Scene& scene, GameObject* parent) {
    GameObject* root = parent ? parent->CreateChild("CardBackLight") : scene.CreateObject("CardBackLight");
    SpriteRenderer* glow = AddPicture(*root, "Glow", "card/guide");
    // Replaces the scale AddPicture has set, so the factor kArtScale must be repeated: 62.2
    // becomes about 77.8 in width and height, with the depth unchanged.
    glow->gameObject().transform().SetLocalScale({kArtScale * 1.25f, kArtScale * 1.25f, kArtScale});
    glow->color = engine::Color::Hex(0xFFE38A);
    return root;
}

// Must run before either object is asked for by name. The glow's name is written out both here and
// in its builder, so the two texts have to be changed together.
void RegisterCardPrefab() {
    engine::Prefabs::Register(kCardPrefabName, BuildCardCorvane);
    engine::Prefabs::Register("CardBackLight", BuildCardBackLight);
}
