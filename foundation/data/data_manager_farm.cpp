// The farm, its animals, the flowers, the farm's unused food, material and order records, and the
// sound settings.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/pref_keys.h"

namespace {

using engine::PlayerPrefs;

// Bounds the loop in GetAnimalAllCount; an animal type numbered beyond it would be stored but left
// out of the total.
constexpr int kAnimalTypes = 7;
constexpr int kMostMaterials = 99;

// Saving and reading the feeding time both build their key here, so they cannot drift apart.
// Changing the format would orphan the times already stored.
std::string AnimalTimeKey(int t, int k) {
    return PrefKey("", t, "_animal_", k);
}

}  // namespace

// The fallback of 1 applies while no capacity is stored, so the first SetFarmCapacity(2) stores 3,
// not 2.
int DataManager::GetFarmCapacity() {
    return PlayerPrefs::GetInt("FarmCapacity", 1);
}

void DataManager::SetFarmCapacity(int value) {
    PlayerPrefs::SetInt("FarmCapacity", SaturatingSum(GetFarmCapacity(), value));
    OnChangeAnimal();
}

int DataManager::GetFarmLevel() {
    return PlayerPrefs::GetInt("FarmLevel");
}

// Adds to the level like SetFarmCapacity, but raises no event, so a display of the level has to be
// refreshed by its caller.
void DataManager::SetFarmLevel(int value) {
    PlayerPrefs::SetInt("FarmLevel", SaturatingSum(GetFarmLevel(), value));
}

int DataManager::GetAniCount(int t) {
    return PlayerPrefs::GetInt(PrefKey("Animal", t, "Count"));
}

// The sum is protected against overflow but has no floor: a removal larger than the count is
// stored as a negative number. OnChangeAnimal follows the write, so listeners read the new count.
void DataManager::ChangeAniCount(int t, int value) {
    PlayerPrefs::SetInt(PrefKey("Animal", t, "Count"), SaturatingSum(GetAniCount(t), value));
    OnChangeAnimal();
}

// Recomputed from the per-type counts at each call, so there is no separate total to keep in step
// with ChangeAniCount.
int DataManager::GetAnimalAllCount() {
    int all = 0;
    for (int t = 0; t < kAnimalTypes; ++t)
        all = SaturatingSum(all, GetAniCount(t));
    return all;
}

// Stores the present moment as the last feeding; it leaves the hungry flag alone, which
// SetAnimalHungry sets separately.
void DataManager::ResetAnimalTime(int t, int k) {
    Utility::SaveTime(AnimalTimeKey(t, k), engine::DeviceClock::Installed()->Now());
}

int DataManager::GetAnimalSeconds(int t, int k) {
    // The elapsed time is clamped rather than cast, so a span too long for an int ends at the
    // limit instead of wrapping to a wrong sign.
    return ClampToInt(Utility::GetPassedTime(AnimalTimeKey(t, k)));
}

int DataManager::GetAnimalTime(int t, int k) {
    // The developer switch counts the farm's waits in seconds instead of minutes.
    return isTest ? GetAnimalSeconds(t, k) : GetAnimalSeconds(t, k) / 60;
}

// The flag is inverted: 0 reads as hungry, and every other value as fed. Code that touches the
// preference directly must keep to this.
bool DataManager::GetAnimalHungry(int t, int k) {
    return PlayerPrefs::GetInt(PrefKey("", t, "Animal", k) + "Hungry") == 0;
}

void DataManager::SetAnimalHungry(int t, int k, bool hungry) {
    PlayerPrefs::SetInt(PrefKey("", t, "Animal", k) + "Hungry", hungry ? 0 : 1);
}

int DataManager::GetFlowerCount() {
    return PlayerPrefs::GetInt("FlowerCount");
}
void DataManager::ChangeFlowerCount(int value) {
    PlayerPrefs::SetInt("FlowerCount", SaturatingSum(GetFlowerCount(), value));
}
int DataManager::GetFlowerType(int f) {
    return PlayerPrefs::GetInt(PrefKey("FlowerType", f));
}
void DataManager::SetFlowerType(int f, int value) {
    PlayerPrefs::SetInt(PrefKey("FlowerType", f), value);
}
int DataManager::GetFlowerAniType(int f) {
    return PlayerPrefs::GetInt(PrefKey("FlowerAniType", f));
}
void DataManager::SetFlowerAniType(int f, int value) {
    PlayerPrefs::SetInt(PrefKey("FlowerAniType", f), value);
}
int DataManager::GetFlowerExp() {
    return PlayerPrefs::GetInt("FlowerExp");
}
// Adds to the stored experience, whereas SetFlowerExp replaces it: with 40 stored, passing 10 here
// gives 50 and passing it there gives 10.
void DataManager::ChangeFlowerExp(int value) {
    PlayerPrefs::SetInt("FlowerExp", SaturatingSum(GetFlowerExp(), value));
}
void DataManager::SetFlowerExp(int value) {
    PlayerPrefs::SetInt("FlowerExp", value);
}

// Exactly 1 means unlocked, the same sense as the parameter of SetFoodStatus; the order records
// below work alike, unlike the inverted hungry flag.
bool DataManager::GetFoodStatus(int j) {
    return PlayerPrefs::GetInt(PrefKey("Food", j)) == 1;
}
void DataManager::SetFoodStatus(int j, bool unlocked) {
    PlayerPrefs::SetInt(PrefKey("Food", j), unlocked ? 1 : 0);
}
int DataManager::GetMaterialCount(int j) {
    return PlayerPrefs::GetInt(PrefKey("Material", j));
}
// Held between 0 and 99: 95 plus 10 stores 99, and 3 minus 5 stores 0. The excess is dropped
// without notice, so a caller that charges materials must check the count beforehand.
void DataManager::ChangeMaterialCount(int j, int value) {
    PlayerPrefs::SetInt(PrefKey("Material", j),
                        std::clamp(SaturatingSum(GetMaterialCount(j), value), 0, kMostMaterials));
}
bool DataManager::GetOrderStatus(int j) {
    return PlayerPrefs::GetInt(PrefKey("Order", j)) == 1;
}
void DataManager::SetOrderStatus(int j, bool unlocked) {
    PlayerPrefs::SetInt(PrefKey("Order", j), unlocked ? 1 : 0);
}

// The preference is written first because ChangeBGMVolume is given no value; by the time it runs,
// the new volume is already in the store. Without an audio manager the setting is still kept.
void DataManager::ChangeMusicVolume(float value) {
    PlayerPrefs::SetFloat("Music", value);
    if (AudioManager* audio = AudioManager::instance()) {
        audio->ChangeBGMVolume();
        return;
    }
    engine::log::Debug("DataManager: no sound manager to apply the music volume");
}

// Only stores the value; unlike the music volume, nothing is told to the audio manager here.
void DataManager::ChangeSoundVolume(float value) {
    PlayerPrefs::SetFloat("Sound", value);
}
