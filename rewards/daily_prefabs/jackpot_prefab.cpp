// The jackpot pinball's panel: the board of pins, the dividers and slots at its bottom, the sliding
// jackpot slot and the ball, with the coins, likes, previous winner and drop controls around it.
//
// The board hangs from the panel's root, not from its popping body: colliders take their size from the
// world scale when they are attached, and the body is scaled while it pops in.
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/prefabs.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "rewards/daily_prefabs/prefab_parts.h"
#include "rewards/jackpot/ui_jackpot.h"

void RegisterJackpotPanel();

namespace {

using namespace reward_parts;
using namespace daily_parts;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kBody{700, 1240};
// Measured from the root's centre: with its height of 820 the board covers y from 440 down to
// -380, between the likes bar at 462 and the drop button at -500.
constexpr Vec2 kBoardAt{0, 30};
constexpr Vec2 kBoardSize{620, 820};
// The ball is 30 across. Neighbouring pins stand 60 apart and each takes 9 from the gap, which
// leaves 42, so the ball passes with 12 to spare. A larger radius or a tighter pin spacing eats
// into that margin.
constexpr float kBallRadius = 15;
constexpr float kPinRadius = 9;
constexpr float kLauncherY = 350;
// Left to right: the slot numbers of the ten cells (slot 5 is the sliding jackpot).
constexpr int kCellSlots[10] = {0, 1, 2, 3, 4, 10, 6, 7, 8, 9};

// The kind UIJackpot's entry gives slot i, so that each slot's own kind matches its label.
BonusType KindOf(int slot) {
    // Slots 0 to 5 count up to kinds 1 to 6. Slots 6 to 10 fold back through the remainder: 6
    // gives 5 - 1 = 4, 9 gives 5 - 4 = 1 and 10 gives 5 - 0 = 5. Read along kCellSlots the cells
    // become 1 2 3 4 5 5 4 3 2 1, mirrored about the middle, and kind 6 is left to the jackpot
    // slot.
    return static_cast<BonusType>(slot <= 5 ? slot + 1 : 5 - slot % 5);
}

void Solid(GameObject& object, Vec2 size, float bounciness) {
    auto* box = object.AddComponent<engine::BoxCollider2D>(size);
    box->SetBounciness(bounciness);
    box->SetFriction(0.1f);
}

GameObject& Wall(GameObject& board, std::string name, Vec2 size, Vec2 at, bool drawn) {
    GameObject& wall = Child(board, std::move(name), size, at);
    // The four outer walls pass false and are bare colliders over the board's picture; the
    // dividers pass true and get a gold bar of exactly the collider's size.
    if (drawn) Picture(wall, "ui/pixel", palette::kGoldLight);
    Solid(wall, size, 0.3f);
    return wall;
}

Bonus& SlotAt(GameObject& slots, int index, Vec2 at, Vec2 size, bool jackpot) {
    GameObject& object = Child(slots, "Slot" + std::to_string(index), size, at);
    Picture(object, jackpot ? "rewards/jackpot/slot/gold" : "rewards/jackpot/slot",
            jackpot ? palette::kGold : palette::kBlueBottom);
    auto* slot = object.AddComponent<Bonus>();
    slot->rectTransform = engine::Handle<engine::RectTransform>(&engine::RectTransform::Of(object));
    slot->bonusType = KindOf(index);
    slot->bounsText = engine::Handle<engine::Text>(&LabelAt(
        object, "Label", "", jackpot ? 20 : 18, {0, 26}, {size.x + 20, 26}, Color::White(), palette::kInk));
    // A kinematic body is moved by code and is not pushed by the ball that hits it, which a
    // sliding slot needs. The ten fixed cells get no body and stay plain colliders.
    if (jackpot) object.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Kinematic);
    Solid(object, {size.x, size.y}, 0.1f);
    return *slot;
}

void BuildBoard(GameObject& root, UIJackpot& panel) {
    GameObject& board = Child(root, "Board", kBoardSize, kBoardAt);
    Picture(board, "rewards/jackpot/board", palette::kBlueRim);
    const float halfW = kBoardSize.x / 2, halfH = kBoardSize.y / 2;
    // Each wall is 20 thick and set in by half of that, so it lies wholly inside the board: the
    // side walls' inner faces are at x -290 and 290, the floor's top at y -390.
    Wall(board, "WallLeft", {20, kBoardSize.y}, {-halfW + 10, 0}, false);
    Wall(board, "WallRight", {20, kBoardSize.y}, {halfW - 10, 0}, false);
    Wall(board, "Ceiling", {kBoardSize.x, 20}, {0, halfH - 10}, false);
    Wall(board, "Floor", {kBoardSize.x, 20}, {0, -halfH + 10}, false);

    // Pins: eight staggered rows, as far apart as the cells below, so that every lane leads into one.
    for (int row = 0; row < 8; ++row) {
        // Rows run from y 250 down to -240. Even rows have nine pins from x -240 to 240, in line
        // with the nine dividers; odd rows have eight from -210 to 210, above the centres of cells
        // 1 to 8. The spacing of 60 has to change together with that of the dividers and cells.
        const float y = 250 - 70 * static_cast<float>(row);
        const bool even = row % 2 == 0;
        const int count = even ? 9 : 8;
        for (int k = 0; k < count; ++k) {
            const float x = (even ? -240.0f : -210.0f) + 60 * static_cast<float>(k);
            GameObject& pin = Child(board, "Pin" + std::to_string(row) + "_" + std::to_string(k),
                                    {kPinRadius * 3, kPinRadius * 3}, {x, y});
            auto* image = &Picture(pin, "rewards/jackpot/pin/unlit", palette::kGreyTop);
            auto* ball = pin.AddComponent<UIIconball>();
            ball->image = engine::Handle<engine::Image>(image);
            ball->ballStates = {ArtLibrary::Get("rewards/jackpot/pin/lit"),
                                ArtLibrary::Get("rewards/jackpot/pin/unlit")};
            // The collider is 18 across inside a picture of 27, so the ball reaches 4.5 into the
            // pin's picture before it bounces.
            auto* circle = pin.AddComponent<engine::CircleCollider2D>(kPinRadius);
            circle->SetBounciness(0.45f);
            circle->SetFriction(0.05f);
            panel.uIIconballs.emplace_back(ball);
        }
    }
    // The centre zone: the ball crossing this line near the middle speeds the jackpot slot up.
    GameObject& zone = Child(board, "CentreZone", {40, 2}, {0, -140});
    // A trigger reports the crossing without deflecting the ball. It lies between the pin rows at
    // y -100 and -170 and covers x from -20 to 20.
    zone.AddComponent<engine::BoxCollider2D>(Vec2{40, 2})->SetTrigger(true);

    // Ten cells between dividers along the bottom, and the jackpot slot sliding above them.
    GameObject& slots = Child(board, "Slots", kBoardSize, {0, 0});
    // Sized before filling because the cells are visited from left to right, not by slot number:
    // cell 5 writes entry 10, cell 6 writes entry 6. Entry 5 stays empty until the jackpot slot
    // takes it below.
    panel.Bonuses.resize(11);
    for (int d = 1; d < 10; ++d)
        Wall(slots, "Divider" + std::to_string(d), {6, 56}, {-halfW + 10 + 60 * static_cast<float>(d), -372},
             true);
    for (int cell = 0; cell < 10; ++cell) {
        const int index = kCellSlots[cell];
        // The pitch of 60 less a divider's 6 leaves 54, the slot's width. Its top at y -373 stands
        // above the floor's at -390, so a falling ball meets the slot first.
        Bonus& slot = SlotAt(slots, index, {-270 + 60 * static_cast<float>(cell), -384}, {54, 22}, false);
        panel.Bonuses[static_cast<std::size_t>(index)] = engine::Handle<Bonus>(&slot);
    }
    // The slot spans y -322 to -302, above the divider tops at -344 and below the lowest pins,
    // which end at -249, so it can slide sideways without touching either.
    Bonus& jackpot = SlotAt(slots, 5, {-176, -312}, {56, 20}, true);
    panel.Bonuses[5] = engine::Handle<Bonus>(&jackpot);

    // The launcher and its ball.
    GameObject& launcher = Child(board, "Launcher", {80, 40}, {0, kLauncherY});
    Picture(launcher, "ui/progress/frame", palette::kGoldDark);
    GameObject& ballObject = Child(launcher, "Ball", {kBallRadius * 2, kBallRadius * 2}, {0, -20});
    Picture(ballObject, "store/jackpot_ball", palette::kGreyTop);
    auto* body = ballObject.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Dynamic);
    // Left out of the simulation, the dynamic ball hangs in the launcher; otherwise gravity would
    // pull it down as soon as the panel is active.
    body->SetSimulated(false);
    auto* circle = ballObject.AddComponent<engine::CircleCollider2D>(kBallRadius);
    circle->SetBounciness(0.35f);
    circle->SetFriction(0.1f);
    auto* ball = ballObject.AddComponent<UIPinball>();
    ball->_rigidbody = engine::Handle<engine::Rigidbody2D>(body);
    ball->rectTransform = engine::Handle<engine::RectTransform>(&engine::RectTransform::Of(ballObject));
    // The ball needs the jackpot slot, so the slots have to be built before the launcher.
    ball->bonusJackpot = engine::Handle<Bonus>(&jackpot);
    GameObject& launch = Icon(launcher, "LaunchEffect", "ui/star/filled", {70, 70}, {0, -20}, palette::kGold);
    launch.SetActive(false);
    ball->playGameEffect = engine::Handle<GameObject>(&launch);
    panel.uIPinball = engine::Handle<UIPinball>(ball);

    GameObject& box =
        Icon(board, "Box", "ui/star/filled", {54, 54}, {-halfW + 40, halfH - 40}, palette::kGold);
    panel.box = engine::Handle<GameObject>(&box);
    GameObject& triangle =
        Icon(board, "Triangle", "ui/star/filled", {54, 54}, {halfW - 40, halfH - 40}, palette::kGold);
    panel.triangle = engine::Handle<GameObject>(&triangle);
    GameObject& hit = Icon(board, "LandEffect", "ui/star/filled", {120, 120}, {0, -330}, palette::kGold);
    hit.SetActive(false);
    // Panel and ball share this one hidden object, so moving it or switching it on through either
    // handle shows for both.
    panel.collisionEffect = engine::Handle<GameObject>(&hit);
    ball->collisionEffect = engine::Handle<GameObject>(&hit);
}

GameObject* BuildUIJackpot(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIJackpot", kBody, false);
    auto* panel = AddUIPanel<UIJackpot>(frame);
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    Ribbon(body, kBody, Text(81));
    engine::Button& exit = CloseButton(body, kBody);
    exit.onClick.AddListener(*panel, [panel] { panel->OnExitButton(); });
    panel->exitButtonImg = engine::Handle<engine::Image>(exit.gameObject().GetComponent<engine::Image>());

    // Coins, the previous winner and the likes above the board.
    Icon(body, "CoinIcon", "icon/coin", {56, 56}, {-290, 520}, palette::kGold);
    panel->goldCount = engine::Handle<engine::Text>(
        &LabelAt(body, "Coins", "0", 32, {-200, 520}, {130, 50}, palette::kPanelRimDark));
    GameObject& winner =
        Icon(body, "WinnerIcon", "rewards/jackpot/winner/0", {70, 70}, {-40, 520}, palette::kBlueTop);
    panel->winnerIcon = engine::Handle<engine::Image>(winner.GetComponent<engine::Image>());
    panel->winnerName = engine::Handle<engine::Text>(
        &LabelAt(body, "WinnerName", "", 28, {90, 536}, {180, 36}, palette::kPanelRimDark));
    panel->time = engine::Handle<engine::Text>(
        &LabelAt(body, "WinnerTime", "", 22, {90, 504}, {180, 30}, palette::kInk));
    // Entry k holds winner picture k, so an index into userIcons is also the number in the art's
    // name.
    for (int k = 0; k < 6; ++k)
        panel->userIcons.push_back(ArtLibrary::Get("rewards/jackpot/winner/" + std::to_string(k)));
    panel->slider = engine::Handle<engine::Image>(&Bar(body, "Likes", {300, 34}, {-60, 462}));
    LabelAt(body, "LikesCaption", Text(69), 22, {-60, 462}, {290, 30}, Color::White(), palette::kGreenRim);
    GameObject& like = Icon(body, "ButtonGood", "rewards/jackpot/like", {76, 76}, {160, 462}, palette::kRed);
    auto* likeImage = like.GetComponent<engine::Image>();
    likeImage->raycastTarget = true;
    auto* likeButton = like.AddComponent<engine::Button>();
    likeButton->SetTargetGraphic(likeImage);
    likeButton->onClick.AddListener(*panel, [panel] { panel->ButtonGood(); });
    panel->goodBtn = engine::Handle<engine::Button>(likeButton);

    // The drop button with its two looks, and the gem store's button, below the board.
    engine::Button& drop = Press(body, "ButtonDrop", "green", "", {280, 110}, {40, -500}, *panel,
                                 [panel] { panel->OnButtonDropTaped(); });
    panel->dropButton = engine::Handle<engine::Image>(drop.gameObject().GetComponent<engine::Image>());
    // Both handles name the same image: a new picture or tint set through one also shows through
    // the other.
    panel->cropBtn = panel->dropButton;
    // The paid look and the free look below lie on the same spot of one button, and both are left
    // active here. The panel gets a handle to each, so that it can show one and hide the other.
    GameObject& paid = Child(drop.gameObject(), "Crop", {260, 90}, {0, 4});
    LabelAt(paid, "Text", Text(181), 36, {-40, 0}, {140, 60}, Color::White(), palette::kGreenRim);
    Icon(paid, "Coin", "icon/coin", {44, 44}, {50, 0}, palette::kGold);
    panel->dropCount = engine::Handle<engine::Text>(
        &LabelAt(paid, "Price", "35", 32, {96, 0}, {60, 50}, Color::White(), palette::kGreenRim));
    panel->crop = engine::Handle<GameObject>(&paid);
    GameObject& free = Child(drop.gameObject(), "Free", {260, 90}, {0, 4});
    LabelAt(free, "Text", Text(19), 36, {-30, 0}, {160, 60}, Color::White(), palette::kGreenRim);
    Icon(free, "Ball", "store/jackpot_ball", {44, 44}, {60, 0}, palette::kGreyTop);
    panel->freeCount = engine::Handle<engine::Text>(
        &LabelAt(free, "Count", "0", 30, {100, 0}, {50, 50}, Color::White(), palette::kGreenRim));
    panel->free = engine::Handle<GameObject>(&free);
    Press(body, "ButtonStore", "blue", Text(165), {170, 90}, {-230, -500}, *panel,
          [panel] { panel->ButtonEnterGemsShop(); });

    // The pot of gold beside the drop button: it breathes at rest and throws its coins up at a win.
    GameObject& pot = Child(body, "Pot", {130, 130}, {262, -560});
    // With the pivot in the middle of the bottom edge, scaling works from the pot's foot and not
    // from its centre.
    engine::RectTransform::Of(pot).SetPivot({0.5f, 0});
    auto* figure = pot.AddComponent<engine::SkeletonGraphic>();
    figure->raycastTarget = false;
    // The lookup is installed before the skeleton data, so that it is in place when the figure
    // needs its pictures; the idle animation can only be started once the data is there.
    figure->spriteLookup = [](std::string_view sprite) { return ArtLibrary::Get(sprite); };
    figure->SetSkeletonData(engine::SkeletonData::Load("anim/jackpot_pot"));
    figure->animation().SetAnimation(0, "idle", true);
    panel->skeletonPot = engine::Handle<engine::SkeletonGraphic>(figure);

    BuildBoard(*frame.root, *panel);
    frame.root->SetActive(false);
    return frame.root;
}

}  // namespace

void RegisterJackpotPanel() {
    // A repeated call finds the name taken and leaves the first registration as it is.
    if (!engine::Prefabs::Has("UIJackpot")) engine::Prefabs::Register("UIJackpot", BuildUIJackpot);
}
