#pragma once
// The shared toast of the second panel framework: one line of text from the static `content` the caller
// sets just before it opens the panel. It shows without the dimming mask and closes itself 2 s after it
// appears.
#include <string>

#include "engine/core/lifetime.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_base_panel.h"

class UITips : public UIBasePanel {
  public:
    static constexpr float kShowSeconds = 2;

    static inline std::string content;

    engine::Handle<engine::Text> textContent;

    void OnEnter() override;
    void RefreshContent() override;
};
