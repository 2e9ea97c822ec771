/*
 * Checks the order in which a draw list puts its commands, the vertices it stores for them and
 * what clearing it keeps. Commands refer to their vertices by index, so sorting can reorder the
 * commands while the vertices stay where they were added. The ordering test relies on this to tell
 * which entry a sorted command came from.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"

using namespace engine;

namespace {

struct Entry {
    const char* name;
    int layer, order;
    float depth;
};

// Adds one quad per entry, sorts, and reads the names back in drawing order. A quad takes six
// vertices, so firstVertex / 6 is the position at which it was added: a command starting at vertex
// 12 belongs to the third entry.
std::vector<std::string> SortedNames(const std::vector<Entry>& entries) {
    DrawList list;
    std::vector<std::string> byFirstVertex;
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Entry& e : entries) {
        SortKey key;
        key.layer = e.layer;
        key.order = e.order;
        key.depth = e.depth;
        list.AddQuad(key, nullptr, corners, {0, 0}, {1, 1}, Color::White());
        byFirstVertex.push_back(e.name);
    }
    list.Sort();
    std::vector<std::string> names;
    for (const DrawCommand& c : list.commands())
        names.push_back(byFirstVertex[c.firstVertex / 6]);
    return names;
}

TEST(DrawList, SortsByLayerOrderDepthThenSequence) {
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        std::vector<std::string> expected;
    };
    // NaN compares false with every number, which would leave a plain depth comparison without a
    // consistent order. The last case expects it to sort as depth 0, between 1 and -1.
    const float nan = std::nanf("");
    const std::vector<Case> cases = {
        {"layer beats order and depth",
         {{"ui", 2, -5, 100}, {"card", 1, 50, 0}, {"table", 0, 99, -3}},
         {"table", "card", "ui"}},
        {"order within a layer beats depth", {{"front", 0, 2, 50}, {"back", 0, 1, 1}}, {"back", "front"}},
        {"farther first within one order",
         {{"near", 0, 0, 1}, {"far", 0, 0, 9}, {"mid", 0, 0, 5}},
         {"far", "mid", "near"}},
        {"ties keep the order they were added",
         {{"a", 0, 0, 2}, {"b", 0, 0, 2}, {"c", 0, 0, 2}, {"d", 0, 0, 2}, {"e", 0, 0, 2}},
         {"a", "b", "c", "d", "e"}},
        {"negative orders and depths",
         {{"x", 0, 0, -1}, {"y", 0, -1, -2}, {"z", 0, 0, -0.5f}},
         {"y", "z", "x"}},
        {"a NaN depth sorts as the camera's own",
         {{"nan", 0, 0, nan}, {"behind", 0, 0, 1}, {"front", 0, 0, -1}},
         {"behind", "nan", "front"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortedNames(c.entries), c.expected) << c.what;
}

TEST(DrawList, QuadMapsTextureTopLeftToTheTopLeftCorner) {
    DrawList list;
    // Corners run from the bottom left counter-clockwise, with y upwards. The texture's v runs the
    // other way, so the corners at y 0 get v 1 and those at y 20 get 0.5.
    const Vec2 corners[4] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    list.AddQuad({}, nullptr, corners, {0.25f, 0.5f}, {0.75f, 1}, Color(1, 0, 0, 0.5f));
    ASSERT_EQ(list.commands().size(), 1u);
    ASSERT_EQ(list.commands()[0].vertexCount, 6u);
    for (const Vertex& v : list.vertices()) {
        EXPECT_EQ(v.color, Color(1, 0, 0, 0.5f));
        EXPECT_EQ(v.uv.x, v.position.x == 0 ? 0.25f : 0.75f);
        EXPECT_EQ(v.uv.y, v.position.y == 0 ? 1.0f : 0.5f);  // v grows downwards
    }
}

TEST(DrawList, PartialTrianglesAreDroppedWithALogLine) {
    // In place before the call to Add, so that it catches the line logged there.
    log::Capture capture;
    DrawList list;
    const Vertex five[5] = {};
    const DrawCommand& c = list.Add({}, nullptr, five, 5);
    // Five vertices make one whole triangle, and the two left over are not stored either.
    EXPECT_EQ(c.vertexCount, 3u);
    EXPECT_EQ(list.vertices().size(), 3u);
    EXPECT_TRUE(capture.Contains("whole triangles"));
}

TEST(DrawList, ClearKeepsStorageAndRestartsTheSequence) {
    DrawList list;
    const Vec2 corners[4] = {};
    for (int i = 0; i < 100; ++i)
        list.AddQuad({}, nullptr, corners, {}, {1, 1}, Color::White());
    // Taken after the first fill, so the second fill of equal size should fit without
    // reallocating.
    const Vertex* storage = list.vertices().data();
    const std::size_t capacity = list.commands().capacity();
    list.Clear();
    EXPECT_TRUE(list.empty());
    for (int i = 0; i < 100; ++i)
        list.AddQuad({}, nullptr, corners, {}, {1, 1}, Color::White());
    EXPECT_EQ(list.vertices().data(), storage);
    EXPECT_EQ(list.commands().capacity(), capacity);
    // Sequence numbers break ties between equal keys, and after a clear they count from 0 again.
    EXPECT_EQ(list.commands().front().key.sequence, 0u);
    EXPECT_EQ(list.commands().back().key.sequence, 99u);
}

}  // namespace
