/*
 * Shows one chest on the map and lets it take its turn as the current one. Turn, claim and
 * countdown live in DataManager and are shared by all chests, while look_ records what this chest
 * displays, so that animations start only on a change. ShowState claims the turn, ShowBox brings
 * the look in line with the stored state, and Update finishes a delayed opening and refreshes the
 * countdown.
 */
#include "pyramid/map/level_box.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "pyramid/map/map_links.h"
#include "pyramid/map/ui_map.h"

void LevelBox::Awake() {
    // Every chest redraws when any chest has been opened.
    engine::Handle<LevelBox> self(this);
    // The callback holds a handle instead of this, so a signal that finds the chest gone does
    // nothing.
    openBox_ = MapLinks::OnOpenBox().Connect([self] {
        if (LevelBox* box = self.Get()) box->ShowBox();
    });
}

void LevelBox::OnEnable() {
    ShowBox();
}

void LevelBox::OnDestroy() {
    openBox_.Disconnect();
}

bool LevelBox::IsCurrent() const {
    return index == DataManager::GetLevelBoxIndex() && !DataManager::GetLevelBoxCollected(index);
}

// Chests before the current index count as open even without a collected flag.
bool LevelBox::LooksOpen() const {
    return DataManager::GetLevelBoxCollected(index) || index < DataManager::GetLevelBoxIndex();
}

namespace {

// A panel of either framework lies over the map.
bool MapCovered() {
    // A missing PanelManager counts as having no panel open.
    const PanelManager* panels = PanelManager::instance();
    return (panels && panels->openCount() > 0) || UIManager::Instance().openCount() > 0;
}

}  // namespace

// Moves look_ towards the stored state and is harmless to repeat. A chest first drawn when already
// open goes from None straight to the open loop; one seen closed goes through Pending and gets the
// burst. A covered map leaves it Pending until Update finds the view clear.
void LevelBox::ShowBox() {
    engine::GameObject* first = gameObject().child(0);
    if (!LooksOpen()) {
        if (look_ != Look::Closed) {
            if (engine::SkeletonGraphic* chest = ani.Get()) chest->animation().SetAnimation(0, "close", true);
            if (engine::SkeletonGraphic* light = ani1.Get())
                light->animation().SetAnimation(0, "close", true);
            if (first) first->SetActive(false);
            look_ = Look::Closed;
        }
    } else if (look_ == Look::Closed) {
        // Opened before the player's eyes: the burst comes when nothing covers the map.
        look_ = Look::Pending;
        if (!MapCovered()) PlayOpen(true);
    } else if (look_ == Look::None) {
        PlayOpen(false);
    }
    ShowTime();
}

void LevelBox::PlayOpen(bool burst) {
    // Set before the skeletons are looked up, so a missing one does not make Update retry each
    // frame.
    look_ = Look::Open;
    if (engine::GameObject* first = gameObject().child(0)) first->SetActive(true);
    if (engine::SkeletonGraphic* chest = ani.Get()) {
        if (burst) {
            // The burst plays once, with the endless loop queued behind it.
            chest->animation().SetAnimation(0, "oppen3", false);
            chest->animation().AddAnimation(0, "oppen4", true, 0);
        } else {
            chest->animation().SetAnimation(0, "oppen4", true);
        }
    }
    if (engine::SkeletonGraphic* light = ani1.Get()) {
        if (burst) {
            light->animation().SetAnimation(0, "oppen1", false);
            light->animation().AddAnimation(0, "oppen2", true, 0);
        } else {
            light->animation().SetAnimation(0, "oppen2", true);
        }
    }
}

// Returns true only when this call makes the chest current. The count of open levels must exceed
// levelIndex: a levelIndex of 20 needs 21.
bool LevelBox::ShowState() {
    if (LevelDataManager::Instance().OpenLevelsCount() <= levelIndex ||
        DataManager::GetLevelBoxCollected(index) || DataManager::GetLevelBoxInit(index)) {
        ShowBox();
        return false;
    }
    // One chest at a time: while another one waits to be claimed this one keeps its turn.
    const int current = DataManager::GetLevelBoxIndex();
    if (current >= 0 && current != index && DataManager::GetLevelBoxInit(current) &&
        !DataManager::GetLevelBoxCollected(current)) {
        ShowBox();
        return false;
    }
    // All three values are stored before ShowBox, because the caption it refreshes reads them. The
    // index must have an entry in levelBoxData, whose first value starts the countdown.
    DataManager::SetLevelBoxInit(index, true);
    DataManager::SetLevelBoxIndex(index);
    DataManager::SetLevelBoxTime(DataManager::levelBoxData[static_cast<std::size_t>(index)][0]);
    ShowBox();
    return true;
}

// Opened chests ignore the tap. The current one opens its box, through the map if there is one,
// and later ones show only their info.
void LevelBox::ShowBoxPanel() {
    if (DataManager::GetLevelBoxCollected(index) || index < DataManager::GetLevelBoxIndex()) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    if (index == DataManager::GetLevelBoxIndex()) {
        if (UIMap* map = UIMap::Instance())
            map->OpenCurrentBox();
        else
            MapLinks::OpenLevelBox({});
        return;
    }
    MapLinks::OpenBoxInfo(levelIndex);
}

void LevelBox::Update() {
    // Checked every frame, ahead of the one-second gate below, so the burst follows as soon as the
    // map is clear.
    if (look_ == Look::Pending && !MapCovered()) PlayOpen(true);
    nextTick_ -= engine::Time::deltaTime();
    if (nextTick_ > 0) return;
    nextTick_ = 1;
    ShowTime();
}

// The current chest counts down to its free opening; the others show nothing under them.
void LevelBox::ShowTime() {
    engine::Text* text = timeText.Get();
    if (!text) return;
    // Being current is not enough: until ShowState has set the init flag there is no countdown to
    // show.
    const bool current = IsCurrent() && DataManager::GetLevelBoxInit(index);
    // The caption under the chest holds the countdown.
    engine::GameObject& caption =
        text->gameObject().parent() ? *text->gameObject().parent() : text->gameObject();
    // The parent is switched so that the whole caption hides with the text; a text without a
    // parent is switched itself.
    caption.SetActive(current);
    if (!current) return;
    const int left = DataManager::GetLevelBoxTime();
    text->SetText(left > 0 ? Utility::GetTimeShortSting(static_cast<float>(left)) : "Open!");
}
