#pragma once
// A map box that lies beyond the current one (the first framework's panel "BoxInfo"): a bar from the
// levels beaten toward the level whose win sets the box up, a line naming that level in the player's
// language, and a play button to the level start panel.
#include <array>
#include <functional>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_base.h"

class PanelBoxInfo : public PanelBase {
  public:
    static constexpr int kHardFromOpenLevels = 9;  // more than 8 open levels mark a hard level

    // The level whose win sets the tapped box up; set by the caller before opening.
    static inline int levelIndex = 1;
    // The level start panel's hard flag (it lives above the rewards); filled by the scene builder.
    static inline std::function<void(bool)> setLevelHard;

    // Sets levelIndex and opens the panel; false (logged) without a panel manager.
    static bool Open(int level);

    engine::Handle<engine::Text> sliderText;
    engine::Handle<engine::Image> sliderImage;
    int nowLevel = 0;
    engine::Handle<engine::Text> desText;
    std::array<std::string, 2> font;  // [0] the common font, [1] the one for the Hindi line

    // The message in language `language` (table order, 0 English to 19 Hungarian) for `level`.
    static std::string Line(int language, int level);

    void OnEnter() override;
    void ShowInfo();
    void ShowText();
    void Play();
    void Exit();

  private:
    CORVANE_RESET_MEMBERS_AT_START(levelIndex, setLevelHard);
};
