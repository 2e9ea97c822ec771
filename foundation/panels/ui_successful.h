#pragma once
// The shared reward popup of the second panel framework: a title, a line of text and the picture of the
// item just received, from the static fields the caller sets just before it opens the panel. It grants
// nothing (callers add the reward themselves first) and closes itself 2 s after it appears.
//
//   UISuccessful::type = UISuccessfullType::Coins;
//   UISuccessful::title = ...;
//   UISuccessful::content = ...;
//   UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_base_panel.h"

// The popup's pictures; a member's number is the index of its picture in UISuccessful::ojbContents.
enum class UISuccessfullType {
    Coins,
    Joker,
    Hammer,
    Add5Cards,
    AllFaceUp,
    ForeseeACard,
    RemoveBarrier,
    Fireworks,
    Undo,
    JokerUndo,
    HammerForeseeACard,
    Chicken,
    Lives,
    JackpotBall,
    Food1,
    Food2,
    Food3,
    Food4,
    Food5,
    Food6,
    Food7,
    Food8,
    Food9,
};
constexpr int kUISuccessfullTypeCount = 23;
std::string_view UISuccessfullTypeName(UISuccessfullType type);

class UISuccessful : public UIBasePanel {
  public:
    static constexpr float kShowSeconds = 2;

    static inline UISuccessfullType type = UISuccessfullType::Coins;
    static inline std::string title;
    static inline std::string content;
    static void SetType(UISuccessfullType newType, std::string newTitle, std::string newContent);

    engine::Handle<engine::Text> textTitel;
    engine::Handle<engine::Text> textBottom;
    // One picture object per UISuccessfullType member, in member order.
    std::vector<engine::Handle<engine::GameObject>> ojbContents;
    // Restarted at each entry, so that its effect plays from the beginning.
    engine::Handle<engine::GameObject> objEnterParticle;

    // The coin flight of ShowGold and AddGold: the coin and arrival-effect builders (by prefab name), the
    // start point and the coins' target.
    std::string goldTemplate;
    std::string goldAddEffect;
    engine::Handle<engine::GameObject> startPos;
    engine::Handle<engine::GameObject> goldPos;
    int goldGoCount = 5;
    int goldAddTimes = 10;
    float interval = 0.2f;
    bool bExit = false;

    void OnEnter() override;
    void RefreshContent() override;
    // Shows the picture at `index` alone; an index with no picture shows none.
    void ShowContent(int index);

    void OnButtonShouldExitTaped() { bExit = true; }
    // Closes the popup alone (as its timer does) at the first check, every 0.1 s, after bExit is set, or
    // at the twentieth check.
    engine::Routine ClosePanel();
    // Scatters 20 coins around the start point, spinning; `count` is not read.
    engine::Routine ShowGold(int count);
    // Flies one scattered coin into the target, then the arrival effect.
    engine::Routine AddGold(engine::GameObject* coin, int index);
};
