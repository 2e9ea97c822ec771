#pragma once
// The lucky spin's window, as far as the first start needs it: its end time. The spin itself comes with
// the lucky spin.
class SpinIcon {
  public:
    SpinIcon() = delete;

    // The window ends `minutes` from the phone's time now (0: no window is open).
    static void SetSpinEndTime(int minutes);
};
