/*
 * Checks what the UI builder functions leave set on the objects they make. The first test covers a
 * button with an image and taps through the event system to see whether the button still gets the
 * click; the second makes labels from a table of looks and reads the settings back.
 */
#include "engine/ui/ui_builders.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

// A picture laid over a button lets the tap through unless it is asked to take taps.
TEST(UiBuilders, AnImageTakesNoTapsUnlessAskedAndIsSlicedWhenAsked) {
    for (const bool takesTaps : {false, true}) {
        SCOPED_TRACE(takesTaps);
        UiWorld world;
        world.scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        // Button and cover are both 200 by 80 at the canvas centre, so a tap on the button's
        // middle also lands on the cover, which is created later and lies over it.
        Image& face = world.Box(*world.canvasObject, "Button", {200, 80});
        int clicks = 0;
        face.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
        const SpritePtr sprite = Sprite::FromTexture(Texture::Create(Pixmap(8, 8, {255, 255, 255, 255})));
        GameObject& cover = CreateAnchoredUiObject(*world.canvasObject, "Cover", {0.5f, 0.5f}, {}, {200, 80});
        Image& image = AddImage(cover, sprite, {.sliced = takesTaps, .takesTaps = takesTaps});
        world.scene.Boot();
        world.Tap(face.gameObject());
        EXPECT_EQ(clicks, takesTaps ? 0 : 1);
        EXPECT_EQ(image.sprite(), sprite);
        EXPECT_EQ(image.type(), takesTaps ? ImageType::Sliced : ImageType::Simple);
    }
}

TEST(UiBuilders, ALabelWearsItsLookAndAClearOutlineIsNone) {
    UiWorld world;
    // Pairs a look with what the label should report for it. A look with no outline colour set
    // counts as having no outline, and one that turns overflow off should wrap.
    struct Case {
        LabelLook look;
        bool outline;
        HorizontalWrapMode wrap;
        bool bestFit;
    };
    const Case cases[] = {
        {{.size = 30, .outline = Color::Black()}, true, HorizontalWrapMode::Overflow, false},
        {{.size = 30}, false, HorizontalWrapMode::Overflow, false},
        {{.font = "Default", .size = 40, .color = Color(1, 0, 0, 1), .overflow = false, .bestFitMin = 20},
         false,
         HorizontalWrapMode::Wrap,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look.size);
        Text& label =
            CreateLabel(*world.canvasObject, "Label", {0.5f, 1}, {0, -40}, {300, 60}, "Level 3", c.look);
        EXPECT_EQ(label.gameObject().name(), "Label");
        EXPECT_EQ(RectTransform::Of(label.gameObject()).sizeDelta(), (Vec2{300, 60}));
        EXPECT_EQ(label.text(), "Level 3");
        EXPECT_EQ(label.font(), c.look.font);
        EXPECT_EQ(label.fontSize(), c.look.size);
        EXPECT_EQ(label.color(), c.look.color);
        EXPECT_EQ(label.alignment(), TextAlign::MiddleCenter);
        EXPECT_EQ(label.outline(), c.outline);
        EXPECT_EQ(label.horizontalOverflow(), c.wrap);
        EXPECT_EQ(label.bestFit(), c.bestFit);
        // The minimum size is compared just for the case that sets one. Setting it is also what
        // turns best fit on: bestFitMin 20 must give bestFit true.
        if (c.bestFit) {
            EXPECT_EQ(label.bestFitMinSize(), c.look.bestFitMin);
        }
        EXPECT_FALSE(label.raycastTarget);
    }
}
