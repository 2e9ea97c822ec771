#pragma once
// The farm page's coin counter: the coins, with a burst at its icon when they rise while the farm is
// the screen shown; its "+" opens the coin shop.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text.h"

class GoldFarm : public engine::Component {
  public:
    static GoldFarm* instance() { return instance_.Get(); }

    int goldCount = 0;
    engine::Handle<engine::Text> goldText;
    // The prefab of the burst, and where it shows.
    std::string goldEffect;
    engine::Handle<engine::GameObject> icon;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void ShowGold();
    void ButtonAdd();

  private:
    static inline engine::Handle<GoldFarm> instance_;
};
