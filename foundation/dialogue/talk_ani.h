#pragma once
// The one-time intro dialogue: two speech elements slide in one after the other, each typing its line;
// a tap hurries the slide or the typing to its end, and the last tap enters the game. IsTalk is set to 1
// the moment it starts, so a dialogue cut short by closing the game is not shown again.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/tween/tween_handle.h"
#include "foundation/core/process_reset.h"
#include "foundation/dialogue/talk_lines.h"

namespace engine {
class Text;
}

class TalkAni : public engine::Component {
  public:
    static constexpr const char* kIsTalkKey = "IsTalk";
    // The device's language; the app points it at the platform's. Unset: Other (English).
    static inline std::function<TalkDevice()> deviceLanguage;
    CORVANE_RESET_MEMBERS_AT_START(deviceLanguage);

    engine::Handle<engine::GameObject> mask;
    std::array<engine::Handle<engine::GameObject>, 2> slot;
    std::vector<engine::Text*> text;
    std::array<std::string, 3> font;
    std::array<std::string, 2> context;
    engine::TweenHandle tween;
    bool isAniEnd = false;
    int index = 0;

    void Start() override;
    void Update() override;

    void GetContext();
    void PlayTalkAni();

    // Seconds to type a line: 40 UTF-16 code units a second.
    static float TypingSeconds(std::string_view line);

  private:
    void TypeLine(int k);
};
