#pragma once
// The coin piggy's icon: shown only while the coin piggy is switched on ("ShowPiggyBank"), with its
// count, a coin while it fills and a collect badge once it is full (then the slot pulses twice, a second
// after each refresh). A tap opens the first framework's piggy panel.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/ui/text.h"

class PiggyBankIcon : public engine::Component {
  public:
    engine::Handle<engine::GameObject> slot;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::GameObject> gold;
    engine::Handle<engine::GameObject> collect;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Refresh();
    void Enter();

  private:
    engine::Connection changed_;
};
