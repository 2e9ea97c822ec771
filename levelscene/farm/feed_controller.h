#pragma once
// The farm's controller: it places the stored animals, buys, sells, feeds and collects them, keeps the
// farm within its capacity and answers the farm's tips and widgets. It lives on an object of the farm
// page, is created the first time that page is shown and stays for the whole run.
//
// Animals are bought with gold cards and fed for free; a fed animal's coins can be collected a day
// after the feeding. The placed animals are objects made from the kinds' prefabs under the page's child
// "Farm"; list position k of a kind holds its animal of index k.
#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/mono_singleton.h"
#include "levelscene/farm/animal.h"
#include "levelscene/farm/farm_tables.h"
#include "levelscene/farm/placed_animal.h"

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

    // The prefab of each kind's animal, in type order.
    std::array<std::string, farm::kTypeCount> animalTemplates;

    // The menu: the tab states (0 and 3 show the animal menu, 1 and 2 the food menu), its two pages, and
    // per entry the animal's images (three an entry), price, open and lock objects, and per food its
    // picture, case and lock.
    std::array<engine::Handle<engine::GameObject>, 4> button;
    std::array<engine::Handle<engine::GameObject>, 2> menuSlot;
    std::vector<engine::Handle<engine::Graphic>> imageAnimalItems;
    std::vector<engine::Handle<engine::Text>> animalPrice;
    std::vector<engine::Handle<engine::GameObject>> animalOpen;
    std::vector<engine::Handle<engine::GameObject>> animalLock;
    std::vector<engine::Handle<engine::GameObject>> foodImage;
    std::vector<engine::Handle<engine::Image>> foodOpen;
    std::vector<engine::Handle<engine::Image>> foodCaseImage;
    std::vector<engine::Handle<engine::GameObject>> foodLock;

    bool isFeedMenuShown = false;
    // Copies of the unlock table, all zeros under the developer switch.
    std::array<int, farm::kTypeCount> unlockAnimalLevelValue = farm::kUnlockLevel;
    std::array<int, farm::kTypeCount> unlockFoodLevelValue = farm::kUnlockLevel;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void ShowAnimalMenu();
    void ShowFoodMenu();
    // The menu's two tabs.
    void AnimalButton();
    void FoodButton();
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
    // Places the animal of that kind and index at a random point of the farm.
    void AddAnimal(int animalType, int animalIndex);
    // Adds the waiting bonus animals when the farm has room for them all (else asks for an expansion):
    // once the farm has started each is placed at once, at the next free index of its kind.
    void AddAnimalBonus();
    void Collect();
    // Shows the collect-all button iff an animal's coins can be collected.
    void SetCollet();
    // Sets the two tips; true iff some placed animal is collectable or hungry.
    bool ShoudShowTips();
    // Seconds until the soonest collection, kNoCountdown when none is due within a day.
    int GetMiniHungryTime() const;
    bool IsAnimalHungry(int foodType) const;

    // The placed animals of a kind, in placement order (none for a type out of range).
    std::vector<Animal*> PlacedAnimals(int type) const;

  private:
    int OpenLevels() const;
    static void ShowToast(int textId);
    static void PlayButtonSound();

    void SetTabs(bool food);
    void RemoveGone();

    std::array<std::vector<engine::Handle<Animal>>, farm::kTypeCount> animalList_;
    bool started_ = false;
};
