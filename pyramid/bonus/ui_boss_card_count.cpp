/*
 * Shows the boss-joker count it is given and sells a joker: AddJoker checks the game state, then
 * the price, and takes the coins before it starts the game's coroutine.
 */
#include "pyramid/bonus/ui_boss_card_count.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "pyramid/game_manager.h"
#include "store/system_porting.h"

namespace pyramid {

void UI_BossCardCount::ShowBossCount(int count) {
    if (engine::Text* text = bossCount.Get()) text->SetText(std::to_string(count));
    // Zero or less counts as an empty pile; a locked tool keeps the button hidden even then.
    if (engine::GameObject* button = addJoker.Get())
        button->SetActive(count <= 0 && !DataManager::IsToolLocked(0));
}

void UI_BossCardCount::ResetData() {
    if (engine::Text* text = bossCount.Get()) text->SetText("0");
}

void UI_BossCardCount::AddJoker() {
    GameManager* game = GameManager::instance();
    if (!game || !game->started() || game->isGameOver) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    // Exactly 99 coins are enough; with 98 the shop opens and nothing is deducted.
    if (DataManager::GetGoldCount() < kJokerPrice) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    SystemPorting::SendStatisticsToAndroid("BuyTool1_1_UFO");
    DataManager::ChangeGoldCount(-kJokerPrice);
    // The joker sets out from the buy button, or from this component's own object if the button is
    // gone.
    const engine::GameObject* button = addJoker.Get();
    StartCoroutine(game->AddJokerFromLeft(button ? button->transform().position() : transform().position()));
}

}  // namespace pyramid
