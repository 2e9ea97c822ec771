#include "levelscene/farm/feed_controller.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/data/pref_keys.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_tips.h"
#include "localisation/multi_language.h"

namespace {

using engine::PlayerPrefs;

constexpr int kNotHungryText = 64;
constexpr int kNotEnoughCardsText = 167;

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
    if (PlayerPrefs::GetInt("EnterFarm") == 0) {
        DataManager::ChangeAniCount(0, 1);
        PlayerPrefs::SetInt("EnterFarm", 1);
    }
    if (DataManager::isTest) {
        unlockAnimalLevelValue.fill(0);
        unlockFoodLevelValue.fill(0);
    }
    MonoSingleton::Awake();
}

void FeedController::Start() {
    ShowAnimalMenu();
    for (int t = 0; t < farm::kTypeCount; ++t) {
        const int count = DataManager::GetAniCount(t);
        for (int i = 0; i < count; ++i)
            AddAnimal(t, i);
    }
    InvokeRepeating("SetCollet", 0, 1, [this] { SetCollet(); });
}

void FeedController::OnEnable() {
    AddAnimalBonus();
}

void FeedController::ShowAnimalMenu() {
    isFeedMenuShown = false;
}

void FeedController::ShowFoodMenu() {
    isFeedMenuShown = true;
}

void FeedController::ShowAnimalPanel(int type) {
    if (!CheckType(type, "ShowAnimalPanel")) return;
    if (OpenLevels() < unlockAnimalLevelValue[At(type)]) return;
    // The buy panel takes its animal type before it opens; until the farm's panels are in the scene
    // there is nothing to hand it to.
    engine::log::Error("FeedController: the animal panel for type {} is not part of this build; not opened",
                       type);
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
    const auto& animals = animalList_[At(foodType)];
    const auto hungry = std::find_if(animals.rbegin(), animals.rend(), [](const PlacedAnimal& animal) {
        return animal.GetAnimalStatus() == AnimalStatus::Hungry;
    });
    if (hungry == animals.rend()) {
        engine::log::Warn("FeedController::DoFeed: no hungry animal of type {}; nothing fed", foodType);
        return;
    }
    hungry->Feed();
    PlayerPrefs::SetInt("FeedFish", PlayerPrefs::GetInt("FeedFish") + 1);
    const std::string timesKey = PrefKey("feed_times", foodType);
    PlayerPrefs::SetInt(timesKey, PlayerPrefs::GetInt(timesKey) + 1);
}

void FeedController::BuyAnimal(int animalType) {
    if (!CheckType(animalType, "BuyAnimal")) return;
    PlayButtonSound();
    const int price = farm::kAnimalPrice[At(animalType)];
    if (CardGold::Count() < price) {
        ShowToast(kNotEnoughCardsText);
        return;
    }
    if (DataManager::GetAnimalAllCount() >= DataManager::GetFarmCapacity()) {
        OpenExpandFarm();
        return;
    }
    CardGold::SetCount(CardGold::Count() - price);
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
    CardGold::SetCount(CardGold::Count() + farm::SellPrice(animalType));
    DataManager::ChangeAniCount(animalType, -1);
    // The newest stored index goes, so the stored animals stay numbered 0 to count - 1 even while a
    // bonus animal waits to be placed; the freed index is hungry for a later purchase.
    const int freed = count - 1;
    DataManager::SetAnimalHungry(animalType, freed, true);
    auto& animals = animalList_[At(animalType)];
    std::erase_if(animals, [freed](const PlacedAnimal& animal) { return animal.index == freed; });
}

void FeedController::AddAnimal(int animalType, int animalIndex) {
    if (!CheckType(animalType, "AddAnimal")) return;
    if (animalIndex < 0) {
        engine::log::Error("FeedController::AddAnimal: no animal index {}", animalIndex);
        return;
    }
    const PlacedAnimal animal{animalType, animalIndex};
    animalList_[At(animalType)].push_back(animal);
    // The first animal ever placed (the first-visit gift) can be collected at once.
    if (PlayerPrefs::GetInt("AutoFeed") == 0) {
        PlayerPrefs::SetInt("AutoFeed", 1);
        DataManager::SetAnimalHungry(animalType, animalIndex, false);
        Utility::SaveTime(PrefKey("", animalType, "_animal_", animalIndex),
                          engine::DeviceClock::Installed()->Now().AddMinutes(-DataManager::collectInterval));
    }
}

void FeedController::AddAnimalBonus() {
    if (bonus.empty()) return;
    if (DataManager::GetFarmCapacity() < DataManager::GetAnimalAllCount() + static_cast<int>(bonus.size())) {
        OpenExpandFarm();
        return;
    }
    for (const int entry : bonus) {
        if (!farm::IsFarmType(entry - 1)) {
            engine::log::Error("FeedController: bonus animal {} names no farm type; dropped", entry);
            continue;
        }
        DataManager::ChangeAniCount(entry - 1, 1);
    }
    bonus.clear();
}

void FeedController::Collect() {
    PlayButtonSound();
    for (const auto& animals : animalList_)
        for (const auto& animal : animals)
            if (animal.GetAnimalStatus() == AnimalStatus::Collect) animal.Collect();
    ShoudShowTips();
}

void FeedController::SetCollet() {
    bool any = false;
    for (const auto& animals : animalList_)
        any = any || std::ranges::any_of(animals, [](const PlacedAnimal& animal) {
                  return animal.GetAnimalStatus() == AnimalStatus::Collect;
              });
    SetShown(collectButton, any);
}

bool FeedController::ShoudShowTips() {
    SetShown(objCollectTip, false);
    SetShown(objFeedTip, false);
    bool needed = false;
    for (const auto& animals : animalList_) {
        for (const auto& animal : animals) {
            const AnimalStatus status = animal.GetAnimalStatus();
            if (status == AnimalStatus::Producing) continue;
            if (status == AnimalStatus::Collect)
                SetShown(objCollectTip, true);
            else if (!isFeedMenuShown)
                SetShown(objFeedTip, true);
            needed = true;
            break;
        }
    }
    return needed;
}

int FeedController::GetMiniHungryTime() const {
    int soonest = kNoCountdown;
    for (const auto& animals : animalList_)
        for (const auto& animal : animals)
            soonest =
                std::min(soonest, kNoCountdown - DataManager::GetAnimalSeconds(animal.type, animal.index));
    return soonest;
}

bool FeedController::IsAnimalHungry(int foodType) const {
    if (!farm::IsFarmType(foodType)) return false;
    return std::ranges::any_of(animalList_[At(foodType)], [](const PlacedAnimal& animal) {
        return animal.GetAnimalStatus() == AnimalStatus::Hungry;
    });
}

const std::vector<PlacedAnimal>& FeedController::PlacedAnimals(int type) const {
    static const std::vector<PlacedAnimal> none;
    return farm::IsFarmType(type) ? animalList_[At(type)] : none;
}

int FeedController::OpenLevels() const {
    return LevelDataManagerCV::Instance().OpenLevelsCount();
}

void FeedController::ShowToast(int textId) {
    UITips::content = MultiLanguage::GetLanguageStringById(textId);
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
}

void FeedController::PlayButtonSound() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}
