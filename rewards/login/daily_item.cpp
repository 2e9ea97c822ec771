/*
 * Polls DailyLoginMode once a second to show or hide the calendar's icon and its badge, and opens
 * the login panel on a tap.
 */
#include "rewards/login/daily_item.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/panels/ui_manager.h"
#include "rewards/login/daily_login_mode.h"

void DailyItem::OnEnable() {
    Refresh();
    // The clock's answer can come while the level scene shows.
    CancelInvoke("Refresh");
    // OnEnable runs again whenever the component is re-enabled; without dropping the old timer
    // first, two would poll side by side.
    InvokeRepeating("Refresh", 1, 1, [this] { Refresh(); });
}

void DailyItem::Refresh() {
    DailyLoginMode& mode = DailyLoginMode::Instance();
    const bool valid = mode.IsValid();
    if (engine::GameObject* icon = slot.Get()) icon->SetActive(valid);
    if (engine::GameObject* badge = objContent.Get()) badge->SetActive(valid && mode.GetNextBonusTime() == 0);
}

void DailyItem::OnButtonTaped(int /*index*/) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
}
