#pragma once
// The combo reward bar on the pyramid play screen. It shows the next reward (a joker, some cards or some
// coins) and a row of slots; every table card taken lights one, a draw clears the row. When the takes in a
// row reach the reward's length the reward is paid: coins fly to the coin counter, cards or the joker fly
// onto the draw pile. The first six rewards a player earns follow a fixed table, later ones are drawn at
// random. The bar shows once more than two levels are open.
#include <array>
#include <functional>
#include <random>
#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace pyramid {

enum class ComboBonusType { Joker = 0, Coins = 1, Cards = 2 };

class ComboBonus : public engine::Component {
  public:
    static ComboBonus* Instance() { return instance_.Get(); }

    // The first six rewards: kind, takes in a row, amount.
    static constexpr std::array<ComboBonusType, 6> fixTypes{ComboBonusType::Joker, ComboBonusType::Coins,
                                                            ComboBonusType::Cards, ComboBonusType::Cards,
                                                            ComboBonusType::Coins, ComboBonusType::Cards};
    static constexpr std::array<int, 6> fixCounts{6, 4, 5, 5, 4, 5};
    static constexpr std::array<int, 6> fixBonusCounts{1, 25, 3, 2, 20, 3};

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    static bool IsActive();
    // Sets up the next reward.
    void SetRewardContent();
    // A table card taken (`isRed`: its colour is 0) at `startPos` (world).
    void AddCombo(bool isRed, engine::Vec3 startPos);
    // A draw: the slots go out.
    void ClearCombo();

    // "bonus_index": the bar rewards the player has earned, over all levels.
    static int BonusIndex();
    static void SetBonusIndex(int value);

    // The random draws of rewards after the sixth (a test seeds them).
    static inline std::function<int(int lo, int hi)> randomRange;

    ComboBonusType rewardType = ComboBonusType::Joker;
    int rewardNeedCount = 6;
    int bonusCount = 1;
    int currentCombo = 0;
    // What slot i shows: "init", "red_show", "black_show" or "hide".
    const std::string& slotState(int i) const { return slotState_[static_cast<std::size_t>(i)]; }
    bool slotShown(int i) const;

    // Set by the play screen.
    engine::Handle<engine::GameObject> objContent;
    engine::Handle<engine::Image> imageBackground;
    std::array<engine::Handle<engine::Image>, 6> itemAnimators;
    engine::Handle<engine::GameObject> bonusAnimator;
    std::array<engine::Handle<engine::GameObject>, 3> objBonusContent;
    engine::Handle<engine::Text> textCardCount, textCoinsCount;
    engine::Handle<engine::GameObject> transformCoinsEnd;

  private:
    engine::Routine Count(int combo, bool isRed, engine::Vec3 startPos);
    engine::Routine CoinPayout();
    engine::Routine Clearing();
    void SetSlot(int i, const std::string& state);
    void Pay();
    static int Random(int lo, int hi);

    std::array<std::string, 6> slotState_{"init", "init", "init", "init", "init", "init"};
    static inline engine::Handle<ComboBonus> instance_;
};

}  // namespace pyramid
