/*
 * Shows the stored gold card count and refreshes it on each change signal. The text is always
 * filled from the store, never from a passed value.
 */
#include "foundation/counters/card_gold.h"

#include <string>

#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "foundation/core/process_reset.h"

CORVANE_RESET_AT_START(CardGold::collectCardCount, CardGold::actionCardChanged);

int CardGold::Count() {
    return engine::PlayerPrefs::GetInt(kKey, 0);
}

void CardGold::SetCount(int value) {
    engine::PlayerPrefs::SetInt(kKey, value);
    // Raised after the write, because the handlers reread the count through Count().
    actionCardChanged.Raise();
}

void CardGold::Awake() {
    actionCardChanged.Connect(*this, [this] { RefreshCOntent(); });
}

void CardGold::Start() {
    RefreshCOntent();
}

void CardGold::RefreshCOntent() {
    if (cardText) cardText->SetText(std::to_string(Count()));
}
