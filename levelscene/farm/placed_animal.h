#pragma once
// One animal standing on the farm: its type and its index within the type. Its state lives in the
// preference store only and is worked out whenever asked, so it survives a restart exactly as stored.
#include "levelscene/farm/farm_tables.h"

struct PlacedAnimal {
    int type = 0;
    int index = 0;

    // Hungry unless fed; a fed animal produces for DataManager::collectInterval minutes from its feeding,
    // then its coins can be collected. A feeding stamped in the future (the phone's clock was set back)
    // counts as just now.
    AnimalStatus GetAnimalStatus() const;
    // Marks the animal fed now.
    void Feed() const;
    // Makes the animal hungry again (a collection: its coins are paid when its coin reaches the counter).
    void MakeHungry() const;
};
