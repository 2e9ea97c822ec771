#pragma once
// The coin-shop bonus: the share of extra coins every coin pack pays while the bonus badge offers one.

class ExtraCoins {
  public:
    // 0, 0.25, 0.5 or 1; 0 from the start of a run until the coin-shop badge works it out.
    static inline float extraCoins = 0;
};
