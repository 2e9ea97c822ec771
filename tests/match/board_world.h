#pragma once
// A match board in a scene of its own, laid out as the game screen lays it out (the world root scaled to
// canvas units, the table 55 units up, the stock row at -430), with a test clock, the packed-level
// folder of PackedLevels and the player store. Cards are made from the real card object.
//
// Two ways in: StartLevel(n) deals a packed level through the board's own start (and waits out the
// level start), or EmptyBoard() stops the start and lets a test lay out its own piles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/time/device_clock.h"
#include "engine/ui/ui_space.h"
#include "foundation/data/level_data_manager.h"
#include "match/board/corvane.h"
#include "match/board/level_tool_picks.h"
#include "match/card_controller.h"
#include "match/prefabs/card_prefab.h"
#include "match/undo/corvane_undo.h"
#include "tests/match/packed_levels.h"

class BoardWorld : public PackedLevels {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        PackedLevels::SetUp();
        LevelDataCV::Instance().parseLevel = 0;
        engine::DeviceClock::Install(&clock);
        engine::SortingLayers::Set(
            {"Default", "Corvane", "Card", "Play", "Guide", "Slot", "Tip", "BonusTip", "UIFront"});
        engine::Screen::SetSize(720, 1280);
        engine::Input::Reset();
        LevelToolPicks::isUseLevelTool = {};

        engine::GameObject* cam = scene.CreateObject("Main Camera");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 6.4f;

        game = scene.CreateObject("objGame");
        game->SetActive(false);
        board = game->AddComponent<Corvane>();
        engine::GameObject* world = scene.CreateObject("CorvaneBoard");
        world->transform().SetLocalScale({0.01f, 0.01f, 1});
        board->rootTable = &Root(*world, "Table", {0, 55, 0});
        board->rootLeft = &Root(*world, "Left");
        board->rootReserves[0] = &Root(*world, "Reserve1");
        board->rootReserves[1] = &Root(*world, "Reserve2");
        board->rootMatched = &Root(*world, "Matched");
        board->transformLeftStartPos = &Root(board->rootLeft->gameObject(), "LeftStartPos", {40, -430, 0});
        board->transformReservesStartPoss[0] =
            &Root(board->rootReserves[0]->gameObject(), "StartPos", {200, -430, 0});
        board->transformReservesStartPoss[1] =
            &Root(board->rootReserves[1]->gameObject(), "StartPos", {200, -430, 0});
        board->transformMatchEndPos = &Root(board->rootMatched->gameObject(), "MatchEndPos", {470, -430, 0});
        board->objWorld = world;
        RegisterCardPrefab();
        scene.Boot();
    }

    void TearDown() override {
        engine::Input::Reset();
        engine::DeviceClock::Install(nullptr);
        // The kept level belongs to this test's folder: the next test reads its own.
        LevelDataCV::Instance().parseLevel = 0;
        PackedLevels::TearDown();
    }

    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) {
            clock.Advance(kFrame);
            scene.Frame(kFrame);
            engine::Input::BeginFrame();
        }
    }

    // Deals `level` through the board's start and waits until it takes taps.
    void StartLevel(int level) {
        LevelDataManager::Instance().SetCurrentLevel(level);
        game->SetActive(true);
        Run(3.5f);
    }

    // An active board with no level: the piles are the test's to fill.
    void EmptyBoard(int leftCardSpace = 5) {
        game->SetActive(true);
        board->Clear();
        board->isFinish = false;
        board->leftCardSpace = leftCardSpace;
        board->SetCanGameResponse(true);
    }

    static CardModel Ranked(CardKind kind, int number) {
        CardModel m;
        m.cardKind = kind;
        m.number = number;
        m.scale = 1;
        return m;
    }
    static CardModel WithTop(CardModel m, CardTop top) {
        m.SetTop(top);
        return m;
    }
    static CardModel OfType(CardTypeCV type, CardKind kind = CardKind::invalid) {
        CardModel m;
        m.cardType = type;
        m.cardKind = kind;
        if (type == CardTypeCV::joker) m.cardKind = CardKind::joker;
        m.scale = 1;
        return m;
    }

    // A face-up table card at (x, y) of the layout frame, above every card added before it.
    CardController& Table(CardModel m, float x, float y) {
        m.location = CardLocation::Table;
        m.pos = {x, y};
        CardController* card = board->CreateCard(m, board->rootTable, "CardMatch");
        card->SetIndex(static_cast<int>(board->tableCards.size()));
        card->ToEndPos();
        card->RefreshContent();
        board->tableCards.push_back(card);
        if (m.IsTriangle()) board->haveTriangleCards = true;
        return *card;
    }
    // A stock card appended at the stock's end.
    CardController& Left(CardModel m) {
        m.location = CardLocation::Left;
        m.isFaceUp = false;
        CardController* card = board->CreateCard(m, board->rootLeft, "CardCorvane");
        const engine::Vec3 at = board->LeftCardPos(static_cast<int>(board->leftCards.size()));
        card->SetPos(at.x, at.y, 0);
        card->RefreshContent();
        board->leftCards.push_back(card);
        board->RenumberLeftCards();
        return *card;
    }
    // A card put on top of the open reserve.
    CardController& Reserve(CardModel m) {
        CardController* card = board->CreateCard(m, board->rootReserves[0], "CardCorvane");
        const engine::Vec3 at = board->transformReservesStartPoss[0]->localPosition();
        card->SetPos(at.x, at.y, 0);
        board->PlaceOnReserve(*card);
        card->RefreshContent();
        return *card;
    }
    // Table face-up flags as the board keeps them, at once.
    void Settle() { board->RefreshFaceUpRightNow(); }

    // A pointer-down and -up on the card's centre, through the board's own input reading.
    void Tap(const CardController& card) {
        const engine::Vec3 p = card.transform().position();
        TapScreen(engine::ui_space::WorldToScreen(p));
    }
    void TapScreen(engine::Vec2 pixel) {
        engine::Input::PointerDown(pixel);
        Run(kFrame);
        engine::Input::PointerUp(pixel);
        Run(kFrame);
    }
    // The world point of a place in canvas units from the screen centre.
    void TapCanvas(float x, float y) {
        TapScreen(engine::ui_space::WorldToScreen({x * 0.01f, y * 0.01f, 0}));
    }

    bool OnTable(const CardController& card) const {
        return std::find(board->tableCards.begin(), board->tableCards.end(), &card) !=
               board->tableCards.end();
    }
    bool InLeft(const CardController& card) const {
        return std::find(board->leftCards.begin(), board->leftCards.end(), &card) != board->leftCards.end();
    }
    bool Matched(const CardController& card) const {
        return std::find(board->matchedCards.begin(), board->matchedCards.end(), &card) !=
               board->matchedCards.end();
    }

    engine::TestDeviceClock clock;
    engine::Scene scene;
    engine::GameObject* game = nullptr;
    Corvane* board = nullptr;

  private:
    static engine::Transform& Root(engine::GameObject& parent, const char* name, engine::Vec3 at = {}) {
        engine::GameObject* object = parent.CreateChild(name);
        object->transform().SetLocalPosition(at);
        return object->transform();
    }
};
