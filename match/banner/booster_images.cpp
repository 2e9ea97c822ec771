/*
 * Shows the object whose position in objItems equals the booster type's number and hides the
 * others.
 */
#include "match/banner/booster_images.h"

#include "engine/core/game_object.h"

void BoosterImages::SetType(BoosterTypeCV type) {
    type_ = type;
    for (std::size_t i = 0; i < objItems.size(); ++i)
        if (objItems[i]) objItems[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));
}
