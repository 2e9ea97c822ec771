/*
 * Builds small scenes and checks the draw list FrameBuilder makes of them: the order of commands,
 * the vertex alpha, the clip rectangle and, in the last test, the pixels of an offscreen frame.
 * Order is read back through colour: Painter gives a name its own red, the fixture's helpers put
 * that red on an image or sprite, and Drawn() builds a frame and turns its commands back into
 * names. A scene is put together first and then booted; Drawn() can be called again after a
 * change, because it builds a new list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/frame_builder.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_backend.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

// Every drawn thing gets its own red value, so that the sorted list can be read back as names.
struct Painter {
    std::map<int, std::string> names;
    int next = 1;
    // The name is stored under the current number before the number moves on, so the third tag is
    // id 3 and red 0.03. Ids start at 1, which leaves red 0 for untagged things; they read back as
    // "?". Red stays within 0..1 for the first hundred names.
    Color Tag(const std::string& name) {
        names[next] = name;
        return {next++ / 100.0f, 0, 0, 1};
    }
    // Gives one name per command, taken from its first vertex. The expected lists therefore also
    // require that two tagged graphics are not merged into one command.
    std::vector<std::string> Read(const DrawList& list) const {
        std::vector<std::string> out;
        for (const DrawCommand& c : list.commands()) {
            // Rounded, not truncated: id / 100.0f * 100 can land just below the whole number, and
            // truncation would then give the name before it.
            const int id = static_cast<int>(std::lround(list.vertices()[c.firstVertex].color.r * 100));
            const auto it = names.find(id);
            out.push_back(it == names.end() ? "?" : it->second);
        }
        return out;
    }
};

SpritePtr WhiteSprite() {
    return Sprite::FromTexture(Texture::Create(Pixmap(4, 4, {255, 255, 255, 255})));
}

struct DrawOrder : testing::Test {
    // The list runs from back to front. It does not belong to the world, so it is set again before
    // each test and does not depend on what an earlier test left there.
    void SetUp() override { SortingLayers::Set({"Default", "Corvane", "Mask", "BonusTip"}); }

    Image& Tagged(GameObject& parent, const std::string& name) {
        Image& image = world.Box(parent, name);
        image.SetColor(painter.Tag(name));
        return image;
    }
    SpriteRenderer& WorldSprite(const std::string& name, const std::string& layer, int order) {
        auto* r = world.scene.CreateObject(name)->AddComponent<SpriteRenderer>();
        r->sprite = WhiteSprite();
        r->color = painter.Tag(name);
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return *r;
    }
    Canvas& NestedCanvas(GameObject& parent, const std::string& name, const std::string& layer, int order) {
        RectTransform& rt = world.Rect(parent, name);
        auto* c = rt.gameObject().AddComponent<Canvas>();
        // Without this the root would draw the canvas in its hierarchy place, and the layer and
        // order set below would not move it.
        c->overrideSorting = true;
        c->SetSortingLayerName(layer);
        c->SetSortingOrder(order);
        return *c;
    }
    std::vector<std::string> Drawn() {
        FrameBuilder builder;
        return painter.Read(builder.Build(world.scene, Screen::width(), Screen::height()));
    }

    UiWorld world;
    Painter painter;
};

}  // namespace

TEST_F(DrawOrder, SiblingsDrawInHierarchyOrderTheLastInFront) {
    Image& back = Tagged(*world.canvasObject, "back");
    Tagged(back.gameObject(), "back child");
    Tagged(*world.canvasObject, "front");
    // A nested canvas that does not override sorting is drawn in its place by the root.
    RectTransform& group = world.Rect(*world.canvasObject, "group");
    group.gameObject().AddComponent<Canvas>();
    Tagged(group.gameObject(), "grouped");
    world.scene.Boot();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"back", "back child", "front", "grouped"}));

    // The move takes the whole subtree along: "back child" still comes right after its parent.
    back.gameObject().SetAsLastSibling();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"front", "grouped", "back", "back child"}));
}

TEST_F(DrawOrder, OverridingCanvasesSortAmongSpritesByLayerAndOrder) {
    world.canvas->SetSortingLayerName("Default");
    Tagged(*world.canvasObject, "panel");
    Canvas& card = NestedCanvas(*world.canvasObject, "card", "Corvane", 5);
    Tagged(card.gameObject(), "card face");
    Canvas& tip = NestedCanvas(*world.canvasObject, "tool slot", "BonusTip", 0);
    Tagged(tip.gameObject(), "tool");
    Tagged(*world.canvasObject, "panel top");  // after the nested canvases, still on the root's layer
    WorldSprite("board card below", "Corvane", 3);
    WorldSprite("board card above", "Corvane", 7);
    WorldSprite("full-screen mask", "Mask", 0);
    WorldSprite("board", "Default", -1);
    world.scene.Boot();

    // Layers are compared first and orders only within a layer. Default holds board (-1) and then
    // the root's images; Corvane holds 3, 5, 7; the mask with order 0 still comes after the sprite
    // with 7, because its layer is later. "panel top" stays with "panel", although its siblings
    // before it went to other layers.
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"board", "panel", "panel top", "board card below", "card face",
                                        "board card above", "full-screen mask", "tool"}));

    // A disabled nested canvas hides what is below it.
    card.SetEnabled(false);
    const auto drawn = Drawn();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "card face"), 0);
}

TEST_F(DrawOrder, CanvasGroupAlphaMultipliesAndMasksClip) {
    auto* outer =
        world.Rect(*world.canvasObject, "outer", {400, 400}).gameObject().AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    RectTransform& viewport = world.Rect(outer->gameObject(), "viewport", {200, 100});
    viewport.gameObject().AddComponent<RectMask2D>();
    auto* inner = viewport.gameObject().AddComponent<CanvasGroup>();
    inner->alpha = 0.5f;
    Image& item = Tagged(viewport.gameObject(), "item");
    item.SetColor(item.color().WithAlpha(0.8f));
    // Larger than the 200 x 100 viewport in both directions, so the clip checked below can only
    // have the size of the mask, not that of the item.
    RectTransform::Of(item.gameObject()).SetSizeDelta({300, 300});
    world.scene.Boot();

    FrameBuilder builder;
    const DrawList& list = builder.Build(world.scene, Screen::width(), Screen::height());
    // The outer group and the viewport carry no graphic, so the item gives the only command. The
    // assertion stops the test before an empty list is indexed.
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawCommand& c = list.commands()[0];
    // The item's own alpha times both groups above it: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(list.vertices()[c.firstVertex].color.a, 0.8f * 0.5f * 0.5f, 1e-5);
    ASSERT_TRUE(c.clip.has_value());
    // The viewport is centred on a 720 x 1280 screen, so the clip starts at (260, 590). Being
    // centred, it gives the same y whether counted from the top or from the bottom.
    EXPECT_NEAR(c.clip->x, 360 - 100, 1e-3);
    EXPECT_NEAR(c.clip->y, 640 - 50, 1e-3);
    EXPECT_NEAR(c.clip->w, 200, 1e-3);
    EXPECT_NEAR(c.clip->h, 100, 1e-3);
}

TEST_F(DrawOrder, OffscreenFrameShowsTheFrontImageAndTheGreyMaterial) {
    OffscreenBackend backend(720, 1280);
    RenderSystem::Attach(world.scene, backend);
    world.camera->backgroundColor = Color::Black();
    Image& red = world.Box(*world.canvasObject, "red", {200, 200}, {-200, 0});
    red.SetColor({1, 0, 0, 1});
    Image& under = world.Box(*world.canvasObject, "under", {200, 200}, {200, 0});
    under.SetColor({0, 0, 1, 1});
    Image& over = world.Box(*world.canvasObject, "over", {100, 100}, {200, 0});
    over.SetColor({0, 1, 0, 1});
    world.scene.Boot();
    // Changed after Boot and before the step, so the rendered frame has to pick up the new
    // material.
    red.SetMaterial(UiMaterial::Grey);
    world.Step();

    const Pixmap& image = backend.image();
    // Pixel rows run top to bottom; canvas point (360 + x, 640 + y) is pixel (360 + x, 639 - y).
    const Color left = image.at(160, 640).ToColor();
    EXPECT_NEAR(left.r, left.g, 0.02);  // grey
    // Pure red turned to grey by the usual luma weights: 0.299 * 1 + 0.587 * 0 + 0.114 * 0.
    EXPECT_NEAR(left.g, 0.299f, 0.02);
    EXPECT_NEAR(image.at(560, 640).ToColor().g, 1, 0.02);  // the later sibling on top
    // "over" reaches 50 pixels from its centre at 560 and "under" reaches 100, so 80 pixels out
    // only the blue one is left.
    EXPECT_NEAR(image.at(560 + 80, 640).ToColor().b, 1, 0.02);
    // The backend is a local and is destroyed before the fixture's world, so the scene has to let
    // go of it here.
    RenderSystem::Detach(world.scene);
}
