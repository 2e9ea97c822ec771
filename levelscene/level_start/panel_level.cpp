/*
 * Runs the panel shown before a level: the player picks or buys boosters here and starts the
 * level. Entering redraws everything and starts a timer that may open the unlock panel for a tool;
 * on the way back from it, OnResume plays the unlock effect. Tiles are numbered from 0, while
 * DataManager counts tools from kFirstTool, so the code converts between the two. canPlay is the
 * lock that keeps a second press from starting the level twice.
 */
#include "levelscene/level_start/panel_level.h"

#include "levelscene/decorations/squash.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/remote/layout_download.h"
#include "foundation/scene/scene_mngr.h"
#include "localisation/multi_language.h"
#include "match/board/level_tool_picks.h"
#include "match/results/panel_tool_info.h"
#include "match/results/panel_tool_unlock.h"
#include "rewards/lives/lives_model.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"

CORVANE_RESET_AT_START(PanelLevel::isHard, PanelLevel::playCounted);

namespace {

constexpr int kLevelText = 89;
constexpr const char* kUnlockTimer = "UnLockTool";

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}

void Enter(PanelType type) {
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(type);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Running unlimited time is enough to play, even at zero lives.
bool NoLives() {
    LivesModel& lives = LivesModel::Instance();
    return lives.GetUnlimitedLeftTime() <= 0 && lives.CurrentLives() <= 0;
}

// Tools 3, 4 and 5 are reported to the host as "tool4", "tool5" and "tool6".
std::string HostToolName(int pick) {
    return "tool" + std::to_string(pick + 4);
}

}  // namespace

void PanelLevel::GetData() {
    // A change of tools made elsewhere, such as in another panel, redraws the tiles through this
    // connection.
    toolChanged_ = DataManager::OnToolChange.Connect([this] { ShowAllTool(); });
    PanelBase::GetData();
}

void PanelLevel::OnEnter() {
    PanelBase::OnEnter();
    ++enterTimes;
    // Picks the player no longer owns are dropped before the tiles are drawn from them.
    LevelToolPicks::DropUnowned();
    ShowLevel();
    for (int i = 0; i < kPicks; ++i)
        ShowTool(i);
    for (std::size_t k = 0; k < button.size(); ++k) {
        engine::GameObject* go = button[k].Get();
        if (!go) continue;
        // A squash cut short could leave the button at an odd scale, so its tween is stopped and
        // the scale restored before the animation starts again.
        engine::DoKill(go->transform());
        go->transform().SetLocalScale({1, 1, 1});
        StartCoroutine(ButtonAni(button[k], 1.5f, k == 0));
    }
    // Cancelling first leaves one timer pending at most, even when the panel is entered again
    // quickly.
    CancelInvoke(kUnlockTimer);
    Invoke(kUnlockTimer, kUnlockDelaySeconds, [this] { UnLockTool(); });
    canPlay = true;
    ShowUFO();
    // ShowVideo returns early on two entries out of three without touching the button, so it has
    // to be hidden beforehand.
    SetShown(videoButton, false);
    ShowVideo();
}

void PanelLevel::OnResume() {
    PanelBase::OnResume();
    // UnLockTool leaves the tool's number here. It is taken and cleared in one go, so the effect
    // plays once per unlock panel, and then only if the tool really was unlocked there.
    const int tool = unlocking_;
    unlocking_ = -1;
    if (tool >= kFirstTool && !DataManager::IsToolLocked(tool)) ShowUnLockAni(tool);
}

void PanelLevel::ShowVideo() {
    if (enterTimes % 3 != 2) return;
    const bool offered = SystemNotify::isVideoReady && LevelDataManagerCV::Instance().OpenLevelsCount() > 5 &&
                         DataManager::CanShowAD();
    SetShown(videoButton, offered);
}

void PanelLevel::ShowUnLockAni(int index) {
    // The index is a tool number; the tile's is kFirstTool lower. Tools without a tile on this
    // panel are ignored.
    const int pick = index - kFirstTool;
    if (pick < 0 || pick >= kPicks) return;
    engine::GameObject* tile = toolImage[static_cast<std::size_t>(pick)].Get();
    EffectManager* effects = EffectManager::instance();
    if (tile && effects)
        effects->ShowToolUnLockEffect(index, tile->transform().position(), 0.5f, 0.5f, false);
    // The redraw comes a second after the effect starts and happens even when the effect could not
    // be shown.
    Invoke("RedrawTools", 1, [this] { ShowAllTool(); });
}

void PanelLevel::OnExit() {
    PanelBase::OnExit();
    // Without this the timer could open the unlock panel after this one has closed.
    CancelInvoke(kUnlockTimer);
    SetShown(ufoGo, false);
}

void PanelLevel::ShowLevel() {
    if (engine::Text* text = levelText.Get()) {
        text->SetText(MultiLanguage::GetLanguageStringById(kLevelText) + " " +
                      std::to_string(LevelDataManager::Instance().CurrentLevel()));
        MultiLanguage::SetFont(*text);
    }
}

// A locked tile shows its lock. Otherwise the stock and the pick decide: with 2 in stock a picked
// tile shows the tick, an unpicked one the number 2; with none in stock the plus appears and no
// tick, even if the tile is picked.
void PanelLevel::ShowTool(int i) {
    if (i < 0 || i >= kPicks) return;
    const auto k = static_cast<std::size_t>(i);
    const bool locked = DataManager::IsToolLocked(i + kFirstTool);
    const int n = DataManager::GetToolCount(i + kFirstTool);
    const bool picked = isUseLevelTool[k];

    engine::GameObject* tick = mark[k].Get();
    const bool tickShows = !locked && picked && n > 0;
    // This has to be tested before the mark is switched on below; afterwards the tick would
    // already count as active and the landing would never play. A redraw of a tick already showing
    // does not repeat it.
    if (tick && tickShows && !tick->activeSelf()) {
        // The tick lands with a thump when it appears.
        engine::DoKill(tick->transform());
        tick->transform().SetLocalScale({3, 3, 3});
        // The callback holds a handle, not the pointer, since the tick may be destroyed before the
        // 0.3 seconds are over.
        engine::Handle<engine::GameObject> h(tick);
        engine::DoScale(tick->transform(), 1, 0.3f).SetEase(engine::Ease::InQuad).OnComplete([h] {
            if (engine::GameObject* t = h.Get())
                engine::DoPunchScale(t->transform(), {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1);
        });
    }
    SetShown(toolLock[k], locked);
    SetShown(mark[k], tickShows);
    SetShown(count[k], !locked && n > 0 && !picked);
    SetShown(toolAdd[k], !locked && n == 0);
    if (engine::Text* text = countText[k].Get()) {
        text->SetText(std::to_string(n));
        text->gameObject().SetActive(!picked && n != 0);
    }
    for (std::size_t j = 0; j < toolPriceText.size(); ++j)
        if (engine::Text* price = toolPriceText[j].Get()) price->SetText(std::to_string(toolPrice[j]));
}

void PanelLevel::ShowAllTool() {
    for (int i = 0; i < kPicks; ++i)
        ShowTool(i);
}

void PanelLevel::ShowUFO() {
    SetShown(ufoGo, engine::PlayerPrefs::GetInt("UFO", 0) == 1);
}

void PanelLevel::UseTool(int i) {
    if (i < 0 || i >= kPicks) {
        engine::log::Error("PanelLevel: no booster tile {}", i);
        return;
    }
    const int tool = i + kFirstTool;
    if (DataManager::IsToolLocked(tool)) return;
    PlayButtonSound();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("item_select");
    // With none in stock, a press buys one at the tile's price and picks it in the same step; if
    // the coins do not suffice, the coin shop opens and nothing changes. With stock, the press
    // switches the pick on or off.
    if (DataManager::GetToolCount(tool) < 1) {
        const int price = toolPrice[static_cast<std::size_t>(i)];
        if (DataManager::GetGoldCount() < price) {
            Enter(PanelType::GoldShop);
            return;
        }
        DataManager::ChangeGoldCount(-price);
        // The bought tool has to be counted before ShowTool runs, because the tick needs a stock
        // above zero.
        DataManager::ChangeToolCount(tool, 1);
        LevelToolPicks::Pick(i, !LevelToolPicks::Picked(i));
        ShowTool(i);
        SystemPorting::SendStatisticsToAndroid("BuyTool" + std::to_string(i + 4) + "_1");
        SystemPorting::OnExchange(HostToolName(i), 1);
    } else {
        LevelToolPicks::Pick(i, !LevelToolPicks::Picked(i));
        ShowTool(i);
    }
    SystemPorting::OnUse(HostToolName(i), 1);
}

void PanelLevel::Play() {
    if (!canPlay) return;
    // Locked at once against a second press. Each path below that does not start the level has to
    // unlock it again, or the button would stay dead.
    canPlay = false;
    PlayButtonSound();
    if (NoLives()) {
        canPlay = true;
        Enter(PanelType::LivesShop);
        return;
    }
    PanelManager* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("PanelLevel: no panel manager to close the panel and start the level");
        canPlay = true;
        return;
    }
    // The picks are spent only after the checks for lives and the panel manager, so a start that
    // fails costs no boosters.
    LevelToolPicks::SpendPicks();
    panels->ExitPanel();
    // The panel manager runs the coroutine, because this panel has just been told to close.
    panels->StartCoroutine(LoadScene());
    // A set playCounted skips the task count for one start and is cleared by it, so the next start
    // counts again.
    if (playCounted)
        playCounted = false;
    else if (DataManager::GetTaskType() == TaskType::PlayCount)
        DataManager::ChangetTaskCount(1);
    // This asks for the map of the level after the one being started.
    panels->StartCoroutine(LayoutDownload::LoadMap(LevelDataManager::Instance().CurrentLevel() + 1));
}

engine::Routine PanelLevel::LoadScene() {
    co_await engine::Wait(kLoadSceneSeconds);
    if (SceneMngr* mngr = SceneMngr::Instance())
        mngr->GotoSceneGame();
    else
        engine::log::Error("PanelLevel: no scene switcher to start the level");
}

void PanelLevel::ButtonVideo() {
    SetShown(videoButton, false);
    if (canPlay && SystemNotify::isVideoReady && LevelDataManagerCV::Instance().OpenLevelsCount() < 6) {
        canPlay = false;
        PlayButtonSound();
        if (LivesModel::Instance().CurrentLives() > 0) {
            LevelToolPicks::SpendPicks();
            if (PanelManager* panels = PanelManager::instance()) {
                panels->ExitPanel();
                panels->StartCoroutine(LoadScene());
            }
            SystemNotify::videoBonusType = 5;
            SystemPorting::OpenVideoAd();
        } else {
            canPlay = true;
            Enter(PanelType::LivesShop);
        }
        return;
    }
    Enter(PanelType::PassVideoNotReady);
}

void PanelLevel::ShowToolTip(int index) {
    PlayButtonSound();
    PanelToolInfo::toolIndex = index;
    Enter(PanelType::ToolInfo);
}

void PanelLevel::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

// Offers the lowest-numbered tool that the current level has reached and that is still locked. It
// stops after one; if several are due, the others wait for a later entry of the panel.
void PanelLevel::UnLockTool() {
    const int level = LevelDataManager::Instance().CurrentLevel();
    for (int t = kFirstTool; t < kFirstTool + kPicks; ++t) {
        if (DataManager::toolUnlockLevel[static_cast<std::size_t>(t)] > level ||
            !DataManager::IsToolLocked(t))
            continue;
        // Both numbers are set before the panel opens: one for the unlock panel, the other for
        // OnResume.
        PanelToolUnLock::toolIndex = t;
        unlocking_ = t;
        Enter(PanelType::ToolUnLock);
        return;
    }
}

engine::Routine PanelLevel::ButtonAni(engine::Handle<engine::GameObject> go, float time, bool isDelay) {
    // The first button starts 0.4 seconds late, so the buttons do not squash together: with a time
    // of 1.5 it moves at 1.9 seconds, the others at 1.5, and each repeats every 4.5.
    co_await engine::Wait(isDelay ? time + 0.4f : time);
    for (;;) {
        // The button is looked up again in each round, and the endless loop stops once it has been
        // destroyed.
        engine::GameObject* object = go.Get();
        if (!object) co_return;
        Squash(object->transform());
        co_await engine::Wait(3);
        co_await engine::Wait(time);
    }
}
