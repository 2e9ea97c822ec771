#pragma once
// A fresh in-memory preference store and a test clock for each test of the player's data.
#include <gtest/gtest.h>

#include "engine/core/signal.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"

class PlayerDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerPrefs::Install(&store);
        engine::DeviceClock::Install(&clock);
    }
    void TearDown() override {
        engine::DeviceClock::Install(nullptr);
        engine::PlayerPrefs::Install(nullptr);
    }

    engine::MemoryStore store;
    engine::TestDeviceClock clock{engine::DateTime(2024, 5, 17, 10, 30)};
};

// Counts the raises of an event for as long as it lives.
class RaiseCounter {
  public:
    explicit RaiseCounter(engine::Signal<>& signal) : connection_(signal.Connect([this] { ++count; })) {}
    int count = 0;

  private:
    engine::Connection connection_;
};
