/*
 * Runs the undo button: what it shows, its tint, and what a tap costs. UnDo asks the controller to
 * take the move back and charges only when that succeeds, from the stored undos first and from
 * coins otherwise. ShowCount then redraws the button from the stored count and the shared price.
 * Initialize has to run before any tinting, since it gathers the images that Tint colours.
 */
#include "pyramid/display/undo_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "pyramid/game_manager.h"
#include "store/system_porting.h"

namespace pyramid {
namespace {

void TapSound() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

}  // namespace

void UI_UnDoButton::Initialize() {
    unDoPrice = kFirstPrice;
    images_.clear();
    for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true))
        images_.push_back(engine::Handle<engine::Image>(image));
    ShowCount();
    CloseUnDo();
}

void UI_UnDoButton::ShowCount() {
    const int stored = DataManager::GetUnDoCount();
    SetShown(count, stored > 0);
    SetShown(price, stored <= 0);
    if (engine::Text* text = countText.Get()) text->SetText(std::to_string(stored));
    if (engine::Text* text = priceText.Get()) text->SetText(std::to_string(unDoPrice));
}

// Sets the look and the flag only. UnDo does not read the flag; whether a move can be taken back
// is the controller's answer.
void UI_UnDoButton::Tint(bool open) {
    opened_ = open;
    const engine::Color tint = open ? engine::Color::White() : engine::Color(0.7f, 0.7f, 0.7f, 1);
    for (const auto& handle : images_)
        if (engine::Image* image = handle.Get()) image->SetColor(tint);
}

void UI_UnDoButton::CloseUnDo() {
    Tint(false);
}

void UI_UnDoButton::OpenUnDo() {
    Tint(true);
}

void UI_UnDoButton::UnDo() {
    GameManager* game = GameManager::instance();
    if (!game || game->isGameOver) return;
    // The host hears of each undo taken as a use (and, for coins, an exchange) of the eighth tool.
    static const std::string kUndoItem = "tool8";
    if (DataManager::GetUnDoCount() > 0) {
        // A refused undo leaves here before the sound, the count and the reports to the host.
        if (!game->UnDo()) return;
        SystemPorting::SendStatisticsToAndroid("UnDo");
        TapSound();
        DataManager::ChangeUnDoCount(-1);
        ShowCount();
        SystemPorting::OnUse(kUndoItem, 1);
        return;
    }
    // Coins are checked before the controller is asked, so a player who is short goes to the shop
    // with the table unchanged.
    if (DataManager::GetGoldCount() < unDoPrice) {
        TapSound();
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    if (!game->UnDo()) return;
    SystemPorting::SendStatisticsToAndroid("UnDo");
    TapSound();
    // The current price is charged before it rises: three paid undos in one level cost 60, 90 and
    // 120 coins.
    DataManager::ChangeGoldCount(-unDoPrice);
    unDoPrice += kPriceStep;
    ShowCount();
    SystemPorting::OnExchange(kUndoItem, 1);
    SystemPorting::OnUse(kUndoItem, 1);
}

}  // namespace pyramid
