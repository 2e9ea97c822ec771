#pragma once
// The scene's switch for UI input: turning eventSystem's enabled flag off (or deactivating this
// component's object) makes the UI ignore the pointer until it is turned on again.
#include "engine/core/component.h"
#include "engine/ui/event_system.h"
#include "foundation/core/mono_singleton.h"

class Event : public MonoSingleton<Event> {
  public:
    // The scene's UI event system, set by the scene builder; its enabled flag is the switch.
    engine::EventSystem* eventSystem = nullptr;
};
