/*
 * Builds the bonus widgets of the play screen in code and wires them to the components that drive
 * them. Each builder creates UI objects under the screen and stores handles to the parts its
 * component will change, so layout stays here and behaviour in the components. BuildBonusWidgets
 * runs the three builders and registers the meter and the boss counter with the screen's
 * GameUIManager. After that, taps reach the components through button listeners, and the coin
 * counter polls the gold on its own.
 */
#include "pyramid/bonus/bonus_screen.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/data/data_manager.h"
#include "pyramid/bonus/ui_boss_card_count.h"
#include "pyramid/bonus/ui_card_bonus.h"
#include "pyramid/combo/combo_bonus.h"
#include "pyramid/display/game_ui_manager.h"
#include "pyramid/game_manager.h"

namespace pyramid {
namespace {

using engine::GameObject;
using engine::Vec2;

GameObject& Rect(GameObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size) {
    return engine::CreateAnchoredUiObject(parent, name, anchor, at, size);
}

// Taps are off unless asked for: of the pictures built here, just the meter's frame and the buy
// button turn them on, as those two carry a Button.
engine::Image& Picture(GameObject& object, const char* art, bool hit = false) {
    return engine::AddImage(object, ArtLibrary::Get(art), {.takesTaps = hit});
}

engine::Text& Words(GameObject& parent, const char* name, Vec2 at, int size) {
    return engine::CreateLabel(parent, name, {0.5f, 0.5f}, at, {120, 44}, {},
                               {.size = size, .outline = palette::kPanelRimDark});
}

// The coins the player holds, where the combo bar's coins land.
class CoinCounter : public engine::Component {
  public:
    // Polls the gold count and rewrites the label when it differs from the last one seen. Since
    // shown_ starts at -1, a balance of 0 still gets written on the first update.
    void Update() override {
        const int gold = DataManager::GetGoldCount();
        if (gold == shown_) return;
        shown_ = gold;
        if (engine::Text* t = text.Get()) t->SetText(std::to_string(gold));
    }
    engine::Handle<engine::Text> text;

  private:
    int shown_ = -1;
};

UI_CardBonus& BuildMeter(GameObject& screen) {
    GameObject& meter = Rect(screen, "CardBonus", {0, 0}, {75, 410}, {96, 128});
    auto* bonus = meter.AddComponent<UI_CardBonus>();
    GameObject& glow = Rect(meter, "Ready", {0.5f, 0.5f}, {0, 0}, {120, 152});
    Picture(glow, "pyramid/meter/glow");
    glow.SetActive(false);
    Picture(meter, "pyramid/meter/frame", true);
    GameObject& fill = Rect(meter, "Fill", {0.5f, 0.5f}, {0, 0}, {68, 100});
    engine::Image& gauge = Picture(fill, "pyramid/meter/fill");
    // The gauge is a filled image, so one number from 0 to 1 sets how high it reads; UI_CardBonus
    // drives that number through the slider handle.
    gauge.SetType(engine::ImageType::Filled);
    gauge.SetFillMethod(engine::FillMethod::Vertical);
    gauge.SetFillAmount(0);
    GameObject& card = Rect(meter, "Ani", {0.5f, 0.5f}, {0, 4}, {54, 62});
    bonus->ani = engine::Handle<engine::Image>(&Picture(card, "pyramid/meter/card"));
    bonus->slider = engine::Handle<engine::Image>(&gauge);
    bonus->animator = engine::Handle<GameObject>(&glow);
    // The listener looks the meter up at each tap instead of capturing it, so a tap after the
    // meter is gone does nothing.
    meter.AddComponent<engine::Button>()->onClick.AddListener([] {
        if (UI_CardBonus* m = UI_CardBonus::Instance()) m->Bonus();
    });
    return *bonus;
}

UI_BossCardCount& BuildBossCounter(GameObject& screen, GameManager& controller) {
    auto* counter = screen.AddComponent<UI_BossCardCount>();
    // Takes textBoss as it stands now, so the controller must have its label before the widgets
    // are built.
    counter->bossCount = controller.textBoss;
    // In the boss jokers' place once their pile is empty.
    GameObject& buy = Rect(screen, "BuyJoker", {0.5f, 0}, {-150, 240}, {104, 140});
    Picture(buy, "pyramid/button/buy_joker", true);
    // The lambda holds a bare pointer, so the counter must stay on the screen object for as long
    // as this button can be tapped.
    buy.AddComponent<engine::Button>()->onClick.AddListener([counter] { counter->AddJoker(); });
    buy.SetActive(false);
    counter->addJoker = engine::Handle<GameObject>(&buy);
    return *counter;
}

// ComboBonus sits on the holder, one level above the content it is given, so hiding the content
// does not switch the component off.
void BuildComboBar(GameObject& screen) {
    GameObject& holder = Rect(screen, "ComboBonus", {0.5f, 0}, {-15, 400}, {300, 80});
    auto* combo = holder.AddComponent<ComboBonus>();
    GameObject& content = Rect(holder, "Content", {0.5f, 0.5f}, {0, 0}, {300, 80});
    GameObject& bar = Rect(content, "Bar", {0.5f, 0.5f}, {0, 0}, {300, 80});
    GameObject& background = Rect(bar, "Background", {0.5f, 0.5f}, {95, 0}, {241, 46});
    engine::RectTransform::Of(background).SetPivot({1, 0.5f});
    engine::Image& plate = Picture(background, "pyramid/combo/bar");
    plate.SetType(engine::ImageType::Sliced);
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Slot" + std::to_string(i);
        // Slots run left to right in steps of 31, which leaves a gap of 1 between pictures 30
        // wide: slot 5 sits at 95 - 20 = 75 and slot 0 at 75 - 5 * 31 = -80.
        GameObject& slot =
            Rect(bar, name.c_str(), {0.5f, 0.5f}, {95 - 20 - static_cast<float>(5 - i) * 31, 0}, {30, 30});
        combo->itemAnimators[static_cast<std::size_t>(i)] =
            engine::Handle<engine::Image>(&Picture(slot, "pyramid/combo/slot"));
    }
    GameObject& reward = Rect(bar, "Reward", {0.5f, 0.5f}, {137, 0}, {80, 80});
    Picture(reward, "pyramid/combo/reward");
    GameObject& joker = Rect(reward, "Joker", {0.5f, 0.5f}, {0, 2}, {54, 58});
    Picture(joker, "pyramid/combo/joker");
    GameObject& coins = Rect(reward, "Coins", {0.5f, 0.5f}, {0, 6}, {50, 50});
    Picture(coins, "icon/coin");
    combo->textCoinsCount = engine::Handle<engine::Text>(&Words(coins, "Count", {0, -30}, 26));
    GameObject& cards = Rect(reward, "Cards", {0.5f, 0.5f}, {0, 6}, {56, 56});
    Picture(cards, "pyramid/combo/cards");
    combo->textCardCount = engine::Handle<engine::Text>(&Words(cards, "Count", {0, -30}, 26));
    combo->objContent = engine::Handle<GameObject>(&content);
    combo->imageBackground = engine::Handle<engine::Image>(&plate);
    combo->bonusAnimator = engine::Handle<GameObject>(&bar);
    combo->objBonusContent = {engine::Handle<GameObject>(&joker), engine::Handle<GameObject>(&coins),
                              engine::Handle<GameObject>(&cards)};

    GameObject& counter = Rect(screen, "CoinCounter", {1, 1}, {-95, -200}, {150, 52});
    Picture(counter, "ui/progress/frame").SetType(engine::ImageType::Sliced);
    GameObject& icon = Rect(counter, "Icon", {0, 0.5f}, {8, 0}, {58, 58});
    Picture(icon, "icon/coin");
    auto* shown = counter.AddComponent<CoinCounter>();
    engine::Text& amount = Words(counter, "Count", {14, 0}, 28);
    shown->text = engine::Handle<engine::Text>(&amount);
    combo->transformCoinsEnd = engine::Handle<GameObject>(&icon);
}

}  // namespace

// The GameUIManager must already be on the screen, as it is looked up once here; without it the
// widgets are built but not registered.
void BuildBonusWidgets(GameObject& screen, GameManager& controller) {
    UI_CardBonus& meter = BuildMeter(screen);
    UI_BossCardCount& boss = BuildBossCounter(screen, controller);
    BuildComboBar(screen);
    // The display registry reaches both.
    if (auto* ui = screen.GetComponent<GameUIManager>()) {
        ui->cardBonus = engine::Handle<UI_CardBonus>(&meter);
        ui->bossCardCount = engine::Handle<UI_BossCardCount>(&boss);
    }
}

}  // namespace pyramid
