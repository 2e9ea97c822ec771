/*
 * Hooks the lives widget into the program: Awake publishes it as the shared instance and
 * subscribes it to the strength event, each enabling starts a timer chain, and the button leads to
 * the lives shop.
 */
#include "foundation/counters/strength.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"

void Strength::Awake() {
    instance_ = engine::Handle<Strength>(this);
    DataManager::OnStrengthChange.Connect(*this, [this] { ShowStrength(); });
}

void Strength::OnEnable() {
    StartCoroutine(Timer(true));
}

engine::Routine Strength::Timer(bool firstOfChain) {
    // Only the head of a chain is counted; follow-ups pass false.
    if (firstOfChain) ++timerChains_;
    co_await engine::Wait(1);
    StartCoroutine(Timer(false));
}

void Strength::ButtonAdd() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    PanelManager* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("Strength: no panel manager to open the lives shop");
        return;
    }
    panels->EnterPanel(PanelType::LivesShop);
}
