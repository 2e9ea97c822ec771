#pragma once
// The settings panel, for the level scene and for a running level alike: music and sound switches, the
// language, help, rating, sharing, ad removal and leaving. Its static type says which of the two opened
// it, and so what leaving means: the host's exit dialog from the level scene, the leave-level panel from
// a level. It slides in from the left and out again, without the panels' backdrop fade.
#include <array>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"

enum class SettingType { Level = 0, Game = 1 };

class PanelPause : public PanelBase {
  public:
    static constexpr float kSlide = 800;
    static inline SettingType type = SettingType::Level;

    // The language button: the chosen language's flag and its own name for itself.
    engine::Handle<engine::Text> languageText;
    engine::Handle<engine::Image> languageImag;
    engine::Handle<engine::GameObject> musicOff;
    engine::Handle<engine::GameObject> soundOff;

    // The picker index whose name (and flag) the panel shows: the stored language's, else the device's.
    static int LanguageIndex();

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;

    void ChangeMusicVolume(int on);
    void ChangeSoundVolume();
    void HelpHints();
    void Language();
    void OnButtonRateUpTaped();
    void OnButtonShareTaped();
    void ShowCloseAdsPanel();
    void OnButtonExitTaped();
    void Exit();
    void Resume() { Exit(); }

    void ShowSwitch();
    void ShowLanguage();

  private:
    engine::Vec3 panelOriginalPos_{};
    engine::Connection languageChanged_;
};

// The help pages; the page last seen is kept for the process.
class PanelHelp : public PanelBase {
  public:
    static inline int tipIndex = 0;
    std::vector<engine::Handle<engine::GameObject>> pages;
    engine::Handle<engine::GameObject> lastButton;
    engine::Handle<engine::GameObject> nextButton;

    void OnEnter() override;
    void ShowPage(int page);
    void Next();
    void Last();
    void Exit();
};

// The rating prompt. The back key leaves it open.
class PanelRate : public PanelBase {
  public:
    static inline bool shoudPopUpPlay = false;
    static inline engine::Signal<> OnRate;
    engine::Handle<engine::GameObject> exitButton;

    void ShowExit();
    void Star1_4();
    void Star5();
    void Exit();
    void OnBackPressed() override {}
};

// The small prompts with a video button: another video after a coin video, and the pass-level video.
class PanelVideoAgain : public PanelBase {
  public:
    void WatchVideo();
    void VideoAgain();
    void Exit();
};

// Today's rewarded videos (n/5, as a number and a bar) and a button to watch one more.
class PanelVideo : public PanelBase {
  public:
    static constexpr int kVideosADay = 5;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Image> slider;

    void OnEnter() override;
    void WatchVideo();
    void VideoAgain();
    void Exit();
};

// The pass-level video, opened by the lost panel's "Pass" button: watching one passes the level it was
// asked for. The video has a reward kind of its own, so no other video's reward is paid for it, and it
// pays once: a second answer, or a watched video this panel did not ask for, passes nothing. Without a
// ready video, Watch opens the prompt that none is ready.
class PanelPassVideo : public PanelBase {
  public:
    static constexpr int kVideoBonusType = 40;
    // The level a Watch asked to pass; 0 when no pass video is outstanding.
    static inline int pendingLevel = 0;

    engine::Handle<engine::Text> levelText;

    void OnEnter() override;
    void WatchVideo();
    void Exit();
    // The reward of a watched pass video: the level counts as passed (one star, the next level opens)
    // and an open lost panel goes on to the level scene, which starts the next level.
    static void OnVideoWatched();
};

// The thank-you for updating the game: its button hands over 100 coins through the reward popup.
class PanelUpdateVersion : public PanelBase {
  public:
    static constexpr int kCoins = 100;
    static constexpr float kPopupDelaySeconds = 0.5f;

    void ButtonAwesome();
    void Exit();
};
