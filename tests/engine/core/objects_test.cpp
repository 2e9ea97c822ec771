// The object tree: children and sibling order, re-parenting, cycles, lookups by name and path, component
// lookups, and world position, rotation and scale through the parents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

using namespace engine;

namespace {
// Each test builds a small tree in a scene, changes it through object or transform calls, then
// compares names, pointers or world values with results worked out by hand. ObjectsTest supplies
// an empty scene and a reset clock, and LookupTest adds a fixed tree with active and inactive
// branches. Names and RootNames turn sibling order into strings, so a wrong order shows up as
// readable names. The component types are almost empty because the lookups tell them apart by
// type, with Circle deriving from Shape so that a search by base class can be checked.
struct Shape : Component {};
struct Circle : Shape {};
struct Label : Component {
    // The text arrives through the arguments of AddComponent, and the default lets a label be made
    // without any.
    explicit Label(std::string text_ = {}) : text(std::move(text_)) {}
    std::string text;
};

std::vector<std::string> Names(const GameObject& parent) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        out.push_back(parent.child(i)->name());
    return out;
}

std::vector<std::string> RootNames(const Scene& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.rootCount(); ++i)
        out.push_back(s.root(i)->name());
    return out;
}

// Compares axis by axis with an absolute tolerance, since rotations do not come out exact in
// floats. Angles are compared as plain numbers, so an expected angle must use the same turn as the
// engine returns: -75 and 285 would not match.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// GoogleTest makes a new fixture object for each test, so no objects carry over from one to the
// next. Tests hold plain pointers into the scene and do not delete them.
class ObjectsTest : public ::testing::Test {
  protected:
    // The clock is static and would otherwise keep the state left by an earlier test.
    void SetUp() override { Time::Reset(); }
    Scene scene;
};
}  // namespace

// ---- Tree and sibling order
// --------------------------------------------------------------------------------

TEST_F(ObjectsTest, ChildrenKeepTheirOrderAndKnowTheirParent) {
    GameObject* root = scene.CreateObject("Root");
    GameObject* a = root->CreateChild("A");
    // Creating with a parent appends to the same list as CreateChild, which is why B lands between
    // A and C.
    GameObject* b = scene.CreateObject("B", root);
    GameObject* c = root->CreateChild("C");
    EXPECT_EQ(Names(*root), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(a->parent(), root);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(b->siblingIndex(), 1);
    EXPECT_EQ(c->Path(), "/Root/C");
    // The valid indexes are 0 to 2; one past the end gives null.
    EXPECT_EQ(root->child(3), nullptr);
    EXPECT_TRUE(c->IsChildOf(*root));
    // An object counts as its own child here, so a caller that needs a strict descendant has to
    // compare the pointers as well.
    EXPECT_TRUE(c->IsChildOf(*c));
    EXPECT_FALSE(root->IsChildOf(*c));
    EXPECT_EQ(&a->transform().gameObject(), a);
    // The transforms mirror the object tree: the parent of a transform is the transform of the
    // parent object.
    EXPECT_EQ(a->transform().parent(), &root->transform());
}

TEST_F(ObjectsTest, SiblingIndexMovesAnObjectAmongItsSiblings) {
    struct Case {
        const char* moved;
        int index;  // -100 for SetAsFirstSibling, 100 for SetAsLastSibling
        std::vector<std::string> expected;
    };
    // The index is the final position, counted once the object has been taken out: moving A to 2
    // leaves B C D, and inserting at 2 gives B C A D. Indexes outside the list are clamped, so 99
    // means last and -3 means first.
    const Case cases[] = {
        {"A", 2, {"B", "C", "A", "D"}},   {"D", 0, {"D", "A", "B", "C"}},  {"B", 1, {"A", "B", "C", "D"}},
        {"A", 99, {"B", "C", "D", "A"}},  {"C", -3, {"C", "A", "B", "D"}}, {"C", -100, {"C", "A", "B", "D"}},
        {"A", 100, {"B", "C", "D", "A"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string(tc.moved) + " to " + std::to_string(tc.index));
        Scene s;
        GameObject* root = s.CreateObject("Root");
        for (const char* n : {"A", "B", "C", "D"})
            root->CreateChild(n);
        GameObject* o = root->FindChild(tc.moved);
        if (tc.index == -100)
            o->SetAsFirstSibling();
        else if (tc.index == 100)
            o->SetAsLastSibling();
        else
            o->SetSiblingIndex(tc.index);
        EXPECT_EQ(Names(*root), tc.expected);
        // The same moves apply to the roots of the scene.
        Scene r;
        for (const char* n : {"A", "B", "C", "D"})
            r.CreateObject(n);
        // Roots have no parent to search from, so the object is fetched by name from the scene.
        GameObject* ro = r.FindIncludingInactive(tc.moved);
        if (tc.index == -100)
            ro->SetAsFirstSibling();
        else if (tc.index == 100)
            ro->SetAsLastSibling();
        else
            ro->SetSiblingIndex(tc.index);
        EXPECT_EQ(RootNames(r), tc.expected);
    }
}

TEST_F(ObjectsTest, SetParentMovesBetweenParentsAndToTheRoots) {
    GameObject* p1 = scene.CreateObject("P1");
    GameObject* p2 = scene.CreateObject("P2");
    GameObject* x = p1->CreateChild("X");
    p2->CreateChild("Y");
    x->SetParent(p2);
    EXPECT_EQ(x->parent(), p2);
    EXPECT_EQ(Names(*p2), (std::vector<std::string>{"Y", "X"}));  // appended last
    EXPECT_EQ(p1->childCount(), 0u);
    x->SetParent(nullptr);
    EXPECT_EQ(x->parent(), nullptr);
    // A detached object joins the end of the root list, after the roots that were there before.
    EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"P1", "P2", "X"}));
    x->SetParent(nullptr);  // no change
    EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"P1", "P2", "X"}));
}

TEST_F(ObjectsTest, SetParentRefusesCycles) {
    GameObject* a = scene.CreateObject("A");
    GameObject* b = a->CreateChild("B");
    GameObject* c = b->CreateChild("C");
    log::Capture capture;
    // C is two levels below A, so this would close a loop with no way up to a root. A refused call
    // must leave both ends as they were, hence the check of C's parent too.
    a->SetParent(c);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(c->parent(), b);
    // The shortest possible cycle, an object under itself.
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    b->SetParent(c);
    EXPECT_EQ(b->parent(), a);
    // One line for each refused call: A under C, A under itself and B under C. The capture has to
    // exist before the first of them.
    EXPECT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains("\"A\""));
    c->SetParent(a);  // moving down is fine
    EXPECT_EQ(Names(*a), (std::vector<std::string>{"B", "C"}));
}

TEST_F(ObjectsTest, SetParentChangesActiveInHierarchyAndRunsTheHooks) {
    // Counts the hook calls, so a hook that runs twice or not at all shows up as a wrong number.
    struct Counter : Component {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    GameObject* off = scene.CreateObject("Off");
    GameObject* on = scene.CreateObject("On");
    GameObject* x = on->CreateChild("X");
    auto* k = x->AddComponent<Counter>();
    off->SetActive(false);
    scene.Boot();
    // X itself is not switched off; an inactive parent is enough to make it inactive in the
    // hierarchy and to run OnDisable.
    x->SetParent(off);
    EXPECT_FALSE(x->activeInHierarchy());
    EXPECT_EQ(k->disables, 1);
    x->SetParent(on);
    EXPECT_TRUE(x->activeInHierarchy());
    // The first enable belongs to X's initial time under On, the second to its return from Off.
    EXPECT_EQ(k->enables, 2);
}

// ---- World values
// ------------------------------------------------------------------------------------------

TEST_F(ObjectsTest, WorldValuesComeThroughTheParents) {
    GameObject* p = scene.CreateObject("P");
    p->transform().SetLocalPosition({10, 0, 0});
    p->transform().SetLocalEulerAngles({0, 0, 90});
    // Equal x and y scales matter here: with uneven ones, the turned axes of the child would no
    // longer stay perpendicular and the simple sums below would not hold.
    p->transform().SetLocalScale({2, 2, 1});
    GameObject* c = p->CreateChild("C");
    c->transform().SetLocalPosition({1, 0, 0});
    c->transform().SetLocalEulerAngles({0, 0, 30});
    c->transform().SetLocalScale({0.5f, 3, 1});
    GameObject* g = c->CreateChild("G");
    g->transform().SetLocalPosition({0, 1, 0});

    // C's local (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2), then moved by (10,
    // 0).
    ExpectNear(c->transform().position(), {10, 2, 0});
    // Turns about the same axis add up: 90 + 30.
    ExpectNear(c->transform().eulerAngles(), {0, 0, 120});
    // Scales multiply axis by axis: 2 * 0.5 = 1 and 2 * 3 = 6.
    ExpectNear(c->transform().lossyScale(), {1, 6, 1});
    // G sits one unit up C's y axis: C's y axis points at 120 + 90 degrees, with C's y scale 3 times P's 2.
    const float a = 210 * kDeg2Rad;
    // The direction at 210 degrees is about (-0.866, -0.5); times 6 and added to (10, 2) it gives
    // about (4.804, -1).
    ExpectNear(g->transform().position(), Vec3{10, 2, 0} + Vec3{std::cos(a), std::sin(a), 0} * 6);
    // An object's own world position is the origin of its local space, so the inverse must return
    // zero.
    ExpectNear(g->transform().InverseTransformPoint(g->transform().position()), {0, 0, 0});
    ExpectNear(c->transform().TransformPoint({0, 1, 0}), g->transform().position());

    // The world setters have to work back through C and P to find local values; reading the world
    // value again checks the round trip.
    g->transform().SetPosition({5, 5, 0});
    ExpectNear(g->transform().position(), {5, 5, 0});
    g->transform().SetEulerAngles({0, 0, 45});
    ExpectNear(g->transform().eulerAngles(), {0, 0, 45});
    // C is turned 120 degrees in the world, so a world angle of 45 needs 45 - 120 = -75 locally.
    ExpectNear(g->transform().localEulerAngles(), {0, 0, -75});
}

TEST_F(ObjectsTest, SetParentKeepsTheWorldValuesOrTheLocalOnes) {
    struct Case {
        bool worldPositionStays;
        // Expected values after the move under the parent: local ones on this line, world ones on
        // the next.
        Vec3 localPosition, localEuler, localScale;
        Vec3 position, euler, scale;
    };
    // Parent: at (10, 0), turned 90 degrees about z, scaled 2. Child: at (3, 4), turned 30 degrees, scale 1.
    const Case cases[] = {
        {true, {2, 3.5f, 0}, {0, 0, -60}, {0.5f, 0.5f, 1}, {3, 4, 0}, {0, 0, 30}, {1, 1, 1}},
        {false, {3, 4, 0}, {0, 0, 30}, {1, 1, 1}, {2, 6, 0}, {0, 0, 120}, {2, 2, 1}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.worldPositionStays ? "world position stays" : "local values stay");
        Scene s;
        GameObject* p = s.CreateObject("P");
        p->transform().SetLocalPosition({10, 0, 0});
        p->transform().SetLocalEulerAngles({0, 0, 90});
        p->transform().SetLocalScale({2, 2, 1});
        GameObject* c = s.CreateObject("C");
        c->transform().SetLocalPosition({3, 4, 0});
        c->transform().SetLocalEulerAngles({0, 0, 30});
        // When the world values stay, the local ones are solved for: (3, 4) minus (10, 0) is (-7,
        // 4), turned back 90 degrees it is (4, 7), and divided by 2 it is (2, 3.5). The angle
        // becomes 30 - 90 = -60 and the scale 1 / 2.
        c->SetParent(p, tc.worldPositionStays);
        ExpectNear(c->transform().localPosition(), tc.localPosition);
        ExpectNear(c->transform().localEulerAngles(), tc.localEuler);
        ExpectNear(c->transform().localScale(), tc.localScale);
        // When the local values stay, the world ones move: (3, 4) times 2 is (6, 8), turned 90
        // degrees it is (-8, 6), and adding (10, 0) gives (2, 6).
        ExpectNear(c->transform().position(), tc.position);
        ExpectNear(c->transform().eulerAngles(), tc.euler);
        ExpectNear(c->transform().lossyScale(), tc.scale);

        // And back out to the roots.
        c->SetParent(nullptr, tc.worldPositionStays);
        // Without a parent, local and world are the same. Both cases end at (3, 4): the first
        // because its world position is kept, the second because its local position is, although
        // it stood at (2, 6) in the world.
        ExpectNear(c->transform().position(), tc.worldPositionStays ? tc.position : tc.localPosition);
    }
}

// ---- Lookups by name and path
// ------------------------------------------------------------------------------

namespace {
// /Manager/DataManager, /Manager/Sound (inactive), /UI/Panel/Button, /UI/Panel/Hidden (inactive)/Deep,
// /Off (inactive)/Inner, and a second /Manager whose DataManager is active.
class LookupTest : public ObjectsTest {
  public:  // the tables below name the members
    void SetUp() override {
        // The override replaces the base version, so the clock reset has to be called explicitly.
        ObjectsTest::SetUp();
        // Creation order fixes the scene order, Manager, UI, Off, and the lookups that take the
        // first match depend on it.
        manager = scene.CreateObject("Manager");
        data = manager->CreateChild("DataManager");
        sound = manager->CreateChild("Sound");
        sound->SetActive(false);
        ui = scene.CreateObject("UI");
        GameObject* panel = ui->CreateChild("Panel");
        button = panel->CreateChild("Button");
        hidden = panel->CreateChild("Hidden");
        deep = hidden->CreateChild("Deep");
        // Only Hidden is switched off. Deep keeps its own active flag and is inactive through its
        // parent, so both kinds of inactivity are covered.
        hidden->SetActive(false);
        off = scene.CreateObject("Off");
        inner = off->CreateChild("Inner");
        off->SetActive(false);
    }
    // The case tables store pointers to these members, not their values, and each test resolves
    // them against its own fixture with this->*.
    GameObject *manager, *data, *sound, *ui, *button, *hidden, *deep, *off, *inner;
};
}  // namespace

TEST_F(LookupTest, FindChildAndObjectPathsIncludeInactiveObjects) {
    EXPECT_EQ(manager->FindChild("DataManager"), data);
    EXPECT_EQ(manager->FindChild("Sound"), sound);
    EXPECT_EQ(manager->FindChild("Button"), nullptr);  // not a direct child
    EXPECT_EQ(ui->FindPath("Panel/Button"), button);
    EXPECT_EQ(ui->FindPath("Panel/Hidden/Deep"), deep);
    EXPECT_EQ(ui->FindPath("Panel/Missing/Deep"), nullptr);
    EXPECT_EQ(ui->FindPath("Panel/Button/Nothing"), nullptr);
    // An empty path has no step to take and so names the object itself. The scene has no starting
    // object, and its FindPath gives null for the same text.
    EXPECT_EQ(ui->FindPath(""), ui);
    // A leading '/' still searches below the object: the panel manager's "/Manager/DataManager" lookup
    // from its own object finds nothing there, and says nothing.
    log::Capture capture;
    EXPECT_EQ(ui->FindPath("/Panel/Button"), button);
    EXPECT_EQ(button->FindPath("/Manager/DataManager"), nullptr);
    // Manager has no child called Manager, so the first step fails, although the same path works
    // from the scene.
    EXPECT_EQ(manager->FindPath("/Manager/DataManager"), nullptr);
    EXPECT_EQ(manager->FindPath("DataManager"), data);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(LookupTest, ScenePathsFindActiveObjectsAndSkipSilentlyWhenAbsent) {
    struct Case {
        const char* path;
        GameObject* LookupTest::*expected;  // nullptr member: none
    };
    const Case cases[] = {
        {"/Manager/DataManager", &LookupTest::data},
        {"Manager/DataManager", &LookupTest::data},
        {"/UI/Panel/Button", &LookupTest::button},
        {"/Manager", &LookupTest::manager},
        {"/Manager/Sound", nullptr},
        {"/UI/Panel/Hidden/Deep", nullptr},
        {"/Off/Inner", nullptr},
        {"/Manager/Nothing", nullptr},
        {"/Nothing/DataManager", nullptr},
        {"/", nullptr},
        {"", nullptr},
    };
    log::Capture capture;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.path);
        // The member pointer is tested before use, because applying a null one is undefined.
        GameObject* want = tc.expected ? this->*tc.expected : nullptr;
        EXPECT_EQ(scene.FindPath(tc.path), want);
    }
    // An absent or inactive target is an ordinary answer, so none of the cases may log a line.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(LookupTest, ScenePathsLookPastAnInactiveNamesake) {
    // A second, active "Sound" beside the inactive one; and a second "Manager" root.
    GameObject* sound2 = manager->CreateChild("Sound");
    // The inactive Sound comes first among the children; the search must go on past it to the
    // active one.
    EXPECT_EQ(scene.FindPath("/Manager/Sound"), sound2);
    // Now the namesakes are roots. The search must not settle on the first Manager, whose
    // DataManager is inactive through it, but try the next root of that name.
    manager->SetActive(false);
    GameObject* manager2 = scene.CreateObject("Manager");
    GameObject* data2 = manager2->CreateChild("DataManager");
    EXPECT_EQ(scene.FindPath("/Manager/DataManager"), data2);
    EXPECT_EQ(scene.Find("DataManager"), data2);
}

TEST_F(LookupTest, FindIsActiveOnlyAndFindIncludingInactiveIsNot) {
    struct Case {
        const char* name;
        // What Find returns; null where the object is inactive or does not exist.
        GameObject* LookupTest::*active;
        // What FindIncludingInactive returns, used only for names without a slash.
        GameObject* LookupTest::*any;
    };
    const Case cases[] = {
        {"DataManager", &LookupTest::data, &LookupTest::data},
        {"Button", &LookupTest::button, &LookupTest::button},
        {"Sound", nullptr, &LookupTest::sound},
        {"Deep", nullptr, &LookupTest::deep},
        {"Inner", nullptr, &LookupTest::inner},
        {"Off", nullptr, &LookupTest::off},
        {"Nothing", nullptr, nullptr},
        {"/UI/Panel/Button", &LookupTest::button, nullptr},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(scene.Find(tc.name), tc.active ? this->*tc.active : nullptr);
        // Find also accepts paths, and the path row checks Find alone. The null in its last column
        // is a filler, not an expected result.
        if (std::string_view(tc.name).find('/') == std::string_view::npos) {
            EXPECT_EQ(scene.FindIncludingInactive(tc.name), tc.any ? this->*tc.any : nullptr);
        }
    }
}

TEST_F(LookupTest, FindTakesTheFirstInSceneOrder) {
    // Three objects end up with this name: one under Manager, one root after Off, and one in the
    // inactive Hidden branch.
    GameObject* early = manager->CreateChild("Twin");
    scene.CreateObject("Twin");
    GameObject* hiddenTwin = hidden->CreateChild("Twin");
    // Manager's whole branch comes before the later roots, so its child wins over the root of the
    // same name.
    EXPECT_EQ(scene.Find("Twin"), early);
    early->SetActive(false);
    EXPECT_EQ(scene.FindIncludingInactive("Twin"), early);
    manager->SetActive(false);
    EXPECT_EQ(scene.FindIncludingInactive("Twin"), early);
    // The roots are now UI, Manager, Off, Twin. The twin under Hidden therefore comes before the
    // one under Manager.
    ui->SetAsFirstSibling();
    EXPECT_EQ(scene.FindIncludingInactive("Twin"), hiddenTwin);
    // The twins under Hidden and Manager are both inactive, which leaves the root at index 3.
    EXPECT_EQ(scene.Find("Twin"), scene.root(3));
}

TEST_F(LookupTest, ActiveDescendantsAreDepthFirstAndSkipInactiveBranches) {
    // The list starts with the children; the object asked is not part of it.
    std::vector<GameObject*> expected{ui->FindChild("Panel"), button};
    EXPECT_EQ(ui->ActiveDescendants(), expected);
    // An inactive object has no active descendants, even though Inner was never switched off
    // itself.
    EXPECT_EQ(off->ActiveDescendants(), std::vector<GameObject*>{});
    hidden->SetActive(true);
    // Switching Hidden on brings Deep back with it, and Deep follows directly after its parent.
    expected = {ui->FindChild("Panel"), button, hidden, deep};
    EXPECT_EQ(ui->ActiveDescendants(), expected);
}

// ---- Component lookups
// -------------------------------------------------------------------------------------

TEST_F(ObjectsTest, GetComponentFindsTheFirstOfATypeOrItsBase) {
    GameObject* o = scene.CreateObject("O");
    auto* label = o->AddComponent<Label>("hello");
    auto* circle = o->AddComponent<Circle>();
    auto* shape = o->AddComponent<Shape>();
    EXPECT_EQ(o->GetComponent<Label>(), label);
    EXPECT_EQ(label->text, "hello");
    // The circle was added before the plain shape and is a Shape too. The order of adding decides,
    // not how closely the type matches.
    EXPECT_EQ(o->GetComponent<Shape>(), circle);
    EXPECT_EQ(o->GetComponent<Circle>(), circle);
    EXPECT_EQ(o->GetComponents<Shape>(), (std::vector<Shape*>{circle, shape}));
    EXPECT_TRUE(o->HasComponent<Circle>());
    EXPECT_FALSE(scene.CreateObject("Empty")->HasComponent<Circle>());
    EXPECT_EQ(&label->gameObject(), o);
    EXPECT_EQ(&label->transform(), &o->transform());
    EXPECT_EQ(&label->scene(), &scene);
    // Only the three added components are counted; the transform is not in this list.
    EXPECT_EQ(o->components().size(), 3u);
}

TEST_F(ObjectsTest, GetComponentInChildrenIsDepthFirstAndActiveOnlyUnlessAsked) {
    // Root / A (inactive) / A1 with a Label; Root / B / B1 with a Label; Root / C with a Label.
    GameObject* root = scene.CreateObject("Root");
    GameObject* a = root->CreateChild("A");
    auto* la1 = a->CreateChild("A1")->AddComponent<Label>("a1");
    GameObject* b = root->CreateChild("B");
    auto* lb1 = b->CreateChild("B1")->AddComponent<Label>("b1");
    auto* lc = root->CreateChild("C")->AddComponent<Label>("c");
    // A1 stays switched on itself, so its label is skipped only because of its parent.
    a->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Label>(), lb1);
    // With inactive objects included, A's branch comes first again, as A is the first child.
    EXPECT_EQ(root->GetComponentInChildren<Label>(true), la1);
    EXPECT_EQ(root->GetComponentsInChildren<Label>(), (std::vector<Label*>{lb1, lc}));
    EXPECT_EQ(root->GetComponentsInChildren<Label>(true), (std::vector<Label*>{la1, lb1, lc}));
    auto* own = root->AddComponent<Label>("root");
    EXPECT_EQ(root->GetComponentInChildren<Label>(), own);  // the object itself first

    // Asked of an inactive object: nothing unless inactive ones are included.
    EXPECT_EQ(a->GetComponentInChildren<Label>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Label>(true), la1);
    EXPECT_TRUE(a->GetComponentsInChildren<Label>().empty());
    EXPECT_EQ(a->GetComponentsInChildren<Label>(true), (std::vector<Label*>{la1}));
    // This makes B and C inactive as well, so not even the label on the root is found without the
    // flag.
    root->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Label>(), nullptr);
    EXPECT_TRUE(root->GetComponentsInChildren<Label>().empty());
    EXPECT_EQ(root->GetComponentInChildren<Label>(true), own);
}

TEST_F(ObjectsTest, SceneFindComponentSkipsInactiveObjects) {
    GameObject* off = scene.CreateObject("Off");
    auto* hidden = off->AddComponent<Label>("hidden");
    off->SetActive(false);
    auto* shown = scene.CreateObject("On")->CreateChild("Child")->AddComponent<Label>("shown");
    // Off comes first in the scene, so this passes only if inactive objects are skipped.
    EXPECT_EQ(scene.FindComponent<Label>(), shown);
    EXPECT_EQ(scene.FindComponent<Label>(true), hidden);
    // No object carries a Circle, and the answer is null.
    EXPECT_EQ(scene.FindComponent<Circle>(), nullptr);
}

TEST_F(ObjectsTest, GetComponentInParentLooksAtTheObjectThenUp) {
    GameObject* root = scene.CreateObject("Root");
    auto* rootLabel = root->AddComponent<Label>("root");
    GameObject* mid = root->CreateChild("Mid");
    auto* midShape = mid->AddComponent<Shape>();
    GameObject* leaf = mid->CreateChild("Leaf");
    // The search goes from Leaf to Mid to Root and returns at the first match.
    EXPECT_EQ(leaf->GetComponentInParent<Label>(), rootLabel);
    EXPECT_EQ(leaf->GetComponentInParent<Shape>(), midShape);
    // The starting object is searched too, so Mid finds its own shape.
    EXPECT_EQ(mid->GetComponentInParent<Shape>(), midShape);
    // Mid holds a plain Shape, which does not answer for the derived type.
    EXPECT_EQ(leaf->GetComponentInParent<Circle>(), nullptr);
}
