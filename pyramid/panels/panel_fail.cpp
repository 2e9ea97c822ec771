/*
 * Runs the two panels that end a pyramid level without a win. The failed panel takes a life as it
 * opens, draws the goals and their marks from the board, counts up the seeds and offers the ways
 * out; the leave-level panel takes the life only when the player chooses to leave or retry. Both
 * go back through GotoSceneLevel. A retry also sets UIMap::isRetry, which has to happen before the
 * scene changes, because the map reads it on entry.
 */
#include "pyramid/panels/panel_fail.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "localisation/multi_language.h"
#include "pyramid/game_manager.h"
#include "pyramid/map/ui_map.h"
#include "pyramid/panels/pyramid_end_links.h"
#include "rewards/lives/lives_model.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"

namespace {

using engine::PlayerPrefs;

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void GotoSceneLevel() {
    if (SceneMngr* scenes = SceneMngr::Instance())
        scenes->GotoSceneLevel();
    else
        engine::log::Error("pyramid panels: no scene switcher to go back to the map");
}

// A mark is drawn at its sprite's own size; a goal card keeps its slot's size.
void SetSprite(const engine::Handle<engine::Image>& image, const char* art, bool nativeSize = true) {
    if (engine::Image* i = image.Get()) {
        i->SetSprite(ArtLibrary::Get(art));
        if (nativeSize) i->SetNativeSize();
    }
}

constexpr int kCollectText = 47, kInARowText = 186;

}  // namespace

void PanelFail::Awake() {
    instance_ = engine::Handle<PanelFail>(this);
}

// Without a combo goal, blue cards take slots beside the target cards: 2 targets and 1 blue want 3
// slots. With one, blue cards are left out and the limit is one lower, because ShowTarget then
// fills from index 1 and the combo card takes the place of slot 0.
int PanelFail::ShownSlots(int targetCard, int blueCardCount, bool comboGoal) {
    const int wanted = comboGoal ? targetCard : targetCard + std::max(0, blueCardCount);
    return std::clamp(wanted, 0, comboGoal ? kSlots - 1 : kSlots);
}

void PanelFail::OnEnter() {
    PlayerPrefs::SetInt("UFO", 0);
    if (engine::Button* ok = okButton.Get()) ok->SetInteractable(true);
    // A missing MyVersion reads as 5, so retryGo and the video button are the default; pointGo
    // shows at first only for a stored value of 1 or less.
    const bool retry = PlayerPrefs::GetFloat("MyVersion", 5) > 1;
    Show(pointGo, !retry);
    Show(retryGo, retry);
    Show(videoButton, retry);
    Show(backToMapButton, false);
    SystemPorting::OpenFullScreenAd();
    Play(SoundName::Fail);
    gameObject().SetActive(true);
    if (engine::Image* backdrop = mask.Get()) {
        backdrop->SetColor(engine::Color(0, 0, 0, 0));
        engine::DoFade(*backdrop, kBackdropAlpha, kEnterFadeSeconds);
    }
    if (engine::GameObject* content = panel.Get()) {
        // A slide left from an earlier opening is ended first, or it would pull against the new
        // one.
        engine::DoKill(content->transform(), true);
        engine::RectTransform& rect = engine::RectTransform::Of(*content);
        rect.SetAnchoredPosition({0, -1000});
        engine::DoAnchorPos(rect, {0, 0}, 0.5f);
    }
    const int level = LevelDataManager::Instance().CurrentLevel();
    // The flag keeps the loss from being reported again while it stays set. The life below is
    // outside this check and is taken on each entry; the heart text is written afterwards, so it
    // shows what is left.
    if (!DataManager::isEndGame) {
        DataManager::isEndGame = true;
        SystemPorting::LoseStage(level);
    }
    LivesModel& lives = LivesModel::Instance();
    lives.SubtracALife();
    if (engine::Text* t = heartCount.Get()) t->SetText(std::to_string(lives.CurrentLives()));
    if (engine::Text* t = levelText.Get()) t->SetText("Level " + std::to_string(level));
    ShowTarget();
    if (engine::Text* t = seedText.Get()) t->SetText("0");
    // The count starts just after the half-second slide has ended.
    Invoke("ShowSeed", 0.6f, [this] { StartCoroutine(ShowSeed()); });
    Invoke("ShowBackToMapButton", 2, [this] { ShowBackToMapButton(); });
}

void PanelFail::ShowTarget() {
    Show(comboCard, false);
    Show(comboMark, false);
    for (auto& slot : normalCard)
        Show(slot, false);
    const GameManager* game = GameManager::instance();
    if (!game) return;
    const pyramid::Board& board = game->board();
    const int targetCard = board.targetCard(), blue = std::max(0, board.blueCardCount());
    const int targetCombo = board.targetCombo();
    if (targetCombo <= 0) {
        const int shown = ShownSlots(targetCard, blue, false);
        for (int i = 0; i < shown; ++i) {
            const auto k = static_cast<std::size_t>(i);
            Show(normalCard[k], true);
            // Blue cards fill the first slots and target cards follow. With 1 blue and 2 targets,
            // slot 2 is target number i - blue = 1 and gets the reached mark once
            // currentTargetCard is 2.
            const bool isBlue = i < blue;
            SetSprite(normalCardImage[k], cardSprite[isBlue ? 1 : 0], false);
            const bool reached = isBlue ? i < board.currentBlueCard : (i - blue) < board.currentTargetCard;
            SetSprite(noramlMark[k], markSprite[reached ? 0 : 1]);
        }
        CentreGoals();
        return;
    }
    Show(comboCard, true);
    Show(comboMark, true);
    SetSprite(comboMarkImage, markSprite[board.currentTargetCombo < targetCombo ? 1 : 0]);
    const int shown = ShownSlots(targetCard, blue, true);
    // Slots count from 1 here, so i is the card's own number and the test is <=: with 2 cards
    // taken, slots 1 and 2 carry the reached mark.
    for (int i = 1; i <= shown; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Show(normalCard[k], true);
        SetSprite(normalCardImage[k], cardSprite[0], false);
        SetSprite(noramlMark[k], markSprite[i <= board.currentTargetCard ? 0 : 1]);
    }
    CentreGoals();
}

// The shown goals stand side by side in the middle of their row, the combo card first.
void PanelFail::CentreGoals() {
    // Only active goals are counted, so ShowTarget has to switch the slots before it calls this.
    // Offsets run from the middle of the row: three goals stand at -110, 0 and 110, two at -55 and
    // 55.
    std::vector<engine::GameObject*> shown;
    if (engine::GameObject* combo = comboCard.Get(); combo && combo->activeSelf()) shown.push_back(combo);
    for (auto& slot : normalCard)
        if (engine::GameObject* o = slot.Get(); o && o->activeSelf()) shown.push_back(o);
    constexpr float kStep = 110;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * kStep;
        engine::RectTransform::Of(*shown[i]).SetAnchoredPosition({x, 0});
        if (shown[i] == comboCard.Get())
            if (engine::GameObject* mark = comboMark.Get())
                engine::RectTransform::Of(*mark).SetAnchoredPosition({x + 30, -50});
    }
}

engine::Routine PanelFail::ShowSeed() {
    const int earned = PyramidEndLinks::earnedSeeds ? PyramidEndLinks::earnedSeeds() : 0;
    if (earned <= 0) co_return;
    // Counted up over a second.
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) {
        co_await engine::Wait(1.0f / kSteps);
        // Multiplying before dividing keeps the integer steps fine: 7 seeds show +3 at step 10 and
        // exactly +7 at step 20, where step / kSteps alone would stay 0 until the last step.
        if (engine::Text* t = seedText.Get()) t->SetText("+" + std::to_string(earned * step / kSteps));
        Play(SoundName::PassScore);
    }
}

void PanelFail::ShowBackToMapButton() {
    Show(backToMapButton, true);
}

void PanelFail::ButtonOK() {
    Play(SoundName::button_taped);
    // The button stays off until the next OnEnter, so a second tap does nothing.
    if (engine::Button* ok = okButton.Get()) ok->SetInteractable(false);
}

void PanelFail::ButtonVideo() {
    Play(SoundName::button_taped);
    if (!SystemNotify::isVideoReady) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::PassVideoNotReady);
        return;
    }
    // The bonus type is set before the ad is opened, so it is in place however soon the ad reports
    // back.
    SystemNotify::videoBonusType = 8;
    SystemPorting::OpenVideoAd();
}

void PanelFail::OnVideoWatched() {
    Show(retryGo, false);
    Show(pointGo, true);
}

void PanelFail::Exit() {
    Play(SoundName::button_taped);
    OnLoadScene();
    GotoSceneLevel();
}

void PanelFail::Retry() {
    Play(SoundName::button_taped);
    const int level = LevelDataManager::Instance().CurrentLevel();
    if (PlayerPrefs::GetInt("NoAds") != 1) {
        // Each threshold starts the sale timer once. A first retry at level 55 stores ShowGift30
        // and ShowGift50 and sets the timer to 2:00:00, while 70 waits until that level is
        // reached.
        for (int t : {30, 50, 70}) {
            const std::string key = "ShowGift" + std::to_string(t);
            if (PlayerPrefs::GetInt(key) != 0 || level < t) continue;
            PlayerPrefs::SetInt(key, 1);
            PlayerPrefs::SetInt("SaleTimerHour", 2);
            PlayerPrefs::SetInt("SaleTimerMinute", 0);
            PlayerPrefs::SetInt("SaleTimerSecond", 0);
        }
    }
    UIMap::isRetry = true;
    OnLoadScene();
    GotoSceneLevel();
}

void PanelFail::OnExit() {
    OnLoadScene();
    Play(SoundName::button_taped);
    GotoSceneLevel();
}

// --- The leave-level panel --------------------------------------------------------------------------

std::string PanelRetry::ScoreText(int score) {
    // Scores of up to five digits are filled with zeros, so 420 reads "00420". Larger and negative
    // ones are returned as they are, which also keeps the text within the buffer.
    if (score > 99999 || score < 0) return std::to_string(score);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%05d", score);
    return digits;
}

void PanelRetry::OnEnter() {
    PanelBase::OnEnter();
    quitting_ = false;
    ShowLevel();
    ShowScore();
}

void PanelRetry::ShowLevel() {
    const GameManager* game = GameManager::instance();
    const int combo = game ? game->board().targetCombo() : 0;
    if (engine::Text* t = levelText.Get())
        t->SetText(MultiLanguage::GetLanguageStringById(kCollectText) + " " + std::to_string(combo) + " " +
                   MultiLanguage::GetLanguageStringById(kInARowText));
}

void PanelRetry::ShowScore() {
    const GameManager* game = GameManager::instance();
    if (engine::Text* t = scoreText.Get()) t->SetText(ScoreText(game ? game->currentScore : 0));
}

// The flag shared with Retry lets one tap through: a second during the wait in QuitLevel would
// take another life. OnEnter lowers it again.
void PanelRetry::Exit() {
    if (quitting_) return;
    quitting_ = true;
    StartCoroutine(QuitLevel());
}

void PanelRetry::Retry() {
    if (quitting_) return;
    quitting_ = true;
    UIMap::isRetry = true;
    StartCoroutine(QuitLevel());
}

// The panel closes and the cards are recycled at once; the scene changes 0.4 seconds later, with
// the life already taken.
engine::Routine PanelRetry::QuitLevel() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
    if (GameManager* game = GameManager::instance()) game->RecycleAllCard();
    LivesModel::Instance().SubtracALife();
    co_await engine::Wait(0.4f);
    GotoSceneLevel();
}
