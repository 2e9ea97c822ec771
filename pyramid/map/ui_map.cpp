/*
 * Places a scrolled map whose three slices are reused: the distance of the content from its
 * position at Awake gives the map cycle of each slice, which is then moved by that many cycle
 * heights and renumbered. Init runs the entry in a fixed order: it measures the slices, picks the
 * level, searches the cycles for that level's button, then shows a popup or takes the next step.
 * The static flags steer both the choice of level and the step after it, so the level has to be
 * picked before a popup clears them. Steps that wait run as coroutines, which fetch their objects
 * again after a wait.
 */
#include "pyramid/map/ui_map.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <pugixml.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "foundation/scene/scene_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "localisation/multi_language.h"
#include "match/results/item_rate_model.h"
#include "pyramid/map/level_box.h"
#include "pyramid/map/level_button.h"
#include "pyramid/map/map_links.h"
#include "pyramid/map/map_slice.h"
#include "rewards/boxes/panel_star_bonus.h"
#include "rewards/login/daily_login_model.h"
#include "store/timer_gift_icon.h"

namespace {

constexpr const char* kCreations = "PalyGameTimes";
constexpr const char* kFarmAnnounced = "chicken_has_open";
constexpr int kCongratulationsText = 22, kYouHaveGotText = 23, kChickenText = 40;

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
}

PanelManager* Panels() {
    PanelManager* panels = PanelManager::instance();
    if (!panels) engine::log::Error("UIMap: no panel manager in the scene");
    return panels;
}

}  // namespace

// Slice cycles are counted from the content position stored here, so it has to be taken before the
// map scrolls. The creation counter goes up on each Awake, and only the one that brings it from 0
// to 1 shows the welcome, unless isTest is set.
void UIMap::Awake() {
    instance_ = engine::Handle<UIMap>(this);
    if (engine::RectTransform* content = scrollRect.Get()) scrollOriginalPosY = content->anchoredPosition().y;
    const int creations = engine::PlayerPrefs::GetInt(kCreations, 0) + 1;
    engine::PlayerPrefs::SetInt(kCreations, creations);
    if (engine::GameObject* welcome = objWelcome.Get())
        welcome->SetActive(creations == 1 && !DataManager::isTest);
    if (engine::ScrollRect* view = scrollView.Get()) {
        engine::Handle<UIMap> self(this);
        // The listener holds a handle rather than `this`, so a scroll view that outlives the map
        // calls nothing.
        view->onValueChanged.AddListener([self](engine::Vec2) {
            if (UIMap* map = self.Get()) map->OnMove();
        });
    }
}

void UIMap::OnEnable() {
    // The map stands alone, as the pyramid play screen does: the match mode's screens (and the scenery
    // they draw on the world's layer) go while it shows; the home button brings them back.
    if (SceneMngr* scenes = SceneMngr::Instance()) {
        if (engine::GameObject* level = scenes->objLevel.Get()) level->SetActive(false);
        if (engine::GameObject* game = scenes->objGame.Get()) game->SetActive(false);
    }
    Invoke("HideBottomAds", 0.1f, [this] { HideBottomAds(); });
}

void UIMap::HideBottomAds() {
    if (PanelLinks::resetBottomAds) PanelLinks::resetBottomAds();
}

void UIMap::Init() {
    if (engine::ScrollRect* view = scrollView.Get()) {
        view->SetEnabled(true);
        view->StopMovement();
    }
    // SetMapSlicePos moves these same rects, so they go back to their set positions before they
    // are measured below. Without this, a second Init after scrolling would take the shifted
    // positions as the origins and add the cycle offset on top of them.
    for (std::size_t i = 0; i < 3; ++i)
        if (engine::RectTransform* rect = mapSliceRect[i].Get())
            rect->SetAnchoredPosition(mapSliceOriginalPos[i]);
    // This reads isNext and isRetry, which MoveMapToLevel may clear through ShowPanel or
    // EntryNextStep, so it has to come first.
    GetOpenedMaxLevel();
    for (std::size_t i = 0; i < 3; ++i)
        if (engine::RectTransform* rect = mapSliceRect[i].Get()) {
            mapSliceHeight[i] = rect->sizeDelta().y;
            mapSliceOriginalPosY[i] = rect->anchoredPosition().y;
        }
    SetMapSlicePos();
    MoveMapToLevel();
}

void UIMap::GetOpenedMaxLevel() {
    LevelDataManager& levels = LevelDataManager::Instance();
    openedMaxLevel = (isNext || isRetry) ? levels.CurrentLevel() : levels.OpenLevelsCount();
    // Past the last level (all 500 won) the map stands on the last one.
    openedMaxLevel = std::clamp(openedMaxLevel, 1, DataManager::stageMax);
}

// Splits the drop of the content's y below the origin into whole cycles c and a remainder r, then
// lets the first slice run ahead or the third lag behind near a cycle's ends. With heights of 1900
// the limits are about 4491 and 1267: a drop of 5500 gives c = 0, r = 5500 and cycles {1, 0, 0},
// while 6000 gives c = 1, r = 242 and {1, 1, 0}. At a drop of 0 the third slice takes cycle -1.
std::array<int, 3> UIMap::SliceCycles(float contentY, float originY, const std::array<float, 3>& heights) {
    const float d = originY - contentY;
    const int c = static_cast<int>(d / std::trunc(totalHieght));
    const float r = std::fmod(d, totalHieght);
    std::array<int, 3> cycle{c, c, c};
    if (r > totalHieght - heights[2] / 1.5f) cycle[0] = c + 1;
    if (r < heights[0] / 1.5f) cycle[2] = c - 1;
    return cycle;
}

void UIMap::OnMove() {
    SetMapSlicePos();
}

void UIMap::SetContent(float y) {
    if (engine::RectTransform* content = scrollRect.Get()) content->SetAnchoredPosition({0, y});
}

void UIMap::SetMapSlicePos() {
    engine::RectTransform* content = scrollRect.Get();
    if (!content) return;
    const float y = content->anchoredPosition().y;
    if (y > kTopPosY)
        SetContent(kTopPosY);
    else if (y < endPosY)
        SetContent(endPosY);
    // The position is read again, because the clamp above may just have moved the content. The
    // offset is added to the stored origins and not to the current positions, so repeated calls at
    // one scroll position give the same placement.
    const std::array<int, 3> cycle =
        SliceCycles(content->anchoredPosition().y, scrollOriginalPosY, mapSliceHeight);
    for (std::size_t i = 0; i < 3; ++i) {
        if (engine::RectTransform* rect = mapSliceRect[i].Get())
            rect->SetAnchoredPosition(
                {0, mapSliceOriginalPosY[i] + static_cast<float>(cycle[i]) * totalHieght});
        if (MapSlice* slice = mapSlice[i].Get()) slice->SetMapSlice(cycle[i]);
    }
}

// The result depends on where the avatar stands now, so it has to be put on the wanted button
// first: an anchored y of -50000 gives 500 + 50000 = 50500. Nothing is clamped here; callers
// follow SetContent with SetMapSlicePos for that.
float UIMap::ContentY() const {
    const engine::RectTransform* marker = avatar.Get();
    return marker ? kAvatarOffset - marker->anchoredPosition().y : scrollOriginalPosY;
}

void UIMap::PutAvatarOn(const LevelButton& button) {
    engine::RectTransform* marker = avatar.Get();
    if (!marker) return;
    // A move still running would drag the avatar off the button again, so it is stopped before the
    // position is set.
    engine::DoKill(marker->transform());
    marker->transform().SetPosition(const_cast<LevelButton&>(button).transform().position());
}

// Uses the map's own event system when the scene has set one, and the scene switcher's otherwise.
// An "off" needs a matching "on", which EntryNextStep gives itself or leaves to NextLevel.
void UIMap::SetInput(bool on) {
    if (engine::GameObject* input = eventSystem.Get()) {
        input->SetActive(on);
        return;
    }
    if (SceneMngr* scenes = SceneMngr::Instance())
        on ? scenes->EnableEventSystem() : scenes->DisableEventSystem();
}

void UIMap::MoveMapToLevel() {
    targetLevelButton1 = {};
    targetLevelButton2 = {};
    // Each pass brings the next map cycle into the slices. The passes are bounded: past the far end of the
    // map the content stays clamped, and a level that never shows is not searched for ever.
    const int passes = DataManager::stageMax / MapSlice().totalLevelButtonCount + 3;
    engine::Handle<LevelButton> highest;
    bool found = false;
    for (int a = 0; a < passes && !found; ++a) {
        // On pass a the drop is a whole cycles with no remainder, so while the clamp does not step
        // in, the first two slices take cycle a and the third takes a - 1. A level on the third
        // slice therefore turns up one pass later than its neighbours.
        SetContent(scrollOriginalPosY - static_cast<float>(a) * totalHieght);
        SetMapSlicePos();
        for (auto& sliceHandle : mapSlice) {
            MapSlice* slice = sliceHandle.Get();
            if (!slice) continue;
            for (auto& handle : slice->levelButton) {
                LevelButton* button = handle.Get();
                if (!button) continue;
                const int level = button->levelIndex;
                if (level >= 1 && level <= openedMaxLevel &&
                    (!highest.Get() || level > highest.Get()->levelIndex))
                    highest = handle;
                if (level == openedMaxLevel - 1) targetLevelButton2 = handle;
                if (level == openedMaxLevel) {
                    targetLevelButton1 = handle;
                    found = true;
                    // This leaves only the loop over one slice. The other slices of the pass are
                    // still looked at, so the level before the target is also caught when it
                    // stands on a later slice; `found` then stops further passes.
                    break;
                }
            }
        }
    }
    if (!found) {
        engine::log::Warn("UIMap: level {} is beyond the map's reach; the map centres on level {}",
                          openedMaxLevel, highest.Get() ? highest.Get()->levelIndex : 0);
        targetLevelButton1 = highest;
    }

    // The welcome of the first visit comes first: the entry's popup and its next step wait for its OK.
    const engine::GameObject* welcome = objWelcome.Get();
    entryWaits_ = welcome && welcome->activeSelf();
    // When a popup case applies, ShowPanel clears isNext and isRetry, and EntryNextStep at the end
    // merely turns the input on again.
    if (!entryWaits_) ShowPanel();

    LevelButton* b1 = targetLevelButton1.Get();
    LevelButton* b2 = targetLevelButton2.Get();
    // The walk is a show of the unlock the won panel stored: only onto the newest open level, and only
    // when the level before it stands on the map.
    const bool walk = isUnlockLevel && b1 && b2 && found &&
                      openedMaxLevel == LevelDataManager::Instance().OpenLevelsCount();
    // Cleared whether or not the walk runs, so a stored unlock does not carry over to a later
    // entry.
    isUnlockLevel = false;
    if (walk) {
        if (engine::GameObject* light = avatarLight.Get()) light->SetActive(false);
        // ContentY reads the avatar, so the avatar stands on the new level just long enough to
        // centre the map there. It then goes back to the level before, where the walk starts.
        PutAvatarOn(*b1);
        SetContent(ContentY());
        SetMapSlicePos();
        PutAvatarOn(*b2);
        StartCoroutine(UnlockLevel());
    } else {
        if (engine::GameObject* light = avatarLight.Get()) light->SetActive(true);
        if (b1) PutAvatarOn(*b1);
        SetContent(ContentY());
        SetMapSlicePos();
    }
    // The star bonus box's coins rise from the button the map stands on.
    PanelStarBonus::coinAnchor =
        b1 ? engine::Handle<engine::GameObject>(&b1->gameObject()) : engine::Handle<engine::GameObject>();
    ShowCollectStar();

    if (entryWaits_) return;
    EntryNextStep();
}

void UIMap::CloseWelcome() {
    Play(SoundName::button_taped);
    if (engine::GameObject* welcome = objWelcome.Get()) welcome->SetActive(false);
    // Only an entry that met the welcome left its popup and next step waiting. With the flag down,
    // a repeated OK does not run them again.
    if (!entryWaits_) return;
    entryWaits_ = false;
    ShowPanel();
    EntryNextStep();
}

// Input goes off first, and its return depends on the branch: a next level leaves it off until
// NextLevel has finished its delay, while a retry or a plain entry restores it at the end here.
void UIMap::EntryNextStep() {
    SetInput(false);
    if (isNext) {
        isNext = false;
        StartCoroutine(NextLevel(kNextLevelDelay));
        return;
    }
    if (isRetry) {
        isRetry = false;
        const engine::GameObject* mask = taskTipMask.Get();
        if (!(mask && mask->activeInHierarchy()))
            if (PanelManager* panels = Panels()) panels->EnterPanel(PanelType::UIPlayGoal);
    }
    SetInput(true);
}

bool UIMap::TaskMet() {
    const auto text = engine::Resources::LoadText("TaskData");
    return text && TaskMet(*text, DataManager::GetTaskIndex(), DataManager::GetTaskCount());
}

// A missing child in pugixml is an empty node whose own children are empty too, so one check
// covers a wrong root, task or Count. With a Count of 40 under Task3, index 3 is met at 40 and not
// at 39.
bool UIMap::TaskMet(std::string_view taskData, int taskIndex, int count) {
    pugi::xml_document document;
    if (!document.load_buffer(taskData.data(), taskData.size())) return false;
    const std::string name = "Task" + std::to_string(taskIndex);
    const pugi::xml_node element = document.child("TaskData").child(name.c_str()).child("Count");
    if (!element) return false;
    const std::optional<int> target =
        engine::ParseStrictInt(engine::TrimBlanks(element.text().get()), {.plus = false});
    return target && count >= *target;
}

// The first case that applies wins and drops the automatic next level or retry. The flags survive
// only when no case applies and GetNextBonusTime is not 0. A false result does not mean that they
// are still set: a met task or a timer gift clears them and returns false as well.
bool UIMap::ShowPanel() {
    if (TaskMet()) {
        isNext = isRetry = false;
        return false;
    }
    PanelManager* panels = Panels();
    if (OpenBox()) {
        isNext = isRetry = false;
        OpenCurrentBox();
        return true;
    }
    if (DataManager::ShowPiggyBankPanel()) {
        isNext = isRetry = false;
        if (panels) panels->EnterPanel(PanelType::PiggyBank);
        return panels != nullptr;
    }
    if (TimerGiftIcon::ShowGiftPanel()) {
        isNext = isRetry = false;
        return false;
    }
    if (DailyLoginModel::Instance().GetNextBonusTime() != 0) return false;
    isNext = isRetry = false;
    if (panels) panels->EnterPanel(PanelType::UIDailyLogin);
    return panels != nullptr;
}

bool UIMap::OpenBox() {
    bool opened = false;
    // ShowState stands before `|| opened` so that it runs for each chest; the other way round, the
    // first true would skip the chests after it.
    for (auto& handle : levelBox)
        if (LevelBox* box = handle.Get()) opened = box->ShowState() || opened;
    return opened;
}

void UIMap::OpenCurrentBox() {
    engine::Handle<UIMap> self(this);
    MapLinks::OpenLevelBox([self] {
        if (UIMap* map = self.Get()) map->OnBoxDone();
    });
}

// A claimed chest lets the next chest that waited for its turn become current, and its box opens.
void UIMap::OnBoxDone() {
    // If the map is hidden by the time the reward is paid, the chain ends here and no further box
    // opens over another screen.
    if (!gameObject().activeInHierarchy()) return;
    if (OpenBox()) OpenCurrentBox();
}

// With 2 saved stars of which only the first has been collected, the loop stops at i = 1 and
// returns true. With no stars saved it returns false.
bool UIMap::CollectStar() const {
    const int level = openedMaxLevel - 1;
    const int stars = DataManager::GetStageStars(level);
    for (int i = 0; i < std::min(stars, 3); ++i)
        if (!DataManager::GetStarCollectState(level, i)) return true;
    return false;
}

void UIMap::ShowCollectStar() {
    LevelButton* button = targetLevelButton2.Get();
    engine::RectTransform* target = starTarget.Get();
    if (!button || !target || !CollectStar()) return;
    button->StartCoroutine(button->CollectStar(target->transform().position()));
}

// The show lasts 1.65 seconds. The avatar rises for 0.65 and falls for 0.35; the unlock is stored
// at 0.85, during the fall. The button shrinks from 0.95, changes its look at 1.15 and has grown
// back by 1.35, and the light returns at the end.
engine::Routine UIMap::UnlockLevel() {
    const int level = openedMaxLevel;
    engine::Handle<LevelButton> b1 = targetLevelButton1;
    engine::RectTransform* marker = avatar.Get();
    LevelButton* button = b1.Get();
    if (!button || !marker) co_return;
    // The show draws the level closed; nothing of it is stored.
    button->ShowButtonState(false);
    const engine::Vec3 at = button->transform().position();
    engine::DoMove(marker->transform(), at + engine::Vec3{0, 1, 0}, 0.65f).SetEase(engine::Ease::OutQuad);
    co_await engine::Wait(0.65f);
    // Handles are asked again after each wait, since the object may have been destroyed meanwhile
    // and a pointer kept from before would dangle.
    if (!(marker = avatar.Get())) co_return;
    engine::DoMove(marker->transform(), at, 0.35f).SetEase(engine::Ease::InQuad);
    co_await engine::Wait(0.2f);

    // The unlock itself never lowers the count of open levels.
    LevelDataManager& levels = LevelDataManager::Instance();
    engine::PlayerPrefs::SetInt("StageLock" + std::to_string(level), 1);
    if (levels.OpenLevelsCount() < level) levels.SetOpenLevelsCount(level);
    Play(SoundName::UnlockLevel);
    engine::GameObject* effect = nullptr;
    if ((button = b1.Get()) && button->gameObject().parent()) {
        effect = engine::CreateUiObject(*button->gameObject().parent(), "UnlockEffect");
        engine::RectTransform& rect = engine::RectTransform::Of(*effect);
        rect.SetSizeDelta({220, 220});
        effect->transform().SetLocalPosition(button->transform().localPosition() + engine::Vec3{-5, 90, 0});
        // The picture stays at scale 0 until the next wait is over and then appears at full size
        // at once.
        effect->transform().SetLocalScale({0, 0, 0});
        auto* picture = effect->AddComponent<engine::Image>();
        picture->SetSprite(ArtLibrary::Get(unlockEffet));
        picture->raycastTarget = false;
        engine::Destroy(effect, 1.1f);
    }
    engine::Handle<engine::GameObject> effectHandle(effect);
    co_await engine::Wait(0.1f);
    if (engine::GameObject* e = effectHandle.Get()) e->transform().SetLocalScale({1, 1, 1});
    if ((button = b1.Get())) engine::DoScale(button->transform(), 0, 0.2f);
    co_await engine::Wait(0.2f);
    if ((button = b1.Get())) {
        // The state is redrawn while the button is scaled to nothing, so the change from closed to
        // open is not seen.
        button->ShowButtonState(true);
        engine::DoScale(button->transform(), 1, 0.2f);
    }
    co_await engine::Wait(0.5f);
    if (engine::GameObject* light = avatarLight.Get()) light->SetActive(true);
}

engine::Routine UIMap::NextLevel(float delay) {
    co_await engine::Wait(delay);
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.SetCurrentLevel(openedMaxLevel);
    const engine::GameObject* mask = taskTipMask.Get();
    // With the task tip mask up no panel opens, but the input still comes back at the end.
    if (!(mask && mask->activeInHierarchy())) {
        const int open = levels.OpenLevelsCount();
        PanelManager* panels = Panels();
        // With 6 open levels this branch is taken. From 7 on, the first pass that finds the stored
        // flag at 0 shows the chicken message instead of the start panel and sets the flag, so
        // later passes come back here.
        if (open < kFarmOpenLevel || engine::PlayerPrefs::GetInt(kFarmAnnounced, 0) != 0) {
            ItemRateModel& rate = ItemRateModel::Instance();
            // Without the rateThenPlay hook the rating is passed over and the start panel opens.
            // The popup is recorded for this level count before the panel is entered.
            if (rate.ShouldRateUIPopUp(open) && MapLinks::rateThenPlay) {
                rate.SetRateUIHasPopUp(open);
                if (panels) panels->EnterPanel(PanelType::UIRateUS);
                MapLinks::rateThenPlay();
            } else if (panels) {
                panels->EnterPanel(PanelType::UIPlayGoal);
            }
        } else {
            UISuccessful::title = MultiLanguage::GetLanguageStringById(kCongratulationsText);
            UISuccessful::type = UISuccessfullType::Chicken;
            UISuccessful::content = MultiLanguage::GetLanguageStringById(kYouHaveGotText) + " 1 " +
                                    MultiLanguage::GetLanguageStringById(kChickenText);
            UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
            engine::PlayerPrefs::SetInt(kFarmAnnounced, 1);
            levels.actionOpenLevelChanged();
        }
    }
    SetInput(true);
}

void UIMap::BackToMatchMode() {
    Play(SoundName::button_taped);
    SceneMngr::currrentGame = CurrentGame::Corvane;
    if (SceneManager* switcher = SceneManager::instance())
        switcher->LoadScene1(SceneType::Level, SceneType::Main, false);
    // OnEnable switched this object off when the map appeared, so it has to be switched on again
    // here.
    if (SceneMngr* scenes = SceneMngr::Instance())
        if (engine::GameObject* level = scenes->objLevel.Get()) level->SetActive(true);
}
