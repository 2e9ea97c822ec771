#pragma once
// The piggy's bonus panel (the first framework's "PiggyBankBonus"): its one button hands the saved coins
// over through the shared reward popup and empties the piggy, which stays the same piggy.
#include "foundation/panels/panel_base.h"

class PanelPiggyBankBonus : public PanelBase {
  public:
    static constexpr const char* kOpenKey = "PiggyBankOpen";

    void GetBonus();
};
