/*
 * Copies the free joker count on enabling, shows it after a short delay, and lowers the copy by
 * one on each tap until the content hides at zero.
 */
#include "match/boosters/free_joker.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"

CORVANE_RESET_AT_START(FreeJoker::jokerCardsCount);

void FreeJoker::OnEnable() {
    if (objContent) objContent->SetActive(false);
    if (objGuide) objGuide->SetActive(false);
    // Taken before the 0.2 second delay, so a later change of jokerCardsCount does not show until
    // the next enabling.
    count = jokerCardsCount;
    Invoke("RefreshContent", 0.2f, [this] { RefreshContent(); });
}

void FreeJoker::RefreshContent() {
    if (objContent) objContent->SetActive(count > 0);
    if (count > 0 && textCount) textCount->SetText(std::to_string(count));
}

void FreeJoker::OnButtonTaped() {
    if (objGuide) objGuide->SetActive(false);
    if (count > 0) {
        if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
        --count;
    }
    RefreshContent();
}

void FreeJoker::ShowGuide() {
    if (objGuide) objGuide->SetActive(true);
}
