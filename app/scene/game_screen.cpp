// The match game screen: the felt, the board (Corvane) with its card roots in the world, the stock and
// open-reserve places on the bottom row with a way back to the level scene beside them, and the
// catch-all button that swallows taps while the board ignores input.
//
// The cards are world objects under the main camera (orthographic size 6.4: one world unit is 100
// canvas units). The board's world root is scaled by 1/100, so every root below it works in canvas units
// about the screen centre; the table root sits 55 units up, where the level files' layout frame has its
// origin.
#include "app/scene/screen_parts.h"
#include "app/scene/screens.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/palette.h"
#include "match/board/corvane.h"
#include "match/game_manager_corvane.h"

namespace app {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kCanvasToWorld = 0.01f;
constexpr Vec3 kTableOrigin{0, 55, 0};
constexpr float kRowY = -430;
// The stock fans out to the left of its top card; the open reserve lies left of the mascot, who stands
// at the bottom right.
constexpr Vec3 kLeftStart{-40, kRowY, 0};
constexpr Vec3 kReserveStart{120, kRowY, 0};
constexpr Vec3 kMatchEnd{470, kRowY, 0};
// The row's card places: one card at the level scale 1.
constexpr Vec2 kSlotSize{104, 146};

engine::Transform& Root(GameObject& parent, const char* name, Vec3 at = {}) {
    GameObject* object = parent.CreateChild(name);
    object->transform().SetLocalPosition(at);
    return object->transform();
}

void Slot(GameObject& game, const char* name, Vec3 at) {
    GameObject* slot = engine::CreateUiObject(game, name);
    Place(*slot, {0.5f, 0.5f}, {at.x, at.y}, kSlotSize);
    Picture(*slot, "board/slot").raycastTarget = false;
}

// The world side of the board: card roots and position markers, hidden until the screen shows.
GameObject& BuildBoardWorld(engine::Scene& scene, Corvane& board) {
    GameObject* world = scene.CreateObject("CorvaneBoard");
    world->transform().SetLocalScale({kCanvasToWorld, kCanvasToWorld, 1});
    board.rootTable = &Root(*world, "Table", kTableOrigin);
    board.rootLeft = &Root(*world, "Left");
    board.rootReserves[0] = &Root(*world, "Reserve1");
    board.rootReserves[1] = &Root(*world, "Reserve2");
    board.rootMatched = &Root(*world, "Matched");
    board.transformLeftStartPos = &Root(board.rootLeft->gameObject(), "LeftStartPos", kLeftStart);
    board.transformReservesStartPoss[0] =
        &Root(board.rootReserves[0]->gameObject(), "StartPos", kReserveStart);
    board.transformReservesStartPoss[1] =
        &Root(board.rootReserves[1]->gameObject(), "StartPos", kReserveStart);
    board.transformMatchEndPos = &Root(board.rootMatched->gameObject(), "MatchEndPos", kMatchEnd);
    board.objWorld = world;
    world->SetActive(false);
    return *world;
}

engine::Button& BuildCatchAll(GameObject& game) {
    GameObject& object = FullScreen(game, "ButtonCatchAll");
    auto& image = Picture(object, "ui/pixel");
    image.SetColor({0, 0, 0, 0});
    return *object.AddComponent<engine::Button>();
}

}  // namespace

GameObject& BuildGameScreen(GameObject& canvas) {
    GameObject& game = FullScreen(canvas, "objGame");
    Picture(FullScreen(game, "Background"), "bg/table").raycastTarget = false;
    Slot(game, "LeftSlot", kLeftStart);
    Slot(game, "ReserveSlot", kReserveStart);

    auto* board = game.AddComponent<Corvane>();
    BuildBoardWorld(canvas.scene(), *board);
    // The board raises it above the screen's other parts whenever it shows it.
    board->buttonCatchAll = &BuildCatchAll(game);
    board->buttonCatchAll->gameObject().SetActive(false);

    // The match mode's bootstrap object, also the developer shortcut start_level.
    GameManagerCorvane::Create(canvas.scene());
    game.SetActive(false);
    return game;
}

}  // namespace app
