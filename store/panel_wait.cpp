/*
 * Runs a closing timer for the wait panel and turns its spinner. Entering, or entering again,
 * replaces the timer; when it fires, TimeUp marks the opening and closes the panel if it is on
 * top. If it is covered, the mark stays until OnResume acts on it.
 */
#include "store/panel_wait.h"

#include <algorithm>

#include "engine/time/time.h"
#include "foundation/panels/panel_manager.h"

std::string PanelWait::TimerName(int id) {
    return "CloseWait" + std::to_string(id);
}

bool PanelWait::IsTopPanel() const {
    const PanelManager* panels = PanelManager::instance();
    return panels != nullptr && panels->TopPanel() == this;
}

void PanelWait::OnEnter() {
    PanelBase::OnEnter();
    OnEnterAgain();
}

void PanelWait::OnEnterAgain() {
    for (const Opening& opening : openings_)
        CancelInvoke(TimerName(opening.id));
    openings_.clear();
    // A fresh id gives each timer its own name, and TimeUp ignores an id no longer in the list.
    const int id = ++nextId_;
    openings_.push_back({id, false});
    Invoke(TimerName(id), kCloseAfterSeconds, [this, id] { TimeUp(id); });
}

void PanelWait::OnExit() {
    if (!openings_.empty()) {
        CancelInvoke(TimerName(openings_.back().id));
        openings_.pop_back();
    }
    PanelBase::OnExit();
}

void PanelWait::OnResume() {
    PanelBase::OnResume();
    // Not from inside the closing of the panel above: on the next frame.
    if (!openings_.empty() && openings_.back().timeUp)
        Invoke("CloseUncovered", 0, [this] { CloseIfTimeUp(); });
}

void PanelWait::OnLoadScene() {
    for (const Opening& opening : openings_)
        CancelInvoke(TimerName(opening.id));
    CancelInvoke("CloseUncovered");
    openings_.clear();
    PanelBase::OnLoadScene();
}

void PanelWait::Update() {
    auto* turning = spinner.Get();
    if (turning == nullptr) return;
    engine::Vec3 euler = turning->transform().localEulerAngles();
    // At -240 degrees a second a full turn takes 1.5 seconds, whatever the frame rate.
    euler.z += kSpinDegreesPerSecond * engine::Time::deltaTime();
    turning->transform().SetLocalEulerAngles(euler);
}

void PanelWait::Exit() {
    // Passing this check also proves that the manager exists, so the call below needs no null
    // test.
    if (!IsTopPanel()) return;
    PanelManager::instance()->ExitPanel();
}

void PanelWait::TimeUp(int id) {
    auto opening =
        std::find_if(openings_.begin(), openings_.end(), [id](const Opening& o) { return o.id == id; });
    if (opening == openings_.end()) return;
    opening->timeUp = true;
    CloseIfTimeUp();
}

void PanelWait::CloseIfTimeUp() {
    // All of this is tested anew because the opening may have ended, or another panel come on top,
    // since OnResume scheduled the call.
    if (openings_.empty() || !openings_.back().timeUp || !IsTopPanel()) return;
    PanelManager::instance()->ExitPanel();
}
