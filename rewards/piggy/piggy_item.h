#pragma once
// The piggy widget of the level scene: the saved coins and a normal or a full piggy, refreshed when it is
// shown and on every change of the piggy while shown; a tap opens the piggy panel.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/ui/text.h"

class PiggyFigure;

class PiggyItem : public engine::Component {
  public:
    engine::Handle<engine::Text> textCount;
    engine::Handle<engine::GameObject> objNormal;
    engine::Handle<engine::GameObject> objFull;
    engine::Handle<engine::GameObject> objContent;
    engine::Handle<PiggyFigure> sgPiggy;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnButtonPiggyTaped();

  private:
    engine::Connection changed_;
};
