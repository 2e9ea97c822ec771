/*
 * Pays a reward vector in two stages: the coins in slot 0 first, then the rest through the bonus
 * panel. The coroutine waits for the coin flight before it opens that panel. With nothing but
 * coins, the box-again offer follows directly instead.
 */
#include "rewards/boxes/box_payout.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/boxes/panel_box_again.h"
#include "rewards/popup/panel_bonus_get.h"

namespace box_payout {

engine::Routine PayOut(GameTables::RewardVector bonus, CoinFlyArt art, std::function<void()> onDone,
                       CoinFlyStyle style) {
    AudioManager* runner = AudioManager::instance();
    PanelManager* panels = PanelManager::instance();
    if (bonus[0] > 0 && (runner == nullptr || panels == nullptr)) {
        engine::log::Error("box payout: no sound player or panel root to fly {} coins; paid at once",
                           bonus[0]);
        DataManager::ChangeGoldCount(bonus[0]);
    } else if (bonus[0] > 0) {
        // Named first: the compiler mishandles temporaries inside a co_await expression.
        engine::Routine fly = FlyCoins(engine::Handle<engine::Component>(runner),
                                       engine::Handle<engine::GameObject>(&panels->gameObject()), bonus[0],
                                       std::move(art), std::move(style));
        co_await fly;
    }
    // The coins are dealt with by now; clearing the slot keeps them out of the bonus handed to the
    // panel.
    bonus[0] = 0;
    bool more = false;
    for (std::size_t i = 1; i < bonus.size(); ++i)
        more = more || bonus[i] > 0;
    if (more) {
        PanelBonusGet::normalBonus = bonus;
        PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
        if (PanelManager* p = PanelManager::instance()) p->EnterPanel(PanelType::BonusGet);
    } else {
        OfferAgain();
    }
    // Runs once the panel is requested, without waiting for the player to close it.
    if (onDone) onDone();
}

void OfferAgain() {
    // The offer opens only while this flag is set; without a panel root nothing happens.
    if (!PanelBoxAgain::openBoxAgain) return;
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::BoxAgain);
}

}  // namespace box_payout
