#pragma once
// The host's answers arrive here, on the scene object "SystemNotify", one string each, between frames:
// a confirmed purchase becomes its goods (the product table), a watched video the reward the asking
// button chose by videoBonusType, a completed share or offerwall earnings coins; the host's video and
// offerwall readiness is kept for the buttons that offer them.
//
// Purchases, shares and videos are honoured only for a request of ours that is still outstanding
// (SystemPorting keeps them; purchases in the preference store, so a confirmation after a restart still
// pays), so an answer repeated or sent unasked grants nothing. A purchase text must name a product 1 to 30
// exactly; anything else is logged and changes nothing but closing the wait panel.
//
// Goods that go through the reward popup are granted even when the popup cannot be shown: they are paid at
// once and the popup shows them (granting nothing more) at the next frame it can.
//
// Video rewards of the screens above the store (the more-cards panel's three cards, the farm's feeding,
// the tool unlock, the chests' second prize) are registered by those screens:
//
//   SystemNotify::SetVideoRewardHandler(20, [] { ... });
//
// A registered handler takes the place of this table's own reward for that type.
#include <functional>
#include <map>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"
#include "foundation/core/mono_singleton.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/game_tables.h"

class SystemNotify : public MonoSingleton<SystemNotify> {
  public:
    static inline bool isVideoReady = false;
    static inline engine::Signal<> actionVideoStatusChanged;
    // The reward of the next watched video; set by the asking button, never reset.
    static inline int videoBonusType = 0;
    // 0: a completed share pays 30 coins; anything else pays nothing.
    static inline int shareBonusType = 0;
    static inline engine::Signal<> OnBought;
    static inline bool isOfferwallsReady = false;
    static inline engine::Signal<> OnOfferWall;

    // The promotions' state, filled by the promotion manager; empty reads as not loaded.
    static inline std::function<bool()> bigAdLoaded;
    static inline std::function<bool()> moreGamesLoaded;

    static constexpr int kShareCoins = 30;
    static constexpr int kVideoCoins = 5;
    static constexpr int kFifthVideoOfTheDay = 4;  // today's count before the video that pays a Joker

    // The coin fly's scene data: the prefab of a token and of the floating total, and the step time.
    std::string goldTemplate;
    std::string goldCountText;
    float interval = 0.2f;

    // The reward of a video type, registered by the screen that offers it; an empty function removes it.
    static void SetVideoRewardHandler(int videoBonusType, std::function<void()> grant);
    static bool HasVideoRewardHandler(int videoBonusType);
    // The farm's feeding for video types 10 to 19 and 25 on: the food type is videoBonusType - 10.
    static void SetFeedRewardHandler(std::function<void(int foodType)> feed);

    // A reward granted while the popup could not be shown, kept to show: its vector as ten decimal numbers
    // joined by ','.
    static constexpr std::string_view kUnshownRewardKey = "reward_unshown";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The host's callbacks.
    void NotifyVideoReady(const std::string& text);
    void NotifyVideoWatched(const std::string& text);
    void NotifyItemBought(const std::string& text);
    void NotifyShareCompleted(const std::string& text);
    void NotifyOfferwallStatus(const std::string& text);
    void NotifyOfferwallCoinsGot(const std::string& text);
    void NotifyShowOurBigAd(const std::string& text);
    // A callback by method name, as the host addresses it; an unknown one is logged.
    void OnHostCallback(const std::string& method, const std::string& text);

    // Rewards the registered handlers build on. The tool unlock's video (type 4): the tool is unlocked and
    // two of it arrive through the reward popup.
    static void GrantToolUnlockVideo(int toolIndex);
    // The chests' second prize (type 9): a twice-bonus row (star chest when boxType is not 0, else the
    // level chest), its coins flown to the counter, the rest through the reward popup.
    void GrantTwiceBonus(int boxType);
    static GameTables::RewardVector TwiceBonusRow(int boxType);

    // The reward popup with this vector (bonus type Normal).
    static void OpenRewardPopup(const GameTables::RewardVector& vector);
    // The reward popup as PanelBonusGet's statics stand; when it cannot be shown, its goods are granted
    // now and kept to show later.
    static void PresentReward();

  private:
    void GrantVideoReward(int type);
    void GrantProduct(int product);
    void CoinVideo();
    void RandomCoinsVideo();
    void BoosterVideo(int type);
    engine::Routine GetBonus(GameTables::RewardVector vector);
    static void ShowUnshownReward();

    static inline bool unshownReward_ = false;

    static inline std::map<int, std::function<void()>> videoRewardHandlers_;
    static inline std::function<void(int)> feedRewardHandler_;
    CORVANE_RESET_MEMBERS_AT_START(bigAdLoaded, moreGamesLoaded, unshownReward_, videoRewardHandlers_,
                                   feedRewardHandler_);

    engine::Connection receiver_;
    engine::Connection onlineData_;
};
