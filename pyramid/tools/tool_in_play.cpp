/*
 * Draws the tool slots from the counts and locks in DataManager and turns a tap into a tool use.
 * Count and unlock events both lead to ShowTool, which repaints the slots. A tap goes through
 * UseTool, which checks lock, touch, count and usefulness in that order before it charges and
 * hands over to GameManager. PanelToolUseTip shows the icon chosen by its static toolIndex, which
 * must be set before the panel is entered, and closes itself.
 */
#include "pyramid/tools/tool_in_play.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/game_tables.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/panels/panel_manager.h"
#include "match/results/ui_complete.h"
#include "pyramid/display/game_ui_manager.h"
#include "pyramid/game_manager.h"
#include "store/promotions/promo_views.h"
#include "store/shops/panel_tool_shop.h"
#include "store/system_porting.h"

CORVANE_RESET_AT_START(pyramid::PanelToolUseTip::toolIndex);

namespace pyramid {
namespace {

void Sound(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

void Show(const engine::Handle<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

bool ValidIndex(int index) {
    if (index >= 0 && index < UI_ToolInPlay::kTools) return true;
    engine::log::Error("UI_ToolInPlay: no tool slot {}", index);
    return false;
}

}  // namespace

bool UI_ToolInPlay::IsUnlimited(int uiIndex) {
    return UIComplete::IsToolSlotUnlimited(uiIndex);
}

void UI_ToolInPlay::Setlimited(int uiIndex) {
    UIComplete::SetToolSlotLimited(uiIndex);
}

void UI_ToolInPlay::Initialize() {
    // Connected once however often this is called, so a count change does not repaint the bar
    // several times over.
    if (!toolChange_.Connected()) toolChange_ = DataManager::OnToolChange.Connect([this] { ShowTool(); });
    ShowTool();
    Show(tipArrow, false);
    Show(mask, false);
}

void UI_ToolInPlay::OnEnable() {
    toolUnlock_ = DataManager::actionToolUnlock.Connect([this] { ShowTool(); });
}

void UI_ToolInPlay::OnDisable() {
    toolUnlock_.Disconnect();
}

void UI_ToolInPlay::ShowTool() {
    for (int i = 0; i < kTools; ++i) {
        if (engine::GameObject* picture = toolImage[static_cast<std::size_t>(i)].Get())
            if (auto* image = picture->GetComponent<engine::Image>())
                image->SetColor(engine::Color(1, 1, 1, DataManager::IsToolLocked(i) ? 0.5f : 1));
        ShowToolCount(i);
    }
}

// A locked slot hides all three marks. Otherwise a count of 3 shows the number, and a count of 0
// hides the number's slot and shows objNoBoosters unless the tool is unlimited.
void UI_ToolInPlay::ShowToolCount(int index) {
    if (!ValidIndex(index)) return;
    const std::size_t k = static_cast<std::size_t>(index);
    const int count = DataManager::GetToolCount(index);
    engine::Text* text = toolCount[k].Get();
    Show(toolCountSlot[k], true);
    if (count > 0 && text) text->SetText(std::to_string(count));
    if (DataManager::IsToolLocked(index)) {
        Show(toolCountSlot[k], false);
        Show(objNoBoosters[k], false);
        Show(objUnlimiteds[k], false);
        return;
    }
    Show(toolCountSlot[k], count != 0);
    // A slot without an objUnlimiteds object is treated as limited. UseTool makes the same test,
    // so what is shown and what is charged agree.
    if (objUnlimiteds[k].Get() && IsUnlimited(index)) {
        Show(objNoBoosters[k], false);
        if (text) text->SetText("\u221e");
        Show(objUnlimiteds[k], true);
    } else {
        Show(objUnlimiteds[k], false);
        Show(objNoBoosters[k], count <= 0);
    }
    if (text) text->transform().SetLocalScale({1, 1, 1});
}

// The order of the checks matters: each one that fails leaves before the count is touched. The
// arrow is dismissed first, so a tap on any valid slot ends the hint even when the tool itself is
// then refused.
void UI_ToolInPlay::UseTool(int index) {
    if (!ValidIndex(index)) return;
    GameManager* game = GameManager::instance();
    if (arrowShown()) {
        ShowArrow(false, 1);
        if (game) game->canTouch = true;
    }
    if (!game || game->isGameOver || DataManager::IsToolLocked(index)) return;
    // The hammer's slot answers while the rest of the screen's buttons are off: a second tap on it puts
    // the armed hammer down again; at any other time it waits like the others.
    if (!game->isUseTool2) {
        const GameUIManager* ui = GameUIManager::instance();
        if (ui && !ui->canTouchUI()) return;
    }
    if (game->isUseTool2) {
        if (index == 1) game->DisarmHammer();
        return;
    }
    if (DataManager::GetToolCount(index) < 1) {
        Sound("button_taped");
        PanelToolShop2::toolIndex = index;
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::ToolShop2);
        return;
    }
    // A tool that could do nothing now is refused before anything is spent.
    if (!game->CanUseTool(index)) {
        Sound("CantPick");
        return;
    }
    Sound("UseTool");
    const std::size_t k = static_cast<std::size_t>(index);
    const bool free = objUnlimiteds[k].Get() && IsUnlimited(index);
    if (!free) DataManager::ChangeToolCount(index, -1);
    // Noted before the hammer is armed, so DisarmHammer knows what to give back: 1 after a paid
    // use, 0 after a free one.
    if (index == 1) game->tool2Cost = free ? 0 : 1;
    game->UseTool(index);
    engine::PlayerPrefs::SetInt("ToolUseCount", engine::PlayerPrefs::GetInt("ToolUseCount", 0) + 1);
    SystemPorting::OnUse("tool" + std::to_string(index + 1), 1);
}

bool UI_ToolInPlay::arrowShown() const {
    const engine::GameObject* arrow = tipArrow.Get();
    return arrow && arrow->activeSelf();
}

// Showing lifts the slot's canvas to its own sorting layer while the mask is on; hiding puts it
// back to the default. Use the same index for both, or the first slot stays raised.
void UI_ToolInPlay::ShowArrow(bool show, int index) {
    if (!ValidIndex(index)) return;
    Show(mask, show);
    if (engine::Canvas* canvas = slotCanvas[static_cast<std::size_t>(index)].Get()) {
        canvas->overrideSorting = show;
        canvas->SetSortingLayerName(show ? "BonusTip" : "Default");
    }
    engine::GameObject* arrow = tipArrow.Get();
    engine::Image* slot = toolSlot[static_cast<std::size_t>(index)].Get();
    if (!arrow) return;
    if (slot) {
        // The arrow is one shared object that moves under the slot it points at, 110 units up from
        // its anchor.
        arrow->SetParent(&slot->gameObject(), false);
        engine::RectTransform::Of(*arrow).SetAnchoredPosition({0, 110});
    }
    arrow->SetActive(show);
}

void UI_ToolInPlay::UnLockTool() {
    // The controller's start makes the offer (the joker first, then the hammer with its arrow).
    if (GameManager* game = GameManager::instance()) game->UnLockTool();
}

engine::Routine UI_ToolInPlay::ShowUnLockAni(int index) {
    if (!ValidIndex(index)) co_return;
    // Tool 6 plays its effect at the picture of slot 3; every other tool uses its own slot.
    const std::size_t target = static_cast<std::size_t>(index == 6 ? 3 : index);
    if (EffectManager* effects = EffectManager::instance())
        if (engine::GameObject* picture = toolImage[target].Get())
            effects->ShowToolUnLockEffect(index, picture->transform().position(), 1, 0.5f, true);
    co_await engine::Wait(1.5f);
    ShowTool();
}

engine::Routine UI_ToolInPlay::ShowBuyToolAni(int index) {
    if (!ValidIndex(index)) co_return;
    const std::size_t target = static_cast<std::size_t>(index == 6 ? 3 : index);
    if (EffectManager* effects = EffectManager::instance())
        if (engine::GameObject* picture = toolImage[target].Get())
            effects->ShowToolUnLockEffect(index, picture->transform().position(), 1, 0.5f, true);
    co_await engine::Wait(1);
}

// Pressing enlarges the slot by 0.1. The target is counted from RestScale and not from the present
// scale, so quick repeated presses do not add up.
void UI_ToolInPlay::DoScaleDwon(int index) {
    if (!ValidIndex(index)) return;
    if (engine::Image* slot = toolSlot[static_cast<std::size_t>(index)].Get())
        engine::DoScale(slot->transform(), RestScale(index) + 0.1f, 0.15f);
}

void UI_ToolInPlay::DoScaleUp(int index) {
    if (!ValidIndex(index)) return;
    if (engine::Image* slot = toolSlot[static_cast<std::size_t>(index)].Get())
        engine::DoScale(slot->transform(), RestScale(index), 0.15f);
}

void ToolSlotPress::OnPointerDown(engine::PointerEventData&) {
    if (UI_ToolInPlay* b = bar.Get()) b->DoScaleDwon(index);
}

void ToolSlotPress::OnPointerUp(engine::PointerEventData&) {
    if (UI_ToolInPlay* b = bar.Get()) b->DoScaleUp(index);
}

void PanelToolUseTip::OnEnter() {
    PanelBase::OnEnter();
    if (BottomAds* ads = BottomAds::Instance()) ads->Init();
    Sound("UseTool");
    if (engine::Image* image = toolImage.Get()) {
        // An index out of range keeps the sprite the image already has.
        if (toolIndex >= 0 && toolIndex < UI_ToolInPlay::kTools)
            image->SetSprite(ArtLibrary::Get("icon/tool/" + std::to_string(toolIndex)));
        image->SetNativeSize();
    }
    // An exit still pending from an earlier entry would close the newly opened panel too soon.
    CancelInvoke("Exit");
    Invoke("Exit", 1, [this] { Exit(); });
}

void PanelToolUseTip::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

// The panel stays active while its body shrinks for 0.5 s and is switched off only at the end.
// Without a body there is nothing to animate, so it goes at once.
void PanelToolUseTip::OnExit() {
    engine::GameObject* body = panel.Get();
    if (!body) {
        gameObject().SetActive(false);
        return;
    }
    engine::Transform& t = body->transform();
    engine::DoKill(t);
    engine::Handle<engine::GameObject> root(&gameObject());
    engine::DoScale(t, 0.0f, 0.5f).SetEase(engine::Ease::InBack).OnComplete([root, &t] {
        // Back to full size after the shrink, or the next opening would show a body of scale zero.
        t.SetLocalScale({1, 1, 1});
        if (engine::GameObject* r = root.Get()) r->SetActive(false);
    });
}

}  // namespace pyramid
