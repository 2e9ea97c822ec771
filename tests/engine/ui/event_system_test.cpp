/*
 * Feeds pointer input to a small UI and checks which clicks and handler calls the event system
 * sends, and in what order. Buttons count their clicks in a test's local variable, while
 * PointerLog components write "tag.event" lines to one list shared through the fixture. A test
 * builds its objects, boots the scene, asks for screen points and then presses, moves and
 * releases; the log is cleared where only the later part of a gesture matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

// Writes down every pointer event it gets, by name.
struct PointerLog : Component,
                    PointerEnterHandler,
                    PointerExitHandler,
                    PointerDownHandler,
                    PointerUpHandler,
                    PointerClickHandler,
                    DragHandler {
    // Has to be set before the first event arrives, because Note dereferences it without a check.
    // Logger does this right after adding the component.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Note(const std::string& what) { log->push_back(tag + "." + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    // Logs the horizontal movement since the last position, cut to a whole number; the vertical
    // part is dropped.
    void OnDrag(PointerEventData& e) override { Note("drag " + std::to_string(static_cast<int>(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

struct Events : testing::Test {
    UiWorld world;
    std::vector<std::string> log;
    // Uses the world in its initializer, so it must stay declared after it: members are
    // initialized in order of declaration.
    EventSystem* events = world.scene.CreateObject("EventSystem")->AddComponent<EventSystem>();

    Button& MakeButton(const std::string& name, Vec2 position, int* clicks) {
        Image& image = world.Box(*world.canvasObject, name, {100, 100}, position);
        auto* button = image.gameObject().AddComponent<Button>();
        // The listener keeps the pointer, not the count, so the counter has to exist for as long
        // as clicks can arrive.
        button->onClick.AddListener([clicks] { ++*clicks; });
        return *button;
    }
    PointerLog& Logger(GameObject& o, const std::string& tag) {
        auto* l = o.AddComponent<PointerLog>();
        l->log = &log;
        l->tag = tag;
        return *l;
    }
};

}  // namespace

TEST_F(Events, ClickNeedsDownAndUpOnTheSameElement) {
    int a = 0, b = 0;
    Button& left = MakeButton("A", {-150, 0}, &a);
    Button& right = MakeButton("B", {150, 0}, &b);
    world.scene.Boot();

    world.Tap(left.gameObject());
    EXPECT_EQ(a, 1);
    const Vec2 onA = UiQuery::ScreenPointOf(left.gameObject()),
               onB = UiQuery::ScreenPointOf(right.gameObject());
    // Pressed on A and released on B: neither count changes, since A misses the release and B the
    // press.
    world.Down(onA);
    world.MoveTo(onB);
    world.Up(onB);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    world.Down({5, 5});  // on nothing
    world.Up(onB);
    EXPECT_EQ(b, 0);
    // Down and up within one frame is still a tap.
    Input::BeginFrame();
    // Given to Input directly, so that a single Frame call finds both the press and the release.
    Input::PointerDown(onB);
    Input::PointerUp(onB);
    world.scene.Frame(UiWorld::kFrame);
    EXPECT_EQ(b, 1);
}

TEST_F(Events, SwitchedOffNothingReceivesAnything) {
    int clicks = 0;
    Button& button = MakeButton("Button", {0, 0}, &clicks);
    Logger(button.gameObject(), "button");
    world.scene.Boot();

    events->SetEnabled(false);
    world.Tap(button.gameObject());
    EXPECT_EQ(clicks, 0);
    // Not even an enter or exit gets through while the system is off.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(EventSystem::current(), events);  // still reachable to be switched back on

    events->SetEnabled(true);
    world.Tap(button.gameObject());
    EXPECT_EQ(clicks, 1);

    // The object inactive counts as off too; a press in progress is let go without a click.
    log.clear();
    world.Down(UiQuery::ScreenPointOf(button.gameObject()));
    events->gameObject().SetActive(false);
    world.Up(UiQuery::ScreenPointOf(button.gameObject()));
    EXPECT_EQ(clicks, 1);
    // There is no "button.enter", because the pointer has rested on the button since the tap
    // before. Switching the object off sends up and exit without a click, and the later release
    // adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up", "button.exit"}));
}

TEST_F(Events, HandlersOnAParentReceiveWhatTheChildIsHitWith) {
    RectTransform& row = world.Rect(*world.canvasObject, "Row", {400, 100});
    Logger(row.gameObject(), "row");
    Image& icon = world.Box(row.gameObject(), "Icon", {50, 50});
    world.scene.Boot();
    world.Tap(icon.gameObject());
    // The row has no graphic and cannot be hit itself. The icon is hit but has no handlers, so the
    // events go up to the nearest parent that does.
    EXPECT_EQ(log, (std::vector<std::string>{"row.enter", "row.down", "row.up", "row.click"}));
}

TEST_F(Events, DragStartsPastTheThresholdAndTakesThePressFromAnotherObject) {
    RectTransform& list = world.Rect(*world.canvasObject, "List", {400, 400});
    Logger(list.gameObject(), "list");
    int clicks = 0;
    Button& item = MakeButton("Item", {0, 0}, &clicks);
    // The list handles drags and the button inside it handles presses, so one gesture has two
    // possible receivers.
    item.gameObject().SetParent(&list.gameObject(), false);
    world.scene.Boot();
    events->pixelDragThreshold = 10;

    const Vec2 start = UiQuery::ScreenPointOf(item.gameObject());
    world.Down(start);
    world.MoveTo(start + Vec2{5, 0});  // under the threshold
    EXPECT_EQ(item.currentState(), SelectionState::Pressed);
    // Drops the enter lines from the approach, leaving only what the drag itself sends.
    log.clear();
    world.MoveTo(start + Vec2{25, 0});
    world.MoveTo(start + Vec2{40, 0});
    world.Up(start + Vec2{40, 0});
    EXPECT_EQ(clicks, 0);
    // Each drag line holds the step since the last move, not the distance from the press: 5 to 25
    // gives 20, 25 to 40 gives 15. The first move past the threshold sends both begin and drag.
    EXPECT_EQ(log, (std::vector<std::string>{"list.begin", "list.drag 20", "list.drag 15", "list.end"}));
    // The item has lost the press but not the pointer: 40 from its centre is still inside its half
    // width of 50, so it is highlighted and not back to normal.
    EXPECT_EQ(item.currentState(), SelectionState::Highlighted);
}

TEST_F(Events, PressedObjectDestroyedOrSystemSwitchedOffByAClickIsSafe) {
    int clicks = 0;
    Button& doomed = MakeButton("Doomed", {-150, 0}, &clicks);
    Button& off = MakeButton("Off", {150, 0}, &clicks);
    off.onClick.AddListener([this] { events->SetEnabled(false); });
    world.scene.Boot();

    const Vec2 onDoomed = UiQuery::ScreenPointOf(doomed.gameObject());
    world.Down(onDoomed);
    // The step lets the destruction take effect while the pointer is still down, so the release
    // below finds no pressed object and must not click.
    Destroy(&doomed.gameObject());
    world.Step();
    world.Up(onDoomed);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events->pressedObject(), nullptr);

    world.Tap(off.gameObject());
    // Both buttons share the counter, so 1 also shows that the destroyed one added nothing. The
    // listener that switches the system off runs inside this very click, after the counting one;
    // the second tap is then ignored.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events->enabled());
    world.Tap(off.gameObject());
    EXPECT_EQ(clicks, 1);
}
