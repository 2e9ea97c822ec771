/*
 * Runs the star bonus box: it drops in, opens on a tap, turns its cards one after another and pays
 * them when the player leaves. The stage moves through Dropping, Waiting, Opening, Revealed and
 * Paying, and a row of the bonus table is spent only on the step from Revealed to Paying. Grant
 * gives out tools and undos at once and returns the coins, which ExitAni then sends flying from a
 * coroutine on the sound player, after this panel has closed. The info panel at the end replays
 * the drop without a reward.
 */
#include "rewards/boxes/panel_star_bonus.h"

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/boxes/box_payout.h"
#include "rewards/boxes/coin_fly.h"
#include "rewards/boxes/panel_box_again.h"
#include "rewards/free_coins/reward_video.h"

namespace {

using engine::GameObject;
using engine::Handle;

// The box's size once it has landed (it drops in from nothing).
constexpr float kBoxScale = 1;
constexpr float kCardScale = 0.9f;
constexpr float kRevealSeconds = 1.5f;

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
}

void Show(const Handle<GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// A row index read back from the store: outside the table it starts again at the first row.
int SafeRow(int stored) {
    const int rows = static_cast<int>(DataManager::starBonus.size());
    return stored >= 0 && stored < rows ? stored : 0;
}

}  // namespace

bool PanelStarBonus::Open(std::function<void()> onDone) {
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) {
        engine::log::Error("PanelStarBonus: no panel manager; the star bonus box stays shut");
        return false;
    }
    // Stored before the panel enters, for whichever way out comes first: leaving unopened, a scene
    // change or the payout.
    onDone_ = std::move(onDone);
    panels->EnterPanel(PanelType::StarBonus);
    return true;
}

// Maps a card's kind to its tool index, which is not a fixed offset: kind 3 is tool 2, but kind 7
// is tool 1. Kinds that are no tool give -1, which Grant checks before using the result as an
// index.
int PanelStarBonus::ToolOfKind(int kind) {
    switch (kind) {
        case 2:
            return 0;  // Joker
        case 3:
            return 2;  // Add5Cards
        case 4:
            return 3;  // AllFaceUp
        case 5:
            return 4;  // ForeseeACard
        case 6:
            return 5;  // RemoveBarrier
        case 7:
            return 1;  // Hammer
        default:
            return -1;
    }
}

void PanelStarBonus::OnEnter() {
    // The exit button's pulse loops without end, so one left from an earlier showing has to be
    // stopped here.
    if (auto* exit = exitButton.Get()) engine::DoKill(exit->transform());
    // ExitAni shrinks these objects to nothing; without the reset they would stay invisible the
    // next time.
    for (const auto& o : exitSlot)
        if (auto* object = o.Get()) object->transform().SetLocalScale({1, 1, 1});
    Play(SoundName::PanelEnter);
    gameObject().SetActive(true);
    SetBonus();
    StartCoroutine(FallAni());
}

void PanelStarBonus::OnExit() {
    Play(SoundName::button_taped);
    gameObject().SetActive(false);
    // Left before its payout: nothing was taken, the row waits for the next box.
    if (stage_ != Stage::Paying) Finish();
}

// Before the opening the key simply leaves the box, and after the reveal it collects the reward.
// While the cards are turning it is ignored, because closing then would end the box without
// granting anything.
void PanelStarBonus::OnBackPressed() {
    switch (stage_) {
        case Stage::Dropping:
        case Stage::Waiting:
            return PanelBase::OnBackPressed();
        case Stage::Revealed:
            return Exit();
        case Stage::Opening:
        case Stage::Paying:
            return;
    }
}

// Clears the member before the call, so the callback runs once and may itself open the panel
// again.
void PanelStarBonus::Finish() {
    std::function<void()> done = std::move(onDone_);
    onDone_ = nullptr;
    if (done) done();
}

// Loads the current row into the cards and undoes what the previous showing left on them. In a
// row, list 0 holds the kinds and list 1 the counts.
void PanelStarBonus::SetBonus() {
    row_ = SafeRow(DataManager::GetStarBonusIndex());
    if (auto* box = bonusBox.Get()) Show(Handle<GameObject>(box->gameObject().FindChild("TapText")), true);
    const auto& row = DataManager::starBonus[static_cast<std::size_t>(row_)];
    for (std::size_t k = 0; k < kCards; ++k) {
        bonusType[k] = row[0][k];
        bonusCount[k] = row[1][k];
        Show(bonusBG[k], true);
        Show(bonusSlot[k], false);
        if (auto* light = rotateLight[k].Get()) {
            light->transform().SetLocalScale({0, 0, 0});
            // The reveal fades this image to transparent, so its colour must be restored for the
            // next box.
            if (auto* image = light->GetComponentInChildren<engine::Image>(true))
                image->SetColor(engine::Color::White());
        }
        if (auto* card = bonusBG[k].Get()) {
            // Tweens still running are stopped before the reset; they would otherwise go on moving
            // the card away from it.
            engine::DoKill(card->transform());
            card->transform().SetLocalScale({0, 0, 0});
            card->transform().SetLocalPosition({0, 0, 0});
            card->transform().SetLocalEulerAngles({0, 0, 0});
        }
        // Kinds count from 1 and the sprite and scale arrays from 0, hence the - 1 below. The
        // range check keeps that index between 0 and 7.
        const int kind = bonusType[k] >= 1 && bonusType[k] <= 8 ? bonusType[k] : kCoinKind;
        if (auto* icon = bonusImage[k].Get()) {
            icon->SetSprite(ArtLibrary::Get(bonusSprite[static_cast<std::size_t>(kind - 1)]));
            icon->SetNativeSize();
            const float s = kIconScale[static_cast<std::size_t>(kind - 1)];
            icon->transform().SetLocalScale({s, s, 1});
        }
        if (auto* text = bonusCountText[k].Get()) text->SetText("+" + std::to_string(bonusCount[k]));
    }
}

// Keeps the box at scale zero for half a second, starts the landing clip and gives the box its
// size a tenth of a second later. Taps on the box are refused until then, 0.6 seconds in all.
engine::Routine PanelStarBonus::FallAni() {
    stage_ = Stage::Dropping;
    canOpenBox = false;
    Show(exitButton, false);
    if (auto* box = bonusBox.Get()) box->transform().SetLocalScale({0, 0, 0});
    co_await engine::Wait(0.5f);
    Play(SoundName::BoxLand);
    if (auto* box = bonusBox.Get()) {
        box->animation().SetAnimation(0, "whereabouts", false);
        box->animation().AddAnimation(0, "standby", true, 0);
    }
    co_await engine::Wait(0.1f);
    if (auto* box = bonusBox.Get()) box->transform().SetLocalScale({kBoxScale, kBoxScale, kBoxScale});
    canOpenBox = true;
    stage_ = Stage::Waiting;
}

void PanelStarBonus::ButtonOpen() {
    if (!canOpenBox) return;
    // Cleared at once, so a double tap cannot start the opening twice.
    canOpenBox = false;
    if (auto* box = bonusBox.Get()) Show(Handle<GameObject>(box->gameObject().FindChild("TapText")), false);
    stage_ = Stage::Opening;
    StartCoroutine(OpenBox());
}

engine::Routine PanelStarBonus::OpenBox() {
    for (int k = 0; k < kCards; ++k) {
        Play(SoundName::BoxOpen);
        if (auto* box = bonusBox.Get()) {
            box->animation().SetAnimation(0, k == 0 ? "oppen1" : "oppen2", false);
            box->animation().AddAnimation(0, "box", true, k == 0 ? 1.0f : 0.85f);
        }
        // Runs beside this loop, so the card comes out while the box's clip is playing; the wait
        // below spaces the cards.
        StartCoroutine(BonusSlotAni(k));
        co_await engine::Wait(kRevealSeconds);
    }
    if (auto* exit = exitButton.Get()) {
        exit->SetActive(true);
        // Swings between the two sizes until it is killed, which ExitAni or the next OnEnter does.
        engine::DoScale(exit->transform(), engine::Vec3{1.05f, 0.95f, 1}, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Set only after the last card's time is up; until then Exit refuses to pay.
    stage_ = Stage::Revealed;
}

// Brings out one card: it rises from the box, flips to show its reward, moves to its place in the
// row and lights up.
engine::Routine PanelStarBonus::BonusSlotAni(int index) {
    const auto k = static_cast<std::size_t>(index);
    const auto x = static_cast<float>(index);
    co_await engine::Wait(index == 0 ? 0.5f : 0.25f);
    GameObject* card = bonusBG[k].Get();
    if (card == nullptr) co_return;
    auto& t = card->transform();
    t.SetLocalEulerAngles({0, 0, 0});
    engine::DoScale(t, kCardScale, 0.3f);
    // The cards first rise slightly to the opposite side: index 0 goes to x = 50, index 1 to 0,
    // index 2 to -50. The later move takes them to -225, 0 and 225.
    engine::DoLocalMove(t, {(1 - x) * 50, 300, 0}, 0.3f);
    co_await engine::Wait(0.4f);
    engine::DoLocalRotate(t, {0, 90, 15}, 0.15f).SetEase(engine::Ease::Linear);
    co_await engine::Wait(0.15f);
    // At 90 degrees the card is edge-on, so its reward can be switched on without a visible jump.
    Show(bonusSlot[k], true);
    engine::DoLocalRotate(t, {0, 180, 0}, 0.15f).SetEase(engine::Ease::Linear);
    co_await engine::Wait(0.15f);
    // The face is turned towards the player again once the card stands still.
    t.SetLocalEulerAngles({0, 0, 0});
    Show(starParticle[k], true);
    engine::DoScale(t, kCardScale, 0.2f).SetEase(engine::Ease::InBack);
    engine::DoLocalMove(t, {225 * x - 225, 300, 0}, 0.2f).SetEase(engine::Ease::InQuad);
    co_await engine::Wait(0.2f);
    if (auto* light = rotateLight[k].Get()) {
        engine::DoScale(light->transform(), 1.2f, 0.25f);
        // The light has grown after 0.25 seconds, holds for half a second and has faded out one
        // second after it started.
        if (auto* image = light->GetComponentInChildren<engine::Image>(true))
            engine::DoFade(*image, 0, 0.25f).SetDelay(0.75f);
    }
    engine::DoPunchScale(t, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1).SetEase(engine::Ease::InBack);
}

// Gives out undos and tools directly but only adds up the coins, leaving them for the caller to
// pay: coin cards of 50 and 30 return 80. It also moves on to the next row, so it must run once
// for a box; both callers ensure this by checking for Revealed and setting Paying before the call.
int PanelStarBonus::Grant() {
    int coins = 0;
    for (std::size_t k = 0; k < kCards; ++k) {
        if (bonusType[k] == kCoinKind) {
            coins += bonusCount[k];
        } else if (bonusType[k] == kUndoKind) {
            DataManager::ChangeUnDoCount(bonusCount[k]);
        } else if (const int tool = ToolOfKind(bonusType[k]); tool >= 0) {
            DataManager::ChangeToolCount(tool, bonusCount[k]);
        }
    }
    // The payout starts: the row is spent now, and the next box shows the next one.
    DataManager::ChangeStarBonusIndex(1);
    return coins;
}

void PanelStarBonus::OnLoadScene() {
    // In the earlier stages nothing has been granted and the row stays for the next box. In
    // Paying, ExitAni already holds the coins and the callback, so nothing is paid here and Finish
    // finds nothing to call.
    if (stage_ == Stage::Revealed) {
        stage_ = Stage::Paying;
        goldCount = Grant();
        engine::log::Info("PanelStarBonus: the scene changed before the payout; {} coins paid at once",
                          goldCount);
        DataManager::ChangeGoldCount(goldCount);
    }
    PanelBase::OnLoadScene();
    Finish();
}

void PanelStarBonus::Exit() {
    if (stage_ != Stage::Revealed) return;
    stage_ = Stage::Paying;
    // Granted before any animation, so tools, undos and the move to the next row do not depend on
    // the flight.
    goldCount = Grant();
    goldValue = SplitCoins(goldCount);
    goldGoCount = static_cast<int>(goldValue.size());
    // The callback moves to the payout; OnExit, which runs as the panel closes, must not report
    // the box finished before the coins have arrived.
    std::function<void()> done = std::move(onDone_);
    onDone_ = nullptr;
    // On the sound player: the panel closes on the way, and the coins and what follows must go on.
    if (AudioManager* runner = AudioManager::instance()) {
        runner->StartCoroutine(ExitAni(std::move(done)));
    } else {
        engine::log::Error("PanelStarBonus: no sound player; {} coins paid at once", goldCount);
        DataManager::ChangeGoldCount(goldCount);
        if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
        if (done) done();
    }
}

engine::Routine PanelStarBonus::ExitAni(std::function<void()> onDone) {
    // The endless pulse works on the same scale as the shrinking below, so it has to stop first.
    if (auto* exit = exitButton.Get()) engine::DoKill(exit->transform());
    float wait = 0.2f;
    for (std::size_t i = 0; i < exitSlot.size(); ++i) {
        if (auto* object = exitSlot[i].Get())
            engine::DoScale(object->transform(), 0, 0.3f)
                .SetDelay(0.1f * static_cast<float>(i))
                .SetEase(engine::Ease::InBack);
        // Ends as the wait for the last object: its delay plus the 0.3 seconds of shrinking. Four
        // objects give 0.1 * 3 + 0.3 = 0.6; an empty list keeps 0.2.
        wait = 0.1f * static_cast<float>(i) + 0.3f;
    }
    co_await engine::Wait(wait);
    if (PanelManager* panels = PanelManager::instance()) {
        // ExitPanel takes no panel to close, so this check keeps it from closing another one that
        // has come to the top during the wait.
        if (panels->TopPanel() == this) panels->ExitPanel();
    }

    CoinFlyStyle style;
    // Shorter than the default of 5 and 6 steps: at an interval of 0.2 a token flies for 0.6
    // seconds and pays after 0.8.
    style.flightSteps = 3;
    style.payoutSteps = 4;
    style.pulseFirst = true;
    style.inputOff = true;
    style.anchor = coinAnchor;
    AudioManager* runner = AudioManager::instance();
    PanelManager* panels = PanelManager::instance();
    if (runner != nullptr && panels != nullptr) {
        // The tokens are made under the panel manager's object, because this panel has been hidden
        // by now.
        engine::Routine fly = FlyCoins(engine::Handle<engine::Component>(runner),
                                       engine::Handle<GameObject>(&panels->gameObject()), goldCount,
                                       CoinFlyArt{goldTemplate, goldCountText, interval}, std::move(style));
        co_await fly;
    } else {
        DataManager::ChangeGoldCount(goldCount);
    }

    // The rating request comes once, when the row index, already advanced by Grant, has reached
    // the threshold. It takes the place of the second-row offer for this box.
    if (engine::PlayerPrefs::GetInt(kRateKey, 0) == 0 &&
        DataManager::GetStarBonusIndex() >= kRatingFromIndex) {
        engine::PlayerPrefs::SetInt(kRateKey, 1);
        if (PanelManager* p = PanelManager::instance()) p->EnterPanel(PanelType::UIRateUS);
    } else {
        // Asked after the flight, so the offer depends on a video being ready now. The box type is
        // set before OfferAgain, and only when there is something to offer.
        PanelBoxAgain::openBoxAgain = RewardVideo::Ready();
        if (PanelBoxAgain::openBoxAgain) PanelBoxAgain::boxType = PanelBoxAgain::kStarBonusBox;
        box_payout::OfferAgain();
    }
    // Runs last, after the rating panel or the offer has been dealt with.
    if (onDone) onDone();
}

void PanelStarBonusInfo::OnEnter() {
    PanelBase::OnEnter();
    StartCoroutine(Ani());
}

void PanelStarBonusInfo::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

// The same landing as FallAni, but starting after 0.4 seconds, at 0.875 of the size, and with no
// stage to keep or tap to wait for.
engine::Routine PanelStarBonusInfo::Ani() {
    if (auto* box = sg.Get()) box->transform().SetLocalScale({0, 0, 0});
    co_await engine::Wait(0.4f);
    if (auto* box = sg.Get()) {
        box->animation().SetAnimation(0, "whereabouts", false);
        box->animation().AddAnimation(0, "standby", true, 0);
    }
    co_await engine::Wait(0.1f);
    if (auto* box = sg.Get()) box->transform().SetLocalScale({0.875f, 0.875f, 0.875f});
}
