/*
 * Shows the saved star count as text and as a fill bar, and redraws both when DataManager signals
 * a change or the component is enabled. The count is clamped to 0..kFull for display only, so a
 * saved 23 reads "20/20" with a full bar.
 */
#include "pyramid/map/star_bonus_meter.h"

#include <algorithm>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "pyramid/map/map_links.h"

void StarBonusMeter::Awake() {
    engine::Handle<StarBonusMeter> self(this);
    // The slot holds a handle, so a signal that arrives after the meter is gone does nothing.
    change_ = DataManager::OnStarBonusStarCountChange.Connect([self](int) {
        if (StarBonusMeter* meter = self.Get()) meter->Refresh();
    });
}

void StarBonusMeter::OnEnable() {
    Refresh();
}

void StarBonusMeter::Refresh() {
    const int stars = std::clamp(DataManager::GetStarBonusStarCount(), 0, kFull);
    if (engine::Text* text = countText.Get())
        text->SetText(std::to_string(stars) + "/" + std::to_string(kFull));
    if (engine::Image* bar = fill.Get()) bar->SetFillAmount(static_cast<float>(stars) / kFull);
}

void StarBonusMeter::OnTap() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    MapLinks::OpenStarBonus();
}
