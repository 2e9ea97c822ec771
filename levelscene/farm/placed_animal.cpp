/*
 * Works out an animal's state from its stored hungry flag and feeding time. The flag is tested
 * first, so a hungry animal is never collectable, however long ago it was fed.
 */
#include "levelscene/farm/placed_animal.h"

#include "foundation/data/data_manager.h"

AnimalStatus PlacedAnimal::GetAnimalStatus() const {
    if (DataManager::GetAnimalHungry(type, index)) return AnimalStatus::Hungry;
    return DataManager::GetAnimalTime(type, index) < DataManager::collectInterval ? AnimalStatus::Producing
                                                                                  : AnimalStatus::Collect;
}

void PlacedAnimal::Feed() const {
    DataManager::SetAnimalHungry(type, index, false);
    DataManager::ResetAnimalTime(type, index);
}

void PlacedAnimal::MakeHungry() const {
    DataManager::SetAnimalHungry(type, index, true);
}
