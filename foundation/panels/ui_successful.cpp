/*
 * Fills the reward popup from static fields when it opens and lets a timer close it. OnEnter runs
 * the base entry, draws the content, then restarts the timer and the particle object. The routines
 * stand apart from that path: ClosePanel polls a flag and closes the popup, ShowGold scatters
 * coins, and AddGold takes one coin to the target and destroys it. The coin routines share goldPos
 * and take their pacing from interval.
 */
#include "foundation/panels/ui_successful.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_sounds.h"

CORVANE_RESET_AT_START(UISuccessful::type, UISuccessful::title, UISuccessful::content);

namespace {
constexpr const char* kCloseTimer = "CloseItself";

// Same order as the enumeration, because UISuccessfullTypeName uses the member's number as the
// index.
constexpr std::array<std::string_view, kUISuccessfullTypeCount> kTypeNames = {
    "Coins",
    "Joker",
    "Hammer",
    "Add5Cards",
    "AllFaceUp",
    "ForeseeACard",
    "RemoveBarrier",
    "Fireworks",
    "Undo",
    "JokerUndo",
    "HammerForeseeACard",
    "Chicken",
    "Lives",
    "JackpotBall",
    "Food1",
    "Food2",
    "Food3",
    "Food4",
    "Food5",
    "Food6",
    "Food7",
    "Food8",
    "Food9",
};
// Food9 is 22, so the count must be 23; the order of the names is not checked.
static_assert(static_cast<int>(UISuccessfullType::Food9) + 1 == kUISuccessfullTypeCount);

// One turn about the local x axis per `seconds`, without end.
void Spin(engine::Transform& t, float seconds) {
    // Linear easing keeps the speed even where one turn joins the next. The spin goes on until it
    // is killed, as AddGold does before its flight.
    engine::DoLocalRotateBy(t, {360, 0, 0}, seconds).SetEase(engine::Ease::Linear).SetLoops(-1);
}
}  // namespace

std::string_view UISuccessfullTypeName(UISuccessfullType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTypeNames.size() ? kTypeNames[index] : std::string_view{};
}

// Only stores the values: a popup already on screen keeps its old content until RefreshContent
// runs.
void UISuccessful::SetType(UISuccessfullType newType, std::string newTitle, std::string newContent) {
    type = newType;
    title = std::move(newTitle);
    content = std::move(newContent);
}

void UISuccessful::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
    PlayPanelEffect("successful");
    // A timer left from an earlier showing must not cut this one short.
    CancelInvoke(kCloseTimer);
    // CloseItself does nothing once the panel has left the stack, so a popup closed earlier by
    // other means is not closed twice.
    Invoke(kCloseTimer, kShowSeconds, [this] { CloseItself(); });
    if (auto* particle = objEnterParticle.Get()) {
        particle->SetActive(false);
        particle->SetActive(true);
    }
}

void UISuccessful::RefreshContent() {
    if (auto* text = textTitel.Get()) text->SetText(title);
    if (auto* text = textBottom.Get()) text->SetText(content);
    ShowContent(static_cast<int>(type));
}

void UISuccessful::ShowContent(int index) {
    // Goes through all pictures, so the one left from an earlier showing is switched off too. For
    // Lives, number 12, only element 12 stays active.
    for (std::size_t i = 0; i < ojbContents.size(); ++i)
        if (auto* picture = ojbContents[i].Get()) picture->SetActive(static_cast<int>(i) == index);
}

engine::Routine UISuccessful::ClosePanel() {
    int checks = 0;
    while (true) {
        co_await engine::Wait(0.1f);
        // Twenty checks 0.1 s apart end the wait after about 2 s when the flag is never set.
        if (bExit || ++checks == 20) break;
    }
    CloseItself();
}

engine::Routine UISuccessful::ShowGold(int /*count*/) {
    co_await engine::Wait(0.25f);
    // Replaces the field's initial 5 and sets both the number of coins and the final wait.
    goldGoCount = 20;
    goldAddTimes = 10;
    PlayPanelEffect("gold_coin_show");
    auto* start = startPos.Get();
    auto* target = goldPos.Get();
    if (!start || !target || !engine::Prefabs::Has(goldTemplate)) {
        engine::log::Warn("UISuccessful: no coin template, start or target for the coin display");
        co_return;
    }
    auto& random = engine::Random::Global();
    for (int i = 0; i < goldGoCount; ++i) {
        // Created beside the start point, under the same parent, so that the local position read
        // from it means the same place for the coin.
        auto* coin = engine::Prefabs::Instantiate(goldTemplate, scene(), start->parent());
        if (!coin) break;
        const engine::Vec3 from = start->transform().localPosition();
        coin->transform().SetLocalPosition(from + engine::Vec3{static_cast<float>(random.Range(-50, 50)),
                                                               static_cast<float>(random.Range(-50, 50)),
                                                               -30});
        coin->transform().SetLocalScale({1.3f, 1.3f, 1.3f});
        coin->SetParent(target->parent(), true);
        // Read again after the change of parent, because the local position is now measured from
        // the target's parent.
        const engine::Vec3 here = coin->transform().localPosition();
        engine::DoLocalMove(coin->transform(),
                            here + engine::Vec3{static_cast<float>(random.Range(-190, 190)),
                                                static_cast<float>(random.Range(-190, 190)), 0},
                            0.5f);
        Spin(coin->transform(), random.Range(0.3f, 0.4f));
    }
    // With 20 coins and an interval of 0.2 this waits 20 * 0.2 + 1 = 5 s.
    co_await engine::Wait(static_cast<float>(goldGoCount) * interval + 1);
}

engine::Routine UISuccessful::AddGold(engine::GameObject* coinObject, int index) {
    // The coin may be destroyed during the waits, so a handle is taken before the first one and
    // tested after each.
    const engine::Handle<engine::GameObject> coin(coinObject);
    // Coins leave one after another: at an interval of 0.2, index 0 waits 0.5 s and index 3 waits
    // 0.56 s.
    co_await engine::Wait(static_cast<float>(index) * interval / 10 + 0.5f);
    auto* target = goldPos.Get();
    if (!coin || !target) co_return;
    auto& t = coin->transform();
    // Ends the scatter move and the spin from ShowGold, which would otherwise work against the
    // flight.
    engine::DoKill(t);
    const engine::Vec3 position = t.position();
    const engine::Vec3 step = (target->transform().position() - position).Normalized() * 1.01f;
    // A small step back, then the flight in.
    engine::DoMove(t, position - step, interval);
    // The delay lets the step back finish first, as both moves drive the same position.
    engine::DoMove(t, target->transform().position() + engine::Vec3{0, 0, -5}, 5 * interval)
        .SetEase(engine::Ease::InQuad)
        .SetDelay(interval);
    Spin(t, engine::Random::Global().Range(0.4f, 0.8f));
    // One interval for the step back and five for the flight: 1.2 s at 0.2.
    co_await engine::Wait(6 * interval);
    if (auto* c = coin.Get()) engine::Destroy(c);
    PlayPanelEffect("gold_coin_collect");
    if (!engine::Prefabs::Has(goldAddEffect)) co_return;
    if (auto* effect = engine::Prefabs::Instantiate(goldAddEffect, scene(), target->parent())) {
        effect->transform().SetPosition(target->transform().position());
        engine::Destroy(effect, 0.5f);
    }
}
