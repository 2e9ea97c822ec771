/*
 * Draws the day slots from DailyLoginModel and runs the collect sequence. OnEnter starts a
 * once-a-second RefreshContent, which reads the model afresh and sets the ticks, marks, wait text
 * and button; OnExit stops it. ButtonCollect stamps the claim first and squeezes the slot, then
 * its finish step starts the flight, pays through Bonus and refreshes. The flags hasStartScale and
 * collecting_ keep the timer's refresh from disturbing the pulse and the squeeze.
 */
#include "rewards/login/panel_daily.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/effects/my_tool.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "localisation/multi_language.h"
#include "rewards/login/daily_login_model.h"

namespace {

constexpr const char* kRefresh = "RefreshContent";
constexpr float kOutlineWidth = 2;
constexpr int kTitleText = 22;
constexpr int kYouHaveGotText = 23;
constexpr int kJokerText = 24;
constexpr int kMagicWandText = 25;
constexpr int kForeseeText = 27;
constexpr int kRemoveBarrierText = 28;
constexpr int kUndoText = 29;
// Tool indexes for DataManager::ChangeToolCount; the icon paths in BuildPanelDaily's art table
// carry the same numbers. Undo has a counter of its own and so no index here.
constexpr int kJoker = 0, kHammer = 1, kForesee = 4, kRemoveBarrier = 5;

std::string Text(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}

// Null for an index outside the list as well as for an empty handle, so lists of different lengths
// can be walked with one index.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Days are 1-based here, and the default stands for day 7: Bonus turns away other numbers before
// it asks for a picture. A change to a day's reward has to be made in Bonus, PopupContent and here
// alike.
UISuccessfullType PictureOf(int day) {
    switch (day) {
        case 1:
            return UISuccessfullType::Undo;
        case 2:
            return UISuccessfullType::ForeseeACard;
        case 3:
            return UISuccessfullType::RemoveBarrier;
        case 4:
            return UISuccessfullType::Joker;
        case 5:
            return UISuccessfullType::Hammer;
        case 6:
            return UISuccessfullType::JokerUndo;
        default:
            return UISuccessfullType::HammerForeseeACard;
    }
}

}  // namespace

void PanelDaily::OnEnter() {
    PanelBase::OnEnter();
    // Cleared before the first refresh, so that a ready day starts its pulse anew at each opening.
    hasStartScale = false;
    collecting_ = false;
    RefreshContent();
    InvokeRepeating(kRefresh, 1, 1, [this] { RefreshContent(); });
}

void PanelDaily::OnExit() {
    PanelBase::OnExit();
    CancelInvoke(kRefresh);
}

void PanelDaily::RefreshContent() {
    DailyLoginModel& model = DailyLoginModel::Instance();
    const int wait = model.GetNextBonusTime();
    // Only a wait to come has a time to show: not a ready day ("0s"), nor -1 (not open yet, or the phone's
    // clock set back, which the duration formatter takes no value for).
    if (auto* text = textTimeLeft.Get())
        text->SetText(wait > 0 ? Utility::GetFullTimeSting(static_cast<float>(wait)) : "");
    // The index is 0-based and equals the number of days claimed in this round. With index 2 and
    // no wait, slots 0 and 1 are ticked, slot 2 is marked and pulses, and day becomes 3. After day
    // 7 the index is 0 again and no slot is ticked.
    const int d = model.BonusIndex();
    day = d + 1;
    for (int i = 0; i < static_cast<int>(slotImage.size()); ++i) {
        engine::GameObject* slotObject = At(slot, i);
        engine::Text* outline = At(bonusTextOutline, i);
        const bool claimed = i < d;
        const bool ready = i == d && wait == 0;
        Show(At(lockGo, i), claimed);
        Show(At(markGo, i), ready);
        if (outline != nullptr)
            outline->SetOutline(true, bonusTextOutlineColor[claimed ? 1 : 0], kOutlineWidth);
        if (slotObject == nullptr) continue;
        if (ready) {
            // Started once per opening; otherwise each second's refresh would kill the endless
            // pulse and begin it again from scale 1.
            if (!hasStartScale) {
                hasStartScale = true;
                engine::DoKill(slotObject->transform());
                slotObject->transform().SetLocalScale({1, 1, 1});
                engine::DoScale(slotObject->transform(), kPulseScale, 0.5f)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Yoyo);
                slotObject->SetAsLastSibling();
            }
        } else if (!collecting_) {
            // Left alone during a collect: the claim is already stamped, so the collected slot is
            // no longer ready and would be snapped to full size in the middle of its squeeze.
            slotObject->transform().SetLocalScale({1, 1, 1});
        }
    }
    Show(collectGo.Get(), wait == 0);
}

void PanelDaily::ButtonCollect() {
    DailyLoginModel& model = DailyLoginModel::Instance();
    if (collecting_ || model.GetNextBonusTime() != 0) return;
    collecting_ = true;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    // The day is taken now, so the refresh that comes during the squeeze cannot move it.
    const int collected = model.BonusIndex() + 1;
    model.SaveBonusTime();
    engine::GameObject* slotObject = At(slot, collected - 1);
    // The finish step holds a handle and its own copy of the day, since the panel may be gone by
    // the time the squeeze ends.
    const engine::Handle<PanelDaily> self(this);
    const auto finish = [self, collected] {
        PanelDaily* panel = self.Get();
        // Bonus is static, so the day, which is already stamped as claimed, is still paid without
        // a panel.
        if (panel == nullptr) return Bonus(collected);
        panel->BonusAni(collected);
        Bonus(collected);
        panel->collecting_ = false;
        // Moves day on to the next slot, which the lines below then ease to normal size. It
        // follows the clearing of collecting_, so the other slots are reset too.
        panel->RefreshContent();
        if (engine::GameObject* next = At(panel->slot, panel->day - 1))
            engine::DoScale(next->transform(), 1, kSqueezeSeconds);
    };
    // With no slot to squeeze there is no tween to wait for, and the reward is paid at once.
    if (slotObject == nullptr) return finish();
    // The pulse loops without end, so it has to be killed before the squeeze; both would otherwise
    // drive the same scale.
    engine::DoKill(slotObject->transform());
    engine::DoScale(slotObject->transform(), 1, kSqueezeSeconds).OnComplete(finish);
}

// Pays first and opens the popup afterwards. Days 6 and 7 pay two boosters each. The day comes in
// as an argument because the model's counter has moved on by now.
void PanelDaily::Bonus(int collectedDay) {
    switch (collectedDay) {
        case 1:
            DataManager::ChangeUnDoCount(1);
            break;
        case 2:
            DataManager::ChangeToolCount(kForesee, 1);
            break;
        case 3:
            DataManager::ChangeToolCount(kRemoveBarrier, 1);
            break;
        case 4:
            DataManager::ChangeToolCount(kJoker, 1);
            break;
        case 5:
            DataManager::ChangeToolCount(kHammer, 1);
            break;
        case 6:
            DataManager::ChangeToolCount(kJoker, 1);
            DataManager::ChangeUnDoCount(1);
            break;
        case 7:
            DataManager::ChangeToolCount(kHammer, 1);
            DataManager::ChangeToolCount(kForesee, 1);
            break;
        default:
            engine::log::Error("PanelDaily: no login day {}", collectedDay);
            // Leaves before the popup, so an unknown day neither pays nor announces anything.
            return;
    }
    UISuccessful::SetType(PictureOf(collectedDay), Text(kTitleText), PopupContent(collectedDay));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

// Builds the line from translated pieces, with a literal 1 before each item because every reward
// is a single one. The hammer goes by kMagicWandText.
std::string PanelDaily::PopupContent(int collectedDay) {
    const std::string got = Text(kYouHaveGotText) + " 1 ";
    switch (collectedDay) {
        case 1:
            return got + Text(kUndoText);
        case 2:
            return got + Text(kForeseeText);
        case 3:
            return got + Text(kRemoveBarrierText);
        case 4:
            return got + Text(kJokerText);
        case 5:
            return got + Text(kMagicWandText);
        case 6:
            return got + Text(kJokerText) + " 1 " + Text(kUndoText);
        default:
            return got + Text(kMagicWandText) + " 1 " + Text(kForeseeText);
    }
}

// Only for show: Bonus pays separately, so a missing picture or target skips the flight and costs
// the player nothing.
void PanelDaily::BonusAni(int flownDay) {
    engine::Image* picture = At(bonus, flownDay - 1);
    engine::GameObject* target = At(bonusPos, flownDay - 1);
    if (picture == nullptr || target == nullptr || picture->gameObject().parent() == nullptr) return;
    const std::size_t kind = flownDay == 2 || flownDay == 6 ? 1 : 0;
    engine::GameObject& from = picture->gameObject();
    engine::GameObject* flyer = engine::CreateUiObject(*from.parent(), "DailyBonusFly");
    auto& rect = engine::RectTransform::Of(*flyer);
    rect.SetSizeDelta(engine::RectTransform::Of(from).sizeDelta());
    // The flyer shares the picture's parent, so the local position can be copied as it is.
    flyer->transform().SetLocalPosition(from.transform().localPosition());
    flyer->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    auto* image = flyer->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // With no bonusGo picture set, as BuildPanelDaily leaves it, the day's own sprite flies.
    if (engine::Image* look = bonusGo[kind].Get()) {
        image->SetSprite(look->sprite());
        image->SetColor(look->color());
    } else {
        image->SetSprite(picture->sprite());
    }
    // A child of the flyer, so it travels along without a tween of its own. It stays hidden for
    // 0.15 s, the same delay the path has, and appears as the flight starts.
    engine::GameObject* trail = engine::CreateUiObject(*flyer, "Trail");
    engine::RectTransform::Of(*trail).SetSizeDelta(rect.sizeDelta() * 1.4f);
    auto* trailImage = trail->AddComponent<engine::Image>();
    trailImage->SetSprite(ArtLibrary::Get(trailEffect[kind]));
    trailImage->raycastTarget = false;
    trail->SetActive(false);
    const engine::Handle<engine::GameObject> trailHandle(trail);
    Invoke("ShowTrail", 0.15f, [trailHandle] {
        if (auto* t = trailHandle.Get()) t->SetActive(true);
    });
    engine::DoScale(flyer->transform(), 1, 0.3f).SetDelay(0.5f);
    // World positions, because the flyer and the target have different parents.
    const std::vector<engine::Vec3> curve =
        MyTool::GetCurve(flyer->transform().position(), target->transform().position(), 0.5f, 10, true);
    const engine::Handle<engine::GameObject> targetHandle(target);
    const std::string effect = addEffect;
    // The callback takes a handle and a copy of the art name instead of the panel, so the arrival
    // does not depend on the panel still being there.
    engine::DoPath(flyer->transform(), curve, 0.6f, engine::PathType::CatmullRom)
        .SetDelay(0.15f)
        .OnComplete([targetHandle, effect] {
            if (AudioManager* audio = AudioManager::instance())
                audio->PlaySound(SoundName::gold_coin_collect);
            engine::GameObject* at = targetHandle.Get();
            if (at == nullptr) return;
            engine::GameObject* sparkle = engine::CreateUiObject(*at, "DailyBonusArrive");
            engine::RectTransform::Of(*sparkle).SetSizeDelta({120, 120});
            auto* look = sparkle->AddComponent<engine::Image>();
            look->SetSprite(ArtLibrary::Get(effect));
            look->raycastTarget = false;
            engine::Destroy(sparkle, 1);
        });
    // The path ends at 0.15 + 0.6 = 0.75 s and the shrink at 0.5 + 0.3 = 0.8 s. Lengthening either
    // means raising this delay too, or the flyer goes before it arrives.
    engine::Destroy(flyer, 0.8f);
}

void PanelDaily::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}
