/*
 * Runs the win screen from opening to leaving. OnEnter settles which buttons are offered, reports
 * the win, then calls ShowPiggyBank before Initialize, because the star routine that Initialize
 * starts reads the piggy and hard-level flags. That routine lights the stars in turn, hands the
 * piggy coins to separate routines that can outlive the panel, and ends with either the UFO teaser
 * or a piggy bank hint. What has to last between plays goes into PlayerPrefs and DataManager.
 */
#include "pyramid/panels/panel_pass.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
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
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "match/board/level_tool_picks.h"
#include "match/results/ui_complete.h"
#include "pyramid/game_manager.h"
#include "pyramid/map/level_button.h"
#include "pyramid/map/ui_map.h"
#include "pyramid/panels/pyramid_end_links.h"
#include "rewards/piggy/piggy_figure.h"
#include "rewards/popup/panel_bonus_get.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"

namespace {

using engine::PlayerPrefs;

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
}

// An empty handle is skipped, so callers need no null check of their own.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Read afresh at each call: once Next has raised the current level this gives the new one, so a
// routine that waits has to keep its own copy.
int Level() {
    return LevelDataManager::Instance().CurrentLevel();
}

// Every image and text under `root` in `color`.
void Tint(engine::GameObject& root, engine::Color color) {
    if (auto* image = root.GetComponent<engine::Image>()) image->SetColor(color);
    if (auto* text = root.GetComponent<engine::Text>()) text->SetColor(color);
    for (std::size_t i = 0; i < root.childCount(); ++i)
        Tint(*root.child(i), color);
}

void GotoSceneLevel() {
    if (SceneMngr* scenes = SceneMngr::Instance())
        scenes->GotoSceneLevel();
    else
        engine::log::Error("PanelPass: no scene switcher to go back to the map");
}

}  // namespace

// Takes a star's index, not a star count. Three stars bring 10 + 20 + 40 = 70 coins on a normal
// level and 20 + 40 + 60 = 120 on a hard one; an index outside 0 to 2 pays nothing.
int PanelPass::StarCoins(int star, bool hard) {
    static constexpr std::array<int, 3> kNormal{10, 20, 40}, kHard{20, 40, 60};
    if (star < 0 || star > 2) return 0;
    return (hard ? kHard : kNormal)[static_cast<std::size_t>(star)];
}

void PanelPass::Awake() {
    instance_ = engine::Handle<PanelPass>(this);
}

void PanelPass::OnEnter() {
    const int level = Level();
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    Show(objButtonVideo, open > 10);
    // enterTimes goes up at the end of OnEnter, so the hint is switched on at the fifth, tenth and
    // fifteenth opening of this panel object (4 % 5 == 4, 9 % 5 == 4).
    Show(ojbVideoPopUp, enterTimes % 5 == 4 && open > 8);
    watchVideoCount = 0;
    if (DataManager::GetTaskType() == TaskType::WinCount) DataManager::ChangetTaskCount(1);
    ShowVideoButton(true);
    ButtonOKEnable(true);
    Show(UFO1, false);
    Show(UFO2, false);
    for (int i = 0; i <= level; ++i)
        DataManager::ChangePassCount(i, 1);
    SystemPorting::OpenFullScreenAd();
    Play(SoundName::Pass);

    // The paid share comes back at a few levels, once each.
    if (PlayerPrefs::GetInt("ShareGold") == 1) {
        // ShareGold is 1 once the paid share was used. Winning level 30 then clears it and sets
        // ShareGold30, so the test further down offers the paid button again; a later win of level
        // 30 finds ShareGold30 set and changes nothing.
        for (int at : {30, 60, 90, 120}) {
            const std::string key = "ShareGold" + std::to_string(at);
            if (level == at && PlayerPrefs::GetInt(key) == 0) {
                PlayerPrefs::SetInt("ShareGold", 0);
                PlayerPrefs::SetInt(key, 1);
            }
        }
        // Counts the openings since the paid share, which Share() sets back to 0. At the third one
        // ShareSeed becomes 1, and that hides the plain share above level 9.
        const int after = PlayerPrefs::GetInt("ShareGoldAfter") + 1;
        PlayerPrefs::SetInt("ShareGoldAfter", after);
        if (after >= 3) PlayerPrefs::SetInt("ShareSeed", 1);
    }
    // The two share buttons exclude each other: below level 10, or with the paid share used up,
    // the gold one is hidden and at most the plain one shows.
    if (level < 10 || PlayerPrefs::GetInt("ShareGold") != 0) {
        Show(goldShare, false);
        Show(normalShare, !(level > 9 && PlayerPrefs::GetInt("ShareSeed") == 1));
    } else {
        Show(goldShare, true);
        Show(normalShare, false);
    }

    // The flag lets the win be reported once per game, even if the panel is entered again before
    // it is cleared.
    if (!DataManager::isEndGame) {
        DataManager::isEndGame = true;
        SystemPorting::WinStage(level);
    }
    if (engine::Text* t = levelText.Get()) t->SetText("Level " + std::to_string(level));
    if (engine::GameObject* content = panel.Get()) {
        // A tween left over from an earlier opening is ended first, or it would work against the
        // slide up from y = -1000.
        engine::DoKill(content->transform(), true);
        gameObject().SetActive(true);
        engine::RectTransform& rect = engine::RectTransform::Of(*content);
        rect.SetAnchoredPosition({0, -1000});
        engine::DoAnchorPos(rect, {0, 0}, 0.5f);
    }
    gameObject().SetActive(true);
    if (engine::Image* backdrop = mask.Get()) {
        backdrop->SetColor(engine::Color(0, 0, 0, 0));
        engine::DoFade(*backdrop, kBackdropAlpha, kEnterFadeSeconds);
    }
    ShowPiggyBank();
    Initialize();
    // Setting this after the routines have started is early enough: the sparkle routine first
    // reads it at least 1.1 seconds later.
    canShowParicle = true;
    ++enterTimes;
}

// Chooses between the piggy and the plain text, which take the same place, and stores the two
// flags that the star and coin routines use later.
void PanelPass::ShowPiggyBank() {
    addPiggyBankGold = DataManager::ShowPiggyBank();
    Show(piggyBankGo, addPiggyBankGold);
    Show(normalGo, !addPiggyBankGold);
    isHardLevel = LevelButton::IsHard(Level());
    if (engine::Text* t = piggyBankGoldCountText.Get())
        t->SetText(std::to_string(DataManager::GetPiggyBankGoldCount()));
    // With the piggy the stars and the score move up to make room for it.
    if (engine::GameObject* s = starSlot.Get())
        engine::RectTransform::Of(*s).SetAnchoredPosition({0, addPiggyBankGold ? 215.0f : 190.0f});
    if (engine::GameObject* s = scoreSlot.Get())
        engine::RectTransform::Of(*s).SetAnchoredPosition({0, addPiggyBankGold ? 90.0f : 40.0f});
}

// Saves the result and starts the star show. Without a GameManager the score and the stars count
// as 0, so the best stars stay as they were.
void PanelPass::Initialize() {
    const int level = Level();
    GameManager* game = GameManager::instance();
    const int score = game ? game->currentScore : 0;
    const int stars = game ? std::clamp(game->currentStarCount, 0, 3) : 0;
    DataManager::SetStageScore(level, score);
    // The stored stars change only for a better result: two stars after an earlier three leave the
    // three.
    if (stars > DataManager::GetStageStars(level)) DataManager::SetStageStars(level, stars);
    if (engine::Text* t = scoreText.Get()) t->SetText(std::to_string(score));
    // This win passed the newest level: the next one opens, and the map walks onto it.
    if (game && game->passedNewestLevel) {
        PlayerPrefs::SetInt("ThougthNewLevel", PlayerPrefs::GetInt("ThougthNewLevel") + 1);
        // With 12 levels open, a win on level 12 meets 12 <= 12 and writes the status of level 13;
        // with 13 open already the write is skipped.
        if (LevelDataManager::Instance().OpenLevelsCount() <= level)
            DataManager::SetStageStatus(level + 1, false);
        PlayerPrefs::SetInt("StageLock" + std::to_string(level + 1), 1);
        UIMap::isUnlockLevel = true;
        // The flag is used up here, so entering the panel again for the same win does not unlock
        // or count the level twice.
        game->passedNewestLevel = false;
    }
    // A won level marks the tool bar's unlocked slots limited.
    for (int u = 0; u < static_cast<int>(UIComplete::kToolBarTools.size()); ++u)
        if (!DataManager::IsToolLocked(UIComplete::kToolBarTools[static_cast<std::size_t>(u)]) &&
            UIComplete::IsToolSlotUnlimited(u))
            UIComplete::SetToolSlotLimited(u);

    // The panel object can be opened again, so the stars of the last win are hidden first. The
    // sparkle list is sized apart from the star array, hence the bounds check.
    for (std::size_t i = 0; i < star.size(); ++i) {
        Show(star[i], false);
        if (i < particle.size()) Show(particle[i], false);
    }
    Show(panelScore, true);
    // The buttons show at once; the rows of bonuses stay hidden.
    Show(panelButton, true);
    Show(buttonOK, true);
    Show(earnedPointGo, false);
    Show(timeBonusGo, false);
    Show(comboBonusGo, false);
    StartCoroutine(ShowStar());
}

// The opening sequence. With the piggy the first star comes after 0.4 + 0.1 + 1.0 = 1.5 seconds,
// without it after 1.0; further stars follow half a second apart.
engine::Routine PanelPass::ShowStar() {
    PiggyFigure* figure = piggy.Get() ? piggy.Get()->GetComponent<PiggyFigure>() : nullptr;
    if (addPiggyBankGold && piggy.Get()) {
        piggy.Get()->transform().SetLocalScale({0, 0, 0});
        co_await engine::Wait(0.4f);
        // Looked up again because the piggy may have been destroyed during the wait; the same
        // holds for the handle reads after later waits.
        if ((figure = piggy.Get() ? piggy.Get()->GetComponent<PiggyFigure>() : nullptr)) {
            figure->SetAnimation("animation", false);
            figure->AddAnimation("standy", true, 0.5f);
        }
        co_await engine::Wait(0.1f);
        if (engine::GameObject* p = piggy.Get()) engine::DoScale(p->transform(), 1, 0.3f);
        co_await engine::Wait(1.0f);
    } else {
        co_await engine::Wait(1.0f);
    }
    // Runs beside the loop below rather than being awaited. Its first wait of 0.1 seconds and the
    // shared step of 0.5 make each sparkle follow its star by 0.1 seconds.
    StartCoroutine(ShowStarParticle());
    GameManager* game = GameManager::instance();
    const int stars = game ? std::clamp(game->currentStarCount, 0, 3) : 0;
    for (int i = 0; i < stars; ++i) {
        Play(i == 0 ? SoundName::PassStar1 : i == 1 ? SoundName::PassStar2 : SoundName::PassStar3);
        engine::GameObject* mark = star[static_cast<std::size_t>(i)].Get();
        // Taken as a value now, so the coin has a starting point that does not depend on the star
        // object still existing later.
        const engine::Vec3 at = mark ? mark->transform().position() : engine::Vec3{};
        // The piggy's coins go on when the panel closes: the sound player runs them.
        if (AudioManager* audio = AudioManager::instance())
            audio->StartCoroutine(AddPiggyBankGold(i, at, StarCoins(i, isHardLevel)));
        Show(star[static_cast<std::size_t>(i)], true);
        if (mark) {
            // The star starts at double size and shrinks to its normal one, which looks like a
            // stamp.
            mark->transform().SetLocalScale({2, 2, 1});
            engine::DoScale(mark->transform(), 1, 0.3f).SetEase(engine::Ease::OutBack);
        }
        if (i + 1 < stars) co_await engine::Wait(0.5f);
    }
    co_await ShowSeedBonus();
    // When the teaser shows, its OK button calls PiggyHint instead, so the piggy bank panel does
    // not open on top of it.
    if (!ShowUFO()) PiggyHint();
}

// Checks canShowParicle anew for every star, so a pause in the middle of the sequence stops the
// sparkles still to come.
engine::Routine PanelPass::ShowStarParticle() {
    co_await engine::Wait(0.1f);
    GameManager* game = GameManager::instance();
    const int stars = game ? std::clamp(game->currentStarCount, 0, 3) : 0;
    for (int i = 0; i < stars; ++i) {
        if (canShowParicle && static_cast<std::size_t>(i) < particle.size())
            Show(particle[static_cast<std::size_t>(i)], true);
        co_await engine::Wait(0.5f);
    }
}

// Holds the sequence for one second between the last star and the teaser or hint.
engine::Routine PanelPass::ShowSeedBonus() {
    co_await engine::Wait(1.0f);
}

// Flies one coin from a star to the piggy and adds its value to the bank. It runs on the sound
// player, so after the first wait the panel is reached through a handle and may be gone.
engine::Routine PanelPass::AddPiggyBankGold(int index, engine::Vec3 pos, int value) {
    const int level = Level();
    const std::string key = "AddPiggyBankGold" + std::to_string(level) + "Star" + std::to_string(index);
    if (!addPiggyBankGold || PlayerPrefs::GetInt(key) != 0) co_return;
    // Marked before the first wait, so a second run for the same star stops at the check above.
    // The second star of level 12 uses the key AddPiggyBankGold12Star1.
    PlayerPrefs::SetInt(key, 1);
    const int stars = GameManager::instance() ? GameManager::instance()->currentStarCount : 0;
    engine::Handle<PanelPass> self(this);
    co_await engine::Wait(0.5f);
    engine::GameObject* coin = nullptr;
    // With the panel gone no coin is drawn, yet the routine carries on to the payment below.
    if (PanelPass* p = self.Get()) {
        coin = engine::CreateUiObject(p->gameObject(), "PiggyCoin");
        engine::RectTransform::Of(*coin).SetSizeDelta({56, 56});
        coin->transform().SetPosition(pos);
        auto* image = coin->AddComponent<engine::Image>();
        image->SetSprite(ArtLibrary::Get("icon/coin"));
        image->raycastTarget = false;
        engine::Vec3 to{0, -100, -200};
        if (engine::GameObject* target = p->piggy.Get()) to = target->transform().localPosition();
        engine::DoLocalJump(coin->transform(), to, 200, 1, 1.0f);
        engine::DoLocalRotateBy(coin->transform(), {0, 720, 0}, 1.0f);
    }
    engine::Handle<engine::GameObject> coinHandle(coin);
    co_await engine::Wait(1.0f);
    // A full bank takes nothing: the coin bounces off and the routine ends before the count is
    // changed.
    if (DataManager::PiggyBankGoldFull()) {
        Play(SoundName::PiggyBankGold);
        if (engine::GameObject* c = coinHandle.Get()) {
            const engine::Vec3 at = c->transform().localPosition();
            engine::DoLocalJump(c->transform(), at + engine::Vec3{-50, -50, 0}, 150, 1, 1.0f);
            // The delay of 0.75 plus the fade of 0.25 seconds ends together with the jump, just as
            // the object is destroyed.
            if (auto* image = c->GetComponent<engine::Image>())
                engine::DoFade(*image, 0, 0.25f).SetDelay(0.75f);
            engine::Destroy(c, 1.0f);
        }
        co_return;
    }
    if (PanelPass* p = self.Get()) {
        if (engine::GameObject* c = coinHandle.Get()) {
            engine::GameObject* text = engine::CreateUiObject(p->gameObject(), "PiggyCoinText");
            engine::RectTransform::Of(*text).SetSizeDelta({160, 60});
            text->transform().SetPosition(c->transform().position());
            auto* label = text->AddComponent<engine::Text>();
            label->SetFont("Title");
            label->SetFontSize(40);
            label->SetAlignment(engine::TextAlign::MiddleCenter);
            label->SetOutline(true, engine::Color::Hex(0x8C5A10), 3);
            label->SetText("+" + std::to_string(value));
            label->raycastTarget = false;
            engine::DoLocalMoveY(text->transform(), text->transform().localPosition().y + 50, 0.5f);
            engine::DoFade(*label, 0, 0.25f).SetDelay(0.25f);
            engine::Destroy(text, 0.5f);
            engine::Destroy(c);
        }
        if (PiggyFigure* figure = p->piggy.Get() ? p->piggy.Get()->GetComponent<PiggyFigure>() : nullptr) {
            figure->SetAnimation("animation2", false);
            // The piggy goes back to its idle loop only after the last star's coin: with three
            // stars that is index 2, since 3 == 2 + 1.
            if (stars == index + 1) figure->AddAnimation("standy", true, 0.5f);
        }
    }
    Play(SoundName::gold_coin_collect);
    // Outside the panel check, so the coins are saved even when the player has left. The count is
    // read at this moment because the coins of several stars are in flight together and each has
    // to add to the newest sum.
    DataManager::SetPiggyBankGoldCount(DataManager::GetPiggyBankGoldCount() + value);
    if (PanelPass* p = self.Get())
        if (engine::Text* t = p->piggyBankGoldCountText.Get())
            t->SetText(std::to_string(DataManager::GetPiggyBankGoldCount()));
    co_await engine::Wait(0.5f);
}

// Opens the piggy bank panel at most once for a full bank and once for one that can be bought. A
// full bank does not fall through to the second hint, even when the first is used up.
void PanelPass::PiggyHint() {
    PanelManager* panels = PanelManager::instance();
    if (!panels) return;
    if (piggyBankFullTip && DataManager::PiggyBankGoldFull()) {
        piggyBankFullTip = false;
        panels->EnterPanel(PanelType::PiggyBank);
    } else if (piggyBankCanCollectTip && DataManager::PiggyBankGoldCanBuy() &&
               !DataManager::PiggyBankGoldFull()) {
        piggyBankCanCollectTip = false;
        panels->EnterPanel(PanelType::PiggyBank);
    }
}

// Returns whether a teaser was put on screen, which tells ShowStar to leave the piggy hint to the
// teaser's button. It needs a level above 9, an entry count of exactly 1 and the UFO key not yet
// set.
bool PanelPass::ShowUFO() {
    const int level = Level();
    if (level <= 9 || PlayerPrefs::GetInt("EnterLevel" + std::to_string(level) + "Count") != 1 ||
        PlayerPrefs::GetInt("UFO") == 1)
        return false;
    if (PlayerPrefs::GetInt("ShowUFOCount") != 0) {
        Show(UFO2, true);
    } else {
        Show(UFO1, true);
        StartCoroutine(UFOAni());
    }
    // Blocks further teasers for as long as the key stays 1. ShowUFOCount is separate: it picks
    // the animated first version at 0 and the still one afterwards.
    PlayerPrefs::SetInt("UFO", 1);
    PlayerPrefs::SetInt("ShowUFOCount", PlayerPrefs::GetInt("ShowUFOCount") + 1);
    return true;
}

// The ship flies in from the upper left for half a second; then the joker grows from nothing while
// sinking from y = 350 to 170, as if dropped by the ship. It stays hidden until the ship has
// arrived.
engine::Routine PanelPass::UFOAni() {
    Show(ufoJoker, false);
    if (engine::GameObject* ufo = UFO1.Get()) {
        if (engine::GameObject* ship = ufo->FindChild("Ship")) {
            ship->transform().SetLocalPosition({-600, 400, 0});
            engine::DoLocalMove(ship->transform(), {0, 300, 0}, 0.5f);
        }
    }
    co_await engine::Wait(0.5f);
    if (engine::GameObject* joker = ufoJoker.Get()) {
        joker->SetActive(true);
        joker->transform().SetLocalPosition({30, 350, 0});
        joker->transform().SetLocalScale({0, 0, 0});
        engine::DoScale(joker->transform(), 1, 0.5f);
        engine::DoLocalMove(joker->transform(), {30, 170, 0}, 0.5f);
    }
}

// The label is the source of the amount, so whatever ShowVideoButton writes there is what Video
// passes on: "10" gives 10, while a negative number or other text gives 0.
int PanelPass::VideoSeeds() const {
    const engine::Text* text = videoBonusText.Get();
    if (!text) return 0;
    const std::string& value = text->text();
    const std::optional<int> seeds = engine::ParseStrictInt(value, {.plus = false});
    return seeds && *seeds >= 0 ? *seeds : 0;
}

// Keeps the flag, the colour, the tap state and the label in step. Changing one of them elsewhere
// would let Video and VideoSeeds disagree with what is seen.
void PanelPass::ShowVideoButton(bool canClick) {
    videoReady = canClick;
    if (engine::GameObject* button = videoButton.Get()) {
        Tint(*button, canClick ? engine::Color::White() : engine::Color(0.5f, 0.5f, 0.5f, 1));
        engine::DoKill(button->transform());
        button->transform().SetLocalScale({1, 1, 1});
        if (auto* tap = button->GetComponent<engine::Button>()) tap->SetEnabled(canClick);
    }
    if (engine::Text* text = videoBonusText.Get())
        text->SetText(canClick ? std::to_string(kVideoSeeds) : "0");
}

// Changes the look and leaves taps alone. Switching to the dimmed look also asks for the bottom
// ads, if that link has been filled.
void PanelPass::ButtonOKEnable(bool enable) {
    if (engine::GameObject* ok = buttonOK.Get())
        Tint(*ok, enable ? engine::Color::White() : engine::Color(0.7f, 0.7f, 0.7f, 0.7f));
    if (!enable && PanelLinks::showBottomAds) PanelLinks::showBottomAds();
}

void PanelPass::OK() {
    Play(SoundName::button_taped);
    ButtonOKEnable(false);
}

void PanelPass::Leave() {
    OnLoadScene();
    GotoSceneLevel();
}

void PanelPass::Exit() {
    Play(SoundName::button_taped);
    Leave();
}

void PanelPass::Next() {
    Play(SoundName::button_taped);
    UIMap::isNext = true;
    // Has to happen before Leave, so that the map scene loads with the following level already
    // current.
    LevelDataManager::Instance().SetCurrentLevel(Level() + 1);
    // Clears the tools picked for the won level, so they do not carry over to the next one.
    LevelToolPicks::isUseLevelTool = {};
    Leave();
}

void PanelPass::Video() {
    Play(SoundName::button_taped);
    // Both are needed: the host must have a video loaded, and this opening must have uses left.
    if (!SystemNotify::isVideoReady || !videoReady) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::PassVideoNotReady);
        return;
    }
    // The kind and the seed count are set before the ad opens, because the reward arrives later
    // through OnSeedVideoWatched and has to find them in place.
    SystemNotify::videoBonusType = 3;
    if (PyramidEndLinks::setSeedCount) PyramidEndLinks::setSeedCount(VideoSeeds());
    SystemPorting::OpenVideoAd();
}

// The first video leaves the button on (1 < 2), the second turns it off until OnEnter resets the
// count.
void PanelPass::OnSeedVideoWatched() {
    ++watchVideoCount;
    ShowVideoButton(watchVideoCount < 2);
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::GetSeed);
}

void PanelPass::Share() {
    Play(SoundName::button_taped);
    SystemPorting::OpenShare();
    const engine::GameObject* paid = goldShare.Get();
    // Both share buttons land here; whether the gold one is switched on tells them apart, and the
    // plain one ends at this point.
    if (!(paid && paid->activeSelf())) return;
    SystemNotify::shareBonusType = 0;
    Show(normalShare, true);
    Show(goldShare, false);
    PlayerPrefs::SetInt("ShareGold", 1);
    PlayerPrefs::SetInt("ShareGoldAfter", 0);
    // The bonus list and its type are filled before the bonus panel is entered, so they are ready
    // when it opens.
    PanelBonusGet::normalBonus = {kShareCoins, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::BonusGet);
}

void PanelPass::UFO1Button() {
    Show(UFO1, false);
    PiggyHint();
}

void PanelPass::UFO2Button() {
    Show(UFO2, false);
    PiggyHint();
}

void PanelPass::OnExit() {
    OnLoadScene();
    Play(SoundName::button_taped);
    GotoSceneLevel();
}

// The flag goes first, so the sparkle routine, which keeps running, does not switch a sparkle back
// on. OnResume does nothing, so they stay off until the next OnEnter.
void PanelPass::OnPause() {
    canShowParicle = false;
    for (auto& p : particle)
        Show(p, false);
}
