/*
 * Checks the two singleton bases, switching UI input off through Event, and a map lookup with a
 * default. BaseSingleton makes its object on first use and forgets it on ResetProcessState.
 * MonoSingleton makes nothing: a component publishes itself from its creation hook, which runs at
 * Boot or, in a scene already booted, during AddComponent, and a later component takes over from
 * an earlier one. Published instances are kept per type, so the singleton tests define small types
 * of their own.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_world.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "foundation/core/base_singleton.h"
#include "foundation/core/dictionary_extension.h"
#include "foundation/core/event.h"
#include "foundation/core/mono_singleton.h"
#include "foundation/core/process_reset.h"

namespace {

int g_modelsMade = 0;

class CountingModel : public BaseSingleton<CountingModel> {
  public:
    int value = 0;

  private:
    // The constructor is private, so the base needs this friendship to make the model, and
    // g_modelsMade counts each time it does.
    friend class BaseSingleton<CountingModel>;
    CountingModel() { ++g_modelsMade; }
};

class Controller : public MonoSingleton<Controller> {};

// Overrides the creation hook and calls the base first, as the scene switcher does.
class OwnAwake : public MonoSingleton<OwnAwake> {
  public:
    // The base call publishes the component, so it has to come before the check.
    void Awake() override {
        MonoSingleton::Awake();
        sawItselfPublished = Instance() == this;
    }
    bool sawItselfPublished = false;
};

}  // namespace

TEST(BaseSingleton, MadeOnFirstUseThenAlwaysTheSameUntilAProcessReset) {
    // The tests' main reset the process state before this test: no model exists yet.
    g_modelsMade = 0;
    CountingModel& first = CountingModel::Instance();
    EXPECT_EQ(g_modelsMade, 1);
    first.value = 7;
    EXPECT_EQ(&CountingModel::Instance(), &first);
    EXPECT_EQ(CountingModel::Instance().value, 7);
    EXPECT_EQ(g_modelsMade, 1);

    // A reset forgets the model without making a new one; the next use makes it fresh.
    ResetProcessState();
    EXPECT_EQ(g_modelsMade, 1);
    // The 7 written earlier is gone. Instance() is asked again here because the first reference
    // belongs to the forgotten model.
    EXPECT_EQ(CountingModel::Instance().value, 0);
    EXPECT_EQ(g_modelsMade, 2);
}

TEST(MonoSingleton, NullBeforeAnyComponentIsCreated) {
    engine::Scene scene;
    EXPECT_EQ(Controller::Instance(), nullptr);
    scene.CreateObject("A")->AddComponent<Controller>();
    // Added before the boot: its creation hook has not run yet, and nothing is made on demand.
    EXPECT_EQ(Controller::Instance(), nullptr);
}

TEST(MonoSingleton, TheLastCreatedWinsAndReadsNullptrOnceDestroyed) {
    engine::Scene scene;
    auto* first = scene.CreateObject("A")->AddComponent<Controller>();
    auto* second = scene.CreateObject("B")->AddComponent<Controller>();
    // Boot runs the creation hooks of both components, and the one created second ends up
    // published.
    scene.Boot();
    EXPECT_EQ(Controller::Instance(), second);

    // Destroying a component that is not the published one must leave the published one in place.
    engine::Destroy(first);
    scene.Frame(0.1f);
    EXPECT_EQ(Controller::Instance(), second);

    engine::Destroy(second);
    EXPECT_EQ(Controller::Instance(), second);  // destroys wait for the end of the frame
    scene.Frame(0.1f);
    EXPECT_EQ(Controller::Instance(), nullptr);
}

TEST(MonoSingleton, AComponentAddedAtRunTimePublishesAtOnce) {
    engine::Scene scene;
    auto* obj = scene.CreateObject("A");
    scene.Boot();
    auto* added = obj->AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), added);
}

TEST(MonoSingleton, SetInstancePublishesTheGivenComponent) {
    engine::Scene scene;
    auto* first = scene.CreateObject("A")->AddComponent<Controller>();
    auto* second = scene.CreateObject("B")->AddComponent<Controller>();
    scene.Boot();
    Controller::SetInstance(first);
    EXPECT_EQ(Controller::Instance(), first);
    // Null withdraws the published instance although both components are still in the scene.
    Controller::SetInstance(nullptr);
    EXPECT_EQ(Controller::Instance(), nullptr);
    (void)second;
}

TEST(MonoSingleton, AnOverridingAwakeSeesItselfPublished) {
    engine::Scene scene;
    auto* c = scene.CreateObject("A")->AddComponent<OwnAwake>();
    scene.Boot();
    EXPECT_TRUE(c->sawItselfPublished);
    EXPECT_EQ(OwnAwake::Instance(), c);
    EXPECT_EQ(Controller::Instance(), nullptr);  // one instance per type
}

TEST(Event, SwitchingItsEventSystemOffStopsUiTaps) {
    engine::test::UiWorld world;
    auto* system = world.scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    auto* event = world.scene.CreateObject("Event")->AddComponent<Event>();
    event->eventSystem = system;
    auto& box = world.Box(*world.canvasObject, "Play");
    int clicks = 0;
    box.gameObject().AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    world.scene.Boot();
    world.Step();

    // A tap made while the system is off is dropped, not kept for later: after switching on, one
    // more tap brings the count to 1, not 2.
    Event::Instance()->eventSystem->SetEnabled(false);
    world.Tap(box.gameObject());
    EXPECT_EQ(clicks, 0);
    Event::Instance()->eventSystem->SetEnabled(true);
    world.Tap(box.gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST(DictionaryExtension, TryGetGivesTheValueOrTheDefault) {
    const std::map<std::string, int> counts{{"a", 3}};
    EXPECT_EQ(DictionaryExtension::TryGet(counts, "a"), 3);
    // A missing key gives the default of the value type: 0 here, nullptr for the pointers and an
    // empty string below. The maps are const, so the lookup cannot insert an entry.
    EXPECT_EQ(DictionaryExtension::TryGet(counts, "b"), 0);

    int panel = 0;
    const std::map<int, int*> panels{{1, &panel}};
    EXPECT_EQ(DictionaryExtension::TryGet(panels, 1), &panel);
    EXPECT_EQ(DictionaryExtension::TryGet(panels, 2), nullptr);

    const std::map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(DictionaryExtension::TryGet(names, 2), "");
}
