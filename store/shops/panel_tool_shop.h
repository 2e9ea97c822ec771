#pragma once
// The booster shops: a booster the player has run out of, for coins. PanelToolShop2 (the one the tool
// bars open) sells packs of 1, 3 and 10; PanelToolShop sells one at a time. Counts stop at 99: a pack that
// would pass it is not sold (its button is not interactable), so no coins go for boosters never delivered.
//
// The buy buttons get their listeners on every opening and lose them all on every closing, so a tap calls
// its handler once however often the shop was opened.
#include <array>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"

class PanelToolShop2 : public PanelBase {
  public:
    static constexpr int kToolCount = 7;
    static constexpr int kPackCount = 3;
    static constexpr std::array<int, kPackCount> toolCount = {1, 3, 10};
    // Coins by tool and pack.
    static constexpr std::array<std::array<int, kPackCount>, kToolCount> toolPrice = {{
        {99, 280, 800},
        {126, 330, 1000},
        {70, 180, 560},
        {80, 220, 640},
        {50, 120, 400},
        {200, 500, 1600},
        {299, 800, 2400},
    }};

    // The booster on offer, set by the opener.
    static inline int toolIndex = 0;

    std::array<engine::Handle<engine::Button>, kPackCount> buyButton;
    std::array<engine::Handle<engine::Text>, kPackCount> priceText;
    std::vector<engine::Handle<engine::Image>> toolImage;
    std::array<engine::Handle<engine::GameObject>, kToolCount> textGo;
    std::array<engine::SpritePtr, kToolCount> toolSprite{};

    void OnEnter() override;
    void OnExit() override;
    void OnLoadScene() override;

    void ShowTool();
    void Buy(int pack);
    void Exit();
    // A pack the count can take: the count plus the pack stays at most 99.
    static bool PackFits(int tool, int pack);
};

class PanelToolShop : public PanelBase {
  public:
    static constexpr std::array<int, PanelToolShop2::kToolCount> toolPrice = {99, 126, 70, 60, 50, 90, 299};
    static inline int toolIndex = 0;  // nothing sets it

    engine::Handle<engine::Button> buyButton;
    engine::Handle<engine::Text> priceText;
    std::vector<engine::Handle<engine::Image>> toolImage;
    std::array<engine::Handle<engine::GameObject>, PanelToolShop2::kToolCount> textGo;
    std::array<engine::SpritePtr, PanelToolShop2::kToolCount> toolSprite{};

    void OnEnter() override;
    void OnExit() override;
    void OnLoadScene() override;

    void ShowTool();
    void Buy();
    void Exit();
};
