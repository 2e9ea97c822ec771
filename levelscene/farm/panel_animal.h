#pragma once
// The animal panel: one farm kind with how many the player owns, what one produces a day and its buy and
// sell prices in gold cards; buying and selling go through the farm's controller.
#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"
#include "levelscene/farm/farm_tables.h"

class PanelAnimal : public PanelBase {
  public:
    // The kind shown; set by the opener before the panel opens.
    static inline int animalType = 0;

    std::vector<engine::Handle<engine::GameObject>> objAnimals;
    engine::Handle<engine::Text> animalCountText;
    engine::Handle<engine::Text> producingText;
    engine::Handle<engine::Text> buyPrice;
    engine::Handle<engine::Text> sellPrice;

    void OnEnter() override;
    void ShowAnimalImage();
    void ShowAnimalCount();
    void ShowProducing();
    void ShowPrice();
    void Buy();
    // Only while the player owns one of the kind.
    void Sell();
    void Exit();
};

// The expansion panel: the farm's capacity now and next, and the coin price of one more place ("Free"
// for the first). Nine expansions take the farm from 1 to 10.
class PanelFarmCapacity : public PanelBase {
  public:
    static constexpr int kExpansions = 9;
    std::array<const char*, 10> priceValue{"0",    "120",  "250",  "500",  "1000",
                                           "1500", "2000", "3000", "5000", "????"};

    std::vector<engine::Handle<engine::GameObject>> star;
    std::vector<engine::Handle<engine::Text>> capacityText;
    engine::Handle<engine::Text> priceText;

    void OnEnter() override;
    void ShowStar();
    void ShowCapacity();
    void ShowPrice();
    void Expand();
    void Exit();
};
