/*
 * Keeps a 0 to 100 charge per lucky suit in the player preferences and draws it as a fill bar with
 * a panda animation. The component holds no copy of the charge: it reads the model again for a
 * redraw and writes back through it, so the stored number decides what is shown. Setting a charge
 * updates the picture first and saves last.
 */
#include "match/boosters/panda_booster.h"

#include <algorithm>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "match/boosters/corvane_boosters.h"
#include "match/level_data_cv.h"

namespace {

// The order must follow the card types from LuckySpade on, since the suit number indexes it. The
// names are part of the storage keys, so changing one would orphan the charge saved under it.
constexpr std::array<const char*, 4> kLuckyNames{"LuckySpade", "LuckyHeart", "LuckyClub", "LuckyDiamond"};

// Types before LuckySpade give a negative number, so the result needs the IsLuckySuit test before
// it serves as an index.
int Suit(CardTypeCV cardType) {
    return static_cast<int>(cardType) - static_cast<int>(CardTypeCV::LuckySpade);
}

}  // namespace

bool PandaBoosterModel::IsLuckySuit(CardTypeCV cardType) {
    const int suit = Suit(cardType);
    if (suit >= 0 && suit < 4) return true;
    engine::log::Error("PandaBoosterModel: card type {} has no lucky suit", static_cast<int>(cardType));
    return false;
}

// Needs a type that has passed IsLuckySuit, because the index is not checked here. The heart's key
// is panda_booster_progress_LuckyHeart.
std::string PandaBoosterModel::ProgressKey(CardTypeCV cardType) {
    return std::string("panda_booster_progress_") + kLuckyNames[static_cast<std::size_t>(Suit(cardType))];
}

bool PandaBoosterModel::IsValid(CardTypeCV cardType) {
    // Comes first because it proves the suit fits the openLevels lookup below.
    if (!IsLuckySuit(cardType)) return false;
    const auto suit = static_cast<std::size_t>(Suit(cardType));
    if (LevelDataManagerCV::Instance().OpenLevelsCount() < openLevels[suit]) return false;
    const LevelFile* file = LevelDataCV::Instance().ParsedLevel();
    // A level that has no parsed file, or whose list is too short for this suit, counts as
    // switched off.
    return file && suit < file->pandaBoosterValids.size() && file->pandaBoosterValids[suit] == 1;
}

int PandaBoosterModel::GetProgress(CardTypeCV cardType) {
    return IsLuckySuit(cardType) ? engine::PlayerPrefs::GetInt(ProgressKey(cardType)) : 0;
}

void PandaBoosterModel::SaveProgress(CardTypeCV cardType, int progress) {
    if (IsLuckySuit(cardType)) engine::PlayerPrefs::SetInt(ProgressKey(cardType), std::min(progress, kFull));
}

void PandaBooster::OnEnable() {
    const bool valid = PandaBoosterModel::Instance().IsValid(cardType);
    gameObject().SetActive(valid);
    if (valid) Invoke("RefreshContent", 0.1f, [this] { RefreshContent(); });
}

int PandaBooster::Progress() {
    return PandaBoosterModel::Instance().GetProgress(cardType);
}

void PandaBooster::PlayIdleCycle() {
    if (objCardParticle) objCardParticle->SetActive(true);
    if (!sgPanda) return;
    engine::SkeletonAnimation& anim = sgPanda->animation();
    anim.timeScale = 0.5f;
    engine::Random& random = engine::Random::Global();
    // The second draw happens only when the first fails, so the shares are 20% normal3, 72% normal
    // (0.8 x 0.9) and 8% normal4.
    const char* name = random.Value() < 0.2f ? "normal3" : (random.Value() < 0.9f ? "normal" : "normal4");
    auto entry = anim.SetAnimation(0, name, false);
    if (entry) {
        // The animation may outlive this component, so the callback holds a handle and checks it.
        // The cycle restarts itself until the charge is full.
        engine::Handle<PandaBooster> self(this);
        entry->onComplete = [self](engine::TrackEntry&) {
            PandaBooster* panda = self.Get();
            if (panda && panda->Progress() < PandaBoosterModel::kFull) panda->PlayIdleCycle();
        };
    }
}

void PandaBooster::PlayFull(bool withSwitch) {
    if (objCardParticle) objCardParticle->SetActive(false);
    if (!sgPanda) return;
    engine::SkeletonAnimation& anim = sgPanda->animation();
    anim.timeScale = 1;
    if (withSwitch) {
        anim.SetAnimation(0, "switch", false);
        anim.AddAnimation(0, "complete", true, 0);
    } else {
        anim.SetAnimation(0, "complete", true);
    }
}

void PandaBooster::RefreshContent() {
    const int progress = Progress();
    if (progress < PandaBoosterModel::kFull) {
        PlayIdleCycle();
        if (textFree) textFree->SetActive(false);
    } else {
        PlayFull(false);
        if (textFree) textFree->SetActive(true);
    }
    if (imageFill) imageFill->SetFillAmount(static_cast<float>(progress) / PandaBoosterModel::kFull);
}

void PandaBooster::SetProgress(int value) {
    PandaBoosterModel& model = PandaBoosterModel::Instance();
    if (!model.IsValid(cardType)) return;
    // Must be read before SaveProgress overwrites it, as the switch animation and its sound belong
    // to the step from below 100 to full, such as 90 to 120.
    const int old = Progress();
    if (value < PandaBoosterModel::kFull || old >= PandaBoosterModel::kFull) {
        PlayIdleCycle();
    } else {
        PlayFull(true);
        if (auto* audio = AudioManager::Instance()) audio->PlayEffect("panda_boobser_ready");
    }
    if (textFree) textFree->SetActive(value >= PandaBoosterModel::kFull);
    const int clamped = std::min(value, PandaBoosterModel::kFull);
    if (imageFill) imageFill->SetFillAmount(static_cast<float>(clamped) / PandaBoosterModel::kFull);
    model.SaveProgress(cardType, clamped);
}

void PandaBooster::BoosterToReserve(bool isClearProgress) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect("panda_boobser_use");
    CorvaneBoosters* boosters = CorvaneBoosters::Instance();
    const engine::Vec3 at = transform().localPosition();
    // A refusal returns before the charge is cleared, so the player keeps it.
    if (!boosters || !boosters->AddLuckCardToReserveCards(cardType, at.x, at.y + 50, at.z)) {
        engine::log::Error("PandaBooster: the lucky card cannot go to the reserve now");
        return;
    }
    if (isClearProgress) SetProgress(0);
    RefreshContent();
}

void PandaBooster::OnButtonTaped() {
    Progress();
}
