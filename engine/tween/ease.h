#pragma once
// Robert Penner's easing equations as plain functions of the normalised time t (0..1).
//
// Every ease gives exactly 0 at t = 0 and exactly 1 at t = 1; Back and Elastic overshoot in between.
// The library-wide default, used by every tween that names no ease, is OutQuad (kDefaultEase): quick to
// leave, soft to arrive, which is what a card or a panel moving into place should look like. The one
// exception is a sequence's own timeline, which runs Linear unless its ease is set (its nested tweens keep
// their own eases), so that appending tweens does not also re-time them.
#include <array>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The overshoot of the Back eases (about 10 % past the end).
inline constexpr float kBackOvershoot = 1.70158f;
// The Elastic eases use the same 1.70158 as their amplitude and a period of 0.3 (0.45 for InOut), the
// defaults of the tween library the game's motion was designed with.
inline constexpr float kElasticAmplitude = 1.70158f;
inline constexpr float kElasticPeriod = 0.3f;

// The eased progress at time t; t is clamped to 0..1.
float Evaluate(Ease ease, float t);

// "OutQuad" and so on, for logs and test names.
std::string_view EaseName(Ease ease);

inline constexpr std::array kAllEases = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

}  // namespace engine
