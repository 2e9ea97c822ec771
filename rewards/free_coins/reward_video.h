#pragma once
// How the reward screens ask the host for a rewarded video. The host bridge that hears the answer sits
// above the rewards, so it fills these two slots when the scene is assembled; empty slots read as "no
// video ready" and the asking button shows its tip.
#include <functional>

struct RewardVideo {
    // The host has a video ready.
    static inline std::function<bool()> isVideoReady;
    // Writes the reward of the next watched video (the bridge's videoBonusType).
    static inline std::function<void(int videoBonusType)> setVideoBonusType;

    static bool Ready() { return isVideoReady && isVideoReady(); }
    static void SetBonusType(int type) {
        if (setVideoBonusType) setVideoBonusType(type);
    }
    static void Reset() {
        isVideoReady = nullptr;
        setVideoBonusType = nullptr;
    }
};
