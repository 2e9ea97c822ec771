// The component lifecycle the game relies on: Awake, OnEnable/OnDisable, Start, Update order, deferred
// destroy, boot order, hook batches and prefabs, application pause, handles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"

using namespace engine;

namespace {
using Calls = std::vector<std::string>;
Calls g_calls;

// Records every hook as "tag.Hook"; a test may hang behaviour on any hook.
struct Probe : Component {
    explicit Probe(std::string tag_) : tag(std::move(tag_)) {}
    std::string tag;
    // Lower values boot earlier, so a test sets this before Boot to move a probe ahead of others.
    int order = 1000;
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

    int BootOrder() const override { return order; }
    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", onEnable); }
    void Start() override { Hook("Start", onStart); }
    void Update() override { Hook("Update", onUpdate); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { Hook("OnDisable", onDisable); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override {
        g_calls.push_back(tag + (paused ? ".Pause" : ".Resume"));
    }

  private:
    // The name is logged before the callback runs, so whatever the callback triggers appears after
    // this hook in the log.
    void Hook(const char* name, const std::function<void(Probe&)>& fn) {
        g_calls.push_back(tag + "." + name);
        if (fn) fn(*this);
    }
};

// Records only the creation and enable hooks, so that frames do not fill the log.
struct Quiet : Component {
    explicit Quiet(std::string tag_) : tag(std::move(tag_)) {}
    std::string tag;
    std::function<void(Quiet&)> onAwake, onEnable;
    void Awake() override {
        g_calls.push_back(tag + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override {
        g_calls.push_back(tag + ".OnEnable");
        if (onEnable) onEnable(*this);
    }
    // Start, OnDisable and OnDestroy are logged too; they follow a change of state and do not
    // repeat each frame as Update does.
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// Has no hooks and logs nothing; it serves as a second component type for lookups and sibling
// checks.
struct Other : Component {};

class LifecycleTest : public ::testing::Test {
  protected:
    // Time and g_calls outlive a single test, so both start afresh here.
    void SetUp() override {
        Time::Reset();
        g_calls.clear();
    }
    // Returns the calls since the last Take and empties the log, so each expectation covers one
    // step of a test. The explicit clear is needed because a moved-from vector has no guaranteed
    // content.
    Calls Take() {
        Calls c = std::move(g_calls);
        g_calls.clear();
        return c;
    }
    Scene scene;
};
}  // namespace

// ---- Boot ------------------------------------------------------------------------------------------------

TEST_F(LifecycleTest, BootRunsHooksInBootOrderThenStartBeforeFirstUpdate) {
    auto* a = scene.CreateObject("A")->AddComponent<Probe>("a");
    auto* b = scene.CreateObject("B")->AddComponent<Probe>("b");
    // An order of 0 beats a's default of 1000, so b boots first although a was created first.
    b->order = 0;
    (void)a;
    EXPECT_TRUE(g_calls.empty());
    scene.Boot();
    EXPECT_EQ(Take(), (Calls{"b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable"}));
    // Start follows the boot order, b then a, while Update and LateUpdate follow the creation
    // order, a then b.
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"b.Start", "a.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, BootOrderTiesKeepSceneOrderDepthFirst) {
    // Scene order: R1, R1/C1, R1/C1/G, R1/C2, R2. Creation order is deliberately different.
    GameObject* r2 = scene.CreateObject("R2");
    GameObject* r1 = scene.CreateObject("R1");
    GameObject* c2 = r1->CreateChild("C2");
    GameObject* c1 = r1->CreateChild("C1");
    // C2 was created before C1, so this move puts C1 first among the children. Likewise r2 is
    // created first and moved last, which keeps creation order from passing as scene order.
    c1->SetSiblingIndex(0);
    GameObject* g = c1->CreateChild("G");
    r2->SetAsLastSibling();
    r2->AddComponent<Quiet>("r2");
    c2->AddComponent<Quiet>("c2");
    g->AddComponent<Quiet>("g");
    c1->AddComponent<Quiet>("c1");
    r1->AddComponent<Quiet>("r1");
    // This is the last component added, but its order of -5 puts it before all the others,
    // including r1 on the same object.
    auto* late = r1->AddComponent<Probe>("first");
    late->order = -5;
    scene.Boot();
    EXPECT_EQ(Take(),
              (Calls{"first.Awake", "first.OnEnable", "r1.Awake", "r1.OnEnable", "c1.Awake", "c1.OnEnable",
                     "g.Awake", "g.OnEnable", "c2.Awake", "c2.OnEnable", "r2.Awake", "r2.OnEnable"}));
}

TEST_F(LifecycleTest, NoHookRunsBeforeBootAndStartWaitsForTheFirstFrame) {
    GameObject* o = scene.CreateObject("O");
    o->AddComponent<Quiet>("q");
    // Switching the object off and on before the boot must leave no trace: Boot then runs a single
    // Awake and OnEnable and does not replay the toggles.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(g_calls.empty());
    scene.Boot();
    EXPECT_EQ(Take(), (Calls{"q.Awake", "q.OnEnable"}));
    scene.Boot();  // a second boot runs nothing
    EXPECT_TRUE(g_calls.empty());
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"q.Start"}));
}

TEST_F(LifecycleTest, AnObjectCreatedDuringBootAwakesAtOnce) {
    auto* maker = scene.CreateObject("Maker")->AddComponent<Quiet>("maker");
    // The new component awakes inside its AddComponent call, so its two hooks land between
    // maker.Awake and the maker.made entry, before the maker's own OnEnable. The boot then carries
    // on with the objects that were waiting.
    maker->onAwake = [&](Quiet&) {
        scene.CreateObject("Made")->AddComponent<Quiet>("made");
        g_calls.push_back("maker.made");
    };
    scene.CreateObject("Later")->AddComponent<Quiet>("later");
    scene.Boot();
    EXPECT_EQ(Take(), (Calls{"maker.Awake", "made.Awake", "made.OnEnable", "maker.made", "maker.OnEnable",
                             "later.Awake", "later.OnEnable"}));
}

// ---- Awake -----------------------------------------------------------------------------------------------

TEST_F(LifecycleTest, AnObjectPlacedInactiveAwakesWhenFirstActivated) {
    GameObject* parent = scene.CreateObject("P");
    GameObject* o = parent->CreateChild("O");
    o->AddComponent<Quiet>("q");
    o->SetActive(false);
    scene.Boot();
    scene.Frame(0.1f);
    EXPECT_TRUE(g_calls.empty());

    parent->SetActive(false);
    o->SetActive(true);  // still inactive in the hierarchy
    EXPECT_TRUE(g_calls.empty());
    // This is the first moment when both the object and its parent are active, so the postponed
    // Awake runs here, inside SetActive, followed by OnEnable.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"q.Awake", "q.OnEnable"}));
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"q.Start"}));
    o->SetActive(false);
    o->SetActive(true);
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"q.OnDisable", "q.OnEnable"}));  // Awake and Start once only
}

TEST_F(LifecycleTest, AComponentAddedAtRunTimeAwakesAtOnceAndStartsNextFrame) {
    GameObject* o = scene.CreateObject("O");
    auto* adder = o->AddComponent<Probe>("adder");
    scene.Boot();
    scene.Frame(0.1f);
    Take();
    // The component is awake by the time AddComponent returns, but it gets neither Update nor
    // LateUpdate in the frame that added it. In the next frame its Start runs before any Update,
    // including that of the component that added it.
    adder->onUpdate = [](Probe& p) {
        auto* added = p.gameObject().AddComponent<Probe>("added");
        g_calls.push_back(std::string("added is awake: ") + (added ? "yes" : "no"));
        p.onUpdate = nullptr;
    };
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"adder.Update", "added.Awake", "added.OnEnable", "added is awake: yes",
                             "adder.LateUpdate"}));
    scene.Frame(0.1f);
    EXPECT_EQ(Take(),
              (Calls{"added.Start", "adder.Update", "added.Update", "adder.LateUpdate", "added.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentAddedToAnInactiveObjectWaitsForActivation) {
    GameObject* o = scene.CreateObject("O");
    scene.Boot();
    o->SetActive(false);
    // The scene has already booted, but Awake also needs the object to be active in the hierarchy,
    // so nothing runs until the SetActive call below.
    o->AddComponent<Quiet>("q");
    scene.Frame(0.1f);
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"q.Awake", "q.OnEnable"}));
}

TEST_F(LifecycleTest, ADisabledComponentAwakesButIsNotEnabledNorStarted) {
    auto* q = scene.CreateObject("O")->AddComponent<Probe>("p");
    // Awake depends only on the object being active, so it still runs at boot. OnEnable and Start
    // wait for the component's own flag, and enabling it later does not repeat Awake.
    q->SetEnabled(false);
    scene.Boot();
    EXPECT_EQ(Take(), (Calls{"p.Awake"}));
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_TRUE(g_calls.empty());
    q->SetEnabled(true);
    EXPECT_EQ(Take(), (Calls{"p.OnEnable"}));
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"p.Start", "p.Update", "p.LateUpdate"}));
}

// ---- OnEnable / OnDisable
// ----------------------------------------------------------------------------------

namespace {
// One row of the table below: act changes a booted parent and child, and expected lists just the
// calls made during act. The Component argument is the one on the child, tagged c.
struct ToggleCase {
    const char* name;
    std::function<void(GameObject& parent, GameObject& child, Component& childComp)> act;
    Calls expected;
};
}  // namespace

// A component counts as on when it is enabled and its object and all the parents above are active.
// The cases show that hooks run only when this combined state changes, not on each setter call.
TEST_F(LifecycleTest, EnableAndDisableFollowEveryChangeOfActiveAndEnabled) {
    const ToggleCase cases[] = {
        {"object off", [](GameObject&, GameObject& c, Component&) { c.SetActive(false); }, {"c.OnDisable"}},
        {"object off and on",
         [](GameObject&, GameObject& c, Component&) {
             c.SetActive(false);
             c.SetActive(true);
         },
         {"c.OnDisable", "c.OnEnable"}},
        {"parent off",
         [](GameObject& p, GameObject&, Component&) { p.SetActive(false); },
         {"p.OnDisable", "c.OnDisable"}},
        {"parent off and on",
         [](GameObject& p, GameObject&, Component&) {
             p.SetActive(false);
             p.SetActive(true);
         },
         {"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}},
        {"component off",
         [](GameObject&, GameObject&, Component& k) { k.SetEnabled(false); },
         {"c.OnDisable"}},
        {"component off and on",
         [](GameObject&, GameObject&, Component& k) {
             k.SetEnabled(false);
             k.SetEnabled(true);
         },
         {"c.OnDisable", "c.OnEnable"}},
        {"component off, then the object toggles",
         [](GameObject&, GameObject& c, Component& k) {
             // The component is already off after this line, so toggling its object afterwards
             // changes nothing for it and runs no further hook.
             k.SetEnabled(false);
             c.SetActive(false);
             c.SetActive(true);
         },
         {"c.OnDisable"}},
        {"object off, then the component toggles",
         [](GameObject&, GameObject& c, Component& k) {
             c.SetActive(false);
             k.SetEnabled(false);
             k.SetEnabled(true);
         },
         {"c.OnDisable"}},
        {"child off, then the parent toggles",
         [](GameObject& p, GameObject& c, Component&) {
             // The child's own flag stays off while the parent toggles, so only the parent's
             // component is enabled again.
             c.SetActive(false);
             p.SetActive(false);
             p.SetActive(true);
         },
         {"c.OnDisable", "p.OnDisable", "p.OnEnable"}},
        {"activating what is active runs nothing",
         [](GameObject& p, GameObject& c, Component& k) {
             p.SetActive(true);
             c.SetActive(true);
             k.SetEnabled(true);
         },
         {}},
        {"parent off, child on: still inactive",
         [](GameObject& p, GameObject& c, Component&) {
             // With the parent off, the child is already inactive; its own two switches do not
             // alter that, and it sees one OnDisable.
             p.SetActive(false);
             c.SetActive(false);
             c.SetActive(true);
         },
         {"p.OnDisable", "c.OnDisable"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Time::Reset();
        // Each case builds its own scene instead of using the fixture's, so objects and flags left
        // by one case cannot affect the next.
        Scene s;
        GameObject* p = s.CreateObject("P");
        GameObject* c = p->CreateChild("C");
        p->AddComponent<Quiet>("p");
        auto* k = c->AddComponent<Quiet>("c");
        s.Boot();
        // This frame gets Start out of the way; the clear below then drops the boot and start
        // entries, leaving only what act causes.
        s.Frame(0.1f);
        g_calls.clear();
        tc.act(*p, *c, *k);
        EXPECT_EQ(Take(), tc.expected);
    }
}

TEST_F(LifecycleTest, DeactivatingTheParentDuringAChildsOnEnableLeavesAConsistentTree) {
    GameObject* parent = scene.CreateObject("P");
    GameObject* first = parent->CreateChild("First");
    GameObject* grandchild = first->CreateChild("Grandchild");
    GameObject* second = parent->CreateChild("Second");
    parent->AddComponent<Quiet>("p");
    auto* f = first->AddComponent<Quiet>("first");
    // This component, the grandchild and the second child all come after the one whose OnEnable
    // switches the parent off, so they show whether the activation really stops there.
    first->AddComponent<Quiet>("first2");
    grandchild->AddComponent<Quiet>("grand");
    second->AddComponent<Quiet>("second");
    // With the parent inactive, Boot awakes nothing, and the whole subtree is left to be activated
    // by the single SetActive(true) below.
    parent->SetActive(false);
    scene.Boot();
    EXPECT_TRUE(g_calls.empty());

    f->onEnable = [parent](Quiet& self) {
        self.onEnable = nullptr;
        parent->SetActive(false);
    };
    // The walk reaches p and first, then the callback turns the parent off. Only those two had
    // been enabled, so only they get OnDisable, and the remaining components are not even awoken.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable", "first.Awake", "first.OnEnable", "p.OnDisable",
                             "first.OnDisable"}));
    EXPECT_FALSE(parent->activeInHierarchy());
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_FALSE(second->activeInHierarchy());
    // Switching the parent off changes only what the child inherits; its own flag stays on, which
    // is why the next activation reaches it.
    EXPECT_TRUE(first->activeSelf());

    scene.Frame(0.1f);
    EXPECT_TRUE(g_calls.empty());  // nothing was left to start
    // Components awoken in the interrupted pass get only OnEnable now, while those it did not
    // reach get their first Awake. None has started yet, so all five start in the next frame.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.OnEnable", "first.OnEnable", "first2.Awake", "first2.OnEnable", "grand.Awake",
                             "grand.OnEnable", "second.Awake", "second.OnEnable"}));
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"p.Start", "first.Start", "first2.Start", "grand.Start", "second.Start"}));
}

// ---- Start and Update
// --------------------------------------------------------------------------------------

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAndUpdatesRunInCreationOrder) {
    // The two orders are set against each other: c is created before r but sits below it in the
    // tree. Start follows the tree, r then c, and the updates follow creation, c then r.
    GameObject* root = scene.CreateObject("Root");
    GameObject* child = root->CreateChild("Child");
    auto* c = child->AddComponent<Probe>("c");  // created first, lower in the tree
    auto* r = root->AddComponent<Probe>("r");
    child->SetSiblingIndex(0);
    (void)c;
    (void)r;
    scene.Boot();
    Take();
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"r.Start", "c.Start", "c.Update", "r.Update", "c.LateUpdate", "r.LateUpdate"}));
    // Being disabled and enabled again neither repeats Start nor moves a component in the update
    // order; c still updates before r.
    root->SetActive(false);
    root->SetActive(true);
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"r.OnDisable", "c.OnDisable", "r.OnEnable", "c.OnEnable", "c.Update", "r.Update",
                             "c.LateUpdate", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, NoUpdateWhileInactiveOrDisabled) {
    GameObject* o = scene.CreateObject("O");
    auto* p = o->AddComponent<Probe>("p");
    scene.Boot();
    scene.Frame(0.1f);
    Take();
    o->SetActive(false);
    scene.Frame(0.1f);
    // The object is on again but the component is switched off before the next frame, so the log
    // shows the OnEnable and OnDisable pair and no update.
    o->SetActive(true);
    p->SetEnabled(false);
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "p.OnEnable", "p.OnDisable"}));
}

// ---- Destroy
// -----------------------------------------------------------------------------------------------

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRunsOnDisableThenOnDestroy) {
    GameObject* o = scene.CreateObject("O");
    GameObject* child = o->CreateChild("Child");
    auto* p = o->AddComponent<Probe>("p");
    child->AddComponent<Quiet>("child");
    auto* other = scene.CreateObject("Other")->AddComponent<Probe>("other");
    scene.Boot();
    scene.Frame(0.1f);
    Take();
    // The handles are taken before the destroy and checked after it; they must then read empty for
    // the object, its child and its component, although only the object was passed to Destroy.
    Handle<GameObject> ho(o), hc(child);
    Handle<Component> hp(p);
    p->onUpdate = [](Probe& self) { Destroy(&self.gameObject()); };
    scene.Frame(0.1f);
    // The doomed component still gets its LateUpdate. At the end of the frame OnDisable and
    // OnDestroy run as a pair for each component, the parent's before the child's.
    EXPECT_EQ(Take(), (Calls{"p.Update", "other.Update", "p.LateUpdate", "other.LateUpdate", "p.OnDisable",
                             "p.OnDestroy", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hp);
    EXPECT_EQ(scene.FindIncludingInactive("O"), nullptr);
    EXPECT_EQ(scene.rootCount(), 1u);
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"other.Update", "other.LateUpdate"}));
    (void)other;
}

TEST_F(LifecycleTest, AHandleReadsEmptyOnlyAfterTheEndOfTheFrame) {
    GameObject* o = scene.CreateObject("O");
    auto* q = o->AddComponent<Quiet>("q");
    scene.Boot();
    Handle<GameObject> h(o);
    Handle<Quiet> hq(q);
    Handle<Quiet> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Get(), nullptr);
    Destroy(o);
    EXPECT_TRUE(o->destroyPending());
    EXPECT_EQ(h.Get(), o);  // still there until the frame ends
    EXPECT_EQ(hq.Get(), q);
    scene.Frame(0.1f);
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_EQ(hq.Get(), nullptr);
    EXPECT_FALSE(h);
    EXPECT_TRUE(h == nullptr);
}

TEST_F(LifecycleTest, DestroyAfterSecondsWaitsForGameTime) {
    GameObject* o = scene.CreateObject("O");
    o->AddComponent<Quiet>("q");
    scene.Boot();
    scene.Frame(0.1f);
    Take();
    Handle<GameObject> h(o);
    // The delay counts from the current game time of 0.1, so the object is due at 0.6 and must
    // live through the frames before that.
    Destroy(o, 0.5f);
    for (int i = 0; i < 4; ++i)
        scene.Frame(0.1f);  // time 0.5 - 0.1 so far
    EXPECT_TRUE(h);
    scene.Frame(0.1f);  // time reaches 0.6 = 0.1 + 0.5
    // The frame that reaches the deadline also carries out the destroy; there is no extra frame in
    // between.
    EXPECT_FALSE(h);
    EXPECT_EQ(Take(), (Calls{"q.OnDisable", "q.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesOnlyItAtTheEndOfTheFrame) {
    GameObject* o = scene.CreateObject("O");
    auto* p = o->AddComponent<Probe>("p");
    o->AddComponent<Other>();
    scene.Boot();
    scene.Frame(0.1f);
    Take();
    Destroy(p);
    // Until the frame ends the component can still be found, and it still gets that frame's Update
    // and LateUpdate.
    EXPECT_EQ(o->GetComponent<Probe>(), p);
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_NE(o->GetComponent<Other>(), nullptr);
    // Only Other is left in the scene's count; the object itself survives the loss of one
    // component.
    EXPECT_EQ(scene.componentCount(), 1u);
}

TEST_F(LifecycleTest, AComponentThatDestroysItselfAndOthersDuringUpdate) {
    auto* killer = scene.CreateObject("Killer")->AddComponent<Probe>("killer");
    auto* victim = scene.CreateObject("Victim")->AddComponent<Probe>("victim");
    auto* bystander = scene.CreateObject("Bystander")->AddComponent<Probe>("bystander");
    scene.Boot();
    scene.Frame(0.1f);
    Take();
    // Destroy only marks its target here, so the victim, which updates after the killer, still
    // runs its whole frame. The end of the frame handles the requests in the order they were made,
    // and the repeated one adds no second pair of hooks.
    killer->onUpdate = [victim](Probe& self) {
        Destroy(&self);
        Destroy(&victim->gameObject());
        Destroy(&self);  // twice is harmless
    };
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"killer.Update", "victim.Update", "bystander.Update", "killer.LateUpdate",
                             "victim.LateUpdate", "bystander.LateUpdate", "killer.OnDisable",
                             "killer.OnDestroy", "victim.OnDisable", "victim.OnDestroy"}));
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"bystander.Update", "bystander.LateUpdate"}));
    (void)bystander;
}

TEST_F(LifecycleTest, DestroyHooksMayDestroyMore) {
    auto* a = scene.CreateObject("A")->AddComponent<Probe>("a");
    auto* b = scene.CreateObject("B")->AddComponent<Quiet>("b");
    scene.Boot();
    scene.Frame(0.1f);
    Take();
    // This request comes while the end-of-frame destroys are already running. It must be carried
    // out in the same frame, so b is gone before Frame returns and no root object is left.
    a->onDestroy = [b](Probe&) { Destroy(&b->gameObject()); };
    a->onUpdate = [](Probe& self) { Destroy(&self.gameObject()); };
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy", "b.OnDisable",
                             "b.OnDestroy"}));
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(LifecycleTest, AComponentAddedAndDestroyedInOneFrameNeverStarts) {
    auto* maker = scene.CreateObject("Maker")->AddComponent<Quiet>("maker");
    scene.Boot();
    scene.Frame(0.1f);
    Take();
    // PostUpdate comes after the frame's Start calls, so the new component could start in the next
    // frame at the earliest, and it is destroyed before that. The guard on the frame count makes
    // this happen only once.
    scene.AddSystem(FramePhase::PostUpdate, [maker](float) {
        if (Time::frameCount() != 2) return;
        Destroy(maker->gameObject().AddComponent<Probe>("p"));
    });
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingANeverAwokenObjectRunsNoHooks) {
    GameObject* o = scene.CreateObject("O");
    o->AddComponent<Quiet>("q");
    o->SetActive(false);
    scene.Boot();
    // Hooks come in pairs: an object that never awoke gets neither OnDisable nor OnDestroy, but it
    // is still removed from the scene.
    Destroy(o);
    scene.Frame(0.1f);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAnInactiveAwokenObjectRunsOnDestroyOnly) {
    GameObject* o = scene.CreateObject("O");
    o->AddComponent<Quiet>("q");
    scene.Boot();
    o->SetActive(false);
    // Drops the boot hooks and the OnDisable that SetActive(false) has just caused. The destroy
    // must not run OnDisable a second time, so OnDestroy stands alone.
    Take();
    Destroy(o);
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"q.OnDestroy"}));
}

TEST_F(LifecycleTest, ManyDestroysKeepTheUpdateOrder) {
    std::vector<Probe*> probes;
    for (int i = 0; i < 200; ++i)
        probes.push_back(scene.CreateObject("O")->AddComponent<Probe>(std::to_string(i)));
    scene.Boot();
    scene.Frame(0.1f);
    // Keeps every tenth probe: 0, 10 and so on up to 190, which is 20 of the 200. Removing the
    // other 180 in one frame must not reorder the survivors.
    for (int i = 0; i < 200; ++i)
        if (i % 10 != 0) Destroy(probes[i]);
    scene.Frame(0.1f);
    Take();
    // Created after the mass removal, this probe must update last; if it took over a freed place
    // in the middle, the order would break. It also brings the final count to 20 + 1 = 21.
    scene.CreateObject("New")->AddComponent<Probe>("new");
    scene.Frame(0.1f);
    Calls updates;
    for (auto& c : Take())
        if (c.ends_with(".Update")) updates.push_back(c);
    Calls expected;
    for (int i = 0; i < 200; i += 10)
        expected.push_back(std::to_string(i) + ".Update");
    expected.push_back("new.Update");
    EXPECT_EQ(updates, expected);
    EXPECT_EQ(scene.componentCount(), 21u);
}

// ---- Hook batches and prefabs
// ------------------------------------------------------------------------------

namespace {
// Records what its object looked like at the moment of Awake: whether an Other component and a
// child named Part were already there.
struct NeedsSibling : Component {
    bool sawSibling = false;
    void Awake() override {
        sawSibling = gameObject().HasComponent<Other>() && gameObject().FindChild("Part") != nullptr;
        g_calls.push_back("needs.Awake");
    }
};
}  // namespace

TEST_F(LifecycleTest, AHookBatchHoldsAwakeUntilTheWholeGroupExists) {
    // Booting first matters: from here on a component would awake inside AddComponent, so any
    // delay seen below is due to the batch.
    scene.Boot();
    NeedsSibling* n = nullptr;
    {
        // The held hooks run when this object goes out of scope at the closing brace, in the order
        // the components were added.
        Scene::HookBatch outer(scene);
        GameObject* o = scene.CreateObject("Built");
        n = o->AddComponent<NeedsSibling>();
        {
            // The end of this inner scope must run nothing, because Part does not exist yet and
            // NeedsSibling would awake too early.
            Scene::HookBatch inner(scene);  // nested batches flush with the outermost
            o->AddComponent<Other>();
        }
        EXPECT_TRUE(g_calls.empty());
        o->CreateChild("Part")->AddComponent<Quiet>("part");
        EXPECT_TRUE(g_calls.empty());
    }
    EXPECT_TRUE(n->sawSibling);
    EXPECT_EQ(Take(), (Calls{"needs.Awake", "part.Awake", "part.OnEnable"}));
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (Calls{"part.Start"}));
}

TEST_F(LifecycleTest, PrefabComponentsSeeTheirSiblingsInAwake) {
    // The prefab registry is static and shared between tests, so it is cleared both before and
    // after use.
    Prefabs::Clear();
    Prefabs::Register("Thing", [](Scene& s, GameObject* parent) {
        GameObject* o = s.CreateObject("Thing", parent);
        // NeedsSibling is added before the things it looks for, so its check succeeds only if
        // Instantiate holds back the hooks until the builder function has returned.
        o->AddComponent<NeedsSibling>();
        o->AddComponent<Other>();
        o->CreateChild("Part");
        return o;
    });
    Prefabs::Register("Hidden", [](Scene& s, GameObject* parent) {
        GameObject* o = s.CreateObject("Hidden", parent);
        o->AddComponent<Quiet>("hidden");
        // The component is added while the object is still active, but the object is off by the
        // time the held hooks are released, so Awake waits for a later activation.
        o->SetActive(false);
        return o;
    });
    EXPECT_TRUE(Prefabs::Has("Thing"));
    // Names come back sorted: Hidden is listed first although it was registered second.
    EXPECT_EQ(Prefabs::Names(), (std::vector<std::string>{"Hidden", "Thing"}));
    scene.Boot();
    GameObject* holder = scene.CreateObject("Holder");
    GameObject* t = Prefabs::Instantiate("Thing", scene, holder);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parent(), holder);
    EXPECT_TRUE(t->GetComponent<NeedsSibling>()->sawSibling);
    GameObject* h = Prefabs::Instantiate("Hidden", scene);
    EXPECT_EQ(Take(), (Calls{"needs.Awake"}));  // the prefab built inactive stays asleep
    h->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"hidden.Awake", "hidden.OnEnable"}));
    // An unknown name gives a null pointer, so callers have to check the result.
    EXPECT_EQ(Prefabs::Instantiate("Missing", scene), nullptr);
    Prefabs::Clear();
}

TEST_F(LifecycleTest, APrefabInstantiatedBeforeBootWaitsForTheBoot) {
    Prefabs::Clear();
    Prefabs::Register("Thing", [](Scene& s, GameObject* parent) {
        GameObject* o = s.CreateObject("Thing", parent);
        o->AddComponent<NeedsSibling>();
        o->AddComponent<Other>();
        o->CreateChild("Part");
        return o;
    });
    GameObject* t = Prefabs::Instantiate("Thing", scene);
    EXPECT_TRUE(g_calls.empty());
    // The end of Instantiate does not release the hooks of a scene that has not booted. Awake runs
    // here instead, when the whole prefab already exists.
    scene.Boot();
    EXPECT_TRUE(t->GetComponent<NeedsSibling>()->sawSibling);
    Prefabs::Clear();
}

// ---- Application pause ------------------------------------------------------------------------------------

TEST_F(LifecycleTest, ApplicationPauseReachesEnabledComponentsOnly) {
    scene.CreateObject("On")->AddComponent<Probe>("on");
    auto* off = scene.CreateObject("Off")->AddComponent<Probe>("off");
    GameObject* inactive = scene.CreateObject("Inactive");
    inactive->AddComponent<Probe>("inactive");
    scene.Boot();
    off->SetEnabled(false);
    inactive->SetActive(false);
    // Drops the boot hooks and the two OnDisable calls, so only the reaction to the pause remains
    // to be compared.
    Take();
    scene.SetApplicationPaused(true);
    scene.SetApplicationPaused(false);
    EXPECT_EQ(Take(), (Calls{"on.Pause", "on.Resume"}));
}
