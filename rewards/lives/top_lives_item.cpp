/*
 * Turns the state of LivesModel into the widget's texts. RefreshContent does the whole job and is
 * reached from Start, from a one-second repeat and from the model's change signal, so it must give
 * the same result however often it runs. Awake supplies the model that it needs.
 */
#include "rewards/lives/top_lives_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/panels/panel_manager.h"
#include "localisation/multi_language.h"
#include "rewards/lives/lives_model.h"

namespace {

constexpr int kFullTextId = 3;

// A text that was not assigned is skipped, so a layout may leave one out.
void Show(engine::Text* text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void TopLivesItem::Awake() {
    model = &LivesModel::Instance();
    LivesModel::OnLivesChange.Connect(*this, [this] { RefreshContent(); });
}

void TopLivesItem::Start() {
    RefreshContent();
    InvokeRepeating("RefreshContent", 1, 1, [this] { RefreshContent(); });
}

void TopLivesItem::OnButtonLivesTaped() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    PanelManager* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("TopLivesItem: no panel manager to open the lives shop");
        return;
    }
    panels->EnterPanel(PanelType::LivesShop);
}

void TopLivesItem::RefreshContent() {
    if (!model) return;
    // The tick comes first, so the texts show the lives as they are now.
    model->TimePassOneSeconds();
    // An unlimited period takes precedence and returns early, so the normal path below has to undo
    // both visibility changes.
    const int unlimitedLeft = model->GetUnlimitedLeftTime();
    if (unlimitedLeft > 0) {
        SetText(textCountDown, Utility::GetTimeSting(static_cast<float>(unlimitedLeft)));
        if (textUnlimited) textUnlimited->SetActive(true);
        Show(textLivesCount, false);
        return;
    }
    const int lives = model->CurrentLives();
    SetText(textLivesCount, std::to_string(lives));
    Show(textLivesCount, true);
    if (textUnlimited) textUnlimited->SetActive(false);
    if (lives >= model->MaxLives()) {
        SetText(textCountDown, MultiLanguage::GetLanguageStringById(kFullTextId));
    } else {
        // With 400 s of the interval passed, the text shows 1800 - 400 = 1400 s.
        const int toNextLife = LivesModel::kRefillSeconds - model->PassedSeconds();
        SetText(textCountDown, Utility::GetTimeShortSting(static_cast<float>(toNextLife)));
    }
}
