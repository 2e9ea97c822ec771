#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

struct Probe : Component {
    explicit Probe(std::string tag_) : tag(std::move(tag_)) {}
    std::string tag;
    int order = 1000;
    int BootOrder() const override { return order; }
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};
}  // namespace

TEST(Lifecycle, BootRunsHooksInBootOrderThenStartBeforeFirstUpdate) {
    g_calls.clear();
    Scene scene;
    auto* a = scene.CreateObject("A")->AddComponent<Probe>("a");
    auto* b = scene.CreateObject("B")->AddComponent<Probe>("b");
    b->order = 0;
    (void)a;
    EXPECT_TRUE(g_calls.empty());
    scene.Boot();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable"}));
    g_calls.clear();
    scene.Frame(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Start", "a.Start", "a.Update", "b.Update"}));
}
