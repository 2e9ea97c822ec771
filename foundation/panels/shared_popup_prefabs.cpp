// The builders of the shared reward popup and toast.
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/anim/ui_particles.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_art.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/panels/ui_guide.h"
#include "foundation/panels/ui_successful.h"
#include "foundation/panels/ui_tips.h"

namespace {

// What one reward's picture is made of; the fallback colour goes to UsePanelArt together with each
// icon path.
struct PictureArt {
    std::vector<std::string> icons;  // one, or two shown side by side
    engine::Color fallback;
};

// Picks the icons for a reward. Types without a case of their own are taken as food, so a new
// reward that is not food needs a case here.
PictureArt ArtOf(UISuccessfullType type) {
    using T = UISuccessfullType;
    const auto tool = [](int i) { return "icon/tool/" + std::to_string(i); };
    switch (type) {
        case T::Coins:
            return {{"icon/coin"}, palette::kGold};
        case T::Joker:
            return {{tool(0)}, palette::kPurpleBottom};
        case T::Hammer:
            return {{tool(1)}, palette::kBlueBottom};
        case T::Add5Cards:
            return {{tool(2)}, palette::kGreenBottom};
        case T::AllFaceUp:
            return {{tool(3)}, palette::kBlueBottom};
        case T::ForeseeACard:
            return {{tool(4)}, palette::kPurpleBottom};
        case T::RemoveBarrier:
            return {{tool(5)}, palette::kOrangeBottom};
        case T::Fireworks:
            return {{tool(6)}, palette::kRedBottom};
        case T::Undo:
            return {{"icon/undo"}, palette::kBlueBottom};
        case T::JokerUndo:
            return {{tool(0), "icon/undo"}, palette::kPurpleBottom};
        case T::HammerForeseeACard:
            return {{tool(1), tool(4)}, palette::kBlueBottom};
        case T::Chicken:
            return {{"icon/chicken"}, palette::kCreamShade};
        case T::Lives:
            return {{"icon/heart"}, palette::kRed};
        case T::JackpotBall:
            return {{"icon/jackpot_ball"}, palette::kGreyTop};
        default:
            break;
    }
    // Food icons count from 1: Food1 gives "icon/food/1", and the value two above it gives
    // "icon/food/3". This relies on the food members being numbered without gaps.
    const int food = static_cast<int>(type) - static_cast<int>(T::Food1) + 1;
    return {{"icon/food/" + std::to_string(food)}, palette::kOrangeTop};
}

// Places a child by its offset from the parent's centre. Size comes before position here, the
// reverse of the engine call below.
engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at) {
    return &engine::CreateAnchoredUiObject(parent, std::move(name), {0.5f, 0.5f}, at, size);
}

engine::Text* AddText(engine::GameObject& object, int size, engine::Color color) {
    auto* text = object.AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(engine::TextAlign::MiddleCenter);
    // Long or translated lines may shrink to half the asked size, for example from 44 to 22,
    // before they no longer fit.
    text->SetBestFit(true, size / 2);
    // Text takes no taps, so they reach whatever lies beneath it.
    text->raycastTarget = false;
    return text;
}

// Makes the picture for one reward type, named after the type and left hidden, so that a fresh
// popup shows none of them.
engine::GameObject* Picture(engine::GameObject& parent, UISuccessfullType type) {
    const PictureArt art = ArtOf(type);
    auto* picture = Child(parent, std::string(UISuccessfullTypeName(type)), {220, 220}, {});
    const bool pair = art.icons.size() == 2;
    const float size = pair ? 140.0f : 190.0f;
    for (std::size_t i = 0; i < art.icons.size(); ++i) {
        // Two icons of 140 centred at -78 and 78 reach from -148 to -8 and from 8 to 148, which
        // leaves a gap of 16 between them. The pair is wider than the 220 box, which serves as
        // their centre and does not clip them. A single icon of 190 sits in the middle.
        const float x = pair ? (i == 0 ? -78.0f : 78.0f) : 0.0f;
        auto* icon = Child(*picture, "Icon", {size, size}, {x, 0});
        auto* image = icon->AddComponent<engine::Image>();
        image->SetPreserveAspect(true);
        image->raycastTarget = false;
        UsePanelArt(*image, art.icons[i], art.fallback);
    }
    picture->SetActive(false);
    return picture;
}

// A short burst of golden sparks from behind the picture, played each time the object is shown.
engine::GameObject* EnterSparkles(engine::GameObject& parent) {
    auto* object = Child(parent, "EnterParticle", {10, 10}, {0, 20});
    auto* sparks = object->AddComponent<engine::ParticleSystem>();
    sparks->looping = false;
    sparks->duration = 0.5f;
    // With no steady rate and no looping, the 28 sparks of the burst at time 0 are all that one
    // showing emits.
    sparks->rateOverTime = 0;
    sparks->bursts = {{.time = 0, .count = 28}};
    sparks->startLifetime = {0.45f, 0.9f};
    sparks->startSpeed = {160, 340};
    sparks->startSize = {10, 24};
    sparks->startColor = {palette::kGoldLight, palette::kGold};
    // Over the longest life of 0.9 seconds gravity takes 234 off the upward speed: a spark sent
    // straight up at 160 turns and falls, while one at 340 is still rising when it fades.
    sparks->gravity = {0, -260, 0};
    sparks->shape = engine::EmitterShape::Circle;
    sparks->radius = 30;
    // Sparks keep full colour for 70 percent of their life and then fade: one that lives 0.9
    // seconds starts to fade at 0.63.
    sparks->colorOverLifetime.keys = {{0, engine::Color::White()},
                                      {0.7f, engine::Color::White()},
                                      {1, engine::Color::White().WithAlpha(0)}};
    object->AddComponent<engine::UIParticles>();
    return object;
}

// Builds the reward popup below the given parent. Without a parent it logs an error and returns
// nullptr, so whoever instantiates it must be ready for no object.
engine::GameObject* BuildUISuccessful(engine::Scene& /*scene*/, engine::GameObject* parent) {
    if (!parent) {
        engine::log::Error("UISuccessful: built only under the panel root");
        return nullptr;
    }
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UISuccessful", {580, 600});
    auto* popup = AddUIPanel<UISuccessful>(frame);

    // The body is 600 high, so its top edge lies at 300. A ribbon 104 high centred at 292 covers
    // 240 to 344 and sticks out 44 above the panel.
    auto* ribbon = Child(*frame.body, "Ribbon", {480, 104}, {0, 292});
    auto* ribbonImage = ribbon->AddComponent<engine::Image>();
    ribbonImage->raycastTarget = false;
    UsePanelArt(*ribbonImage, "ui/panel/ribbon", palette::kRedBottom);
    auto* title = engine::CreateUiObject(*ribbon, "Title");
    auto& titleRect = engine::RectTransform::Of(*title);
    titleRect.FillParent();
    // The insets leave the title 420 by 82 of the ribbon's 480 by 104; the larger one at the
    // bottom lifts the text 3 above the ribbon's centre.
    titleRect.SetOffsetMin({30, 14});
    titleRect.SetOffsetMax({-30, -8});
    auto* titleText = AddText(*title, 44, engine::Color::White());
    titleText->SetOutline(true, palette::kRedRim, 2);

    // Created before the pictures, because later siblings draw on top and the sparks belong behind
    // them.
    popup->objEnterParticle = EnterSparkles(*frame.body);
    auto* pictures = Child(*frame.body, "Contents", {220, 220}, {0, 40});
    // Pictures are added in the order of the enumeration, so a type's number is also its index in
    // ojbContents. Keep the two in step.
    for (int i = 0; i < kUISuccessfullTypeCount; ++i)
        popup->ojbContents.emplace_back(Picture(*pictures, static_cast<UISuccessfullType>(i)));

    // Not to be confused with "Contents" above, which holds the pictures; this one carries the
    // line of text below them.
    auto* bottom = Child(*frame.body, "Content", {500, 130}, {0, -190});
    popup->textTitel = titleText;
    popup->textBottom = AddText(*bottom, 36, palette::kInk);
    return frame.root;
}

engine::GameObject* BuildUITips(engine::Scene& /*scene*/, engine::GameObject* parent) {
    if (!parent) {
        engine::log::Error("UITips: built only under the panel root");
        return nullptr;
    }
    // The toast passes false for tapHurries, so a tap does not cut its animation short and its
    // full-screen root does not block the screen behind it.
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UITips", {620, 140}, false);
    auto* tips = AddUIPanel<UITips>(frame);
    auto* line = engine::CreateUiObject(*frame.body, "Content");
    auto& rect = engine::RectTransform::Of(*line);
    rect.FillParent();
    rect.SetOffsetMin({28, 16});
    rect.SetOffsetMax({-28, -16});
    tips->textContent = AddText(*line, 36, palette::kInk);
    return frame.root;
}

// The guide: its one line of help, and a button that closes it. UIBase sits on it as the panel's
// plain start step.
engine::GameObject* BuildUIGuide(engine::Scene& /*scene*/, engine::GameObject* parent) {
    if (!parent) {
        engine::log::Error("UIGuide: built only under the panel root");
        return nullptr;
    }
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIGuide", {620, 260});
    auto* guide = AddUIPanel<UIGuide>(frame);
    frame.root->AddComponent<UIBase>()->Init();
    auto* line = engine::CreateUiObject(*frame.body, "Content");
    auto& rect = engine::RectTransform::Of(*line);
    rect.FillParent();
    // The bottom inset of 96 keeps the text clear of the button, whose top edge is at 94. The text
    // is left with 564 by 144.
    rect.SetOffsetMin({28, 96});
    rect.SetOffsetMax({-28, -20});
    guide->textContent = AddText(*line, 34, palette::kInk);
    auto* ok = engine::CreateUiObject(*frame.body, "OkButton");
    auto& okRect = engine::RectTransform::Of(*ok);
    // Anchored to the middle of the body's bottom edge, so the button keeps its distance from that
    // edge if the body's height changes. Centred 56 above it and 76 high, it covers 18 to 94.
    okRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    okRect.SetSizeDelta({220, 76});
    okRect.SetAnchoredPosition({0, 56});
    ok->AddComponent<engine::Image>()->SetSprite(ArtLibrary::Get("ui/button/green"));
    auto* button = ok->AddComponent<engine::Button>();
    button->onClick.AddListener(*guide, [guide] { guide->OnCloseButtonTaped(); });
    // A tick, the same in every language.
    auto* tick = engine::CreateUiObject(*ok, "Tick");
    auto& tickRect = engine::RectTransform::Of(*tick);
    tickRect.SetSizeDelta({56, 56});
    auto* tickImage = tick->AddComponent<engine::Image>();
    tickImage->SetSprite(ArtLibrary::Get("level/tick"));
    // The tick lies over the middle of the button and must let taps through to it.
    tickImage->raycastTarget = false;
    return frame.root;
}

}  // namespace

// Stores the builders under the names they are later asked for; nothing is built yet. Each name is
// also the one its builder gives to the root object, so change both together.
void RegisterSharedPopupPrefabs() {
    engine::Prefabs::Register("UIGuide", BuildUIGuide);
    engine::Prefabs::Register("UISuccessful", BuildUISuccessful);
    engine::Prefabs::Register("UITips", BuildUITips);
}
