/*
 * Takes the level scene from its enabling to the start of a level. EnableSteps either schedules
 * DoNextAction or starts StarFlight, which calls it at the end if the chest still has room; the
 * popup check and the network time signal call it too. DoNextAction opens at most one popup per
 * call and reaches TryGotoGameScene only when no popup is due, while the request in nextAction
 * waits. EnableSteps turns input off, so each way out of it has to turn input on again.
 */
#include "levelscene/menu/menu.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "foundation/panels/ui_tips.h"
#include "foundation/scene/level_scene_links.h"
#include "foundation/scene/pyramid_controller.h"
#include "foundation/scene/scene_mngr.h"
#include "foundation/time/time_manager.h"
#include "levelscene/farm/feed_controller.h"
#include "levelscene/settings/panel_pause.h"
#include "localisation/multi_language.h"
#include "match/level_data_cv.h"
#include "rewards/chests/star_chest_model.h"
#include "rewards/lives/lives_model.h"
#include "rewards/login/daily_login_mode.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "rewards/spin/panel_spin.h"

CORVANE_RESET_AT_START(Menu::nextAction);

namespace {

constexpr const char* kWelcomeKey = "has_show_welcome";
constexpr const char* kFarmNoticeKey = "chicken_has_open";
constexpr const char* kStarPrefab = "StarToChest";
constexpr int kCongratulationsText = 22;
constexpr int kYouHaveGotText = 23;
constexpr int kChickenText = 40;
constexpr float kStarGap = 1.0f / 6.0f;

void SetInput(bool on) {
    SceneMngr* mngr = SceneMngr::Instance();
    if (!mngr) return;
    if (on)
        mngr->EnableEventSystem();
    else
        mngr->DisableEventSystem();
}

// A marker that is not set counts as the origin, so the flight still runs without it.
engine::Vec3 LocalOf(const engine::Handle<engine::GameObject>& marker) {
    const engine::GameObject* object = marker.Get();
    return object ? object->transform().localPosition() : engine::Vec3{};
}

}  // namespace

void Menu::Awake() {
    MonoSingleton::Awake();
    // The link lets code that knows nothing of this class ask for the next level. The lambda
    // captures nothing and writes a static member, so it does not depend on this object staying
    // alive.
    LevelSceneLinks::setNextActionPopUpPlayPanel = [] { nextAction = LevelNextAction::PopUpPlayPanel; };
}

void Menu::OnEnable() {
    EnableSteps();
    // The three connections are kept as members because OnDisable has to drop them; otherwise the
    // next enabling would connect a second set and each signal would run its handler twice.
    languageChanged_ = MultiLanguage::languageChangeAction.Connect([this] { RefreshContent(); });
    checkPopUp_ = UIManager::actionCheckPopUp.Connect([this] { DoNextAction(); });
    netTime_ = TimeManager::notifyNetworkTimeGot.Connect([this] { NetTimeHaveGot(); });
    if (PanelLinks::resetBottomAds) PanelLinks::resetBottomAds();
    // The key is written in the same enabling that shows the welcome object, so the next enabling
    // hides it.
    const bool firstTime = engine::PlayerPrefs::GetInt(kWelcomeKey, 0) == 0;
    if (firstTime) engine::PlayerPrefs::SetInt(kWelcomeKey, 1);
    if (engine::GameObject* welcome = objWelcome.Get()) welcome->SetActive(firstTime);
}

// Steps 1 to 4 of an enabling, which the developer key W repeats.
void Menu::EnableSteps() {
    LevelDataManagerCV& progress = LevelDataManagerCV::Instance();
    const int open = progress.OpenLevelsCount();
    SetInput(false);
    const int last = open - 1;
    // A full chest skips the flight without marking the stars as collected. They can still fly at
    // a later enabling, once the chest has room and if no further level has been won by then.
    if (progress.IsStarCollected(last) ||
        StarChestModel::Instance().GetStarCount() >= StarChestModel::MAX_STARS) {
        // Cancelling first leaves a single pending call when the scene is enabled twice within the
        // delay.
        CancelInvoke("DoNextAction");
        Invoke("DoNextAction", kChainDelaySeconds, [this] { DoNextAction(); });
        SetInput(true);
    } else {
        const int count = progress.GetLevelStarCount(last);
        // The stars are marked before the flight starts, so a flight that is cut short is not
        // repeated at the next enabling.
        progress.SetStarCollected(last);
        StartCoroutine(StarFlight(count));
    }
    // The newest level is set first so that a developer override above 0 can replace it in the
    // next step.
    LevelDataManager::Instance().SetCurrentLevel(open);
    ApplyOpenLevel(false);
    RefreshContent();
}

void Menu::OnDisable() {
    languageChanged_.Disconnect();
    checkPopUp_.Disconnect();
    netTime_.Disconnect();
    // Leaving in the middle of the star flight ends it for good: input must not stay off behind it.
    if (flying_) SetInput(true);
    flying_ = false;
}

void Menu::Update() {
    using engine::Input;
    using engine::Key;
    // These stars do reach the chest, since each landing adds one.
    if (Input::GetDeveloperKeyDown(Key::S))
        StartCoroutine(StarFlight(kMaxStarsFlown));  // nothing is recorded as collected
    // Counts one more level as open and repeats the enabling, as if the newest level had just been
    // won.
    if (Input::GetDeveloperKeyDown(Key::W)) {
        LevelDataManagerCV& progress = LevelDataManagerCV::Instance();
        progress.SetOpenLevelsCount(progress.OpenLevelsCount() + 1);
        EnableSteps();
    }
    if (Input::GetDeveloperKeyDown(Key::E)) UIManager::Instance().OpenPanel(UIPanelType::UIComplete);
}

// Returns null when the prefab is missing; StarFlight then keeps its waits, sounds and chest
// counting without a picture.
engine::GameObject* Menu::MakeStar(engine::GameObject& parent) {
    engine::GameObject* star = engine::Prefabs::Has(kStarPrefab)
                                   ? engine::Prefabs::Instantiate(kStarPrefab, scene(), &parent)
                                   : nullptr;
    if (!star) engine::log::Error("Menu: no \"{}\" to fly; the star lands unseen", kStarPrefab);
    return star;
}

// Works in two passes: the stars pop up one by one at their resting places, then leave for the
// chest in the same order. Three stars take about 2.1 s: 0.1 + 3/6 + 0.1 + 3 x (0.1 + 1/6) + 0.6.
// Stars are held as handles and looked up again after the waits, because one may be destroyed in
// between.
engine::Routine Menu::StarFlight(int count) {
    flying_ = true;
    // The count indexes arrays of three, so it must stay within 0 to 3.
    if (count > kMaxStarsFlown) count = kMaxStarsFlown;
    if (count < 0) count = 0;
    co_await engine::Wait(0.1f);

    const engine::Vec3 start = LocalOf(transformStartPos);
    // The middle star rests at x 0 whatever its marker says; only the marker's height is used for
    // it.
    const float xs[3] = {LocalOf(transformstarStayPos[0]).x, 0, LocalOf(transformstarStayPos[2]).x};
    const float scales[3] = {0.8f, 1, 0.8f};
    const float turns[3] = {0, 15, 30};
    std::array<engine::Handle<engine::GameObject>, 3> stars;
    for (int k = 0; k < count; ++k) {
        const float y = LocalOf(transformstarStayPos[static_cast<std::size_t>(k)]).y;
        if (engine::GameObject* star = MakeStar(gameObject())) {
            stars[static_cast<std::size_t>(k)] = engine::Handle<engine::GameObject>(star);
            engine::Transform& t = star->transform();
            t.SetLocalScale({0, 0, 0});
            t.SetLocalPosition({start.x, start.y, 0});
            engine::DoLocalMove(t, {xs[k], y, 0}, 0.3f);
            engine::DoScale(t, {scales[k], scales[k], 0}, 0.3f);
            engine::DoLocalRotate(t, {0, 0, turns[k]}, 0.3f).SetEase(engine::Ease::InOutBack);
        }
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("level_star_show");
        co_await engine::Wait(kStarGap);
    }

    co_await engine::Wait(0.1f);
    // Shared with the landings, which may come after this routine has been cut short.
    auto sound = std::make_shared<int>(1);
    engine::GameObject* end = transformStarEndPos.Get();
    for (int k = 0; k < count; ++k) {
        engine::GameObject* star = stars[static_cast<std::size_t>(k)].Get();
        if (star && end) {
            // Under the end marker's parent, star and marker share one local space, so the
            // marker's local position can serve as the target of the flight.
            star->SetParent(end->parent(), true);
            engine::Transform& t = star->transform();
            const engine::Vec3 at = t.localPosition();
            // A short dip of 20 units before the take-off, while the turn goes back by half, for
            // the third star from 30 to 15 degrees.
            engine::DoLocalMove(t, {at.x, at.y - 20, 0}, 0.1f);
            engine::DoLocalRotate(t, {0, 0, turns[k] / 2}, 0.1f).SetEase(engine::Ease::InOutBack);
        }
        co_await engine::Wait(0.1f);
        // Captures only the shared counter and not the menu, so a landing can finish after the
        // routine has ended. The counter picks the sound: star_chest_collect_1 for the first
        // landing, then 2 and 3.
        const auto land = [sound] {
            StarChestModel::Instance().AddOneStar();
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlayEffect("star_chest_collect_" + std::to_string(*sound));
            ++*sound;
        };
        star = stars[static_cast<std::size_t>(k)].Get();
        if (star && end) {
            engine::Transform& t = star->transform();
            engine::DoScale(t, 0.3f, 0.3f);
            // The chest gets its star when the move completes, not at take-off. The fade below
            // waits 0.2 s and lasts 0.1 s, so it ends together with the move at 0.3 s.
            engine::DoLocalMove(t, end->transform().localPosition(), 0.3f).OnComplete(land);
            if (auto* image = star->GetComponent<engine::Image>())
                engine::DoColor(*image, engine::Color(1, 1, 1, 0), 0.1f).SetDelay(0.2f);
            // The delay must stay longer than the 0.3 s move, or the star would be gone before its
            // landing is counted.
            scene().Destroy(star, 0.63f);
        } else {
            land();  // no star to see: the chest still gets it when it would have landed
        }
        // With the 0.1 s dip, take-offs are about 0.27 s apart, so a star leaves just before the
        // one ahead of it lands.
        co_await engine::Wait(kStarGap);
    }

    // The last star took off 1/6 s before this wait and needs 0.3 s, so it has landed before the
    // chest is compared with its limit.
    co_await engine::Wait(0.6f);
    flying_ = false;
    // When these stars have filled the chest, the chain does not go on from here; it runs at the
    // next call from one of the signals.
    if (StarChestModel::Instance().GetStarCount() < StarChestModel::MAX_STARS) DoNextAction();
    SetInput(true);
}

// The order of the checks is the priority of the popups. Each popup returns at once and leaves
// nextAction alone, so a requested level start survives until a call finds nothing else due.
void Menu::DoNextAction() {
    LevelDataManagerCV& progress = LevelDataManagerCV::Instance();
    const int open = progress.OpenLevelsCount();
    if (open >= FeedController::openLevel && engine::PlayerPrefs::GetInt(kFarmNoticeKey, 0) == 0) {
        UISuccessful::SetType(UISuccessfullType::Chicken,
                              MultiLanguage::GetLanguageStringById(kCongratulationsText),
                              MultiLanguage::GetLanguageStringById(kYouHaveGotText) + " 1 " +
                                  MultiLanguage::GetLanguageStringById(kChickenText));
        UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
        // The stored key makes the notice a one-time popup. It is written before the signal is
        // raised, so a listener that reads it already finds it set.
        engine::PlayerPrefs::SetInt(kFarmNoticeKey, 1);
        progress.actionOpenLevelChanged.Raise();
        return;
    }
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    if (piggy.GetStatus() == PiggyStatus::NewPiggy) {
        piggy.SetNewReaded();
        UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
        return;
    }
    if (PanelSpin::ShouldShowSpin()) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::UISpin);
        return;
    }
    DailyLoginMode& login = DailyLoginMode::Instance();
    if (login.CanPopUp()) {
        UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
        login.SavePopUpTime();
        return;
    }
    // The request is taken and cleared before the gate runs, so it is used up even when the gate
    // refuses, and a nested call cannot start it twice.
    const LevelNextAction pending = nextAction;
    nextAction = LevelNextAction::NoAction;
    if (pending == LevelNextAction::PopUpPlayPanel) TryGotoGameScene();
}

// Lives are checked first, so a player without any sees the shop even when all levels are done; a
// running unlimited period counts as having lives. After that the count of open levels decides: 5
// still starts the game directly, 6 opens the level start panel.
GateResult Menu::TryGotoGameScene() {
    LivesModel& lives = LivesModel::Instance();
    if (lives.CurrentLives() <= 0 && lives.GetUnlimitedLeftTime() <= 0) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::LivesShop);
        return GateResult::Refused;
    }
    const int open = LevelDataManagerCV::Instance().OpenLevelsCount();
    if (open >= LevelDataCV::levelIndexMax) {
        UITips::content = MultiLanguage::GetLanguageStringById(kMoreLevelsText);
        UIManager::Instance().OpenPanel(UIPanelType::UITips);
        return GateResult::Refused;
    }
    if (open > kDirectStartMaxOpen) {
        PanelManager* panels = PanelManager::instance();
        if (!panels) {
            engine::log::Error("Menu: no panel manager to open the level start panel");
            return GateResult::Refused;
        }
        panels->EnterPanel(PanelType::UIPlayGoal);
        return GateResult::OpenedLevelStart;
    }
    SceneMngr* mngr = SceneMngr::Instance();
    if (!mngr) {
        engine::log::Error("Menu: no scene switcher to start the level");
        return GateResult::Refused;
    }
    // Score and level override must be in place before the switch, because this way into the game
    // passes no panel.
    LevelDataManager::Instance().SetCurrentScore(0);
    ApplyOpenLevel(true);
    mngr->GotoSceneGame();
    return GateResult::StartedGame;
}

void Menu::NetTimeHaveGot() {
    if (gameObject().activeInHierarchy()) DoNextAction();
}

void Menu::RefreshContent() {
    engine::Text* text = textLevel.Get();
    if (!text) return;
    text->SetText(MultiLanguage::GetLanguageStringById(kLevelText) + " " +
                  std::to_string(LevelDataManagerCV::Instance().OpenLevelsCount()));
    // The font is set along with the text because a change of language also lands here.
    MultiLanguage::SetFont(*text);
}

void Menu::OnButtonPlayTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    ApplyOpenLevel(true);
    TryGotoGameScene();
}

// An override of -1 is ignored on enabling, where anyNonZero is false, but becomes the current
// level when play is pressed; 0 leaves the current level alone in both cases.
void Menu::ApplyOpenLevel(bool anyNonZero) {
    const int level = PyramidController::openLevel;
    if (level > 0 || (anyNonZero && level != 0)) LevelDataManager::Instance().SetCurrentLevel(level);
}

void Menu::MatchingAnimatorToCamera(engine::GameObject& object) {
    const engine::Camera* camera = engine::Camera::main();
    const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    if (!camera || !sprite || !sprite->sprite) {
        engine::log::Error("Menu: {} cannot be fitted to the camera (no camera or no sprite)", object.name());
        return;
    }
    // orthographicSize is half the height of the view, hence the doubling.
    const float h = 2 * camera->orthographicSize;
    const float w = h * camera->aspect();
    const engine::Vec2 bounds = sprite->sprite->WorldSize();
    if (bounds.x <= 0 || bounds.y <= 0) return;
    // One factor serves all axes, so the proportions stay. With a size of 5 and an aspect of 0.5
    // the view is 10 high and 5 wide, and a sprite 8 high is scaled by 10 / 8 = 1.25.
    const float factor = h >= w ? h / bounds.y : w / bounds.x;
    engine::Transform& t = object.transform();
    const engine::Vec3 scale = t.localScale();
    t.SetLocalScale({scale.x * factor, scale.y * factor, scale.z * factor});
    const engine::Vec3 eye = camera->transform().position();
    // The object keeps its own z, so centring does not change its depth.
    t.SetPosition({eye.x, eye.y, t.position().z});
}

void Menu::OnButtonMenuTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    // The mode is a static of the panel and has to be set before the panel opens.
    PanelPause::type = SettingType::Level;
    UIManager::Instance().OpenPanel(UIPanelType::UISetting);
}
