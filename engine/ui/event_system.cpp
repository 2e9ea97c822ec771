/*
 * Turns the mouse into pointer events for UI objects. Once a frame Process finds the topmost
 * graphic under the pointer, updates the hover chain, then runs the press through Press, Move and
 * Release. RaycastAll collects hits from each drawing canvas and sorts them to match the drawing
 * order. Handlers may destroy objects or disable this component at any point, so objects are held
 * by handle, the state is changed before handlers that end a press are called, and the enabled
 * check is repeated between steps.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_space.h"

namespace engine {
namespace {

std::vector<EventSystem*>& AllEventSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The object at or above `start` with an active and enabled handler of that kind.
template <class Handler>
GameObject* HandlerObject(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return o;
    return nullptr;
}

// Calls every active and enabled handler of that kind on the object; a handler may deactivate or
// destroy others as it runs, so each is checked again just before its call.
template <class Handler, class Call>
void Execute(GameObject* o, Call&& call) {
    if (!o) return;
    // The targets are gathered before the first call, so a component that a handler adds is not
    // called in this round and the loop never runs over a changing list.
    std::vector<Handle<Component>> targets;
    for (const auto& c : o->components())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
    for (const auto& h : targets) {
        Component* c = h.Get();
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
    }
}

std::vector<GameObject*> ChainUp(GameObject* o) {
    std::vector<GameObject*> chain;
    for (; o; o = o->parent())
        chain.push_back(o);
    return chain;
}

// Sibling indexes from the root down. Compared element by element they give hierarchy order: {0,
// 1} comes before its child {0, 1, 2}, which comes before {0, 2}.
std::vector<int> HierarchyPath(const GameObject& o) {
    std::vector<int> path;
    for (const GameObject* p = &o; p; p = p->parent())
        path.push_back(p->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

struct Hit {
    GameObject* object;
    SortKey key;
    // Points into the list of paths in RaycastAll, so a hit is of use only while that list lives.
    const std::vector<int>* canvasPath;
    int drawIndex;
};

// Topmost first: what the draw list draws last.
bool DrawnLater(const Hit& a, const Hit& b) {
    if (a.key.layer != b.key.layer) return a.key.layer > b.key.layer;
    if (a.key.order != b.key.order) return a.key.order > b.key.order;
    // Here the smaller value wins, as a smaller depth is nearer to the camera. In the other
    // comparisons the larger value is on top.
    if (a.key.depth != b.key.depth) return a.key.depth < b.key.depth;
    if (*a.canvasPath != *b.canvasPath) return *a.canvasPath > *b.canvasPath;
    return a.drawIndex > b.drawIndex;
}

}  // namespace

EventSystem::EventSystem() {
    AllEventSystems().push_back(this);
}

EventSystem::~EventSystem() {
    std::erase(AllEventSystems(), this);
    // OnDisable sets the id to zero, so a system already removed there is not removed twice. The
    // callback captures this object and must not outlive it.
    if (systemId_ != 0) scene().RemoveSystem(systemId_);
}

EventSystem* EventSystem::current() {
    // The first usable system in order of construction wins. If none is enabled the oldest is
    // returned all the same, so null means that there are none.
    for (EventSystem* s : AllEventSystems())
        if (s->isActiveAndEnabled()) return s;
    return AllEventSystems().empty() ? nullptr : AllEventSystems().front();
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screenPoint) const {
    const std::vector<Canvas*> canvases = Canvas::DrawingCanvases(scene());
    // Layout must be current before any rect is tested. Roots are enough, since each lays out its
    // nested canvases too.
    for (Canvas* c : canvases)
        if (c->isRootCanvas()) c->UpdateLayout();

    const ui_space::ScreenRay ray = ui_space::RayAt(screenPoint);
    std::vector<std::vector<int>> paths;
    // Hits keep pointers to these paths. With room for one per canvas reserved, the vector does
    // not move its elements as it grows.
    paths.reserve(canvases.size());
    std::vector<Hit> hits;
    for (const Canvas* canvas : canvases) {
        const std::vector<int>& path = paths.emplace_back(HierarchyPath(canvas->gameObject()));
        const SortKey key = canvas->Key();
        int drawIndex = 0;
        canvas->VisitGraphics([&](const GraphicVisit& v) {
            // Counted before the tests below, so the index is the graphic's place in the canvas's
            // drawing order, whether or not others were hit.
            const int index = drawIndex++;
            const Graphic& g = *v.graphic;
            if (!g.raycastTarget || !v.blocksRaycasts) return;
            const auto local = ui_space::RayToLocal(*v.localToWorld, ray);
            if (!local || !g.ContainsLocalPoint(*local)) return;
            // Each mask above is asked about the screen point itself; the clip rect in the visit
            // is not used here.
            for (const GameObject* maskObject : *v.masks) {
                UiParts scratch;
                const RectMask2D* mask = UiPartsOf(*maskObject, scratch).mask;
                if (mask && !mask->ContainsScreenPoint(screenPoint)) return;
            }
            hits.push_back({&g.gameObject(), key, &path, index});
        });
    }
    std::stable_sort(hits.begin(), hits.end(), DrawnLater);
    std::vector<GameObject*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits)
        out.push_back(h.object);
    return out;
}

bool EventSystem::IsPointerOverUI() const {
    // Runs a whole raycast, layout included, on every call.
    return !RaycastAll(Input::mousePosition()).empty();
}

void EventSystem::OnEnable() {
    if (systemId_ == 0) systemId_ = scene().AddSystem(FramePhase::PreUpdate, [this](float) { Process(); });
    // Without this the first delta would span all the movement made while the component was off.
    lastPosition_ = Input::mousePosition();
}

void EventSystem::OnDisable() {
    if (systemId_ != 0) scene().RemoveSystem(systemId_);
    systemId_ = 0;
    // The press ends before the hover, so handlers get their pointer up first and their pointer
    // exit after it.
    ReleaseWithoutClick();
    PointerEventData event = EventAt(Input::mousePosition(), {});
    UpdateHover(nullptr, event);
}

PointerEventData EventSystem::EventAt(Vec2 position, Vec2 delta) const {
    PointerEventData e;
    e.position = position;
    e.delta = delta;
    e.pressPosition = pressPosition_;
    e.pointerEnter = hovered_.Get();
    e.pointerPress = press_.Get();
    e.pointerDrag = drag_.Get();
    e.dragging = dragging_;
    e.eligibleForClick = eligibleForClick_;
    return e;
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    const Vec2 position = Input::mousePosition();
    const Vec2 delta = position - lastPosition_;
    lastPosition_ = position;
    const std::vector<GameObject*> hits = RaycastAll(position);
    GameObject* over = hits.empty() ? nullptr : hits.front();
    // The hover handlers below may destroy this object; the handle then reads null, and the press
    // falls on nothing.
    const Handle<GameObject> overHandle(over);

    PointerEventData event = EventAt(position, delta);
    UpdateHover(over, event);
    if (!isActiveAndEnabled()) return;

    if (Input::GetMouseButtonDown()) {
        // A new press while the old one is still open means its release was missed, so the old one
        // is closed first.
        if (pressing_) ReleaseWithoutClick();
        Press(overHandle.Get(), event);
        if (!isActiveAndEnabled()) return;
    }
    if (!pressing_) return;
    // Nothing here excludes the other steps: a press and release within one frame run Press, Move
    // and Release in turn.
    Move(event);
    if (!isActiveAndEnabled() || !pressing_) return;
    if (Input::GetMouseButtonUp()) Release(overHandle.Get(), event);
    // The release happened while nobody was listening (the pointer left the window, say).
    else if (!Input::GetMouseButton())
        ReleaseWithoutClick();
}

void EventSystem::UpdateHover(GameObject* over, PointerEventData& event) {
    GameObject* old = hovered_.Get();
    if (old == over) return;
    // Only the parts of the two chains that differ get events. Going from an icon in button A to
    // button B on the same panel, the icon and A get exit, B gets enter, and the panel gets
    // nothing.
    const std::vector<GameObject*> oldChain = ChainUp(old), newChain = ChainUp(over);
    auto inNew = [&](GameObject* o) {
        return std::find(newChain.begin(), newChain.end(), o) != newChain.end();
    };
    auto inOld = [&](GameObject* o) {
        return std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end();
    };
    // Stored before any handler runs, so a handler that disables this component makes OnDisable
    // start from the new object.
    hovered_ = over;
    event.pointerEnter = over;
    for (GameObject* o : oldChain) {
        if (inNew(o)) break;
        Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(event); });
    }
    for (GameObject* o : newChain) {
        if (inOld(o)) break;
        Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
    }
}

void EventSystem::Press(GameObject* over, PointerEventData& event) {
    pressing_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    pressPosition_ = event.position;
    event.pressPosition = event.position;
    event.eligibleForClick = true;
    event.dragging = false;

    drag_ = HandlerObject<DragHandler>(over);
    event.pointerDrag = drag_.Get();
    GameObject* downHandler = HandlerObject<PointerDownHandler>(over);
    // The nearest object that handles pointer down takes the press. Only if there is none does the
    // nearest click handler take it, so that objects handling just clicks can still be clicked.
    press_ = downHandler ? downHandler : HandlerObject<PointerClickHandler>(over);
    event.pointerPress = press_.Get();
    if (GameObject* drag = drag_.Get())
        Execute<InitializePotentialDragHandler>(
            drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(event); });
    Execute<PointerDownHandler>(downHandler, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::Move(PointerEventData& event) {
    GameObject* drag = drag_.Get();
    if (!drag) return;
    bool began = false;
    if (!dragging_) {
        // Measured from where the press began, not from the last frame, so slow movement adds up.
        // With a threshold of 10, a move of (6, 8) has length 10 and starts the drag.
        if ((event.position - pressPosition_).Length() < pixelDragThreshold) return;
        dragging_ = true;
        began = true;
        event.dragging = true;
        Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnBeginDrag(event); });
        // The begin handler may have disabled this component or ended the press, which clears the
        // drag flag.
        if (!isActiveAndEnabled() || !dragging_) return;
    }
    // A drag taken by another object than the pressed one (a scroll view under a button) ends the
    // press: the button is let go and lifting the pointer is no click.
    if (GameObject* press = press_.Get(); press && press != drag) {
        press_.Reset();
        eligibleForClick_ = false;
        event.pointerPress = nullptr;
        event.eligibleForClick = false;
        Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
        if (!isActiveAndEnabled() || !dragging_) return;
    }
    // The frame in which a drag begins sends a drag event even if the pointer rested in that
    // frame.
    if (began || !(event.delta == Vec2{}))
        Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(event); });
}

void EventSystem::Release(GameObject* over, PointerEventData& event) {
    // The state is copied out and cleared before any handler runs. If one disables this component,
    // ReleaseWithoutClick finds no open press and sends no second pointer up.
    const Handle<GameObject> press = press_, drag = drag_;
    const bool wasDragging = dragging_, eligible = eligibleForClick_;
    pressing_ = dragging_ = eligibleForClick_ = false;
    press_.Reset();
    drag_.Reset();

    Execute<PointerUpHandler>(press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    GameObject* clickHandler = HandlerObject<PointerClickHandler>(over);
    // A click needs the pressed object to be still alive after its pointer up, and to be the
    // nearest click handler under the pointer now. A drag on the pressed object itself does not
    // cancel the click.
    if (eligible && press.Get() && press.Get() == clickHandler && isActiveAndEnabled())
        Execute<PointerClickHandler>(clickHandler, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    if (wasDragging) Execute<DragHandler>(drag.Get(), [&](DragHandler& h) { h.OnEndDrag(event); });
}

void EventSystem::ReleaseWithoutClick() {
    if (!pressing_) return;
    // Built before the state is cleared, so the event still names the pressed and dragged objects.
    PointerEventData event = EventAt(Input::mousePosition(), {});
    event.eligibleForClick = false;
    const Handle<GameObject> press = press_, drag = drag_;
    const bool wasDragging = dragging_;
    pressing_ = dragging_ = eligibleForClick_ = false;
    press_.Reset();
    drag_.Reset();
    Execute<PointerUpHandler>(press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    if (wasDragging) Execute<DragHandler>(drag.Get(), [&](DragHandler& h) { h.OnEndDrag(event); });
}

}  // namespace engine
