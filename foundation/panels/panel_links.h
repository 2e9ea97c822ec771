#pragma once
// What the first panel framework reads of, and does to, screens that are built apart from it: the two
// scene switchers' records, the pyramid mode's card-tap gate, the settings panel's mode and the bottom
// promotion bar. The piece that owns each slot fills it when it is created. An empty slot means that
// piece is not in the scene: the framework then goes on without it, and where the player would miss
// something (the settings panel) it says so in the log and does nothing rather than guess.
#include <functional>

#include "foundation/core/process_reset.h"

struct PanelLinks {
    // SceneMngr.currentScene is CurrentScene::Game (the game rather than the level scene).
    static inline std::function<bool()> inGameScene;
    // SceneManager.instance.nowScene is SceneType::Play (the pyramid mode's play screen).
    static inline std::function<bool()> pyramidPlayScreen;
    // Sets GameManager.instance.canTouch, the pyramid mode's card taps.
    static inline std::function<void(bool canTouch)> setPyramidCanTouch;
    // Sets PanelPause.type before the back key opens the settings: SettingType::Game when `inGame`,
    // else SettingType::Level.
    static inline std::function<void(bool inGame)> setSettingsType;
    // BottomAds.Show, BottomAds.Init and BottomAds.Hide on the scene's bottom promotion bar.
    static inline std::function<void()> showBottomAds;
    static inline std::function<void()> resetBottomAds;
    static inline std::function<void()> hideBottomAds;
    // BottomAds.status is 1: the bar is in view (a panel that hides it puts it back as it found it).
    static inline std::function<bool()> bottomAdsShown;
    // With no panel open, the back key goes here first; true when it was taken (the pyramid mode's armed
    // hammer is put down) and the settings panel does not open.
    static inline std::function<bool()> takeBackKey;
    // The pyramid play screen's seed counter's timer: stopped by the pause button, started again when the
    // settings panel closes.
    static inline std::function<void(bool run)> seedTimer;
    // Empty again on a process reset: the next scene fills them.
    CORVANE_RESET_MEMBERS_AT_START(inGameScene, pyramidPlayScreen, setPyramidCanTouch, setSettingsType,
                                   showBottomAds, resetBottomAds, hideBottomAds, bottomAdsShown, takeBackKey,
                                   seedTimer);

    static void Clear() {
        inGameScene = nullptr;
        pyramidPlayScreen = nullptr;
        setPyramidCanTouch = nullptr;
        setSettingsType = nullptr;
        showBottomAds = nullptr;
        resetBottomAds = nullptr;
        hideBottomAds = nullptr;
        bottomAdsShown = nullptr;
        takeBackKey = nullptr;
        seedTimer = nullptr;
    }
};
