#pragma once
// The wait panel: covers the screen while the host runs a store purchase. A confirmed purchase closes it
// at once; otherwise it closes itself 5 s after it was opened.
//
// Each opening has its own timer, ended when that opening closes, so the timer of an earlier purchase
// never closes the wait panel of a later one. An opening whose time ran out while another panel covered
// it closes when it is uncovered.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "foundation/panels/panel_base.h"

class PanelWait : public PanelBase {
  public:
    static constexpr float kCloseAfterSeconds = 5.0f;
    static constexpr float kSpinDegreesPerSecond = -240.0f;

    // The turning picture on the body; optional.
    engine::Handle<engine::GameObject> spinner;

    void OnEnter() override;
    // A later purchase while the panel shows: it waits its 5 s from then.
    void OnEnterAgain() override;
    void OnExit() override;
    void OnResume() override;
    void OnLoadScene() override;
    void Update() override;

    // Closes the panel (its close handler).
    void Exit();
    // Openings not closed yet (the panel stands on the stack once, so one at most).
    std::size_t openCount() const { return openings_.size(); }

  private:
    struct Opening {
        int id = 0;
        bool timeUp = false;
    };

    static std::string TimerName(int id);
    bool IsTopPanel() const;
    void TimeUp(int id);
    void CloseIfTimeUp();

    std::vector<Opening> openings_;  // back = the one on top
    int nextId_ = 0;
};
