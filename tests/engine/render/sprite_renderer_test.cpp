/*
 * Draws small scenes into an offscreen image and reads pixels back to check where sprites land,
 * which one ends up on top and what stays undrawn. The usual path is to add sprites, call Frame
 * and look at the image; after changing a sprite, a test needs another Frame before the image
 * shows it. Questions about facing and layer names go straight to the renderer without a frame.
 * Sorting layers are static state that outlives a scene, so the tests that set them put the empty
 * list back at the end.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/null_backend.h"
#include "engine/render/sorting_layers.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

class SpriteRendererTest : public RenderFixture {
  protected:
    // Leftmost and rightmost covered columns of a row, or {-1, -1}.
    std::pair<int, int> Span(int y) const {
        // -1 means no covered pixel yet. The first hit sets both ends and later hits move only the
        // right one, so a gap inside the span goes unnoticed; CoveredInRow counts pixels instead.
        int first = -1, last = -1;
        for (int x = 0; x < kWidth; ++x)
            if (Pixel(x, y) != kBackground) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
};

TEST_F(SpriteRendererTest, SpriteLandsWhereTheCameraSays) {
    // 50 x 50 pixels at 100 per unit: half a unit, centred on world (0.5, 1).
    AddSprite("card", SolidTexture(50, 50, kRed), {0.5f, 1, 0});
    Frame();
    // The centre of the screen is (100, 200), so the point is at 100 + 0.5 * 100 = 150 and 200 + 1
    // * 100 = 300.
    const Vec3 centre = camera->WorldToScreenPoint({0.5f, 1, 0});
    EXPECT_FLOAT_EQ(centre.x, 150);
    EXPECT_FLOAT_EQ(centre.y, 300);
    // Fifty pixels centred on (150, 300) are columns 125 to 174 and rows 275 to 324. The bare rows
    // checked below and above catch a quad that is a pixel too tall or shifted.
    for (int y = 275; y < 325; ++y)
        EXPECT_EQ(Span(y), std::make_pair(125, 174)) << "row " << y;
    EXPECT_EQ(CoveredInRow(274), 0);
    EXPECT_EQ(CoveredInRow(325), 0);
    EXPECT_EQ(Pixel(150, 300), kRed);
    EXPECT_EQ(Pixel(10, 10), kBackground);
}

TEST_F(SpriteRendererTest, PivotAndCameraPositionMoveTheQuad) {
    AddSprite("corner", SolidTexture(20, 20, kGreen), {0, 0, 0}, {0, 0});
    // Moving the camera right and down moves the picture left and up: 100 - 50 = 50 and 200 + 50 =
    // 250. The z of -10 is kept so that the sprite stays in front of the camera.
    camera->transform().SetLocalPosition({0.5f, -0.5f, -10});
    Frame();
    // The world origin is now at pixel (50, 250); the sprite grows up and right from it.
    EXPECT_EQ(Span(250), std::make_pair(50, 69));
    EXPECT_EQ(Span(269), std::make_pair(50, 69));
    EXPECT_EQ(CoveredInRow(249), 0);
    EXPECT_EQ(CoveredInRow(270), 0);
}

TEST_F(SpriteRendererTest, TurnAboutYSquashesByCosine) {
    auto* card = AddSprite("card", SolidTexture(100, 100, kRed), {0, 0, 0});
    card->transform().SetLocalEulerAngles({0, 60, 0});
    Frame();
    const auto [first, last] = Span(200);
    EXPECT_EQ(last - first + 1, 50);  // 100 px * cos 60
    // The squashed card stays centred on its pivot, so its 50 columns begin at 100 - 25.
    EXPECT_EQ(first, 75);
    EXPECT_FALSE(card->FacingAway());
    // The height is untouched by a turn about the vertical axis.
    EXPECT_EQ(CoveredInRow(249), 50);
    EXPECT_EQ(CoveredInRow(250), 0);
}

TEST_F(SpriteRendererTest, FacingAwayPastNinetyDegrees) {
    auto* card = AddSprite("card", SolidTexture(10, 10, kRed), {0, 0, 0});
    struct Case {
        Vec3 euler;
        Vec3 scale;
        bool away;
    };
    // A turn about x or y shows the back once it passes 90 degrees; exactly 90 still counts as the
    // front, and a turn about z does not change the side. A negative scale.x turns the card over
    // as well, so together with 180 degrees about y it gives the front again. The last row has a z
    // scale of 0, where the transformed z axis has no length and cannot tell the side.
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, false},   {{0, 89, 0}, {1, 1, 1}, false},  {{0, 90, 0}, {1, 1, 1}, false},
        {{0, 91, 0}, {1, 1, 1}, true},   {{0, 180, 0}, {1, 1, 1}, true},  {{0, 269, 0}, {1, 1, 1}, true},
        {{0, 271, 0}, {1, 1, 1}, false}, {{0, -120, 0}, {1, 1, 1}, true}, {{0, 0, 170}, {1, 1, 1}, false},
        {{120, 0, 0}, {1, 1, 1}, true},  {{0, 0, 0}, {-1, 1, 1}, true},   {{0, 180, 0}, {-1, 1, 1}, false},
        {{0, 0, 0}, {2, 3, 0}, false},
    };
    for (const Case& c : cases) {
        card->transform().SetLocalEulerAngles(c.euler);
        card->transform().SetLocalScale(c.scale);
        EXPECT_EQ(card->FacingAway(), c.away)
            << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z << " scale.x " << c.scale.x;
    }
}

TEST_F(SpriteRendererTest, FacingAwayFollowsTheParentsTurnToo) {
    GameObject* pivot = scene.CreateObject("flip");
    auto* card = AddSprite("card", SolidTexture(10, 10, kRed), {0, 0, 0});
    // Parented while both objects are unturned and at the origin, so the card's own rotation is
    // still zero. The parent's 150 degrees are then the whole turn, and the card's later 180 makes
    // 330, which faces the camera.
    card->gameObject().SetParent(pivot);
    pivot->transform().SetLocalEulerAngles({0, 150, 0});
    EXPECT_TRUE(card->FacingAway());
    card->transform().SetLocalEulerAngles({0, 180, 0});  // turned back over within the turned parent
    EXPECT_FALSE(card->FacingAway());
}

TEST_F(SpriteRendererTest, FlipAndNegativeScaleMirror) {
    Pixmap halves(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            halves.at(x, y) = x < 10 ? kRed : kBlue;
    auto* r = AddSprite("halves", Texture::Create(halves), {0, 0, 0});
    Frame();
    // The sprite covers columns 90 to 109 with the seam at 100. Columns 92 and 107 mirror each
    // other about it and lie far enough away that filtering at the seam does not matter.
    EXPECT_EQ(Pixel(92, 200), kRed);
    EXPECT_EQ(Pixel(107, 200), kBlue);

    r->flipX = true;
    Frame();
    EXPECT_EQ(Pixel(92, 200), kBlue);
    EXPECT_EQ(Pixel(107, 200), kRed);

    // Cleared first, so that the negative scale alone accounts for the mirroring checked next.
    r->flipX = false;
    r->transform().SetLocalScale({-1, 1, 1});
    Frame();
    EXPECT_EQ(Pixel(92, 200), kBlue);
    EXPECT_EQ(Pixel(107, 200), kRed);
}

TEST_F(SpriteRendererTest, FlipYMirrorsAboutThePivot) {
    // With the pivot at the bottom middle the upright sprite would fill rows 200 to 209; flipped,
    // it fills 190 to 199.
    AddSprite("up", SolidTexture(10, 10, kGreen), {0, 0, 0}, {0.5f, 0})->flipY = true;
    Frame();
    // Grown downwards from the pivot instead of upwards.
    EXPECT_EQ(Pixel(100, 195), kGreen);
    EXPECT_EQ(Pixel(100, 205), kBackground);
}

TEST_F(SpriteRendererTest, InactiveDisabledAndEmptyRenderersDrawNothing) {
    // The renderers here are kept from drawing in different ways: inactive object, disabled
    // component, zero alpha, inactive parent and no sprite. The sprites sit at separate places, so
    // a stray one can be told by its position.
    AddSprite("hidden", SolidTexture(10, 10, kRed), {-0.5f, 0, 0})->gameObject().SetActive(false);
    AddSprite("disabled", SolidTexture(10, 10, kRed), {0, 0, 0})->SetEnabled(false);
    AddSprite("transparent", SolidTexture(10, 10, kRed), {0.5f, 0, 0})->color = Color::White().WithAlpha(0);
    GameObject* parent = scene.CreateObject("closed panel");
    // The child itself stays active; it is hidden because its parent is switched off.
    AddSprite("child", SolidTexture(10, 10, kRed), {0, 1, 0})->gameObject().SetParent(parent);
    parent->SetActive(false);
    scene.CreateObject("no sprite")->AddComponent<SpriteRenderer>();
    Frame();
    // ASSERT stops at the first stray pixel instead of reporting thousands of them.
    for (const Rgba8& p : backend.image().pixels())
        ASSERT_EQ(p, kBackground);
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
}

TEST_F(SpriteRendererTest, LayerThenOrderThenDepthDecideWhatIsOnTop) {
    // The list runs from bottom to top, so a later name is drawn over an earlier one.
    SortingLayers::Set({"Background", "Default", "Cards"});
    auto* front = AddSprite("front", SolidTexture(10, 10, kRed), {0, 0, 0});
    auto* back = AddSprite("back", SolidTexture(10, 10, kBlue), {0, 0, 0});
    // With equal orders the later object, blue, would win the tie; red on top shows that the
    // sorting order was used.
    front->SetSortingOrder(1);
    Frame();
    EXPECT_EQ(Pixel(100, 200), kRed);

    // The layer outranks the order: blue wins from the higher layer although its order is 0
    // against 1.
    back->SetSortingLayerName("Cards");
    Frame();
    EXPECT_EQ(Pixel(100, 200), kBlue);

    back->SetSortingLayerName("Default");
    // Layer and order are now equal, which leaves depth to decide.
    back->SetSortingOrder(1);
    back->transform().SetLocalPosition({0, 0, -1});  // nearer the camera: drawn last
    Frame();
    EXPECT_EQ(Pixel(100, 200), kBlue);
    // At z -2 red is nearer the camera than blue at -1, so depth also beats the hierarchy, in
    // which blue comes later.
    front->transform().SetLocalPosition({0, 0, -2});
    Frame();
    EXPECT_EQ(Pixel(100, 200), kRed);
    // Nothing in the fixture resets the layers, so without this the names would carry over into
    // later tests.
    SortingLayers::Set({});
}

TEST_F(SpriteRendererTest, TintMultipliesTheTexture) {
    AddSprite("tinted", SolidTexture(10, 10, {255, 255, 255, 255}), {0, 0, 0})->color = Color(1, 0.5f, 0, 1);
    Frame();
    const Rgba8 p = Pixel(100, 200);
    EXPECT_EQ(p.r, 255);
    // Half of 255 is 127.5, so rounding either way is accepted.
    EXPECT_NEAR(p.g, 128, 1);
    EXPECT_EQ(p.b, 0);
}

TEST_F(SpriteRendererTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 30 x 30: a 10 px red frame at the corners, green edges, a blue middle.
    Pixmap panel(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // A texel in both an outer column band and an outer row band is a corner, in just one
            // of them an edge, in neither the middle. The three colours then show which slice a
            // screen pixel was taken from.
            const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            panel.at(x, y) = edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue);
        }
    auto* r = AddSprite("panel", Texture::Create(panel), {0, 0, 0});
    auto sliced = std::make_shared<Sprite>(*r->sprite);
    sliced->borderL = sliced->borderB = sliced->borderR = sliced->borderT = 10;
    r->sprite = sliced;
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {1.2f, 0.8f};  // 120 x 80 pixels: x 40..159, y 160..239
    // Linear filtering would blend colours at the seams, and the exact comparisons right beside
    // them would fail.
    backend.SetFilter(TextureFilter::Nearest);
    Frame();
    EXPECT_EQ(Span(200), std::make_pair(40, 159));
    EXPECT_EQ(CoveredInRow(239), 120);
    EXPECT_EQ(CoveredInRow(240), 0);
    // Corners keep their 10 pixels: the lower left one fills columns 40 to 49 and rows 160 to 169,
    // so (49, 169) is its last red pixel and (50, 170) the first blue one. At the upper right the
    // middle ends at (149, 229).
    EXPECT_EQ(Pixel(44, 164), kRed);
    EXPECT_EQ(Pixel(49, 169), kRed);
    EXPECT_EQ(Pixel(50, 170), kBlue);
    EXPECT_EQ(Pixel(155, 235), kRed);
    EXPECT_EQ(Pixel(100, 165), kGreen);
    EXPECT_EQ(Pixel(45, 200), kGreen);
    EXPECT_EQ(Pixel(100, 200), kBlue);
    EXPECT_EQ(Pixel(149, 229), kBlue);

    // Smaller than its borders: the borders shrink in proportion and meet in the middle.
    r->size = {0.1f, 0.1f};
    Frame();
    // Two borders of 10 must fit into 10 pixels, so they shrink to 5 each and no middle is left.
    // The square covers 95 to 104, and both samples fall in red corners.
    EXPECT_EQ(Pixel(97, 197), kRed);
    EXPECT_EQ(Pixel(102, 202), kRed);
    EXPECT_EQ(CoveredInRow(200), 10);
}

TEST_F(SpriteRendererTest, AtlasRectSamplesOnlyItsPart) {
    Pixmap atlas(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            atlas.at(x, y) = x < 10 ? kRed : kGreen;
    auto* r = AddSprite("atlas", Texture::Create(atlas), {0, 0, 0});
    r->sprite = Sprite::FromRect(r->sprite->texture, {10, 0, 10, 10}, "green part");
    // Keeps the red texels next to the rectangle from blending into the sprite's left column.
    // Drawing the whole atlas would have covered 90 to 109 instead of 95 to 104.
    backend.SetFilter(TextureFilter::Nearest);
    Frame();
    EXPECT_EQ(Span(200), std::make_pair(95, 104));
    for (int x = 95; x <= 104; ++x)
        EXPECT_EQ(Pixel(x, 200), kGreen);
}

TEST_F(SpriteRendererTest, UnknownSortingLayerIsLoggedOnceAndDrawnAsDefault) {
    // Must exist before the layer names are set, since the line it looks for may be written at
    // that moment.
    log::Capture capture;
    auto* a = AddSprite("a", SolidTexture(10, 10, kRed), {0, 0, 0});
    a->SetSortingLayerName("NoSuchLayer");
    AddSprite("b", SolidTexture(10, 10, kRed), {0, 0, 0})->SetSortingLayerName("NoSuchLayer");
    EXPECT_EQ(a->sortingLayer(), SortingLayers::IndexOf("Default"));
    int lines = 0;
    for (const std::string& line : capture.Lines())
        lines += line.find("NoSuchLayer") != std::string::npos;
    // Two renderers asked for the missing layer, but the second request must add no line.
    EXPECT_EQ(lines, 1);
}

TEST_F(SpriteRendererTest, RenderersFollowALayerOrderSetAfterThem) {
    auto* r = AddSprite("a", SolidTexture(10, 10, kRed), {0, 0, 0});
    r->SetSortingLayerName("UI");  // not known yet
    SortingLayers::Set({"Background", "Default", "UI"});
    // The renderer has kept the name it was given and finds its index in the new list, without
    // being told again.
    EXPECT_EQ(r->sortingLayer(), 2);
    EXPECT_EQ(SortingLayers::IndexOf("Default"), 1);
    SortingLayers::Set({});
    // An empty list does not leave the game without layers: Default remains.
    EXPECT_EQ(SortingLayers::Names(), std::vector<std::string>{"Default"});
}

TEST_F(SpriteRendererTest, HierarchyOrderBreaksTies) {
    // Same layer, order and depth: a child is drawn after its parent, a later sibling after an earlier.
    auto* parent = AddSprite("parent", SolidTexture(10, 10, kRed), {0, 0, 0});
    auto* child = AddSprite("child", SolidTexture(10, 10, kBlue), {0, 0, 0});
    auto* sibling = AddSprite("sibling", SolidTexture(10, 10, kGreen), {0, 0, 0});
    // The order becomes parent, sibling, child, so blue is drawn last although it was created
    // before green.
    child->gameObject().SetParent(&sibling->gameObject());
    Frame();
    EXPECT_EQ(Pixel(100, 200), kBlue);
    sibling->gameObject().SetAsFirstSibling();  // now before the camera and the parent
    Frame();
    // The child moves along with its parent, giving sibling, child, camera, parent, and red is now
    // last.
    EXPECT_EQ(Pixel(100, 200), kRed);
    (void)parent;
}

TEST(NullBackend, RunsTheFrameWithoutDrawing) {
    Scene scene;
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    for (int i = 0; i < 3; ++i)
        scene.CreateObject("card")->AddComponent<SpriteRenderer>()->sprite =
            Sprite::FromTexture(SolidTexture(4, 4, kRed));
    // The size given here is what Screen reports below; this test does not set the screen size
    // itself.
    NullBackend backend(1080, 1920);
    RenderSystem::Attach(scene, backend);
    scene.Boot();
    scene.Frame(0.016f);
    EXPECT_EQ(backend.framesPresented(), 1);
    // One command per card: the sprites are still gathered and handed over, though no image comes
    // of it.
    EXPECT_EQ(backend.lastCommandCount(), 3u);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    // The backend is declared after the scene and so destroyed before it; detaching ends the tie
    // while both still exist.
    RenderSystem::Detach(scene);
}

TEST_F(SpriteRendererTest, DetachedSceneIsNoLongerPresented) {
    Frame();
    EXPECT_EQ(backend.framesPresented(), 1);
    RenderSystem::Detach(scene);
    // The scene itself still runs this frame, but the backend's count must stay at 1.
    Frame();
    EXPECT_EQ(backend.framesPresented(), 1);
    // The count goes on from 1 rather than starting over. This also leaves the scene attached for
    // the fixture's destructor, which detaches it.
    RenderSystem::Attach(scene, backend);
    Frame();
    EXPECT_EQ(backend.framesPresented(), 2);
}

}  // namespace
