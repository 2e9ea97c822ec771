#pragma once
// The lucky spin's window and its icon on the level scene. A window of 30 minutes of the phone's clock
// opens when the count of open levels first reaches one of the spin's thresholds; while it lasts the icon
// shows with a countdown and reopens the spin panel on a tap.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text.h"

class SpinIcon : public engine::Component {
  public:
    static constexpr const char* kSpinEndKey = "spin_end";

    // The window ends `minutes` from the phone's time now (0: no window is open).
    static void SetSpinEndTime(int minutes);
    // Whole seconds left of the window; 0 when none is open.
    static int GetSpinTime();
    static bool GetSpinOpen(int index);
    static void SetSpinOpen(int index, bool open);
    // Total hours (two digits at least), minutes and seconds: "00:29:59".
    static std::string TimerText(int seconds);

    engine::Handle<engine::Text> timer;
    engine::Handle<engine::GameObject> slot;

    void Awake() override;
    void Refresh();
    // The icon's button.
    void ShowSpin();
};
