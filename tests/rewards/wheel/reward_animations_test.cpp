// The daily rewards' packaged animation data: each file loads, has every animation and state the wheels,
// the jackpot and the reward panels play, and draws only art the game has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_data.h"
#include "foundation/art/art_library.h"

namespace {

TEST(RewardAnimations, TheSkeletonsHaveTheirAnimationsAndDrawOnlyKnownArt) {
    // Each row names a file, the animations the game plays from it and its exact slot count, so
    // adding or removing a slot in the data means changing the number here too.
    struct Case {
        const char* resource;
        std::vector<const char*> animations;
        std::size_t slots;
    };
    const Case cases[] = {
        {"anim/wheel_lights", {"idle", "spin"}, 16}, {"anim/jackpot_pot", {"idle", "win"}, 8},
        {"anim/free_joker", {"idle", "ready"}, 5},   {"anim/task_stamp", {"stamp", "done"}, 8},
        {"anim/task_light", {"shine"}, 11},          {"anim/task_trail", {"trail"}, 5},
        {"anim/task_burst", {"burst"}, 11},          {"anim/store_badge", {"idle"}, 11},
        {"anim/store_piggy", {"idle", "fill"}, 2}};
    for (const Case& c : cases) {
        // Adds the file name to any failure below, since the checks are shared by all rows.
        SCOPED_TRACE(c.resource);
        const auto data = engine::SkeletonData::Load(c.resource);
        // Later lines read through this pointer, so a missing file ends the whole test and the
        // rows after it are not checked.
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->slots.size(), c.slots);
        for (const char* name : c.animations) {
            const auto* animation = data->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            // An animation that exists but lasts no time would have nothing to play.
            EXPECT_GT(animation->duration, 0) << name;
        }
        for (const auto& slot : data->slots) {
            // Parts of other shapes are not looked up by sprite name, so the art check is for
            // sprites alone.
            if (slot.part.shape != engine::PartShape::Sprite) continue;
            EXPECT_TRUE(ArtLibrary::Has(slot.part.sprite)) << slot.name << ": " << slot.part.sprite;
        }
    }
}

TEST(RewardAnimations, TheSpinButtonAnswersBothTriggersFromEitherState) {
    const auto controller = engine::AnimatorController::Load("anim/spin_button");
    ASSERT_NE(controller, nullptr);
    std::vector<std::string> states;
    for (const auto& state : controller->states())
        states.push_back(state.name);
    // The comparison includes the order, so renaming or reordering states in the file breaks it.
    EXPECT_EQ(states, (std::vector<std::string>{"normal", "pressed"}));
    // The default state is an index into the state list, so it is turned into a name before
    // comparing.
    EXPECT_EQ(controller->states()[static_cast<std::size_t>(controller->defaultState())].name, "normal");
    // Both triggers lead anywhere-to-their-state, so a "normal" after a stop always ends the press.
    std::vector<std::string> targets;
    for (const auto& t : controller->AnyStateTransitions()) {
        // The next statement reads conditions[0], so the count is asserted first. A second
        // condition would also mean that the trigger alone no longer decides.
        ASSERT_EQ(t.conditions.size(), 1u);
        // Builds a readable pair of target state and trigger, such as "pressed<-pressed", from the
        // two indexes stored in the transition.
        targets.push_back(controller->states()[static_cast<std::size_t>(t.to)].name + "<-" +
                          controller->parameters()[static_cast<std::size_t>(t.conditions[0].parameter)].name);
    }
    EXPECT_EQ(targets, (std::vector<std::string>{"pressed<-pressed", "normal<-normal"}));
}

}  // namespace
