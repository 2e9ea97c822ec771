#pragma once
// Seeds: the per-play reward counter of the pyramid play screen (held for the play only, never stored),
// its doubling by a watched video (host video 5), the double-seeds offer beside it, and the panel that
// shows the seeds a video brought (host video 3, "GetSeed").
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_base.h"

namespace engine {
class Transform;
}

namespace pyramid {

class UI_SeedCount : public engine::Component {
  public:
    static constexpr int kDoubleVideoType = 5;
    static constexpr int kSeedsVideoType = 3;

    engine::Handle<engine::GameObject> icon;
    engine::Handle<engine::Text> seedCountText;
    int seedCount = 0;
    int earnedPoint = 0;
    int comboSeedCount = 0;
    int timeSeedCount = 0;
    // The seed that flies to the counter, and where it lands.
    std::string trialGo = "Effect/Seed";
    engine::Handle<engine::GameObject> trialPos;
    bool showEffect = false;

    // Seeds of this play count double; setting it tells the offer.
    static bool VideoDouble() { return videoDouble_; }
    static void SetVideoDouble(bool on);
    static inline engine::Signal<> OnVideoDouble;
    // The developer's switch that multiplies every gain by 100 (nothing sets it).
    static inline bool is10TimsSeeds = false;

    void Initialize();
    void ResetData();
    void TimerStart();
    void TimerStop();
    void ShowBonusTime() {}
    bool timerRunning() const { return timerRunning_; }
    // A gain: doubled with the video, then shown.
    void ChangeSeed(int value);
    void ShowSeed(int value);
    // A seed flies from `pos` (world) to the counter and the count shows when it lands.
    void ShowSeed(int value, engine::Vec3 pos);
    // The counter pulses; the burst shows once per 0.2 s.
    void ShowEffect();
    void HideEffect() { showEffect = false; }
    int pulses() const { return pulses_; }

  private:
    static inline bool videoDouble_ = false;
    CORVANE_RESET_MEMBERS_AT_START(videoDouble_);
    bool timerRunning_ = false;
    int pulses_ = 0;
};

// The double-seeds offer: a video button while no video has doubled this play (with a video ready and
// more than 5 levels open), the watched mark once one has.
class DoubleSeed : public engine::Component {
  public:
    static DoubleSeed* Instance() { return instance_.Get(); }

    engine::Handle<engine::Image> iamge;
    engine::Handle<engine::GameObject> slot, objWatched;

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
    void Button();

  private:
    engine::Connection doubled_, videoStatus_;
    static inline engine::Handle<DoubleSeed> instance_;
};

// "GetSeed": the seeds a video brought, "x40".
class PanelGetSeed : public PanelBase {
  public:
    static inline int seedCount = 0;
    engine::Handle<engine::Text> seedCountText;

    void OnEnter() override;
    void ButtonAwesome();
};

// The host's video rewards 5 (seeds count double) and 3 (the seeds panel), and the "GetSeed" panel.
void RegisterSeedRewards();

}  // namespace pyramid
