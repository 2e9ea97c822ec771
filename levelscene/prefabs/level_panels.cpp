/*
 * Builds the level start, settings, help, rating and video panels from frames, pictures, labels
 * and buttons, and registers their builders by name. A builder makes the frame under the given
 * parent, adds the panel's component to the frame's root and then fills the body. Control runs
 * from a button's callback to a method of that component or, for the plain prompt, to the
 * PanelManager. In the other direction, builders store the parts that change later, such as
 * labels, badges and locks, in the component's fields, so it can alter them without searching the
 * tree.
 */
#include "levelscene/prefabs/level_panels.h"

#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/ui/image_fill.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "levelscene/level_start/panel_level.h"
#include "levelscene/prefabs/ui_parts.h"
#include "levelscene/settings/panel_pause.h"
#include "localisation/multi_language.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace ui_parts;

// String ids, turned into words by Text while a panel is being built, so a finished label keeps
// its words until something sets it again.
constexpr int kPlayText = 80;
constexpr int kOkText = 83;
constexpr int kRateUsText = 12;
constexpr int kVideoNotReadyText = 63;
constexpr int kFreeCoinsText = 76;
constexpr int kNextText = 93;
constexpr int kLevelText = 89;
constexpr int kDailyVideoText = 78, kWatchForCoinsText = 79, kPassText = 43, kWatchText = 54,
              kGetRewardText = 58, kCongratulationsText = 22;

// Positions are measured from the body's centre, so half the size less 30 lands near the top right
// corner. For the 620 by 680 level body that is {280, 310}, and the 84-unit button reaches 12
// units past both edges.
void Close(GameObject& body, Vec2 bodySize, std::function<void()> onPress) {
    ArtButton(body, "ButtonClose", "ui/button/close", {84, 84}, {bodySize.x / 2 - 30, bodySize.y / 2 - 30},
              std::move(onPress));
}

// Returns the button so that a caller can keep its object or switch it off. With an empty text the
// label shows nothing, which the settings' exit button uses to put an icon there instead.
engine::Button* Wide(GameObject& body, std::string name, const char* art, engine::Color rim, std::string text,
                     Vec2 at, std::function<void()> onPress, Vec2 size = {300, 104}) {
    engine::Button* button = ArtButton(body, std::move(name), art, size, at, std::move(onPress));
    engine::Text* label = LabelChild(button->gameObject(), std::move(text), 46, rim);
    // Raising only the lower edge keeps the caption out of the bottom 8 units of the button.
    engine::RectTransform::Of(label->gameObject()).SetOffsetMin({0, 8});
    return button;
}

// --- The level start panel -------------------------------------------------------------------------

constexpr Vec2 kLevelBody{620, 680};

// Hands the tile's changing parts to the panel's arrays at index i. Two numberings meet here: i is
// the place in the row, used for the arrays and UseTool, while i + kFirstTool is the tool's own
// number, used for its name, picture and ShowToolTip. Mixing them up would address a different
// booster.
void BuildTile(GameObject& body, PanelLevel& panel, int i) {
    const auto k = static_cast<std::size_t>(i);
    // Places 0, 1 and 2 give x of -180, 0 and 180, so the 160-wide tiles stand 20 apart. Another
    // number of picks would no longer be centred.
    const float x = (static_cast<float>(i) - 1) * 180;
    engine::Button* tile = ArtButton(body, "Tool" + std::to_string(i), "level/tile", {160, 170}, {x, 20},
                                     [&panel, i] { panel.UseTool(i); });
    // The booster's name under its tile.
    LabelChild(*Child(body, "Name" + std::to_string(i), {170, 44}, {x, -100}),
               MultiLanguage::GetLanguageStringById(191 + i + PanelLevel::kFirstTool), 28,
               engine::Color(0, 0, 0, 0), palette::kPanelRimDark);
    GameObject& root = tile->gameObject();
    auto* picture = Child(root, "Image", {112, 112}, {0, 10});
    Art(*picture, "icon/tool/" + std::to_string(i + PanelLevel::kFirstTool));
    panel.toolImage[k] = picture;

    // The number is a sibling of the badge and not its child, so hiding the badge alone would
    // leave the number standing. The panel therefore gets both.
    auto* badge = Child(root, "Count", {52, 52}, {56, 60});
    Art(*badge, "level/badge", palette::kRed);
    panel.count[k] = badge;
    auto* countObject = Child(root, "CountText", {52, 52}, {56, 60});
    panel.countText[k] = Label(*countObject, "0", 30, palette::kRedRim);

    engine::Button* info = ArtButton(root, "Info", "ui/button/blue", {48, 48}, {-56, 60},
                                     [&panel, i] { panel.ShowToolTip(i + PanelLevel::kFirstTool); });
    LabelChild(info->gameObject(), "i", 30, palette::kBlueRim);

    // Hidden at first, so a new tile looks unchosen until mark is switched on.
    auto* tick = Child(root, "Mark", {64, 64}, {52, -52});
    Art(*tick, "level/tick", palette::kGreenBottom);
    panel.mark[k] = tick;
    tick->SetActive(false);

    // Coin and price are children of this plate, so switching toolAdd shows or hides all three
    // together. The price stays empty until something is written to toolPriceText.
    auto* buy = Child(root, "Add", {140, 48}, {0, -62});
    Art(*buy, "ui/button/orange", palette::kOrangeBottom);
    Art(*Child(*buy, "Coin", {36, 36}, {-36, 4}), "icon/coin");
    panel.toolPriceText[k] = Label(*Child(*buy, "Price", {70, 40}, {20, 4}), "", 30, palette::kOrangeRim);
    panel.toolAdd[k] = buy;

    // Made last, so that the dark, half-transparent plate and its padlock lie over the tile's
    // picture once toolLock is switched on.
    auto* lock = Fill(root, "Lock");
    Art(*lock, "level/tile")->SetColor(engine::Color(0.15f, 0.15f, 0.2f, 0.55f));
    Art(*Child(*lock, "Icon", {64, 64}, {0, 0}), "level/lock", palette::kGreyBottom);
    panel.toolLock[k] = lock;
    lock->SetActive(false);
}

// Without a parent there is nothing to build under, so the result is null, as in the other
// builders here. The component is added before any button because the callbacks capture its
// pointer; it lives on the frame's root, above the buttons that use it.
GameObject* BuildPanelLevel(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "UIPlayGoal", kLevelBody);
    auto* panel = frame.root->AddComponent<PanelLevel>();
    Art(*frame.body, "ui/panel", palette::kPanel);
    // The ribbon starts without words; levelText keeps its label so that the panel can fill it.
    panel->levelText = Ribbon(*frame.body, kLevelBody, "");
    Close(*frame.body, kLevelBody, [panel] { panel->Exit(); });

    // The three stars the level can be won with, waiting to be earned.
    for (int k = 0; k < 3; ++k) {
        // The middle star is larger and raised: 96 wide at y 206, against 80 wide at y 190 for the
        // outer two at x -96 and 96.
        const float lift = k == 1 ? 16.0f : 0.0f;
        Art(*Child(*frame.body, "Star" + std::to_string(k), {k == 1 ? 96.0f : 80.0f, k == 1 ? 96.0f : 80.0f},
                   {(static_cast<float>(k) - 1) * 96, kLevelBody.y / 2 - 150 + lift}),
            "ui/star/empty");
    }
    // Built before the tiles so that it lies behind them. Its height of 290 spans y from -145 to
    // 145, which takes in both the tiles and the names at y -100.
    auto* shelf = Child(*frame.body, "Shelf", {570, 290}, {0, 0});
    Art(*shelf, "level/shelf", palette::kPanelShade);
    for (int i = 0; i < PanelLevel::kPicks; ++i)
        BuildTile(*frame.body, *panel, i);

    engine::Button* play =
        Wide(*frame.body, "PlayButton", "ui/button/green", palette::kGreenRim, Text(kPlayText),
             {0, -kLevelBody.y / 2 + 100}, [panel] { panel->Play(); }, {330, 112});
    panel->playButton = &play->gameObject();
    panel->button.emplace_back(&play->gameObject());

    // At y 190 this lies right over the row of stars, so showing it covers them; it starts hidden.
    engine::Button* video = Wide(*frame.body, "VideoButton", "ui/button/purple", palette::kPurpleRim, "",
                                 {0, kLevelBody.y / 2 - 150}, [panel] { panel->ButtonVideo(); });
    panel->videoButton = &video->gameObject();
    video->gameObject().SetActive(false);

    auto* ufo = Child(*frame.body, "UFO", {90, 90}, {-kLevelBody.x / 2 + 60, kLevelBody.y / 2 - 60});
    Art(*ufo, "level/ufo", palette::kBlueBottom);
    ufo->SetActive(false);
    panel->ufoGo = ufo;
    return frame.root;
}

// --- The settings panel and its prompts ---------------------------------------------------------------

constexpr Vec2 kPauseBody{600, 860};

// Builds one on/off row and gives the off mark back through the last argument. The green plate has
// no handle: it stays active, and the row reads OFF when the grey plate is shown over it, so the
// panel has one object to switch and not two.
GameObject* Switch(GameObject& body, const char* name, const char* icon, float y,
                   std::function<void()> onPress, engine::Handle<GameObject>& off) {
    engine::Button* button = ArtButton(body, name, "ui/button/blue", {420, 100}, {0, y}, std::move(onPress));
    Art(*Child(button->gameObject(), "Icon", {72, 72}, {-140, 4}), icon);
    auto* mark = Child(button->gameObject(), "Off", {200, 64}, {60, 4});
    Art(*mark, "ui/button/grey", palette::kGreyBottom);
    LabelChild(*mark, "OFF", 34, palette::kInkSoft);
    auto* on = Child(button->gameObject(), "On", {200, 64}, {60, 4});
    // Taking the off mark's place among the siblings moves that mark one later, so it is drawn
    // over the green plate. Without this step the green plate would hide it in both states.
    on->SetSiblingIndex(mark->siblingIndex());
    Art(*on, "ui/button/green", palette::kGreenBottom);
    LabelChild(*on, "ON", 34, palette::kGreenRim);
    off = mark;
    return &button->gameObject();
}

GameObject* BuildPanelPause(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "UISetting", kPauseBody);
    auto* panel = frame.root->AddComponent<PanelPause>();
    Art(*frame.body, "ui/panel", palette::kPanel);
    // The ribbon carries no words; the gear at y 418, 12 below the body's top edge, takes their
    // place.
    Ribbon(*frame.body, kPauseBody, "");
    Art(*Child(*frame.body, "Gear", {80, 80}, {0, kPauseBody.y / 2 - 12}), "level/icon/settings");
    Close(*frame.body, kPauseBody, [panel] { panel->Exit(); });

    // The field itself is passed, so Switch fills in musicOff while the row is built; soundOff
    // below works the same way.
    Switch(
        *frame.body, "Music", "level/icon/music", 250, [panel] { panel->ChangeMusicVolume(0); },
        panel->musicOff);
    Switch(
        *frame.body, "Sound", "level/icon/sound", 135, [panel] { panel->ChangeSoundVolume(); },
        panel->soundOff);
    engine::Button* language = ArtButton(*frame.body, "Language", "ui/button/blue", {420, 100}, {0, 20},
                                         [panel] { panel->Language(); });
    // The flag and the empty name are just starting values. Both handles are kept so that the
    // panel can show the language in use.
    panel->languageImag = Art(*Child(language->gameObject(), "Flag", {96, 64}, {-140, 4}), "flag/en");
    panel->languageText =
        Label(*Child(language->gameObject(), "Name", {260, 64}, {50, 4}), "", 36, palette::kBlueRim);

    // Four icons 96 wide with centres 100 apart leave gaps of 4, and x from -150 to 150 keeps the
    // row centred.
    constexpr float kRowY = -100;
    ArtButton(*frame.body, "Help", "level/icon/help", {96, 96}, {-150, kRowY},
              [panel] { panel->HelpHints(); });
    ArtButton(*frame.body, "Rate", "level/icon/rate", {96, 96}, {-50, kRowY},
              [panel] { panel->OnButtonRateUpTaped(); });
    ArtButton(*frame.body, "Share", "level/icon/share", {96, 96}, {50, kRowY},
              [panel] { panel->OnButtonShareTaped(); });
    ArtButton(*frame.body, "NoAds", "level/icon/noads", {96, 96}, {150, kRowY},
              [panel] { panel->ShowCloseAdsPanel(); });

    Wide(*frame.body, "ExitButton", "ui/button/red", palette::kRedRim, "", {0, -kPauseBody.y / 2 + 100},
         [panel] { panel->OnButtonExitTaped(); });
    // The button is looked up by the name given just above, so the two strings have to change
    // together.
    Art(*Child(*frame.body->FindChild("ExitButton"), "Icon", {64, 64}, {0, 6}), "level/icon/leave");
    return frame.root;
}

constexpr Vec2 kHelpBody{600, 760};

GameObject* BuildPanelHelp(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "Help", kHelpBody);
    auto* panel = frame.root->AddComponent<PanelHelp>();
    Art(*frame.body, "ui/panel", palette::kPanel);
    Ribbon(*frame.body, kHelpBody, "?");
    Close(*frame.body, kHelpBody, [panel] { panel->Exit(); });
    // Three pages, each a picture of one rule of the table.
    const std::array<std::array<const char*, 2>, 3> pages{{{"card/face/hearts/7", "card/face/spades/7"},
                                                           {"card/joker", "card/face/clubs/12"},
                                                           {"card/back", "card/face/diamonds/1"}}};
    // The pages all lie at the same spot and go into the panel's list in order, so index 0 is the
    // page with the two sevens. Which one is visible is left to the component.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        auto* page = Child(*frame.body, "Page" + std::to_string(p), {500, 420}, {0, 30});
        Art(*Child(*page, "A", {150, 210}, {-90, 30}), pages[p][0]);
        Art(*Child(*page, "B", {150, 210}, {90, 30}), pages[p][1]);
        Art(*Child(*page, "Arrow", {80, 80}, {0, -150}), "level/tick", palette::kGreenBottom);
        panel->pages.emplace_back(page);
    }
    // Kept as an object, like the next button below, so that the panel can switch either of them
    // on and off.
    panel->lastButton =
        &ArtButton(*frame.body, "Last", "ui/button/back", {88, 88}, {-200, -kHelpBody.y / 2 + 90}, [panel] {
             panel->Last();
         })->gameObject();
    engine::Button* next = Wide(*frame.body, "Next", "ui/button/green", palette::kGreenRim, Text(kNextText),
                                {90, -kHelpBody.y / 2 + 90}, [panel] { panel->Next(); }, {240, 96});
    panel->nextButton = &next->gameObject();
    return frame.root;
}

constexpr Vec2 kRateBody{600, 520};

GameObject* BuildPanelRate(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "UIRateUS", kRateBody);
    auto* panel = frame.root->AddComponent<PanelRate>();
    Art(*frame.body, "ui/panel", palette::kPanel);
    Ribbon(*frame.body, kRateBody, Text(kRateUsText));
    for (int k = 0; k < 5; ++k)
        ArtButton(*frame.body, "Star" + std::to_string(k + 1), "ui/star/filled", {92, 92},
                  {(static_cast<float>(k) - 2) * 100, 60}, [panel, k] {
                      // k counts from 0 while the names count from 1, so 4 is Star5. The first
                      // four stars share one handler, which is not told which of them was tapped.
                      if (k == 4)
                          panel->Star5();
                      else
                          panel->Star1_4();
                  });
    // Close returns nothing, so this button is made directly, with the same art, size and corner,
    // to keep its object in exitButton.
    engine::Button* exit =
        ArtButton(*frame.body, "ButtonClose", "ui/button/close", {84, 84},
                  {kRateBody.x / 2 - 30, kRateBody.y / 2 - 30}, [panel] { panel->Exit(); });
    panel->exitButton = &exit->gameObject();
    // Leaves by the same Exit as the corner button, without a rating.
    Wide(*frame.body, "Later", "ui/button/blue", palette::kBlueRim, Text(kOkText), {0, -kRateBody.y / 2 + 90},
         [panel] { panel->Exit(); }, {240, 96});
    return frame.root;
}

// A prompt with one line and one button.
GameObject* BuildPrompt(GameObject* parent, const char* name, std::string line, bool video) {
    // Serves two prompts. With video set, both buttons call a PanelVideoAgain; without it the root
    // gets a plain PanelBase, and closing goes through the manager.
    if (!parent) return nullptr;
    constexpr Vec2 kBody{580, 420};
    const PanelFrame frame = BuildPanelFrame(*parent, name, kBody);
    Art(*frame.body, "ui/panel", palette::kPanel);
    LabelChild(*Child(*frame.body, "Line", {500, 160}, {0, 50}), std::move(line), 38,
               engine::Color(0, 0, 0, 0), palette::kInk);
    if (video) {
        auto* prompt = frame.root->AddComponent<PanelVideoAgain>();
        Close(*frame.body, kBody, [prompt] { prompt->Exit(); });
        Wide(*frame.body, "WatchButton", "ui/button/purple", palette::kPurpleRim, "", {0, -kBody.y / 2 + 90},
             [prompt] { prompt->WatchVideo(); });
        Art(*Child(*frame.body->FindChild("WatchButton"), "Icon", {64, 64}, {0, 6}), "level/icon/video");
        return frame.root;
    }
    auto* base = frame.root->AddComponent<PanelBase>();
    (void)base;
    // Shared by the corner button and OK. It captures nothing and so names no panel: it asks the
    // manager to exit, and does nothing if there is no manager.
    const auto close = [] {
        if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
    };
    Close(*frame.body, kBody, close);
    Wide(*frame.body, "OkButton", "ui/button/green", palette::kGreenRim, Text(kOkText),
         {0, -kBody.y / 2 + 90}, close, {240, 96});
    return frame.root;
}

// Today's videos: the count, a bar, and the watch button.
GameObject* BuildPanelVideo(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    constexpr Vec2 kBody{580, 520};
    const PanelFrame frame = BuildPanelFrame(*parent, "Video", kBody);
    Art(*frame.body, "ui/panel", palette::kPanel);
    auto* panel = frame.root->AddComponent<PanelVideo>();
    Ribbon(*frame.body, kBody, Text(kDailyVideoText));
    Close(*frame.body, kBody, [panel] { panel->Exit(); });
    LabelChild(*Child(*frame.body, "Line", {500, 110}, {0, 100}), Text(kWatchForCoinsText), 34,
               engine::Color(0, 0, 0, 0), palette::kInk);
    auto* bar = Child(*frame.body, "Progress", {400, 48}, {0, -10});
    Art(*bar, "ui/progress/frame", palette::kPanelRimDark);
    auto* fill = Fill(*bar, "Fill");
    // Insets of 5 on all sides leave a 390 by 38 fill inside the 400 by 48 frame, so the frame's
    // rim stays visible.
    engine::RectTransform::Of(*fill).SetOffsetMin({5, 5});
    engine::RectTransform::Of(*fill).SetOffsetMax({-5, -5});
    engine::Image* fillImage = Art(*fill, "ui/progress/fill", palette::kGold);
    // A filled image shows a share of its width, from 0 to 1: an amount of 0.4 would show 156 of
    // the 390 units.
    fillImage->SetType(engine::ImageType::Filled);
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    fillImage->SetFillAmount(0);
    panel->slider = fillImage;
    // Starting text, replaced through countText. The label hangs on the frame after the fill, so
    // it stays readable over it.
    panel->countText = LabelChild(*bar, "0/5", 28, palette::kPanelRimDark);
    Wide(*frame.body, "WatchButton", "ui/button/purple", palette::kPurpleRim, Text(kWatchText),
         {0, -kBody.y / 2 + 90}, [panel] { panel->WatchVideo(); });
    return frame.root;
}

GameObject* BuildPanelPassVideo(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    constexpr Vec2 kBody{580, 420};
    const PanelFrame frame = BuildPanelFrame(*parent, "PassVideo", kBody);
    Art(*frame.body, "ui/panel", palette::kPanel);
    auto* panel = frame.root->AddComponent<PanelPassVideo>();
    Ribbon(*frame.body, kBody, Text(kPassText));
    Close(*frame.body, kBody, [panel] { panel->Exit(); });
    // Starts as the bare level string; the handle lets the panel replace it.
    panel->levelText = engine::Handle<engine::Text>(
        LabelChild(*Child(*frame.body, "Level", {400, 56}, {0, 110}), Text(kLevelText), 40,
                   engine::Color(0, 0, 0, 0), palette::kPanelRimDark));
    Art(*Child(*frame.body, "Icon", {120, 120}, {0, 10}), "level/icon/video");
    Wide(*frame.body, "WatchButton", "ui/button/purple", palette::kPurpleRim, Text(kWatchText),
         {0, -kBody.y / 2 + 90}, [panel] { panel->WatchVideo(); });
    return frame.root;
}

GameObject* BuildPanelUpdateVersion(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    constexpr Vec2 kBody{580, 460};
    const PanelFrame frame = BuildPanelFrame(*parent, "UpdateVersion", kBody);
    Art(*frame.body, "ui/panel", palette::kPanel);
    auto* panel = frame.root->AddComponent<PanelUpdateVersion>();
    Ribbon(*frame.body, kBody, Text(kCongratulationsText));
    Close(*frame.body, kBody, [panel] { panel->Exit(); });
    auto* reward = Child(*frame.body, "Reward", {300, 110}, {0, 40});
    Art(*Child(*reward, "Coin", {90, 90}, {-70, 0}), "icon/coin");
    // The figure comes from the component's own constant, so the prompt follows if the amount is
    // changed there.
    LabelChild(*Child(*reward, "Count", {150, 80}, {50, 0}), "+" + std::to_string(PanelUpdateVersion::kCoins),
               44, engine::Color(0, 0, 0, 0), palette::kGoldDeep);
    Wide(*frame.body, "AwesomeButton", "ui/button/green", palette::kGreenRim, Text(kGetRewardText),
         {0, -kBody.y / 2 + 90}, [panel] { panel->ButtonAwesome(); });
    return frame.root;
}

}  // namespace

// Each name here is also the one its builder gives to BuildPanelFrame, so rename both together.
// Builders are passed as functions, so this call builds no panel itself.
void RegisterLevelScenePanels() {
    engine::Prefabs::Register("Video", BuildPanelVideo);
    engine::Prefabs::Register("PassVideo", BuildPanelPassVideo);
    engine::Prefabs::Register("UpdateVersion", BuildPanelUpdateVersion);
    engine::Prefabs::Register("UIPlayGoal", BuildPanelLevel);
    engine::Prefabs::Register("UISetting", BuildPanelPause);
    engine::Prefabs::Register("Help", BuildPanelHelp);
    engine::Prefabs::Register("UIRateUS", BuildPanelRate);
    // BuildPrompt takes extra arguments, so a lambda fits it to the builder's signature. The text
    // is looked up inside the lambda, so it is fetched when a prompt is made and not at
    // registration.
    engine::Prefabs::Register("PassVideoNotReady", [](engine::Scene&, GameObject* parent) {
        return BuildPrompt(parent, "PassVideoNotReady", Text(kVideoNotReadyText), false);
    });
    engine::Prefabs::Register("VideoAgain", [](engine::Scene&, GameObject* parent) {
        return BuildPrompt(parent, "VideoAgain", Text(kFreeCoinsText), true);
    });
}
