#pragma once
// The free coins and boosters panel (first framework, "FreeCoinsAndBoosters"): a daily row of five videos
// whose fifth pays a Joker, a video for a handful of random coins, three videos for one booster each, and
// the way to the jackpot pinball. The panel only chooses the reward and asks for the video; the host
// bridge grants it when the video has been watched (GrantRandomCoinsVideo, GrantBoosterVideo).
#include <array>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"

class FreeCoinsAndBoosters : public PanelBase {
  public:
    static constexpr int kDailyVideos = 5;
    static constexpr int kDailyVideoType = 0;
    static constexpr int kRandomCoinsType = 21;
    static constexpr int kFirstBoosterType = 22;  // + booster index 0, 1, 2
    // The coins of the first seven random-coin videos; later ones pay 8 to 24.
    static constexpr std::array<int, 7> kRandomCoins = {25, 18, 22, 16, 10, 9, 15};
    static constexpr int kRandomCoinsMin = 8, kRandomCoinsMax = 24;

    engine::Handle<engine::Image> imageFill;
    engine::Handle<engine::Text> textCurrent;
    engine::Handle<engine::GameObject> imageJoker;
    // The promised Joker's figure: "idle" while videos are left before it, "ready" when the next one pays it.
    engine::Handle<engine::SkeletonGraphic> skeletonJoker;

    // Random-coin videos watched ("watch_random_count").
    static int WatchRandomCount();
    static void SetWatchRandomCount(int value);

    // What the host bridge grants after a watched video of type 21 (random coins) or 22 to 24 (booster
    // 3, 4 or 5, as many as the jackpot's booster count).
    static void GrantRandomCoinsVideo();
    static void GrantBoosterVideo(int videoBonusType);

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent();

    void OnButtonWatch1Taped();
    void OnButtonWatchRandomTaped();
    void OnButtonWatchBooterTaped(int index);
    void OnButtonJackpotPlayTaped();
    void OnButtonCloseTaped();

  private:
    static void AskForVideo(int type);
};
