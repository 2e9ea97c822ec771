/*
 * Keeps two chest widgets in step with StarChestModel and LevelChestModel, which own the stored
 * state. Start subscribes each widget to its model, and RefreshContent rebuilds the look from the
 * model's current values, so signals, Start and OnEnable lead to the same redraw. An open button
 * writes UIChestOpen::chestType and only then opens the shared panel, which reads it on entering.
 * The panel pays, and its claim comes back as a model signal that redraws the widget.
 */
#include "rewards/chests/chest_items.h"

#include <string>

#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/ui_manager.h"
#include "localisation/multi_language.h"
#include "rewards/chests/level_chest_model.h"
#include "rewards/chests/star_chest_model.h"
#include "rewards/chests/ui_chest_open.h"

namespace {

constexpr int kLevelText = 89;

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The chest's "standby" loop: a slow bob of its scale; "idle" leaves it at rest.
void Bob(engine::GameObject* chest, bool on) {
    if (!chest) return;
    // The yoyo loop never ends by itself, so a second call without this kill would leave two
    // tweens pulling at one scale. The reset to 1 below then clears whatever size the kill stopped
    // at.
    engine::DoKill(chest->transform());
    chest->transform().SetLocalScale({1, 1, 1});
    if (on) engine::DoScale(chest->transform(), 1.08f, 0.6f).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

void StarChestItem::Start() {
    StarChestModel& model = StarChestModel::Instance();
    chestChanged_ = model.actionChestChanged.Connect([this] { RefreshContent(); });
    starChanged_ = model.actionStarChanged.Connect([this] { StarCountChanged(); });
    RefreshContent();
}

void StarChestItem::OnEnable() {
    // A widget switched off in the middle of a shake could come back displaced. Until the first
    // star lands no rest position is recorded, and positionBackUp_ is still zero.
    if (hasRest_) transform().SetLocalPosition(positionBackUp_);
    RefreshContent();
}

void StarChestItem::OnDestroy() {
    chestChanged_.Disconnect();
    starChanged_.Disconnect();
}

void StarChestItem::RefreshContent() {
    StarChestModel& model = StarChestModel::Instance();
    const int count = model.GetStarCount();
    if (engine::Text* text = textCurrentMaxStars.Get())
        text->SetText(std::to_string(count) + "/" + std::to_string(StarChestModel::MAX_STARS));
    // The cast keeps the division from truncating: 15 of 20 stars fill 0.75 of the bar, where
    // whole numbers would give 0.
    if (engine::Image* fill = ImageProgress.Get())
        engine::DoFillAmount(*fill, static_cast<float>(count) / StarChestModel::MAX_STARS, 0.5f);
    const bool full = count >= StarChestModel::MAX_STARS && !model.isOpening;
    SetShown(objOpen, full);
    if (OnlyOneGuide* guide = onlyOneGuide.Get()) {
        if (full && engine::PlayerPrefs::GetInt(StarChestModel::kGuideKey, 0) != 1)
            guide->Show();
        else
            guide->Hide();
    }
    SetStandby(full);
}

void StarChestItem::SetStandby(bool standby) {
    if (standby == standby_ && chest) return;
    standby_ = standby;
    Bob(chest.Get(), standby);
}

// The rest position is taken once, before the first shake. Each further star stops the running
// shake and starts again from that spot, so stars landing in quick succession do not make the
// widget drift.
void StarChestItem::StarCountChanged() {
    if (!hasRest_) {
        hasRest_ = true;
        positionBackUp_ = transform().localPosition();
    }
    engine::DoKill(transform());
    transform().SetLocalPosition(positionBackUp_);
    engine::DoShakePosition(transform(), 0.5f, {2, 2, 0}, 10, 90);
    RefreshContent();
}

void StarChestItem::OnButtonChestInfoTaped() {
    PlayTap();
    UIManager::Instance().OpenPanel(UIPanelType::UIStarChestInfo);
}

void StarChestItem::OnButtonChestOpenTaped() {
    if (StarChestModel::Instance().isOpening) return;
    engine::PlayerPrefs::SetInt(StarChestModel::kGuideKey, 1);
    PlayTap();
    UIChestOpen::chestType = ChestType::StarChest;
    UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
}

void LevelChestItem::Start() {
    opened_ = LevelChestModel::Instance().actionChestOpened.Connect([this] { RefreshContent(); });
    RefreshContent();
}

void LevelChestItem::OnEnable() {
    RefreshContent();
}

void LevelChestItem::OnDestroy() {
    opened_.Disconnect();
}

void LevelChestItem::RefreshContent() {
    const int level = LevelDataManager::Instance().CurrentLevel();
    if (engine::Text* text = textTargetLevel.Get()) {
        // Level 25 gives 25 - 5 + 10 = 30. Level 30 already names 40, since its own chest is on
        // offer by then.
        text->SetText(MultiLanguage::GetLanguageStringById(kLevelText) + " " +
                      std::to_string(level - level % LevelChestModel::kLevelsPerChest +
                                     LevelChestModel::kLevelsPerChest));
        MultiLanguage::SetFont(*text);
    }
    LevelChestModel& model = LevelChestModel::Instance();
    // The lower bound keeps out levels below 10, which would divide down to a chest 0. Level 25
    // asks for chest 2.
    const bool offered = level >= LevelChestModel::kLevelsPerChest &&
                         !model.IsOpened(LevelChestModel::ChestOf(level)) && !model.isOpening;
    SetShown(objOpen, offered);
    Bob(chest.Get(), offered);
}

void LevelChestItem::OnButtonChestInfoTaped() {
    PlayTap();
    UIManager::Instance().OpenPanel(UIPanelType::UILevelChestInfo);
}

void LevelChestItem::OnButtonChestOpenTaped() {
    if (LevelChestModel::Instance().isOpening) return;
    PlayTap();
    UIChestOpen::chestType = ChestType::LevelChest;
    UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
}
