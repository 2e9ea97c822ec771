#pragma once
// The farm's controller: it places the stored animals, buys, sells, feeds and collects them, keeps the
// farm within its capacity and answers the farm's tips and widgets. It lives on an object of the farm
// page, is created the first time that page is shown and stays for the whole run.
//
// Animals are bought with gold cards and fed for free; a fed animal's coins can be collected a day
// after the feeding. The animal entries, the food menu and the buy, sell and expansion panels belong
// to the farm's panels; while those are not in the scene the calls that need them log and do nothing.
#include <array>
#include <vector>

#include "engine/core/lifetime.h"
#include "foundation/core/mono_singleton.h"
#include "levelscene/farm/farm_tables.h"
#include "levelscene/farm/placed_animal.h"

namespace engine {
class GameObject;
}

class FeedController : public MonoSingleton<FeedController> {
  public:
    // Count of open levels from which the farm opens (the menu's one-time farm notice, the tab bar).
    static inline int openLevel = 7;
    // Animal types plus one waiting to be added to the farm (filled by the box reward panel).
    static inline std::vector<int> bonus;
    // Seconds GetMiniHungryTime answers when no animal is waiting.
    static constexpr int kNoCountdown = 86400;

    // Optional scene objects: shown while something needs doing.
    engine::Handle<engine::GameObject> objCollectTip;
    engine::Handle<engine::GameObject> objFeedTip;
    engine::Handle<engine::GameObject> collectButton;

    bool isFeedMenuShown = false;
    // Copies of the unlock table, all zeros under the developer switch.
    std::array<int, farm::kTypeCount> unlockAnimalLevelValue = farm::kUnlockLevel;
    std::array<int, farm::kTypeCount> unlockFoodLevelValue = farm::kUnlockLevel;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void ShowAnimalMenu();
    void ShowFoodMenu();
    // The animal entry of the type: opens the buy panel once the kind is unlocked.
    void ShowAnimalPanel(int type);

    // The food button: feeds one hungry animal of the type, or says none is hungry.
    void BuyFood(int foodType);
    // Feeds the hungry animal of the type placed last and counts the feeding; also reached from a
    // rewarded video. Feeds nothing without a hungry animal of the type.
    void DoFeed(int foodType);
    void BuyAnimal(int animalType);
    // Sells the newest animal of the type for a third of its price.
    void SellAnimal(int animalType);
    void AddAnimal(int animalType, int animalIndex);
    // Stores the waiting bonus animals when the farm has room for them all; they are placed the next
    // time the controller starts.
    void AddAnimalBonus();
    void Collect();
    // Shows the collect-all button iff an animal's coins can be collected.
    void SetCollet();
    // Sets the two tips; true iff some placed animal is collectable or hungry.
    bool ShoudShowTips();
    // Seconds until the soonest collection, kNoCountdown when none is due within a day.
    int GetMiniHungryTime() const;
    bool IsAnimalHungry(int foodType) const;

    const std::vector<PlacedAnimal>& PlacedAnimals(int type) const;

  private:
    int OpenLevels() const;
    static void ShowToast(int textId);
    static void PlayButtonSound();

    std::array<std::vector<PlacedAnimal>, farm::kTypeCount> animalList_;
};
