#pragma once
// A bare scene stepped by hand, with the HTTP client pointed at a loopback server with short time-outs,
// an in-memory store and a test device clock: enough to run the clock and the fetches against replies
// the test chooses.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/net/http.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/time/time.h"
#include "tests/support/loopback_server.h"

// Somewhere to run routines on.
class RoutineHost : public engine::Component {};

class NetSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.1f;

    void SetUp() override {
        engine::Time::Reset();
        engine::PlayerPrefs::Install(&store);
        engine::DeviceClock::Install(&clock);
        engine::Http::Configure({"http", server.host(), 2, 2});
        engine::Http::Attach(scene);
        host = scene.CreateObject("Host")->AddComponent<RoutineHost>();
        scene.Boot();
    }
    void TearDown() override {
        engine::Http::CancelAll();
        engine::DeviceClock::Install(nullptr);
        engine::PlayerPrefs::Install(nullptr);
    }

    void Frame(float seconds = kFrame) {
        clock.Advance(seconds);
        scene.Frame(seconds);
    }
    // Runs frames of game time without waiting for anything in real time.
    void Advance(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
            Frame();
    }
    // Runs frames until the condition holds or the real-time limit (above the client's time-outs) passes.
    bool FramesUntil(const std::function<bool()>& condition, int limitMs = 6000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    std::size_t RequestsFor(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& p : server.Requests())
            n += p == path;
        return n;
    }

    testing_support::LoopbackServer server;
    engine::MemoryStore store;
    engine::TestDeviceClock clock{engine::DateTime(2026, 12, 27, 12, 0, 0)};
    engine::Scene scene;
    RoutineHost* host = nullptr;
};
