/*
 * Runs the farm on two sets of data that must agree: the counts, hungry flags and times stored
 * through DataManager, and the Animal objects in animalList_. Start builds the objects from the
 * stored counts; buying, selling and bonus animals then change both sides, with indices of a kind
 * running from 0 to count - 1. Feeding and collecting go through PlacedAnimals, and the tips and
 * collect button follow the animals' status, while the menus follow the number of open levels.
 * Bonus animals wait in a static list until OnEnable finds room for them.
 */
#include "levelscene/farm/feed_controller.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/core/utility.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/data/pref_keys.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_tips.h"
#include "levelscene/farm/move_target.h"
#include "levelscene/farm/panel_animal.h"
#include "localisation/multi_language.h"

CORVANE_RESET_AT_START(FeedController::openLevel, FeedController::bonus);

namespace {

using engine::PlayerPrefs;

constexpr int kNotHungryText = 64;
constexpr int kNotEnoughCardsText = 167;

// A negative type would turn into a huge index here, so callers check the range with CheckType or
// IsFarmType first.
std::size_t At(int type) {
    return static_cast<std::size_t>(type);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void OpenExpandFarm() {
    auto* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("FeedController: no panel manager; the farm expansion panel is not opened");
        return;
    }
    panels->EnterPanel(PanelType::ExpandFarm);
}

bool CheckType(int type, const char* operation) {
    if (farm::IsFarmType(type)) return true;
    engine::log::Error("FeedController::{}: no farm type {}", operation, type);
    return false;
}

}  // namespace

void FeedController::Awake() {
    // The first visit grants one animal of type 0. Only the stored count is raised here; Start
    // places the animal from that count, and the flag keeps later runs from granting another.
    if (PlayerPrefs::GetInt("EnterFarm") == 0) {
        DataManager::ChangeAniCount(0, 1);
        PlayerPrefs::SetInt("EnterFarm", 1);
    }
    if (DataManager::isTest) {
        // With 0 as threshold the test open < threshold fails even when no level is open, so every
        // kind counts as unlocked.
        unlockAnimalLevelValue.fill(0);
        unlockFoodLevelValue.fill(0);
    }
    MonoSingleton::Awake();
}

void FeedController::Start() {
    SetTabs(false);
    ShowAnimalMenu();
    for (int t = 0; t < farm::kTypeCount; ++t) {
        const int count = DataManager::GetAniCount(t);
        for (int i = 0; i < count; ++i)
            AddAnimal(t, i);
    }
    started_ = true;
    InvokeRepeating("SetCollet", 0, 1, [this] { SetCollet(); });
}

void FeedController::OnEnable() {
    RemoveGone();
    for (const auto& animals : animalList_)
        for (const auto& animal : animals)
            if (Animal* a = animal.Get()) a->RestartWander();
    // Tried on every enabling, so animals held back by a full farm get another chance after an
    // expansion.
    AddAnimalBonus();
}

void FeedController::ShowAnimalMenu() {
    isFeedMenuShown = false;
    SetShown(menuSlot[0], true);
    SetShown(menuSlot[1], false);
    const int open = OpenLevels();
    for (std::size_t j = 0; j < animalPrice.size() && j < farm::kTypeCount; ++j) {
        if (engine::Text* price = animalPrice[j].Get()) price->SetText(std::to_string(farm::kAnimalPrice[j]));
        const auto material =
            open < unlockFoodLevelValue[j] ? engine::UiMaterial::Grey : engine::UiMaterial::Normal;
        // Each entry owns three consecutive images: entry 2 colours 6, 7 and 8. The size check
        // lets a short list end early.
        for (std::size_t k = 3 * j; k < 3 * j + 3 && k < imageAnimalItems.size(); ++k)
            if (engine::Graphic* image = imageAnimalItems[k].Get()) image->SetMaterial(material);
        const bool locked = open < unlockAnimalLevelValue[j];
        if (j < animalLock.size()) SetShown(animalLock[j], locked);
        if (j < animalOpen.size()) SetShown(animalOpen[j], !locked);
    }
}

void FeedController::ShowFoodMenu() {
    // ShoudShowTips reads this flag and leaves the feed tip off while the food menu is open.
    isFeedMenuShown = true;
    SetShown(menuSlot[0], false);
    SetShown(menuSlot[1], true);
    const int open = OpenLevels();
    for (std::size_t i = 0; i < foodImage.size() && i < farm::kTypeCount; ++i) {
        const bool locked = open < unlockFoodLevelValue[i];
        const auto material = locked ? engine::UiMaterial::Grey : engine::UiMaterial::Normal;
        if (i < foodOpen.size())
            if (engine::Image* image = foodOpen[i].Get()) image->SetMaterial(material);
        if (i < foodCaseImage.size())
            if (engine::Image* image = foodCaseImage[i].Get()) image->SetMaterial(material);
        if (i < foodLock.size()) SetShown(foodLock[i], locked);
    }
}

void FeedController::AnimalButton() {
    PlayButtonSound();
    SetTabs(false);
    ShowAnimalMenu();
}

void FeedController::FoodButton() {
    PlayButtonSound();
    SetTabs(true);
    ShowFoodMenu();
}

void FeedController::SetTabs(bool food) {
    SetShown(button[0], !food);
    SetShown(button[3], !food);
    SetShown(button[1], food);
    SetShown(button[2], food);
}

void FeedController::ShowAnimalPanel(int type) {
    if (!CheckType(type, "ShowAnimalPanel")) return;
    if (OpenLevels() < unlockAnimalLevelValue[At(type)]) return;
    PlayButtonSound();
    // Set before the panel is entered, since EnterPanel is told only which panel to open, not
    // which animal.
    PanelAnimal::animalType = type;
    auto* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("FeedController: no panel manager; the animal panel is not opened");
        return;
    }
    panels->EnterPanel(PanelType::Animal);
}

void FeedController::BuyFood(int foodType) {
    if (!CheckType(foodType, "BuyFood")) return;
    if (OpenLevels() < unlockFoodLevelValue[At(foodType)]) return;
    if (!IsAnimalHungry(foodType)) {
        ShowToast(kNotHungryText);
        return;
    }
    PlayButtonSound();
    DoFeed(foodType);
}

void FeedController::DoFeed(int foodType) {
    if (!CheckType(foodType, "DoFeed")) return;
    const std::vector<Animal*> animals = PlacedAnimals(foodType);
    // Searches from the back: if the first and third of three animals are hungry, the third is
    // fed.
    const auto hungry = std::find_if(animals.rbegin(), animals.rend(), [](const Animal* animal) {
        return animal->GetAnimalStatus() == AnimalStatus::Hungry;
    });
    // BuyFood has already ruled this out, but other callers can arrive with no hungry animal;
    // nothing is counted then.
    if (hungry == animals.rend()) {
        engine::log::Warn("FeedController::DoFeed: no hungry animal of type {}; nothing fed", foodType);
        return;
    }
    (*hungry)->Feed();
    PlayerPrefs::SetInt("FeedFish", PlayerPrefs::GetInt("FeedFish") + 1);
    // FeedButton reads this per-type count and drops its guide once it is above 0; FeedFish counts
    // feedings of all types together.
    const std::string timesKey = PrefKey("feed_times", foodType);
    PlayerPrefs::SetInt(timesKey, PlayerPrefs::GetInt(timesKey) + 1);
}

void FeedController::BuyAnimal(int animalType) {
    if (!CheckType(animalType, "BuyAnimal")) return;
    PlayButtonSound();
    const int price = farm::kAnimalPrice[At(animalType)];
    // Cards and room are both checked before anything is spent, so a refused purchase changes
    // nothing.
    if (CardGold::Count() < price) {
        ShowToast(kNotEnoughCardsText);
        return;
    }
    if (DataManager::GetAnimalAllCount() >= DataManager::GetFarmCapacity()) {
        OpenExpandFarm();
        return;
    }
    CardGold::SetCount(CardGold::Count() - price);
    // Read before the count rises: with 3 animals owned (indices 0 to 2) the new one gets index 3
    // and the count becomes 4.
    const int index = DataManager::GetAniCount(animalType);
    DataManager::ChangeAniCount(animalType, 1);
    AddAnimal(animalType, index);
    // The fed flag stays as stored for the index: never used or freed by a sale, so the animal starts
    // hungry.
    DataManager::ResetAnimalTime(animalType, index);
}

void FeedController::SellAnimal(int animalType) {
    if (!CheckType(animalType, "SellAnimal")) return;
    const int count = DataManager::GetAniCount(animalType);
    if (count <= 0) {
        engine::log::Error("FeedController::SellAnimal: no animal of type {} to sell", animalType);
        return;
    }
    if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundName::gold_coin_collect);
    // Integer division rounds the refund down: a price of 20 gives back 6 cards and 50 gives 16.
    CardGold::SetCount(CardGold::Count() + farm::SellPrice(animalType));
    DataManager::ChangeAniCount(animalType, -1);
    // The newest stored index goes, so the stored animals stay numbered 0 to count - 1 whatever was
    // placed; the freed index is hungry for a later purchase, and its animal leaves the farm.
    const int freed = count - 1;
    DataManager::SetAnimalHungry(animalType, freed, true);
    auto& animals = animalList_[At(animalType)];
    // Matches by stored index, not list position, and also drops handles whose animal is already
    // gone. With 4 animals, index 3 is destroyed and 0 to 2 stay. The object is destroyed inside
    // the predicate while its handle still resolves.
    std::erase_if(animals, [freed](const engine::Handle<Animal>& animal) {
        Animal* a = animal.Get();
        if (!a) return true;
        if (a->animalIndex != freed) return false;
        engine::Destroy(&a->gameObject());
        return true;
    });
}

void FeedController::AddAnimal(int animalType, int animalIndex) {
    if (!CheckType(animalType, "AddAnimal")) return;
    if (animalIndex < 0) {
        engine::log::Error("FeedController::AddAnimal: no animal index {}", animalIndex);
        return;
    }
    engine::GameObject* area = gameObject().FindChild("Farm");
    const std::string& prefab = animalTemplates[At(animalType)];
    if (!area || prefab.empty() || !engine::Prefabs::Has(prefab)) {
        engine::log::Error("FeedController::AddAnimal: no farm area or no prefab for type {}; not placed",
                           animalType);
        return;
    }
    engine::GameObject* object = engine::Prefabs::Instantiate(prefab, scene(), area);
    Animal* animal = object ? object->GetComponent<Animal>() : nullptr;
    if (!animal) {
        engine::log::Error("FeedController::AddAnimal: prefab '{}' has no animal; not placed", prefab);
        if (object) engine::Destroy(object);
        return;
    }
    object->transform().SetLocalScale({1, 1, 1});
    object->transform().SetLocalPosition(farm::RandomAreaPoint(engine::Random::Global()));
    animalList_[At(animalType)].emplace_back(animal);
    object->SetActive(true);
    animal->SetAnimal(animalType, animalIndex);
    // The first animal ever placed (the first-visit gift) can be collected at once.
    if (PlayerPrefs::GetInt("AutoFeed") == 0) {
        PlayerPrefs::SetInt("AutoFeed", 1);
        // Both values are needed: the animal must count as fed, and its stored time must lie a
        // full collectInterval of minutes in the past for the waiting to be over.
        DataManager::SetAnimalHungry(animalType, animalIndex, false);
        Utility::SaveTime(PrefKey("", animalType, "_animal_", animalIndex),
                          engine::DeviceClock::Installed()->Now().AddMinutes(-DataManager::collectInterval));
    }
}

void FeedController::AddAnimalBonus() {
    if (bonus.empty()) return;
    // All or nothing: with room for 10 and 8 owned, 2 waiting animals are added, but 3 are all
    // kept in the list and the expansion panel opens.
    if (DataManager::GetFarmCapacity() < DataManager::GetAnimalAllCount() + static_cast<int>(bonus.size())) {
        OpenExpandFarm();
        return;
    }
    // Placed at once once the farm has started, so that list position k keeps holding index k; before
    // that, the start places every stored animal.
    const std::vector<int> waiting = std::move(bonus);
    bonus.clear();
    for (const int entry : waiting) {
        // Entries carry type plus one: 1 becomes type 0, and 0 becomes -1, which is rejected
        // below.
        const int type = entry - 1;
        if (!farm::IsFarmType(type)) {
            engine::log::Error("FeedController: bonus animal {} names no farm type; dropped", entry);
            continue;
        }
        // Read anew for each entry, so two animals of a kind that has 2 get indices 2 and 3.
        const int index = DataManager::GetAniCount(type);
        DataManager::ChangeAniCount(type, 1);
        if (started_) AddAnimal(type, index);
    }
}

void FeedController::Collect() {
    PlayButtonSound();
    for (int t = 0; t < farm::kTypeCount; ++t)
        for (Animal* animal : PlacedAnimals(t))
            if (animal->GetAnimalStatus() == AnimalStatus::Collect) animal->Collect();
    ShoudShowTips();
}

void FeedController::SetCollet() {
    bool any = false;
    for (int t = 0; t < farm::kTypeCount; ++t)
        any = any || std::ranges::any_of(PlacedAnimals(t), [](const Animal* animal) {
                  return animal->GetAnimalStatus() == AnimalStatus::Collect;
              });
    SetShown(collectButton, any);
}

// Besides answering, this switches the two tip objects, and FarmTip calls it every frame and
// FarmItem every second, so it must stay cheap and repeatable.
bool FeedController::ShoudShowTips() {
    SetShown(objCollectTip, false);
    SetShown(objFeedTip, false);
    bool needed = false;
    for (int t = 0; t < farm::kTypeCount; ++t) {
        for (const Animal* animal : PlacedAnimals(t)) {
            const AnimalStatus status = animal->GetAnimalStatus();
            if (status == AnimalStatus::Producing) continue;
            if (status == AnimalStatus::Collect)
                SetShown(objCollectTip, true);
            else if (!isFeedMenuShown)
                SetShown(objFeedTip, true);
            // A hungry animal still counts while the food menu hides the feed tip, so the badge of
            // FarmTip stays on. The break lets the first waiting animal speak for its kind.
            needed = true;
            break;
        }
    }
    return needed;
}

int FeedController::GetMiniHungryTime() const {
    // Starts at the full day, which also caps the result. An animal with 80000 seconds behind it
    // leaves 6400; from 86400 on the result is 0 or negative, and FarmItem shows no countdown.
    int soonest = kNoCountdown;
    for (int t = 0; t < farm::kTypeCount; ++t)
        for (const Animal* animal : PlacedAnimals(t))
            soonest = std::min(soonest, kNoCountdown - DataManager::GetAnimalSeconds(animal->animalType,
                                                                                     animal->animalIndex));
    return soonest;
}

bool FeedController::IsAnimalHungry(int foodType) const {
    if (!farm::IsFarmType(foodType)) return false;
    return std::ranges::any_of(PlacedAnimals(foodType), [](const Animal* animal) {
        return animal->GetAnimalStatus() == AnimalStatus::Hungry;
    });
}

// Builds a new list on each call, leaving out animals that are gone, so callers may change
// animalList_ while looping. The raw pointers are for immediate use; one kept longer may outlive
// its animal.
std::vector<Animal*> FeedController::PlacedAnimals(int type) const {
    std::vector<Animal*> placed;
    if (!farm::IsFarmType(type)) return placed;
    for (const auto& animal : animalList_[At(type)])
        if (Animal* a = animal.Get()) placed.push_back(a);
    return placed;
}

void FeedController::RemoveGone() {
    for (auto& animals : animalList_)
        std::erase_if(animals, [](const engine::Handle<Animal>& animal) { return !animal; });
}

int FeedController::OpenLevels() const {
    return LevelDataManagerCV::Instance().OpenLevelsCount();
}

void FeedController::ShowToast(int textId) {
    // The text goes into the static first, because OpenPanel takes only the panel type.
    UITips::content = MultiLanguage::GetLanguageStringById(textId);
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
}

void FeedController::PlayButtonSound() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}
