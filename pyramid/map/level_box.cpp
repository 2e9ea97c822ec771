#include "pyramid/map/level_box.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "pyramid/map/map_links.h"
#include "pyramid/map/ui_map.h"

void LevelBox::Awake() {
    // Every chest redraws when any chest has been opened.
    engine::Handle<LevelBox> self(this);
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

bool LevelBox::LooksOpen() const {
    return DataManager::GetLevelBoxCollected(index) || index < DataManager::GetLevelBoxIndex();
}

void LevelBox::ShowBox() {
    const bool open = LooksOpen();
    aniName = open ? "oppen4" : "close";
    if (engine::Image* chest = ani.Get())
        chest->SetSprite(ArtLibrary::Get(open ? "pyramid/map/chest_open" : "pyramid/map/chest"));
    if (engine::Image* glow = ani1.Get()) glow->gameObject().SetActive(open);
    if (engine::GameObject* first = gameObject().child(0)) first->SetActive(open);
    ShowTime();
}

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
    DataManager::SetLevelBoxInit(index, true);
    DataManager::SetLevelBoxIndex(index);
    DataManager::SetLevelBoxTime(DataManager::levelBoxData[static_cast<std::size_t>(index)][0]);
    ShowBox();
    return true;
}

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
    nextTick_ -= engine::Time::deltaTime();
    if (nextTick_ > 0) return;
    nextTick_ = 1;
    ShowTime();
}

// The current chest counts down to its free opening; the others show nothing under them.
void LevelBox::ShowTime() {
    engine::Text* text = timeText.Get();
    if (!text) return;
    const bool current = IsCurrent() && DataManager::GetLevelBoxInit(index);
    // The caption under the chest holds the countdown.
    engine::GameObject& caption =
        text->gameObject().parent() ? *text->gameObject().parent() : text->gameObject();
    caption.SetActive(current);
    if (!current) return;
    const int left = DataManager::GetLevelBoxTime();
    text->SetText(left > 0 ? Utility::GetTimeShortSting(static_cast<float>(left)) : "Open!");
}
