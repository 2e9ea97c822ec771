#pragma once
// The level scene's icon of the live login calendar: a badge while a day waits to be claimed; a tap
// opens the calendar.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

class DailyItem : public engine::Component {
  public:
    engine::Handle<engine::GameObject> objContent;
    // The icon itself: shown only while the calendar is open (clock answered, 8 levels open).
    engine::Handle<engine::GameObject> slot;

    void OnEnable() override;
    void Refresh();
    void OnButtonTaped(int index);
};
