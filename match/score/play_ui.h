#pragma once
// Small builders for the play objects of the game screen: a centred UI object, a picture and a label.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"

namespace play_ui {

// The sorting layer of everything play draws over the cards: the tutorial's cards and hand, the score
// strip with its star bar and chain badge, the level banner, the wand's hint and the boosters' effects.
// It lies below every panel of both frameworks, so nothing of play ever covers a panel.
inline constexpr const char* kPlayLayer = "Play";

// A UI object under `parent`, its centre at `position` from the parent's centre.
inline engine::GameObject& Centred(engine::GameObject& parent, std::string name, engine::Vec2 position,
                                   engine::Vec2 size) {
    return engine::CreateAnchoredUiObject(parent, std::move(name), {0.5f, 0.5f}, position, size);
}

inline engine::Image& Picture(engine::GameObject& object, const char* art, bool sliced = false) {
    return engine::AddImage(object, ArtLibrary::Get(art), {.sliced = sliced});
}

inline engine::Text& Label(engine::GameObject& object, int fontSize,
                           engine::Color color = engine::Color::White(),
                           engine::Color outline = palette::kInk, float outlineWidth = 2) {
    return engine::AddLabel(
        object, {}, {.size = fontSize, .color = color, .outline = outline, .outlineWidth = outlineWidth});
}

}  // namespace play_ui
