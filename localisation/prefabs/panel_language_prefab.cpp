/*
 * Builds the picker's object tree: frame, ribbon title, close button, language rows in two columns
 * and a done button. The PanelLanguage component is added before the rows and buttons, because
 * their listeners call it and BuildRow hands it each row's mark. The title and the done label
 * translate themselves through their language components, while the row names stay fixed.
 * RegisterLocalisationPrefabs has to run before the builder can be found by name.
 */
#include "localisation/prefabs/panel_language_prefab.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_art.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/language.h"
#include "localisation/language_names.h"
#include "localisation/multi_language.h"
#include "localisation/panel_language.h"
#include "localisation/scene_fonts.h"

namespace {

constexpr int kOkTextId = 83;
// Children are placed from the body's centre, so its edges lie at 320 to the sides and 545 up and
// down.
constexpr engine::Vec2 kBodySize{640, 1090};
constexpr engine::Vec2 kRowSize{286, 80};
// Twenty rows in two columns make ten lines, from y 392 down to 392 - 9 * 86 = -382. The step of
// 86 leaves 6 between rows 80 high, and columns at -150 and 150 leave 14 between rows 286 wide.
// More languages would need a smaller step or a taller body.
constexpr float kRowTop = 392, kRowStep = 86, kColumnX = 150;

// Each row names its language in that language, so a player finds their own whatever is shown now.
constexpr const auto& kOwnNames = PanelLanguage::kOwnNames;

// The title, "Language" in each language of table order.
const std::vector<std::string> kTitle{"Language", "Idioma", "Idioma", "اللغة", "Langue", "言語",   "Sprache",
                                      "언어",     "語言",   "भाषा",   "Язык",  "Lingua", "Bahasa", "Dil",
                                      "Taal",     "Språk",  "Limbă",  "Język", "Γλώσσα", "Nyelv"};

engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at) {
    return &engine::CreateAnchoredUiObject(parent, std::move(name), {0.5f, 0.5f}, at, size);
}

// The text starts empty; the caller fills it or adds a component that does. Its box is the parent
// less the inset on each side: {20, 8} in a row of 286 by 80 leaves 246 by 64. The lower limit for
// best fit is half the font size, so 17 for 34.
engine::Text* Label(engine::GameObject& parent, int size, engine::Color outline,
                    engine::Vec2 inset = {16, 6}) {
    auto* object = engine::CreateUiObject(parent, "Text");
    auto& rect = engine::RectTransform::Of(*object);
    rect.FillParent();
    rect.SetOffsetMin(inset);
    rect.SetOffsetMax({-inset.x, -inset.y});
    return &engine::AddLabel(*object, {},
                             {.font = SceneFonts::fontDefalut(),
                              .size = size,
                              .outline = outline,
                              .outlineWidth = 2,
                              .overflow = false,
                              .bestFitMin = size / 2});
}

engine::Button* ArtButton(engine::GameObject& object, std::string_view art, engine::Color fallback) {
    UsePanelArt(*object.AddComponent<engine::Image>(), art, fallback);
    return object.AddComponent<engine::Button>();
}

void BuildRow(engine::GameObject& rows, PanelLanguage& picker, int row) {
    const int column = row % 2, line = row / 2;
    auto* object = Child(rows, "Row" + std::to_string(row), kRowSize,
                         {column == 0 ? -kColumnX : kColumnX, kRowTop - kRowStep * static_cast<float>(line)});
    ArtButton(*object, "ui/button/blue", palette::kBlueBottom)->onClick.AddListener(picker, [&picker, row] {
        picker.Change(row);
    });

    // The mark lies under the name: the chosen row turns green and gets a tick.
    auto* mark = engine::CreateUiObject(*object, "Mark");
    engine::RectTransform::Of(*mark).FillParent();
    auto* markImage = mark->AddComponent<engine::Image>();
    // The mark covers the whole row, so it must let taps through to the row's button.
    markImage->raycastTarget = false;
    UsePanelArt(*markImage, "ui/button/green", palette::kGreenBottom);
    auto* tick = Child(*mark, "Tick", {44, 44}, {kRowSize.x / 2 - 30, 0});
    auto* tickText = tick->AddComponent<engine::Text>();
    tickText->SetText("\u2714");
    tickText->SetFontSize(34);
    tickText->SetColor(engine::Color::White());
    tickText->SetAlignment(engine::TextAlign::MiddleCenter);
    tickText->raycastTarget = false;
    // Starts hidden; the picker switches one mark on when it is entered.
    mark->SetActive(false);
    picker.mark[static_cast<std::size_t>(row)] = mark;

    const std::string_view language = PanelLanguage::kPickerOrder[static_cast<std::size_t>(row)];
    engine::Text* name = Label(*object, 34, palette::kBlueRim, {20, 8});
    name->SetText(std::string(kOwnNames[static_cast<std::size_t>(row)]));
    // Replaces the default font with that of the language the row names, not the player's. The
    // lookup goes by name because row and table index can differ: row 8, Indian, has index 9.
    name->SetFont(SceneFonts::ForLanguage(LanguageNames::IndexOf(language).value_or(0)));
}

}  // namespace

engine::GameObject* BuildPanelLanguage(engine::Scene& /*scene*/, engine::GameObject* parent) {
    // The frame is built on a reference to the parent, so there is no going on without one.
    if (!parent) {
        engine::log::Error("Language: the picker is built only under the panel root");
        return nullptr;
    }
    const PanelFrame frame = BuildPanelFrame(*parent, "Language", kBodySize);
    auto* picker = frame.root->AddComponent<PanelLanguage>();

    auto* ribbon = Child(*frame.body, "Ribbon", {470, 104}, {0, kBodySize.y / 2 - 20});
    auto* ribbonImage = ribbon->AddComponent<engine::Image>();
    ribbonImage->raycastTarget = false;
    UsePanelArt(*ribbonImage, "ui/panel/ribbon", palette::kRedBottom);
    engine::Text* title = Label(*ribbon, 46, palette::kRedRim, {40, 14});
    // Language reads its list when it starts, so the titles have to be in place by then.
    title->gameObject().AddComponent<Language>()->textValue = kTitle;

    auto* close = Child(*frame.body, "ButtonClose", {88, 88}, {kBodySize.x / 2 - 34, kBodySize.y / 2 - 34});
    ArtButton(*close, "ui/button/close", palette::kRedBottom)->onClick.AddListener(*picker, [picker] {
        picker->Exit();
    });

    // As large as the body and centred on it, so row positions also count from the body's centre.
    auto* rows = Child(*frame.body, "Rows", {kBodySize.x, kBodySize.y}, {});
    for (int row = 0; row < PanelLanguage::kRowCount; ++row)
        BuildRow(*rows, *picker, row);

    // At y -545 + 78 = -467, below the last line of rows at -382.
    auto* done = Child(*frame.body, "ButtonDone", {260, 92}, {0, -kBodySize.y / 2 + 78});
    ArtButton(*done, "ui/button/green", palette::kGreenBottom)->onClick.AddListener(*picker, [picker] {
        picker->Done();
    });
    // The id must be set before the component starts; its default of 0 would show the language
    // code instead of the label.
    Label(*done, 40, palette::kGreenRim)->gameObject().AddComponent<MultiLanguage>()->id = kOkTextId;
    return frame.root;
}

void RegisterLocalisationPrefabs() {
    engine::Prefabs::Register("Language", BuildPanelLanguage);
}
