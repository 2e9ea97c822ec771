/*
 * Checks how tweens are ended early and how their lives are bound to what they move. The Control
 * tests drive a TweenManager of their own by hand, through Advance or Update, and compare the
 * tweened value, the callbacks logged and the handle or target queries after a Kill or Complete.
 * The Lifetime and Manager tests go through a Scene instead, whose Frame steps the manager
 * attached to it after the components' Update. There, a destroyed target ends its tween without
 * OnComplete or OnKill. Callbacks write to a Log, so both their order and their absence can be
 * checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "tween_testing.h"

using namespace engine;
using tween_testing::Advance;
using tween_testing::Log;
using tween_testing::Value;

namespace {

// A component with a value to tween, standing in for a graphic's alpha or a fill amount.
struct Gauge : Component {
    float fill = 0;
};

// Which way the call goes: through the manager by target, or through the tween's own handle.
enum class Via { Target, Handle };

struct EndCase {
    const char* name;
    Via via;
    bool kill;    // Kill(complete) or Complete(withCallbacks)
    bool flag;    // complete / withCallbacks
    float value;  // after the call, from 0 towards 10 (linear, 1 s), called at 0.5 s
    bool onComplete;
};

TEST(Control, KillAndCompleteByTargetOrByHandle) {
    // With `kill` set, the flag decides whether the tween jumps to its end or stays where it is.
    // Without it the tween jumps in either case, and the flag decides only whether OnComplete is
    // heard.
    const EndCase table[] = {
        {"Kill(target)", Via::Target, true, false, 5, false},
        {"Kill(target, complete)", Via::Target, true, true, 10, true},
        {"Complete(target)", Via::Target, false, true, 10, true},
        {"Complete(target, no callbacks)", Via::Target, false, false, 10, false},
        {"handle.Kill()", Via::Handle, true, false, 5, false},
        {"handle.Kill(complete)", Via::Handle, true, true, 10, true},
        {"handle.Complete()", Via::Handle, false, true, 10, true},
        {"handle.Complete(no callbacks)", Via::Handle, false, false, 10, false},
    };
    for (const EndCase& row : table) {
        SCOPED_TRACE(row.name);
        TweenManager manager;
        Value x;
        Log log;
        // Its address serves as the target's identity; the value is never read.
        int key = 0;
        const TweenTarget target = TweenTarget::Key(&key);
        auto handle = manager.To<float>(x.Get(), x.Set(), 10.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetTarget(target)
                          .OnComplete(log.Note("complete"))
                          .OnKill(log.Note("kill"));
        // Half of a linear second from 0 towards 10 puts the value at 5, so stopping there and
        // jumping to 10 can't be confused.
        Advance(manager, 0.5f);
        if (row.via == Via::Target) {
            const int acted = row.kill ? manager.Kill(target, row.flag) : manager.Complete(target, row.flag);
            // The calls by target return how many tweens they acted on.
            EXPECT_EQ(acted, 1);
        } else if (row.kill) {
            handle.Kill(row.flag);
        } else {
            handle.Complete(row.flag);
        }
        EXPECT_FLOAT_EQ(x.v, row.value);
        EXPECT_EQ(log.Count("complete"), row.onComplete ? 1 : 0);
        // OnKill comes exactly once however the tween ends, even after a Complete without
        // callbacks, which silences OnComplete alone.
        EXPECT_EQ(log.Count("kill"), 1);
        EXPECT_FALSE(handle.IsActive());
        EXPECT_FALSE(manager.IsTweening(target));
        Advance(manager, 1.0f);
        EXPECT_FLOAT_EQ(x.v, row.value);  // nothing moves it any more
    }
}

TEST(Control, PerTargetCallsLeaveOtherTargetsAlone) {
    TweenManager manager;
    Value a, b;
    int keyA = 0, keyB = 0;
    manager.To<float>(a.Get(), a.Set(), 1.0f, 1.0f).SetTarget(TweenTarget::Key(&keyA));
    manager.To<float>(a.Get(), a.Set(), 1.0f, 2.0f).SetTarget(TweenTarget::Key(&keyA));
    manager.To<float>(b.Get(), b.Set(), 1.0f, 1.0f).SetTarget(TweenTarget::Key(&keyB));
    // This tween has an empty target, yet Kill with an empty target returns 0: otherwise one such
    // call would end every tween that was never given one. It and the tween of keyB are the two
    // left active.
    manager.To<float>(b.Get(), b.Set(), 1.0f, 1.0f);  // no target at all
    EXPECT_TRUE(manager.IsTweening(TweenTarget::Key(&keyA)));
    EXPECT_EQ(manager.Kill(TweenTarget::Key(&keyA)), 2);
    EXPECT_FALSE(manager.IsTweening(TweenTarget::Key(&keyA)));
    EXPECT_TRUE(manager.IsTweening(TweenTarget::Key(&keyB)));
    EXPECT_EQ(manager.ActiveCount(), 2u);
    EXPECT_EQ(manager.Kill(TweenTarget{}), 0);  // an empty target matches nothing
}

// One second into a delay of 5 the tween has not begun, so completing it has to start it first: a
// relative tween needs its start value, here 2, to find its end, 2 + 3 = 5. OnStart therefore
// comes before OnComplete.
TEST(Control, CompleteDuringTheDelayStartsAndEndsAtOnce) {
    TweenManager manager;
    Value x{2};
    Log log;
    auto handle = manager.To<float>(x.Get(), x.Set(), 3.0f, 1.0f)
                      .SetRelative()
                      .SetDelay(5)
                      .OnStart(log.Note("start"))
                      .OnComplete(log.Note("complete"));
    manager.Update(1.0f);
    handle.Complete();
    EXPECT_FLOAT_EQ(x.v, 5.0f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"start", "complete"}));
}

// A tween that loops forever has no end to jump to. Complete acts on nothing and leaves it
// running; Kill with completing ends it where it stands, at 0.25, with OnKill but no OnComplete.
TEST(Control, CompleteHasNoEffectOnEndlessTweensAndKillWithCompletingJustKills) {
    TweenManager manager;
    Value x;
    Log log;
    int key = 0;
    manager.To<float>(x.Get(), x.Set(), 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetTarget(TweenTarget::Key(&key))
        .OnComplete(log.Note("complete"))
        .OnKill(log.Note("kill"));
    Advance(manager, 0.25f);
    EXPECT_EQ(manager.Complete(TweenTarget::Key(&key)), 0);
    EXPECT_TRUE(manager.IsTweening(TweenTarget::Key(&key)));
    EXPECT_EQ(manager.Kill(TweenTarget::Key(&key), true), 1);
    EXPECT_FLOAT_EQ(x.v, 0.25f);
    EXPECT_EQ(log.calls, std::vector<std::string>{"kill"});
}

TEST(Control, KillWithCompletingLeavesTweensMadeByTheCompletionAlone) {
    // A chain whose OnComplete starts the next step on the same target: the next step survives.
    TweenManager manager;
    Value x;
    int key = 0;
    const TweenTarget target = TweenTarget::Key(&key);
    manager.To<float>(x.Get(), x.Set(), 1.0f, 1.0f).SetTarget(target).OnComplete([&] {
        manager.To<float>(x.Get(), x.Set(), 2.0f, 1.0f).SetTarget(target);
    });
    // Acts on the tweens that existed when it was called. The one added by OnComplete has the same
    // target but is neither counted nor ended; otherwise a chain that restarts itself could keep
    // this call busy forever.
    EXPECT_EQ(manager.Kill(target, true), 1);
    EXPECT_TRUE(manager.IsTweening(target));
}

// An ended tween's handle behaves like one that never had a tween: false, not playing, duration 0.
// Setters can still be chained on it and change nothing, and the FAIL callback would show if
// OnComplete were ever called.
TEST(Control, AHandleReadsEmptyOnceItsTweenEndsAndIgnoresCalls) {
    TweenManager manager;
    Value x;
    TweenHandle never;
    EXPECT_FALSE(never);
    auto handle = manager.To<float>(x.Get(), x.Set(), 1.0f, 0.25f);
    EXPECT_TRUE(handle);
    Advance(manager, 0.25f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_EQ(handle.Duration(), 0.0f);
    handle.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); }).Play();
    handle.Complete();
    handle.Kill(true);
    Advance(manager, 1.0f);
}

// Tweens are stepped by the scene's manager and not by the object, so four frames of 0.25 finish
// the move though the card is never active.
TEST(Lifetime, ATweenRunsWhileItsTargetsObjectIsInactive) {
    Scene scene;
    GameObject* card = scene.CreateObject("card");
    card->SetActive(false);
    DoMove(card->transform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    for (int i = 0; i < 4; ++i)
        scene.Frame(0.25f);
    EXPECT_EQ(card->transform().position(), (Vec3{4, 0, 0}));
}

TEST(Lifetime, ADestroyedObjectsTweensStopSilentlyAtTheirNextUpdate) {
    Scene scene;
    GameObject* card = scene.CreateObject("card");
    Log log;
    DoMove(card->transform(), {4, 0, 0}, 1.0f)
        .OnUpdate(log.Note("update"))
        .OnComplete(log.Note("complete"))
        .OnKill(log.Note("kill"));
    // Even with its target changed, a shortcut still guards the transform it writes to.
    int key = 0;
    DoScale(card->transform(), 2.0f, 1.0f).SetTarget(TweenTarget::Key(&key)).OnUpdate(log.Note("update"));
    scene.Frame(0.25f);
    Destroy(card);
    scene.Frame(0.25f);  // still there during this frame's tweens; gone at its end
    scene.Frame(0.25f);
    scene.Frame(1.0f);
    // Two tweens, each updated in frames 1 and 2, make four notes. The card is gone by the end of
    // frame 2, so frames 3 and 4 add nothing, neither "complete" nor "kill", even though more than
    // a second has passed.
    EXPECT_EQ(log.calls, std::vector<std::string>(4, "update"));
    EXPECT_EQ(TweenManager::Of(scene).ActiveCount(), 0u);
    EXPECT_FALSE(TweenManager::Of(scene).IsTweening(TweenTarget::Key(&key)));
}

TEST(Lifetime, ADestroyedComponentTargetIsNeverTouchedAgain) {
    Scene scene;
    GameObject* panel = scene.CreateObject("panel");
    Gauge* gauge = panel->AddComponent<Gauge>();
    Log log;
    // The getter and setter reach the component through a raw pointer; ASan would see any late use.
    Tween::To<float>([gauge] { return gauge->fill; }, [gauge](float f) { gauge->fill = f; }, 1.0f, 1.0f)
        .SetTarget(*gauge)
        .SetDelay(1.0f)
        .OnStart(log.Note("start"))
        .OnKill(log.Note("kill"));
    scene.Frame(0.25f);
    Destroy(gauge);
    scene.Frame(0.25f);
    // Brings the time to 1.5, past the delay of 1.0. A tween still alive would now start and read
    // the destroyed gauge through its getter.
    scene.Frame(1.0f);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(TweenManager::Of(scene).ActiveCount(), 0u);
}

TEST(Lifetime, ANestedTweenOfADestroyedObjectDropsOutAndTheSequencePlaysOn) {
    Scene scene;
    GameObject* leaving = scene.CreateObject("leaving");
    GameObject* staying = scene.CreateObject("staying");
    Log log;
    auto s = Tween::Sequence();
    // Join places the second move beside the first, both from 0 to 1 s. With the first gone after
    // 0.5 s, the sequence must still reach its end and report it; the seven frames cover 1.75 s,
    // enough for both notes.
    s.Append(DoMoveX(leaving->transform(), 5, 1.0f).OnComplete(log.Note("leaving done")))
        .Join(
            DoMoveX(staying->transform(), 5, 1.0f).SetEase(Ease::Linear).OnComplete(log.Note("staying done")))
        .OnComplete(log.Note("sequence done"));
    scene.Frame(0.25f);
    Destroy(leaving);
    for (int i = 0; i < 6; ++i)
        scene.Frame(0.25f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"staying done", "sequence done"}));
    EXPECT_FLOAT_EQ(staying->transform().position().x, 5.0f);
}

// Attach makes one manager for a scene and gives the same one when asked again, and Of and Current
// find it too, so the shortcuts and the scene's frames work on the same tweens. A quarter of a
// second towards 2 gives 0.5.
TEST(Manager, AttachedToASceneItAdvancesWithTheFrameAfterUpdate) {
    Scene scene;
    TweenManager& manager = TweenManager::Attach(scene);
    EXPECT_EQ(&TweenManager::Attach(scene), &manager);
    EXPECT_EQ(&TweenManager::Of(scene), &manager);
    EXPECT_EQ(&TweenManager::Current(), &manager);
    GameObject* card = scene.CreateObject("card");
    EXPECT_EQ(&TweenManager::Of(card->scene()), &manager);
    DoLocalMoveY(card->transform(), 2.0f, 1.0f).SetEase(Ease::Linear);
    scene.Frame(0.25f);
    EXPECT_FLOAT_EQ(card->transform().localPosition().y, 0.5f);
    scene.Frame(0.75f);
    EXPECT_FLOAT_EQ(card->transform().localPosition().y, 2.0f);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

// Runs in Update, so a tween it makes sees the same frame's PostUpdate.
struct Mover : Component {
    void Update() override {
        // Without the flag, each frame would add another tween of the same position.
        if (moved) return;
        moved = true;
        DoLocalMoveX(transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    }
    bool moved = false;
};

// PostUpdate follows Update in a frame, so the new tween takes the full 0.25 step in the frame
// that made it, and x reads 0.25 after a single Frame.
TEST(Manager, ATweenMadeInAComponentsUpdateStepsInThatFramesPostUpdate) {
    Scene scene;
    GameObject* card = scene.CreateObject("card");
    card->AddComponent<Mover>();
    scene.Boot();
    scene.Frame(0.25f);
    EXPECT_FLOAT_EQ(card->transform().localPosition().x, 0.25f);
}

TEST(Manager, EachSceneHasItsOwnAndItGoesWithItsScene) {
    auto first = std::make_unique<Scene>();
    TweenManager* firstManager = &TweenManager::Of(*first);
    GameObject* card = first->CreateObject("card");
    // Endless, so it can't finish first: the FAIL shows that destroying the manager with its scene
    // does not call OnKill on tweens still running.
    DoMove(card->transform(), {1, 1, 1}, 10.0f).SetLoops(-1).OnKill([] { FAIL(); });
    {
        Scene second;
        EXPECT_NE(&TweenManager::Of(second), firstManager);
        // Current follows the newer scene while that lives, and falls back to the first once it
        // has gone.
        EXPECT_EQ(&TweenManager::Current(), &TweenManager::Of(second));
    }
    EXPECT_EQ(&TweenManager::Current(), firstManager);
    first.reset();  // the scene's systems own the manager: gone with it, quietly
}

}  // namespace
