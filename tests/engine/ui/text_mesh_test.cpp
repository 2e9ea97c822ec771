/*
 * Checks how a Text builds its vertex list, hands it to the mesh modifiers on the same object and
 * draws the result. The fixture's modifier keeps a copy of what it was given and then recolours
 * the list in place, so a test can compare input with output. Rebuild and call counts show when
 * built geometry is reused, and later tests cover preferred sizes, empty text and the outline.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/frame_builder.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

// Colours the top of every glyph one way and the bottom another, as the game's gradient text does.
struct VerticalGradient : Component, MeshModifier {
    Color top = {1, 0, 0, 1}, bottom = {0, 0, 1, 1};
    std::vector<UIVertex> seen;
    int calls = 0;
    void ModifyMesh(std::vector<UIVertex>& vertices) override {
        ++calls;
        // Copied before the colours change, so that seen holds the list as the modifier received
        // it.
        seen = vertices;
        for (std::size_t g = 0; g + 6 <= vertices.size(); g += 6) {
            // Within a glyph's six vertices, index 4 is the bottom-left and index 0 the top-left.
            // Their midpoint splits the quad: with heights 0 and 10, vertices at 10 take the top
            // colour and those at 0 the bottom one.
            const float y0 = vertices[g + 4].position.y, y1 = vertices[g].position.y;
            for (std::size_t i = g; i < g + 6; ++i)
                vertices[i].color = vertices[i].position.y >= (y0 + y1) / 2 ? top : bottom;
        }
    }
};

// Replaces whatever it is given with one quad.
struct OneQuad : Component, MeshModifier {
    void ModifyMesh(std::vector<UIVertex>& vertices) override {
        vertices.assign(6, UIVertex{{1, 2, 0}, {0, 1, 0, 1}, {0, 0}});
    }
};

struct TextMesh : testing::Test {
    UiWorld world;
    Text& label = *world.Rect(*world.canvasObject, "Label", {400, 100}).gameObject().AddComponent<Text>();
    VerticalGradient& gradient = *label.gameObject().AddComponent<VerticalGradient>();
    void SetUp() override {
        label.SetText("Hello");
        label.SetFontSize(40);
        world.scene.Boot();
    }
};

}  // namespace

TEST_F(TextMesh, ModifierGetsSixVerticesPerGlyphInQuadOrder) {
    label.Mesh();
    ASSERT_EQ(gradient.calls, 1);
    const auto& v = gradient.seen;
    ASSERT_EQ(v.size(), 5u * 6);
    for (std::size_t g = 0; g < v.size(); g += 6) {
        // Two triangles share the diagonal from top-left to bottom-right: 0, 1, 2 and 3, 4, 5.
        // Indices 3 and 5 repeat 2 and 0, as checked below.
        const UIVertex &tl = v[g], &tr = v[g + 1], &br = v[g + 2], &bl = v[g + 4];
        EXPECT_EQ(tl.position.y, tr.position.y);
        EXPECT_LT(tl.position.x, tr.position.x);
        EXPECT_EQ(br.position.x, tr.position.x);
        EXPECT_LT(br.position.y, tr.position.y);
        EXPECT_EQ(bl.position.x, tl.position.x);
        EXPECT_EQ(bl.position.y, br.position.y);
        EXPECT_EQ(v[g + 3].position, br.position);
        EXPECT_EQ(v[g + 5].position, tl.position);
        EXPECT_LT(tl.uv.y, bl.uv.y);  // texture rows run downwards
        EXPECT_LT(tl.uv.x, tr.uv.x);
        EXPECT_EQ(tl.normal, (Vec3{0, 0, -1}));
    }
    // Glyphs run left to right inside the rect.
    EXPECT_LT(v[0].position.x, v[6].position.x);
    // The rect is 400 wide about a central pivot, so its left edge is at -200.
    EXPECT_GE(v[0].position.x, -200);
    // The changes are what is drawn.
    const std::vector<UIVertex>& drawn = label.Mesh();
    EXPECT_EQ(drawn[0].color, gradient.top);
    EXPECT_EQ(drawn[4].color, gradient.bottom);
}

TEST_F(TextMesh, RebuildsOnlyWhenSomethingChanged) {
    label.Mesh();
    const int built = label.rebuildCount();
    label.Mesh();
    // Setting the text it already has must not count as a change.
    label.SetText("Hello");
    label.Mesh();
    EXPECT_EQ(label.rebuildCount(), built);
    EXPECT_EQ(gradient.calls, 1);

    label.SetColor({1, 1, 0, 1});
    label.Mesh();
    EXPECT_EQ(label.rebuildCount(), built + 1);
    RectTransform::Of(label.gameObject()).SetSizeDelta({300, 100});
    label.Mesh();
    EXPECT_EQ(label.rebuildCount(), built + 2);
    // Switching the modifier off rebuilds without it.
    gradient.SetEnabled(false);
    const std::vector<UIVertex>& plain = label.Mesh();
    EXPECT_EQ(label.rebuildCount(), built + 3);
    // The first build, the colour change and the resize each called the modifier; the last rebuild
    // did not.
    EXPECT_EQ(gradient.calls, 3);
    EXPECT_EQ(plain[0].color, (Color{1, 1, 0, 1}));
}

TEST_F(TextMesh, ModifierCanReplaceTheListAndItIsDrawn) {
    label.gameObject().AddComponent<OneQuad>();
    FrameBuilder builder;
    const DrawList& list = builder.Build(world.scene, Screen::width(), Screen::height());
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].vertexCount, 6u);
    // Green shows that the replacing modifier had the last word: had the gradient run after it,
    // all six vertices, being at one height, would have turned red.
    EXPECT_EQ(list.vertices()[list.commands()[0].firstVertex].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(list.commands()[0].texture, label.mainTexture());
}

TEST_F(TextMesh, PreferredSizeGrowsWithTheTextAndWraps) {
    const float one = label.preferredWidth();
    EXPECT_GT(one, 40);
    label.SetText("Hello Hello");
    EXPECT_GT(label.preferredWidth(), one * 1.8f);
    const float oneLine = label.preferredHeight();
    // Wide enough for one word but not for two.
    RectTransform::Of(label.gameObject()).SetSizeDelta({one * 1.2f, 100});
    EXPECT_GT(label.preferredHeight(), oneLine * 1.5f);  // wrapped onto two lines
    label.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_NEAR(label.preferredHeight(), oneLine, 1);
}

TEST_F(TextMesh, EmptyTextDrawsNothing) {
    label.SetText("");
    EXPECT_TRUE(label.Mesh().empty());
    EXPECT_EQ(label.mainTexture(), nullptr);
}

TEST_F(TextMesh, OutlineComponentRedrawsTheTextWithAnOutline) {
    label.Mesh();
    const TexturePtr plain = label.mainTexture();
    const int built = label.rebuildCount();
    auto* outline = label.gameObject().AddComponent<Outline>();
    outline->effectDistance = 2;
    label.Mesh();
    EXPECT_EQ(label.rebuildCount(), built + 1);
    EXPECT_NE(label.mainTexture(), plain);
    outline->SetEnabled(false);
    label.Mesh();
    EXPECT_EQ(label.mainTexture(), plain);  // the text image cache gives the first image back
}
