/*
 * Drives the bottom tab bar: which tab is selected, how wide each one is and which can be pressed.
 * A tab press goes through Press, which fires the animator's trigger for the move, stores the new
 * focus and calls RefreshContent. RefreshContent rebuilds the whole look from currentFocus, the
 * open level count and the video state, so it can be called at any time, and both signals
 * connected in Awake do so.
 */
#include "levelscene/tab/map_bottom_items.h"

#include "engine/storage/preference_store.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "levelscene/farm/feed_controller.h"
#include "levelscene/settings/panel_pause.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"

namespace {

// The trigger from one tab to another; none for the tab already selected.
const char* Trigger(int from, int to) {
    // Rows are the tab left, columns the tab entered, so from 1 to 2 gives "map_to_farm".
    static constexpr const char* triggers[3][3] = {{nullptr, "flower_to_map", "flower_to_farm"},
                                                   {"map_to_flower", nullptr, "map_to_farm"},
                                                   {"farm_to_flower", "farm_to_map", nullptr}};
    // Guards the table against an index outside it; the caller treats null as no animation.
    if (from < 0 || from > 2 || to < 0 || to > 2) return nullptr;
    return triggers[from][to];
}

}  // namespace

void MapBottomItems::Awake() {
    // Connected from Awake to OnDestroy rather than by enabling, so changes also reach the bar
    // while it is hidden.
    openLevelChanged_ =
        LevelDataManagerCV::Instance().actionOpenLevelChanged.Connect([this] { RefreshContent(); });
    videoChanged_ = SystemNotify::actionVideoStatusChanged.Connect([this] { RefreshContent(); });
}

void MapBottomItems::OnDestroy() {
    openLevelChanged_.Disconnect();
    videoChanged_.Disconnect();
}

void MapBottomItems::OnEnable() {
    // Set directly, without a trigger, so nothing is animated when the bar appears.
    currentFocus = 1;
    RefreshContent();
}

void MapBottomItems::Press(int tab) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    // Must run before currentFocus is overwritten, as the trigger depends on the old tab. Pressing
    // the selected tab gives null, so it neither animates nor resets the bottom ads.
    if (const char* trigger = Trigger(currentFocus, tab)) {
        if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
        if (PanelLinks::resetBottomAds) PanelLinks::resetBottomAds();
    }
    currentFocus = tab;
    RefreshContent();
}

void MapBottomItems::OnButtonFlowersTaped() {
    Press(0);
}

void MapBottomItems::OnButtonHomeTaped() {
    if (!HasFarmTaped()) SetHasFarmTaped(true);
    Press(1);
}

void MapBottomItems::OnButtonFarmTaped() {
    Press(2);
}

void MapBottomItems::OnButtonSettingTaped() {
    // Set before the panel opens, because its exit button reads it to decide what leaving means.
    PanelPause::type = SettingType::Level;
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::UISetting);
}

void MapBottomItems::OnButtonLeaderboardTaped() {
    SystemPorting::OpenRank();
}

void MapBottomItems::RefreshContent() {
    // Switched off during the resizing and on again at the end, so the bar is laid out once from
    // the final widths.
    if (engine::ContentSizeFitter* fitter = contentSizeFitter.Get()) fitter->SetEnabled(false);
    // The two limits differ by one: with openLevel at 7, seven open levels enable the flowers but
    // not the farm, which needs eight and a ready video.
    const int open = LevelDataManagerCV::Instance().OpenLevelsCount();
    for (const auto& b : buttonFlowers)
        if (engine::Button* button = b.Get()) button->SetInteractable(open >= FeedController::openLevel);
    for (const auto& b : buttonFarms)
        if (engine::Button* button = b.Get())
            button->SetInteractable(SystemNotify::isVideoReady && open > FeedController::openLevel);
    for (int i = 0; i < kTabs; ++i) {
        const bool selected = i == currentFocus;
        const auto k = static_cast<std::size_t>(i);
        if (engine::GameObject* on = objItemsSelected[k].Get()) {
            on->SetActive(selected);
            // The width follows the selection; the height stays the bar's.
            if (engine::GameObject* tab = on->parent()) {
                // The object resized is the parent of the selected look, so both looks of a tab
                // must sit under that parent.
                auto& rect = engine::RectTransform::Of(*tab);
                rect.SetSizeDelta({selected ? kSelectedWidth : kNormalWidth, rect.sizeDelta().y});
            }
        }
        if (engine::GameObject* off = objItemsNormal[k].Get()) off->SetActive(!selected);
    }
    if (engine::ContentSizeFitter* fitter = contentSizeFitter.Get()) fitter->SetEnabled(true);
}

bool MapBottomItems::HasFarmTaped() const {
    return engine::PlayerPrefs::GetInt("farm_icon_taped", 0) == 1;
}

void MapBottomItems::SetHasFarmTaped(bool taped) {
    engine::PlayerPrefs::SetInt("farm_icon_taped", taped ? 1 : 0);
}
