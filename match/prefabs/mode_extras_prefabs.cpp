#include "match/prefabs/mode_extras_prefabs.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/counters/gold.h"
#include "foundation/displays/show_sprite_num.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/widgets/widget_art.h"
#include "localisation/multi_language.h"
#include "match/banner/booster_images.h"
#include "match/board/corvane.h"
#include "match/board/stock_count.h"
#include "match/boosters/booster_item_corvane.h"
#include "match/boosters/coin_item.h"
#include "match/boosters/free_joker.h"
#include "match/boosters/game_items_cv.h"
#include "match/boosters/item_store.h"
#include "match/boosters/panda_booster.h"
#include "match/results/fireworks_ctrl.h"
#include "match/score/play_ui.h"
#include "match/undo/undo_ctrl.h"

using engine::Color;
using engine::GameObject;
using play_ui::Centred;
using play_ui::Label;
using play_ui::Picture;

namespace {

// The stock's digits: the row's pitch (0.4 of its own units) at 60 canvas units a unit, under the stock.
constexpr float kDigitPitch = 0.4f;
constexpr float kStockDigitScale = 60;
constexpr float kStockCountY = -100;

constexpr int kTextFree = 19;
constexpr int kBoosterKinds = 7;

// The picture of booster kind k as the bar draws it.
const char* KindArt(int kind) {
    switch (static_cast<BoosterTypeCV>(kind)) {
        case BoosterTypeCV::Turnover:
            return "icon/tool/3";
        case BoosterTypeCV::Add3Cards:
            return "icon/tool/4";
        case BoosterTypeCV::AddJoker:
            return "icon/tool/5";
        case BoosterTypeCV::Wild:
            return "icon/tool/0";
        case BoosterTypeCV::Fireworks:
            return "icon/tool/6";
        case BoosterTypeCV::Undo:
            return "icon/undo";
        default:
            return "icon/tool/2";
    }
}

// The picture of an item of GameItemCV.
const char* ItemArt(int item) {
    switch (static_cast<GameItemCV>(item)) {
        case GameItemCV::Gems:
            return "icon/gem";
        case GameItemCV::Coins:
            return "icon/coin";
        case GameItemCV::Lives:
            return "icon/heart";
        case GameItemCV::Points:
            return "icon/gold_card";
        default:
            return KindArt(item - 4);
    }
}

// The lucky-suit charges: a column at the table's left edge, each shown only where its suit is open
// and the level switches it on. The column shows them afresh at every level start.
class PandaColumn : public engine::Component {
  public:
    std::vector<GameObject*> charges;
    // A level start deals its level 0.3 s after the screen shows: the charges look at it once it is in.
    void OnEnable() override {
        for (GameObject* charge : charges)
            if (charge) charge->SetActive(false);
        Invoke("ShowCharges", kAfterDeal, [this] {
            for (GameObject* charge : charges)
                if (charge) charge->SetActive(true);
        });
    }
    static constexpr float kAfterDeal = 0.5f;
};

void BuildPandaBoosters(GameObject& game) {
    GameObject& column = Centred(game, "PandaBoosters", {-318, -120}, {70, 320});
    auto* keeper = column.AddComponent<PandaColumn>();
    static const char* kSuitArt[] = {"card/suit/spades", "card/suit/hearts", "card/suit/clubs",
                                     "card/suit/diamonds"};
    for (int suit = 0; suit < 4; ++suit) {
        const auto type = static_cast<CardTypeCV>(static_cast<int>(CardTypeCV::LuckySpade) + suit);
        GameObject& root =
            Centred(column, "PandaBooster" + std::to_string(suit), {0, 120.0f - 80 * suit}, {64, 72});
        Picture(root, "play/slot").raycastTarget = true;
        auto* panda = root.AddComponent<PandaBooster>();
        panda->cardType = type;
        Picture(Centred(root, "Suit", {0, 6}, {36, 36}), kSuitArt[suit]);
        GameObject& bar = Centred(root, "Fill", {0, -26}, {54, 10});
        engine::Image& fill = Picture(bar, "ui/pixel");
        fill.SetColor(palette::kGoldLight);
        fill.SetType(engine::ImageType::Filled);
        panda->imageFill = &fill;
        GameObject& free = Centred(root, "TextFree", {0, 30}, {70, 22});
        Label(free, 16, palette::kGoldLight).SetText(MultiLanguage::GetLanguageStringById(kTextFree));
        panda->textFree = &free;
        GameObject& spark = Centred(root, "Particle", {0, 0}, {70, 80});
        Picture(spark, "play/sparkle").SetColor(Color(1, 1, 1, 0.5f));
        panda->objCardParticle = &spark;
        // A full charge flies its lucky card to the reserve; otherwise the tap only looks at it.
        root.AddComponent<engine::Button>()->onClick.AddListener(*panda, [panda] {
            if (panda->Progress() >= PandaBoosterModel::kFull)
                panda->BoosterToReserve(true);
            else
                panda->OnButtonTaped();
        });
        keeper->charges.push_back(&root);
    }
}

// The level's free jokers, as a badge over the joker tool of the bar (the match levels give none).
void BuildFreeJoker(GameObject& bar) {
    GameObject* jokerSlot = bar.FindChild("BoosterBottom0");
    GameObject& root = Centred(jokerSlot ? *jokerSlot : bar, "FreeJoker", {0, 52}, {80, 30});
    auto* badge = root.AddComponent<FreeJoker>();
    GameObject& content = Centred(root, "Content", {0, 0}, {80, 30});
    Picture(content, "play/badge/green").raycastTarget = true;
    GameObject& text = Centred(content, "Count", {0, 1}, {80, 28});
    badge->textCount = &Label(text, 20);
    badge->objContent = &content;
    GameObject& guide = Centred(root, "Guide", {0, 30}, {60, 60});
    Picture(guide, "play/guide/hand");
    badge->objGuide = &guide;
    content.AddComponent<engine::Button>()->onClick.AddListener(*badge, [badge] { badge->OnButtonTaped(); });
}

// The gem-bought items wear pictures of their kind and a gem icon on their price.
void DressItems(GameObject& bar) {
    for (std::size_t i = 0; i < bar.childCount(); ++i) {
        GameObject* slot = bar.child(i);
        auto* item = slot->GetComponent<BoosterItemCorvane>();
        if (!item) continue;
        if (GameObject* icon = slot->FindChild("Icon")) {
            auto* images = icon->AddComponent<BoosterImages>();
            for (int kind = 0; kind < kBoosterKinds; ++kind) {
                GameObject& picture = Centred(*icon, "Kind" + std::to_string(kind), {0, 0}, {58, 58});
                Picture(picture, KindArt(kind));
                images->objItems.push_back(&picture);
            }
            // The item's own picture now comes from the kind pictures.
            if (auto* own = icon->GetComponent<engine::Image>()) own->SetColor(Color(1, 1, 1, 0));
            images->SetType(item->type);
        }
        GameObject* price = slot->FindChild("No");
        GameObject* gem = price ? price->FindChild("Gem") : nullptr;
        if (!gem) continue;
        auto* icon = gem->AddComponent<GameItemsCV>();
        auto* pictures = gem->AddComponent<BooterItemImages>();
        for (int k = 0; k <= static_cast<int>(GameItemCV::Add5Cards); ++k) {
            GameObject& picture = Centred(*gem, "Item" + std::to_string(k), {0, 0}, {26, 26});
            Picture(picture, ItemArt(k));
            icon->objItems.push_back(&picture);
            pictures->objItems.push_back(&picture);
        }
        if (auto* own = gem->GetComponent<engine::Image>()) own->SetColor(Color(1, 1, 1, 0));
        icon->gameItem = BoosterModelCV::Instance().GetValuationType(item->type) == 1 ? GameItemCV::Gems
                                                                                      : GameItemCV::Coins;
        icon->Refresh();
    }
}

// The store entry under the settings gear, for players past the first fifteen levels: the booster shop.
void BuildItemStore(GameObject& game) {
    GameObject& root = Centred(game, "ItemStore", {316, 466}, {64, 64});
    auto* store = root.AddComponent<ItemStore>();
    Picture(root, "play/slot").raycastTarget = true;
    Picture(Centred(root, "Icon", {0, 0}, {46, 46}), "icon/tool/2");
    root.AddComponent<engine::Button>()->onClick.AddListener(*store, [] {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::ToolShop2);
    });
}

// The coin counter of the game screen is the mode's coin item too: a tap on it opens the coin shop.
void DressCoinCounter(GameObject& game) {
    GameObject* counter = game.FindChild("Gold");
    if (!counter) return;
    auto* coins = counter->AddComponent<CoinItem>();
    if (Gold* gold = counter->GetComponent<Gold>()) coins->TextCount = gold->goldText;
    if (!counter->GetComponent<engine::Image>()) Picture(*counter, "ui/pixel").SetColor(Color(0, 0, 0, 0));
    counter->GetComponent<engine::Image>()->raycastTarget = true;
    counter->AddComponent<engine::Button>()->onClick.AddListener(*coins, [coins] { coins->OnButtonTaped(); });
}

// The win's show: bursts over the table, below every panel.
void BuildFireworks(GameObject& game) {
    GameObject& root = Centred(game, "Fireworks", {0, 120}, {720, 900});
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName(play_ui::kPlayLayer);
    canvas->SetSortingOrder(500);
    root.AddComponent<FireworksCtrl>();
    static const engine::Vec2 kBursts[] = {{-200, 280}, {190, 200}, {0, 380}, {-120, -60}, {210, -140}};
    static const Color kColours[] = {Color::Hex(0xFFD75E), Color::Hex(0xFF6F91), Color::Hex(0x7FE3FF),
                                     Color::Hex(0xB6FF7A), Color::Hex(0xFFA54F)};
    for (int i = 0; i < 5; ++i) {
        GameObject& burst = Centred(root, "Burst" + std::to_string(i), kBursts[i], {220, 220});
        Picture(burst, "play/star_burst").SetColor(kColours[i]);
        burst.transform().SetLocalScale({0.2f, 0.2f, 1});
        engine::DoScale(burst.transform(), engine::Vec3{1.2f, 1.2f, 1}, 0.9f)
            .SetDelay(0.15f * i)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetEase(engine::Ease::OutQuad);
    }
}

}  // namespace

// The stock's count under its place on the bottom row, as world digits over the cards' layers.
void BuildStockCount(GameObject& game) {
    auto* board = game.GetComponent<Corvane>();
    GameObject* world = board ? board->objWorld : nullptr;
    if (!world || !board->transformLeftStartPos) {
        engine::log::Error("mode extras: no board world for the stock count");
        return;
    }
    const engine::Vec3 stock = board->transformLeftStartPos->localPosition();
    GameObject* holder = world->CreateChild("StockCount");
    holder->transform().SetLocalPosition(
        {stock.x - kDigitPitch * kStockDigitScale / 2, stock.y + kStockCountY, 0});
    holder->transform().SetLocalScale({kStockDigitScale, kStockDigitScale, 1});
    GameObject* row = holder->CreateChild("Digits");
    auto* digits = row->AddComponent<ShowSpriteNum>();
    digits->numSprite = WidgetArt::Digits();
    for (int i = 0; i < 3; ++i) {
        auto* digit = row->CreateChild("Num" + std::to_string(i))->AddComponent<engine::SpriteRenderer>();
        digit->SetSortingLayerName("Play");
        digits->num.push_back(digit);
    }
    auto* count = holder->AddComponent<StockCount>();
    count->board = board;
    count->digits = digits;
}

void BuildModeExtras(GameObject& game) {
    BuildPandaBoosters(game);
    if (GameObject* bar = game.FindChild("BoosterBar")) {
        BuildFreeJoker(*bar);
        DressItems(*bar);
        if (GameObject* undo = bar->FindChild("BoosterUndo")) undo->AddComponent<UndoCtrl>();
    }
    BuildItemStore(game);
    DressCoinCounter(game);
    BuildFireworks(game);
    BuildStockCount(game);
}
