/*
 * Renumbers a slice's buttons when the map moves it to another cycle, and replays each animal's
 * animation at random intervals.
 */
#include "pyramid/map/map_slice.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/random.h"
#include "pyramid/map/level_button.h"

void MapSlice::SetMapSlice(int index) {
    for (std::size_t i = 0; i < levelButton.size(); ++i) {
        LevelButton* button = levelButton[i].Get();
        if (!button) continue;
        // In cycle 1, button 0 of the slice that starts at 21 shows level 0 + 21 + 48 = 69.
        button->levelIndex = static_cast<int>(i) + startIndex + index * totalLevelButtonCount;
        button->ShowButtonState();
    }
}

void MapAnimalAni::OnEnable() {
    StartCoroutine(Loop());
}

engine::Routine MapAnimalAni::Loop() {
    // Ends with the object: a routine never outlives its object's activity.
    while (true) {
        if (engine::SkeletonGraphic* figure = skeletonGraphic.Get())
            figure->animation().SetAnimation(0, animationName, false);
        // The random pause keeps the animals from moving in step.
        co_await engine::Wait(engine::Random::Global().Range(2.0f, 3.0f));
    }
}
