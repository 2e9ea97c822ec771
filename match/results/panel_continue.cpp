/*
 * Offers a stuck player more stock cards, or the way out of the level. OnEnter fixes the price and
 * the offers for this opening, then starts the end-game countdown and the wheel's one-second
 * refresh. The tool, coin and video offers pass through AddCardsToStock, which serves the pyramid
 * or the match board depending on the current mode, and nothing is charged unless it succeeds.
 * Taking one of these, or confirming the end of the game, sets closing_, which blocks further
 * choices while the panel leaves. The static counters outlast a single opening, so the price can
 * rise within a level.
 */
#include "match/results/panel_continue.h"

#include "foundation/scene/pyramid_controller.h"
#include "foundation/scene/scene_mngr.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/avatar/avatar.h"
#include "foundation/core/process_reset.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "localisation/multi_language.h"
#include "match/board/corvane.h"
#include "rewards/win_moves_wheel_model.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"

CORVANE_RESET_AT_START(PanelContinue::count, PanelContinue::levelVideoAddCardsTimes,
                       PanelContinue::leftCardsCount);

using engine::PlayerPrefs;

namespace {

constexpr const char* kWheelTimer = "RefreshWinCards";
constexpr const char* kCountdownTimer = "EndGameCountdown";
constexpr const char* kColourKey = "SetEndGameColor";

void Sound(SoundName name) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(name);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

std::string TodayKey() {
    // Year and day of the year make a new key each day, so the count starts from 0 without a
    // reset. Day 45 of 2024 gives "add_by_video202445".
    const engine::DateTime now = engine::DeviceClock::Installed()->Now();
    return "add_by_video" + std::to_string(now.year()) + std::to_string(now.dayOfYear());
}

}  // namespace

int PanelContinue::PriceFor(int offers) {
    // OnEnter raises the count before asking, so the first paid offer passes 1: 30 + 50 = 80 when
    // "MyVersion" is above 0, otherwise 30 + 30 = 60. The second gives 110 or 90.
    return offers * 30 + (PlayerPrefs::GetFloat("MyVersion") > 0 ? 50 : 30);
}

int PanelContinue::GetTodayAddByVideoTimes() {
    return PlayerPrefs::GetInt(TodayKey());
}

void PanelContinue::AddTodayAddByVideoTimes() {
    const std::string key = TodayKey();
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + 1);
}

namespace {
// The pyramid level under way, while the mode selector holds the pyramid mode.
PyramidController* PyramidLevel() {
    if (SceneMngr::currrentGame != CurrentGame::SolitairePyramid) return nullptr;
    return PyramidController::instance();
}
}  // namespace

// In pyramid mode the level must exist and not be over; in match mode the board must exist, be
// unfinished and be active and enabled.
bool PanelContinue::LevelRunning() {
    if (SceneMngr::currrentGame == CurrentGame::SolitairePyramid) {
        const PyramidController* pyramid = PyramidLevel();
        return pyramid != nullptr && !pyramid->isGameOver;
    }
    const Corvane* board = Corvane::Instance();
    return board != nullptr && !board->isFinish && board->isActiveAndEnabled();
}

// The result lets callers take payment after the cards are in, so a refused call costs the player
// nothing.
bool PanelContinue::AddCardsToStock(int cards) {
    Corvane* board = Corvane::Instance();
    if (!LevelRunning()) {
        engine::log::Error("PanelContinue: no level running to add {} cards to", cards);
        return false;
    }
    if (PyramidController* pyramid = PyramidLevel()) {
        pyramid->UseTool3(cards, 0, 0);
        return true;
    }
    // The board needs no null check here: LevelRunning has passed and there is no pyramid level,
    // so it was the board that was found running.
    board->AddCardsToLeftCards(cards);
    return true;
}

void PanelContinue::OnEnter() {
    closing_ = false;
    videoRequested_ = false;
    // 0 means no colour has been drawn yet. The draw is stored as 1 for red or 2 for orange, so
    // later openings keep the same variant and the statistic is sent once per draw.
    if (PlayerPrefs::GetInt(kColourKey) == 0) {
        const bool red = engine::Random::Global().Range(0, 100) < 50;
        PlayerPrefs::SetInt(kColourKey, red ? 1 : 2);
        SystemPorting::SendStatisticsToAndroid(red ? "EndGameColorIsRed" : "EndGameColorIsOrange");
    }
    const bool outlined = PlayerPrefs::GetInt(kColourKey) == 1;
    for (auto& outline : endGameOutlines)
        Show(outline, outlined);

    const int tools = DataManager::GetToolCount(2);
    // An opening with a free tool does not raise the price. The step must stay ahead of PriceFor
    // below, which reads the new count.
    if (tools <= 0) ++count;
    Show(add5Price, tools <= 0);
    if (auto* label = add5Count.Get()) {
        label->gameObject().SetActive(tools > 0);
        label->SetText("Free x" + std::to_string(tools));
    }

    // The panel's own entry, with its own sound in place of the framework's.
    Sound(SoundName::PanelEnter);
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
    Init();
    if (auto* a = animator.Get()) a->SetTrigger("open");
    isActive = true;

    for (auto& button : buttons) {
        engine::RectTransform* rect = button.Get();
        if (rect == nullptr) continue;
        // A slide still running is finished before the position is read; otherwise a quick
        // reopening would take a halfway point as the rest position and the button would drift
        // lower. A button resting at y 100 starts from -400.
        engine::Tween::Kill(*rect, true);
        const engine::Vec2 rest = rect->anchoredPosition();
        rect->SetAnchoredPosition({rest.x, rest.y - kButtonSlide});
        engine::DoAnchorPosY(*rect, rest.y, 0.5f).SetEase(engine::Ease::OutQuad);
    }

    price = PriceFor(count);
    if (auto* t = peiceText.Get()) t->SetText(std::to_string(price));

    for (auto* tip : {&goldcardTip, &ufoTip, &lifeTip, &buttenEndGameSmall, &buttenEndGameBig})
        Show(*tip, false);
    if (auto* tip = quitTip.Get()) tip->gameObject().SetActive(false);
    isTiped = false;

    // The video is offered below 15 uses today, with a video ready and none used in this level.
    // The answer is kept for the whole opening, as ShowEndGame later picks the button by it.
    videoOffered_ = GetTodayAddByVideoTimes() < kMostVideosADay && SystemNotify::isVideoReady &&
                    levelVideoAddCardsTimes <= 0;
    Show(objAddByVideo, videoOffered_);
    if (auto* t = timer.Get()) {
        const engine::Vec3 at = t->transform().localPosition();
        t->transform().SetLocalPosition({at.x, videoOffered_ ? 265.0f : 185.0f, at.z});
    }

    ShowEndGame();
    // Called once directly, because the repeating timer first fires after a second and the wheel
    // button would show an old state until then.
    RefreshWinCards();
    InvokeRepeating(kWheelTimer, 1, 1, [this] { RefreshWinCards(); });
}

void PanelContinue::OnExit() {
    CancelInvoke(kWheelTimer);
    CancelInvoke(kCountdownTimer);
    // Forgetting the request here makes an answer that arrives after closing grant nothing, even
    // if the panel is opened again.
    videoRequested_ = false;
    Sound(SoundName::PanelExit);
    isActive = false;
    gameObject().SetAsFirstSibling();
    gameObject().SetActive(false);
}

void PanelContinue::ShowEndGame() {
    engine::Image* fill = timerImage.Get();
    Show(timer, true);
    if (fill) {
        // Stops a countdown left from an earlier opening, whose completion would otherwise bring
        // up the end-game button too early.
        engine::Tween::Kill(*fill);
        fill->SetFillAmount(1);
    }
    if (auto* t = timerText.Get()) t->SetText("3");
    auto done = [this] {
        Show(timer, false);
        Show(videoOffered_ ? buttenEndGameSmall : buttenEndGameBig, true);
    };
    if (fill == nullptr) {
        // Without a fill image a plain timer takes over: 4 seconds match the 1 second delay plus
        // the 3 second drain.
        Invoke(kCountdownTimer, 4, done);
        return;
    }
    engine::DoFillAmount(*fill, 0, 3)
        .SetDelay(1)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this, fill] {
            // The fill runs from 1 to 0 and is cut into steps of 0.3: 1.0 shows 3, 0.75 shows 2,
            // 0.45 shows 1 and 0.2 shows 0.
            if (auto* t = timerText.Get())
                t->SetText(std::to_string(static_cast<int>(std::floor(fill->fillAmount() / 0.3f))));
        })
        .OnComplete(done);
}

void PanelContinue::RefreshWinCards() {
    WinMovesWheelModel& wheel = WinMovesWheelModel::Instance();
    engine::Text* text = textNextFreeSpin.Get();
    // A valid wheel keeps its button usable even while the time to the next free spin is counting;
    // an invalid one disables the button and hides the text.
    if (wheel.IsValid()) {
        if (auto* b = buttonWinMoves.Get()) b->SetInteractable(true);
        const int s = wheel.GetNextSpinTime();
        if (text) {
            text->gameObject().SetActive(s > 0);
            if (s > 0)
                text->SetText(Utility::GetWatchString(static_cast<float>(s)) + " " +
                              MultiLanguage::GetLanguageStringById(38));
        }
    } else {
        if (auto* b = buttonWinMoves.Get()) b->SetInteractable(false);
        if (text) text->gameObject().SetActive(false);
    }
}

void PanelContinue::AddCard() {
    Sound(SoundName::button_taped);
    if (closing_) return;
    // A free tool is used before coins. Both branches add the cards first and take the tool or the
    // coins afterwards.
    if (DataManager::GetToolCount(2) > 0) {
        if (!AddCardsToStock(5)) return;
        DataManager::ChangeToolCount(2, -1);
    } else {
        if (DataManager::GetGoldCount() < price) {
            // The shop opens while this panel stays as it is, with closing_ still false, so the
            // player can press again after buying coins.
            if (auto* panels = PanelManager::instance()) panels->EnterPanel(PanelType::GoldShop);
            return;
        }
        if (!AddCardsToStock(5)) return;
        DataManager::ChangeGoldCount(-price);
        SystemPorting::SendStatisticsToAndroid("Add5Card");
        SystemPorting::OnExchange("tool3", 1);
    }
    SystemPorting::OnUse("tool3", 1);
    // Set before Close, so that another tap during the exit cannot buy a second time.
    closing_ = true;
    Close();
}

void PanelContinue::Add3Card() {
    Sound(SoundName::button_taped);
    if (closing_ || !AddCardsToStock(3)) return;
    closing_ = true;
    Close();
    // Counting the use here withdraws the video offer from later openings in this level and brings
    // the daily limit closer.
    ++levelVideoAddCardsTimes;
    AddTodayAddByVideoTimes();
}

void PanelContinue::OnButtonWatchTaped() {
    Sound(SoundName::button_taped);
    if (closing_) return;
    // Noted before the video is opened, so that even an immediate answer finds the request.
    videoRequested_ = true;
    SystemNotify::videoBonusType = kVideoBonusType;
    SystemPorting::OpenVideoAd();
}

void PanelContinue::OnVideoWatched() {
    PanelContinue* panel = Instance();
    if (panel == nullptr || !panel->isActive || !panel->videoRequested_ || !LevelRunning()) {
        engine::log::Info("PanelContinue: a watched video this panel is not waiting for; no cards");
        return;
    }
    // The request is used up before the cards are added, so a second answer to the same video is
    // turned away by the check above.
    panel->videoRequested_ = false;
    panel->Add3Card();
}

void PanelContinue::OnButtonWinCardsTaped() {
    Sound(SoundName::button_taped);
    if (closing_) return;
    UIManager::Instance().OpenPanel(UIPanelType::UIWinMovesWheel);
}

// Works in two presses, told apart by isTiped. The first shows a tip and leaves the level running;
// the second closes the panel and ends the level. OnEnter clears the flag, so a new opening asks
// twice again.
void PanelContinue::ButtonEndGame() {
    SystemPorting::SendStatisticsToAndroid(PlayerPrefs::GetInt(kColourKey) == 1 ? "EndGameRed"
                                                                                : "EndGameOrange");
    if (closing_) return;
    if (isTiped) {
        Sound(SoundName::button_taped);
        closing_ = true;
        OnCloseAnimationFinshied();
        // The pyramid level handles its own failure; returning here keeps the match board, the
        // avatar and the lost panel out of it.
        if (PyramidController* pyramid = PyramidLevel()) {
            pyramid->Fail();
            return;
        }
        if (Corvane* board = Corvane::Instance()) board->Clear();
        if (Avatar* avatar = Avatar::Instance()) avatar->DoSad2(true);
        UIManager::Instance().OpenPanel(UIPanelType::UIFailed);
        return;
    }
    // The pyramid level's tip counts the gold cards still on its table.
    if (const PyramidController* pyramid = PyramidLevel()) leftCardsCount = pyramid->GoldCardsLeft();
    engine::GameObject* tip = nullptr;
    // Below 7 the tip names the number, so 4 cards left puts a 4 between two translated phrases;
    // with 7 or more the general tip appears without a count.
    if (leftCardsCount < kFewCardsLeft) {
        tip = goldcardTip.Get();
        if (auto* t = textLeftCards.Get())
            t->SetText(MultiLanguage::GetLanguageStringById(188) + " " + std::to_string(leftCardsCount) +
                       " " + MultiLanguage::GetLanguageStringById(190));
    } else {
        tip = lifeTip.Get();
    }
    isTiped = true;
    if (tip) tip->SetActive(true);
    if (auto* frame = quitTip.Get()) {
        frame->gameObject().SetActive(true);
        // The frame is placed high at y 1000 first, so that it drops to 104, passing it slightly
        // before settling.
        frame->SetAnchoredPosition({0, 1000});
        engine::DoAnchorPos(*frame, {0, 104}, 0.5f).SetEase(engine::Ease::OutBack);
    }
}
