#include "engine/core/process_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/time/time.h"

namespace {

// State as a game class keeps it: static values, a signal, a private value and a model made on first use.
struct Tables {
    static inline int openLevel = 6;
    static inline std::string title = "first";
    static inline std::vector<int> levels = {3, 12};
    static inline engine::Signal<> changed;
};
CORVANE_RESET_AT_START(Tables::openLevel, Tables::title, Tables::levels, Tables::changed);

class Guarded {
  public:
    static int Count() { return count_; }
    static void Add() { ++count_; }

  private:
    static inline int count_ = 2;
    CORVANE_RESET_MEMBERS_AT_START(count_);
};

int g_made = 0;
int g_destroyed = 0;
struct Model {
    Model() { ++g_made; }
    ~Model() { ++g_destroyed; }
    int lives = 5;
    static Model& Instance() {
        return engine::process_reset::ResettableInstance<Model>([] { return new Model(); });
    }
};

}  // namespace

TEST(ProcessReset, PutsStaticValuesBackToTheirProgramStartValues) {
    Tables::openLevel = 40;
    Tables::title = "changed";
    Tables::levels.push_back(99);
    Guarded::Add();
    int raised = 0;
    Tables::changed.Connect([&raised] { ++raised; }).Release();

    engine::ResetProcessState();
    EXPECT_EQ(Tables::openLevel, 6);
    EXPECT_EQ(Tables::title, "first");
    EXPECT_EQ(Tables::levels, (std::vector<int>{3, 12}));
    EXPECT_EQ(Guarded::Count(), 2);
    // A signal loses the listeners of the run before.
    Tables::changed();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Tables::changed.ListenerCount(), 0u);
}

TEST(ProcessReset, AModelIsDeletedAndMadeAgainOnItsNextUseOnly) {
    Model::Instance().lives = 1;
    const int made = g_made;
    const int destroyed = g_destroyed;
    engine::ResetProcessState();
    EXPECT_EQ(g_destroyed, destroyed + 1);
    EXPECT_EQ(g_made, made);
    EXPECT_EQ(Model::Instance().lives, 5);
    EXPECT_EQ(g_made, made + 1);
    // Nothing to delete while no model was made since.
    engine::ResetProcessState();
    engine::ResetProcessState();
    EXPECT_EQ(g_destroyed, destroyed + 2);
}

TEST(ProcessReset, TheEngineClockStartsAgainAndTheRunsSettingsStay) {
    engine::Time::BeginFrame(0.5f, 0.5);
    engine::Time::SetTargetFrameRate(30);
    engine::Settings::Set("log_level", "debug");  // set before a run's scene is built, as main() does
    engine::ResetProcessState();
    EXPECT_EQ(engine::Time::frameCount(), 0u);
    EXPECT_EQ(engine::Time::time(), 0.0);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(engine::Settings::Find("log_level"), "debug");
}
