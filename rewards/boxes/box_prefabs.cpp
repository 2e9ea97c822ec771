/*
 * Builds the object trees of the box panels and the two coin fly pieces, and registers each
 * builder under a name. A panel builder takes a root and a body from BuildPanelFrame, adds the
 * panel component to the root, fills the body with pictures, labels and buttons, and stores
 * Handles to the parts the component has to change later. Control comes back through the buttons,
 * whose listeners call methods of that component. Panel roots are returned inactive, so whoever
 * instantiates one must switch it on. RegisterBoxPrefabs has to run before one of these names can
 * be instantiated from here, the token and the label of the coin fly included.
 */
#include "rewards/boxes/box_prefabs.h"

#include <array>
#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/scene_fonts.h"
#include "rewards/boxes/box_skeletons.h"
#include "rewards/boxes/panel_box_again.h"
#include "rewards/boxes/panel_box_bonus.h"
#include "rewards/boxes/panel_box_bonus_panel.h"
#include "rewards/boxes/panel_box_info.h"
#include "rewards/boxes/panel_star_bonus.h"
#include "rewards/daily_prefabs/prefab_parts.h"

namespace {

using namespace reward_parts;
using daily_parts::Ribbon;
using daily_parts::Text;
using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;

// The numbers handed to Text() for captions the panels keep no Handle to. Texts a panel changes
// later, such as a time, a price or a count, start from a placeholder like "00:00:00" or "x0"
// instead.
constexpr int kOpenText = 7;
constexpr int kRewardText = 85;
constexpr int kLevelChestText = 87;
constexpr int kClaimText = 97;
constexpr int kTapToOpenText = 86;
constexpr int kStarChestText = 102;
constexpr int kPlayText = 80;
constexpr int kClaimTwiceText = 168;
constexpr int kCollectText = 47;

// The art of each reward vector slot: coins, lives, tools 0 to 6, undo.
constexpr std::array<const char*, 10> kSlotArt{"icon/coin",   "icon/heart",  "icon/tool/0", "icon/tool/1",
                                               "icon/tool/2", "icon/tool/3", "icon/tool/4", "icon/tool/5",
                                               "icon/tool/6", "icon/undo"};
// The art of each star kind 1 to 8.
constexpr std::array<const char*, 8> kStarKindArt{"icon/coin",   "icon/tool/0", "icon/tool/2", "icon/tool/3",
                                                  "icon/tool/4", "icon/tool/5", "icon/tool/1", "icon/undo"};

// Deduces the type from the reference, so a panel field can be filled in one short call.
// GetComponent gives a pointer, which is why those places construct the Handle directly.
template <class T>
Handle<T> H(T& t) {
    return Handle<T>(&t);
}

// Adds a child that plays skeleton data. The pivot must suit the data: {0.5, 0} for the boxes,
// whose foot is at the skeleton's origin, and {0.5, 0.5} for the light, which is drawn around its
// origin.
engine::SkeletonGraphic& Skeleton(GameObject& parent, std::string name, Vec2 size, Vec2 at, Vec2 pivot,
                                  std::shared_ptr<const engine::SkeletonData> data) {
    GameObject& object = Child(parent, std::move(name), size, at);
    engine::RectTransform::Of(object).SetPivot(pivot);
    auto* figure = object.AddComponent<engine::SkeletonGraphic>();
    // The data names its sprites by art path, such as "box/level/body". The lookup is set before
    // the data so that these names can be resolved from the moment the data arrives.
    figure->spriteLookup = [](std::string_view sprite) { return ArtLibrary::Get(sprite); };
    figure->SetSkeletonData(std::move(data));
    // The figure itself takes no taps. Where a box has to be tapped, Tappable adds an image to the
    // same object for that.
    figure->raycastTarget = false;
    return *figure;
}

// A tappable child with an invisible image, for buttons made of several pictures.
engine::Button& Tappable(GameObject& object) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(Color::Clear());
    auto* button = object.AddComponent<engine::Button>();
    // With no transition, pressing the button leaves the clear image alone, so it stays invisible.
    button->transition = engine::Transition::None;
    return *button;
}

// Makes a button whose background is one picture. The colour only picks the art: "green" becomes
// "ui/button/green". Icons and labels are added by the caller as children of the returned button's
// object.
engine::Button& ArtButton(GameObject& parent, std::string name, std::string_view colour, Vec2 size, Vec2 at) {
    GameObject& object = Child(parent, std::move(name), size, at);
    engine::Image& image = Picture(object, "ui/button/" + std::string(colour), palette::kGreenTop);
    // The picture has to receive the tap, so this is set whatever Picture chose for it.
    image.raycastTarget = true;
    auto* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(&image);
    return *button;
}

// --- The level box ---------------------------------------------------------------------------------------

constexpr Vec2 kBoxBody{600, 860};

// Lays out the level box for all of its states at once: waiting, payable, free and claimable. The
// parts of the different states overlap, so the panel must switch them through the Handles before
// it is seen.
GameObject* BuildBoxBonus(engine::Scene&, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "BoxBonus", kBoxBody);
    auto* panel = frame.root->AddComponent<PanelBoxBonus>();
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    Ribbon(body, kBoxBody, Text(kLevelChestText));

    // The light is added before the box, so it is drawn behind it. They are two separate
    // skeletons, each with its own animations, and the panel has to start both when the box opens.
    panel->skeletonGraphic1 =
        H(Skeleton(body, "Light", {400, 400}, {0, 60}, {0.5f, 0.5f}, BoxLightSkeleton()));
    panel->skeletonGraphic = H(Skeleton(body, "Box", {220, 210}, {0, -40}, {0.5f, 0}, LevelBoxSkeleton()));

    GameObject& time = Child(body, "TimeGo", {300, 60}, {0, -130});
    Picture(time, "level/caption", palette::kPanelRimDark.WithAlpha(0.8f));
    Icon(time, "Clock", "results/clock", {52, 52}, {-118, 0}, palette::kGold);
    panel->timeText = H(LabelAt(time, "TimeText", "00:00:00", 36, {18, 0}, {220, 52}, Color::White(),
                                palette::kPanelRimDark));
    panel->timeGo = H(time);

    // Gold and video sit side by side: each is 250 wide and centred 140 from the middle, which
    // leaves a gap of 30 between them.
    engine::Button& gold = ArtButton(body, "ButtonGold", "green", {250, 104}, {-140, -300});
    gold.onClick.AddListener(*panel, [panel] { panel->ButtonGold(); });
    panel->goldButton = H(gold.gameObject());
    // PriceGo and FreeGo fill the same place on the gold button, so only one of them may be shown
    // at a time.
    GameObject& price = Child(gold.gameObject(), "PriceGo", {220, 80}, {0, 4});
    Icon(price, "Coin", "icon/coin", {58, 58}, {-60, 0}, palette::kGold);
    panel->priceText =
        H(LabelAt(price, "PriceText", "0", 44, {30, 0}, {130, 70}, Color::White(), palette::kGreenRim));
    panel->priceGo = H(price);
    GameObject& free = Child(gold.gameObject(), "FreeGo", {220, 80}, {0, 4});
    Label(free, Text(kOpenText), 44, Color::White(), palette::kGreenRim);
    panel->freeGo = H(free);

    engine::Button& video = ArtButton(body, "ButtonVideo", "orange", {250, 104}, {140, -300});
    video.onClick.AddListener(*panel, [panel] { panel->ButtonVideo(); });
    panel->videoButton = H(video.gameObject());
    Icon(video.gameObject(), "Video", "level/icon/video", {66, 66}, {-62, 4}, palette::kRed);
    panel->videoText = H(LabelAt(video.gameObject(), "VideoText", "-30M", 40, {34, 4}, {140, 70},
                                 Color::White(), palette::kOrangeRim));

    // The claim button is 300 wide and centred at the same height, so it covers parts of the gold
    // and video buttons. It must not be shown together with them.
    engine::Button& claim = TextButton(body, "ButtonClaim", "green", Text(kClaimText), {300, 110}, {0, -300});
    claim.onClick.AddListener(*panel, [panel] { panel->Claim(); });
    panel->claimButton = H(claim.gameObject());

    engine::Button& close = CloseButton(body, kBoxBody);
    close.onClick.AddListener(*panel, [panel] { panel->ExitPanel(); });
    panel->exitButton = H(close.gameObject());

    GameObject& slot = Child(body, "Slot", {260, 100}, {0, 300});
    Picture(slot, "level/caption", palette::kPanelRimDark.WithAlpha(0.85f));
    // One item for each reward vector slot, all at the same spot in the caption. Index k ties the
    // icon, the text and the item together: k = 9 gives "icon/undo", bonusText[9] and
    // bonusSlot[9]. A new entry in kSlotArt needs room in both panel arrays.
    for (std::size_t k = 0; k < kSlotArt.size(); ++k) {
        GameObject& item = Child(slot, "BonusSlot" + std::to_string(k), {240, 90}, {0, 0});
        Icon(item, "Icon", kSlotArt[k], {80, 80}, {-60, 0}, palette::kGold);
        panel->bonusText[k] = H(LabelAt(item, "Count", "x0", 44, {40, 0}, {150, 70}, palette::kGoldLight,
                                        palette::kPanelRimDark));
        panel->bonusSlot[k] = H(item);
    }
    panel->slot = H(slot);
    // Only the prefab names are stored. The pieces are looked up by name when coins fly, so
    // nothing is created for them here.
    panel->goldTemplate = kBoxCoinToken;
    panel->goldCountText = kBoxCoinLabel;
    frame.root->SetActive(false);
    return frame.root;
}

// --- The twice-bonus offer -------------------------------------------------------------------------------

constexpr Vec2 kAgainBody{560, 620};

// Serves both kinds of box with one layout; only the picture of the box differs, and the panel
// reaches it through boxImage.
GameObject* BuildBoxAgain(engine::Scene&, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "BoxAgain", kAgainBody);
    auto* panel = frame.root->AddComponent<PanelBoxAgain>();
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    Ribbon(body, kAgainBody, Text(kRewardText));
    GameObject& light = Icon(body, "Light", "box/light", {360, 360}, {0, 60}, Color::Clear());
    // The tint is set once Icon has made the image. White keeps the colours of the art, and the
    // alpha of 0.8 lets the panel behind show through a little.
    light.GetComponent<engine::Image>()->SetColor(Color::White().WithAlpha(0.8f));
    GameObject& box = Icon(body, "BoxImage", "level/chest/level", {140, 140}, {0, 60}, palette::kBlueBottom);
    // The scale enlarges the 140 x 140 picture to 210 x 210 without touching its layout size.
    box.transform().SetLocalScale({1.5f, 1.5f, 1});
    panel->boxImage = Handle<engine::Image>(box.GetComponent<engine::Image>());
    // The order matters to whoever picks by index: entry 0 is the level box, which is also the
    // picture built above, and entry 1 is the star box.
    panel->boxSprite = {"level/chest/level", "level/chest/star"};
    engine::Button& watch = ArtButton(body, "ButtonWatch", "orange", {320, 110}, {0, -200});
    Icon(watch.gameObject(), "Video", "level/icon/video", {66, 66}, {-100, 4}, palette::kRed);
    LabelAt(watch.gameObject(), "Text", Text(kClaimTwiceText), 40, {36, 4}, {210, 70}, Color::White(),
            palette::kOrangeRim);
    watch.onClick.AddListener(*panel, [panel] { panel->WatchVideo(); });
    CloseButton(body, kAgainBody).onClick.AddListener(*panel, [panel] { panel->Exit(); });
    frame.root->SetActive(false);
    return frame.root;
}

// --- The level box information ---------------------------------------------------------------------------

constexpr Vec2 kInfoBody{600, 600};

GameObject* BuildBoxInfo(engine::Scene&, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "BoxInfo", kInfoBody);
    auto* panel = frame.root->AddComponent<PanelBoxInfo>();
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    Ribbon(body, kInfoBody, Text(kLevelChestText));
    Icon(body, "Box", "level/chest/level", {170, 170}, {0, 120}, palette::kBlueBottom);
    // Bar returns its fill image, so sliderImage is the part that shows the progress and not the
    // whole bar.
    engine::Image& fill = daily_parts::Bar(body, "Slider", {400, 52}, {0, -20});
    panel->sliderImage = H(fill);
    // The text is a sibling of the bar, placed at the same point and added after it, so it is
    // drawn over the fill and doesn't change with it.
    panel->sliderText = H(
        LabelAt(body, "SliderText", "0/0", 34, {0, -20}, {380, 48}, Color::White(), palette::kPanelRimDark));
    engine::Text& des = LabelAt(body, "DesText", "", 32, {0, -100}, {520, 80}, palette::kInk);
    panel->desText = H(des);
    // Both fonts are fetched when the panel is built and kept by position: 0 is the default font,
    // 1 the Chinese one.
    panel->font = {SceneFonts::fontDefalut(), SceneFonts::fontChinese()};
    engine::Button& play = TextButton(body, "ButtonPlay", "green", Text(kPlayText), {300, 110}, {0, -205});
    play.onClick.AddListener(*panel, [panel] { panel->Play(); });
    CloseButton(body, kInfoBody).onClick.AddListener(*panel, [panel] { panel->Exit(); });
    frame.root->SetActive(false);
    return frame.root;
}

// --- The star bonus box ----------------------------------------------------------------------------------

constexpr Vec2 kStarBody{720, 900};

// Lays out the box, its cards and the collect button. Title and stage go into exitSlot in that
// order, while the collect button hangs from the body, so moving or hiding the exitSlot objects
// doesn't take it along.
GameObject* BuildStarBonus(engine::Scene&, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    // A stage of its own rather than a framed panel: the box lands on the dimmed screen.
    const PanelFrame frame = BuildPanelFrame(*parent, "StarBonus", kStarBody);
    auto* panel = frame.root->AddComponent<PanelStarBonus>();
    frame.root->GetComponent<engine::Image>()->SetColor(palette::kMask);
    GameObject& body = *frame.body;

    GameObject& title = Child(body, "Title", {520, 100}, {0, 380});
    Picture(title, "ui/panel/ribbon", palette::kRedBottom);
    LabelAt(title, "Text", Text(kStarChestText), 44, {0, 8}, {440, 70}, Color::White(), palette::kRedRim);
    panel->exitSlot.push_back(H(title));

    // Box and cards share this parent, so their positions are in the same space and a card can
    // travel from the box without conversion. The stage lies 90 below the middle, which puts the
    // foot of the box at -310 in the body, just above the collect button's top edge at -325.
    GameObject& stage = Child(body, "Stage", {720, 700}, {0, -90});
    panel->exitSlot.push_back(H(stage));
    engine::SkeletonGraphic& box =
        Skeleton(stage, "Box", {220, 210}, {0, -220}, {0.5f, 0}, StarBoxSkeleton());
    panel->bonusBox = H(box);
    // The button goes on the box object itself, so its tap area follows the object when the panel
    // moves it.
    engine::Button& tap = Tappable(box.gameObject());
    tap.onClick.AddListener(*panel, [panel] { panel->ButtonOpen(); });
    LabelAt(box.gameObject(), "TapText", Text(kTapToOpenText), 36, {0, -40}, {400, 50}, Color::White(),
            palette::kInk);

    // The cards are added after the box and are therefore drawn over it. All start at the middle
    // of the stage, and the panel has to place them. Within a card the order is light, back, face,
    // sparkle, from the rearmost to the front.
    for (std::size_t k = 0; k < PanelStarBonus::kCards; ++k) {
        GameObject& card = Child(stage, "Card" + std::to_string(k), {150, 190}, {0, 0});
        GameObject& light = Icon(card, "Light", "box/light", {320, 320}, {0, 0}, Color::Clear());
        panel->rotateLight[k] = H(light);
        Icon(card, "Back", "box/card/back", {150, 190}, {0, 0}, palette::kPurpleBottom);
        // The face has the same size as the back and covers it completely. Icon and count are its
        // children, so hiding the face through bonusSlot hides them too and leaves the back to be
        // seen.
        GameObject& face = Icon(card, "Face", "box/card/face", {150, 190}, {0, 0}, palette::kPanel);
        GameObject& icon = Icon(face, "Icon", "icon/coin", {96, 96}, {0, 16}, palette::kGold);
        panel->bonusImage[k] = Handle<engine::Image>(icon.GetComponent<engine::Image>());
        panel->bonusCountText[k] = H(LabelAt(face, "Count", "+0", 36, {0, -58}, {130, 44},
                                             palette::kGoldLight, palette::kPanelRimDark));
        GameObject& sparkle =
            Icon(card, "Sparkle", "play/sparkle", {120, 120}, {50, 70}, palette::kGoldLight);
        // Starts switched off, so it shows only once the panel turns it on for its card.
        sparkle.SetActive(false);
        panel->starParticle[k] = H(sparkle);
        panel->bonusSlot[k] = H(face);
        panel->bonusBG[k] = H(card);
    }
    // Kinds count from 1 and the array from 0, so kind n is at n - 1: kind 2 gives "icon/tool/0",
    // and kind 7 gives "icon/tool/1". The order differs from kSlotArt, so the two tables can't be
    // exchanged.
    for (std::size_t k = 0; k < kStarKindArt.size(); ++k)
        panel->bonusSprite[k] = kStarKindArt[k];

    engine::Button& exit = TextButton(body, "ButtonExit", "green", Text(kCollectText), {300, 110}, {0, -380});
    exit.onClick.AddListener(*panel, [panel] { panel->Exit(); });
    panel->exitButton = H(exit.gameObject());
    panel->goldTemplate = kBoxCoinToken;
    panel->goldCountText = kBoxCoinLabel;
    frame.root->SetActive(false);
    return frame.root;
}

// Shows the star box with a short text. It uses the same skeleton data as the bonus box, so a
// change to that data is seen in both panels.
GameObject* BuildStarBonusInfo(engine::Scene&, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{560, 560};
    const PanelFrame frame = BuildPanelFrame(*parent, "StarBonusInfo", size);
    auto* panel = frame.root->AddComponent<PanelStarBonusInfo>();
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    Ribbon(body, size, Text(kStarChestText));
    panel->sg = H(Skeleton(body, "Box", {220, 210}, {0, -40}, {0.5f, 0}, StarBoxSkeleton()));
    LabelAt(body, "Info", Text(103), 30, {0, -130}, {500, 90}, palette::kInk);
    CloseButton(body, size).onClick.AddListener(*panel, [panel] { panel->Exit(); });
    frame.root->SetActive(false);
    return frame.root;
}

// --- The box reward panel --------------------------------------------------------------------------------

GameObject* BuildBoxBonusPanel(engine::Scene&, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{620, 520};
    const PanelFrame frame = BuildPanelFrame(*parent, "BoxBonusPanel", size);
    auto* panel = frame.root->AddComponent<PanelBoxBonusPanel>();
    // Replaces the root's colour with the mask, as for the star bonus.
    frame.root->GetComponent<engine::Image>()->SetColor(palette::kMask);
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    Ribbon(body, size, Text(kRewardText));
    // The panel's own coin counter, where its coins land.
    GameObject& counter = Child(body, "Gold", {240, 72}, {0, -150});
    Picture(counter, "level/caption", palette::kPanelRimDark.WithAlpha(0.85f));
    // The coin icon, 84 left of the counter's middle, is kept as goldPos apart from the counter,
    // so a flight can end on the coin and not on the middle of the caption.
    GameObject& coin = Icon(counter, "Coin", "icon/coin", {64, 64}, {-84, 0}, palette::kGold);
    panel->goldPos = H(coin);
    panel->gold = H(counter);
    LabelAt(counter, "Count", "", 36, {24, 0}, {160, 60}, Color::White(), palette::kPanelRimDark);
    const std::array<const char*, 4> art{"icon/tool/0", "icon/tool/1", "icon/tool/2", "level/icon/farm"};
    // The row the items pop up in lies a little below the middle, clear of the ribbon.
    GameObject& items = Child(body, "Items", {600, 300}, {0, -40});
    // The views lie on top of each other and start hidden; the panel has to spread out those it
    // shows. Index k joins art, count and view, and here 3 is the farm icon, unlike slot 3 of the
    // reward vector, which is "icon/tool/1".
    for (std::size_t k = 0; k < art.size(); ++k) {
        GameObject& view = Child(items, "BonusGo" + std::to_string(k), {200, 220}, {0, 0});
        Icon(view, "Icon", art[k], {170, 170}, {0, 20}, palette::kGold);
        panel->count[k] = H(LabelAt(view, "Count", "x0", 56, {0, -90}, {200, 70}, palette::kGoldLight,
                                    palette::kPanelRimDark));
        panel->bonusGo[k] = H(view);
        view.SetActive(false);
    }
    panel->goldTemplate = kBoxCoinToken;
    panel->goldCountText = kBoxCoinLabel;
    frame.root->SetActive(false);
    return frame.root;
}

// --- The coin fly's pieces -------------------------------------------------------------------------------

GameObject* BuildCoinToken(engine::Scene& scene, GameObject* parent) {
    // Unlike the panels, the coin pieces can also be built without a parent, as objects of the
    // scene. They are returned active, since the coin fly decides when each is shown.
    GameObject* token =
        parent != nullptr ? engine::CreateUiObject(*parent, "CoinToken") : scene.CreateObject("CoinToken");
    // The size is tiny because the coin fly scales its tokens by 20, which makes this one 60 x 60.
    engine::RectTransform::Of(*token).SetSizeDelta({3, 3});
    engine::Image& image = Picture(*token, "icon/coin", palette::kGold);
    // A token in flight must not catch taps meant for what lies under it.
    image.raycastTarget = false;
    return token;
}

GameObject* BuildCoinLabel(engine::Scene& scene, GameObject* parent) {
    GameObject* label = parent != nullptr ? engine::CreateUiObject(*parent, "CoinFlyLabel")
                                          : scene.CreateObject("CoinFlyLabel");
    engine::RectTransform::Of(*label).SetSizeDelta({320, 90});
    // Left empty, as the coin fly writes the total into the first Text it finds under this object.
    Label(*label, "", 60, palette::kGoldLight, palette::kGoldDeep);
    return label;
}

// Keeps a builder that is already registered under the name, so calling RegisterBoxPrefabs again
// changes nothing, and a builder registered earlier wins.
void RegisterOnce(const char* name, engine::PrefabBuilder builder) {
    if (!engine::Prefabs::Has(name)) engine::Prefabs::Register(name, std::move(builder));
}

}  // namespace

// Stores the builders only; no object is made until a name is instantiated. The names are the keys
// other code uses, so renaming one here breaks its users.
void RegisterBoxPrefabs() {
    RegisterOnce("BoxBonus", BuildBoxBonus);
    RegisterOnce("BoxAgain", BuildBoxAgain);
    RegisterOnce("BoxInfo", BuildBoxInfo);
    RegisterOnce("StarBonus", BuildStarBonus);
    RegisterOnce("StarBonusInfo", BuildStarBonusInfo);
    RegisterOnce("BoxBonusPanel", BuildBoxBonusPanel);
    RegisterOnce(kBoxCoinToken, BuildCoinToken);
    RegisterOnce(kBoxCoinLabel, BuildCoinLabel);
}
