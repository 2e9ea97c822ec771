#include "levelscene/prefabs/title_prefab.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/dialogue/talk_ani.h"
#include "levelscene/decorations/decorations.h"
#include "levelscene/prefabs/ui_parts.h"
#include "levelscene/titles/main_scene.h"
#include "levelscene/titles/start_game_panel.h"
#include "localisation/device_language.h"
#include "localisation/multi_language.h"
#include "localisation/scene_fonts.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace ui_parts;

constexpr int kPlayText = 80;
constexpr int kMoreGamesText = 153;

TalkDevice TalkDeviceOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Spanish:
            return TalkDevice::Spanish;
        case SystemLanguage::Portuguese:
            return TalkDevice::Portuguese;
        case SystemLanguage::Arabic:
            return TalkDevice::Arabic;
        case SystemLanguage::French:
            return TalkDevice::French;
        case SystemLanguage::Japanese:
            return TalkDevice::Japanese;
        case SystemLanguage::German:
            return TalkDevice::German;
        case SystemLanguage::Korean:
            return TalkDevice::Korean;
        case SystemLanguage::ChineseTraditional:
            return TalkDevice::ChineseTraditional;
        case SystemLanguage::Russian:
            return TalkDevice::Russian;
        case SystemLanguage::Italian:
            return TalkDevice::Italian;
        default:
            return TalkDevice::Other;
    }
}

void Card(GameObject& parent, const char* art, Vec2 at, float angle, float scale) {
    auto* card = Child(parent, "Card", {ArtLibrary::kCardWidth * scale, ArtLibrary::kCardHeight * scale}, at);
    card->transform().SetLocalEulerAngles({0, 0, angle});
    Art(*card, art);
}

// Two speech bubbles that slide in from the left, one after the other, and type their lines.
void BuildTalk(GameObject& title) {
    auto* root = Fill(title, "TalkAni");
    auto* talk = root->AddComponent<TalkAni>();
    auto* mask = Fill(*root, "Mask");
    Tint(*mask, palette::kMask)->raycastTarget = true;
    mask->SetActive(false);
    talk->mask = mask;
    talk->font = {SceneFonts::fontDefalut(), SceneFonts::fontChinese(), SceneFonts::fontDefalut()};
    constexpr std::array<float, 2> kY{140, -90};
    for (std::size_t k = 0; k < 2; ++k) {
        auto* bubble = Child(*root, "Slot" + std::to_string(k), {600, 190}, {0, kY[k]});
        bubble->transform().SetLocalPosition({-900, kY[k], 0});
        Art(*bubble, "ui/panel", palette::kPanel);
        auto* face = Child(*bubble, "Mascot", {120, 120}, {k == 0 ? -235.0f : 235.0f, 10});
        Art(*face, "level/mascot", palette::kGold);
        auto* line = Child(*bubble, "Text", {420, 150}, {k == 0 ? 60.0f : -60.0f, 0});
        engine::Text* text = Label(*line, "", 32, engine::Color(0, 0, 0, 0), palette::kInk);
        text->SetAlignment(engine::TextAlign::MiddleLeft);
        line->SetActive(false);
        talk->slot[k] = bubble;
        talk->text.push_back(text);
    }
}

}  // namespace

void RegisterTitleCard() {
    if (engine::Prefabs::Has("TitleCard")) return;
    engine::Prefabs::Register("TitleCard", [](engine::Scene&, GameObject* parent) -> GameObject* {
        if (!parent) return nullptr;
        GameObject* card = Child(*parent, "TitleCard", {110, 154}, {});
        auto* side = card->AddComponent<CardSide>();
        GameObject* back = Fill(*card, "Back");
        Art(*back, "card/back", palette::kBlueBottom)->raycastTarget = false;
        GameObject* front = Fill(*card, "Front");
        engine::Image* face = Art(*front, "card/face/hearts/1", palette::kCream);
        face->raycastTarget = false;
        side->back = back;
        side->fronts.emplace_back(front);
        // A face drawn from a handful of cards each time a card is made.
        auto* image = card->AddComponent<CardImage>();
        image->ImageFront = face;
        for (const char* suit : {"hearts", "spades", "diamonds", "clubs"})
            for (int rank : {1, 11, 12, 13})
                image->cardFronts.push_back(std::string("card/face/") + suit + "/" + std::to_string(rank));
        return card;
    });
}

GameObject& BuildTitleScreen(GameObject& canvas, const std::vector<GameObject*>& screens) {
    RegisterTitleCard();
    TalkAni::deviceLanguage = [] { return TalkDeviceOf(DeviceLanguage()); };
    GameObject* title = Fill(canvas, "MainScene");
    Art(*title, "bg/level")->raycastTarget = true;
    auto* main = title->AddComponent<MainScene>();
    for (GameObject* screen : screens)
        if (screen) main->screens.emplace_back(screen);

    auto* fan = Child(*title, "Cards", {720, 400}, {0, 40});
    Card(*fan, "card/face/spades/13", {-150, 0}, 16, 1.4f);
    Card(*fan, "card/face/diamonds/12", {150, 0}, -16, 1.4f);
    Card(*fan, "card/face/clubs/11", {-60, 30}, 6, 1.45f);
    Card(*fan, "card/face/hearts/1", {70, 35}, -6, 1.5f);

    auto* anim = title->AddComponent<UI_MainSceneAni>();
    auto* logo = Child(*title, "Logo", {600, 220}, {0, 500}, {0.5f, 1});
    Art(*logo, "level/logo", palette::kRedBottom);
    anim->logo = logo;

    engine::Button* play = ArtButton(*title, "PlayButton", "ui/button/green", {360, 124}, {0, -330},
                                     [main] { main->PlayGame(); });
    engine::Text* label = LabelChild(play->gameObject(), MultiLanguage::GetLanguageStringById(kPlayText), 58,
                                     palette::kGreenRim);
    engine::RectTransform::Of(label->gameObject()).SetOffsetMin({0, 8});
    anim->playButton = &play->gameObject();

    engine::Button* more = ArtButton(*title, "MoreGameButton", "ui/button/blue", {260, 88}, {0, -470},
                                     [main] { main->MoreGame(); });
    LabelChild(more->gameObject(), MultiLanguage::GetLanguageStringById(kMoreGamesText), 34,
               palette::kBlueRim);

    BuildTalk(*title);
    return *title;
}
