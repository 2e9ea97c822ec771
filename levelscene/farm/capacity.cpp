/*
 * Shows owned animals against farm capacity, for example 3/10, and opens the expansion panel on
 * request. Awake subscribes to animal changes and Start writes the first text, since the
 * subscription alone shows nothing until a change is announced.
 */
#include "levelscene/farm/capacity.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"

void Capacity::Awake() {
    DataManager::OnChangeAnimal.Connect(*this, [this] { ShowCapacity(); });
}

void Capacity::Start() {
    ShowCapacity();
}

void Capacity::ShowCapacity() {
    // The label is optional; without it the counter does nothing.
    if (!capacityText) return;
    capacityText->SetText(std::to_string(DataManager::GetAnimalAllCount()) + "/" +
                          std::to_string(DataManager::GetFarmCapacity()));
}

void Capacity::Add() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    auto* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("Capacity: no panel manager; the farm expansion panel is not opened");
        return;
    }
    panels->EnterPanel(PanelType::ExpandFarm);
}
