#pragma once
// The promotion views: the bottom bar with its icon row, the side promotion, the start-up promotion and
// the full-screen panel. Hidden for players who have bought anything ("HaveBoughtGold" for the bar and the
// full-screen panel, "no_ads" for the side and start-up promotions). Each tap opens the shown entry's store
// link, counts it and tells the host.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "foundation/core/mono_singleton.h"
#include "foundation/panels/ui_base_panel.h"

// The row of icon-list entries, one slot per image, each with a new-entry badge. It shows only once as
// many entries are ready as it has slots, and keeps the (image, link) pairs it drew: a tap opens the game
// drawn in that slot even when the manager's lists have changed since.
class IconAd : public engine::Component {
  public:
    engine::Handle<engine::GameObject> objContent;
    std::vector<engine::Handle<engine::Image>> imageAds;
    std::vector<engine::Handle<engine::GameObject>> objTips;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshContent();
    void OnButtonAdTaped(int index);

    const std::vector<std::string>& shownLinks() const { return shownLinks_; }

  private:
    engine::Connection ready_;
    std::vector<std::string> shownLinks_;
};

// The bottom promotion bar, moved by its animator's "status": 0 at rest (out of view), 1 shown, -1 hidden.
class BottomAds : public MonoSingleton<BottomAds> {
  public:
    static constexpr float kSlideSeconds = 0.3f;
    engine::Handle<engine::Animator> animator;
    engine::Handle<IconAd> iconAd;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    void ShowOur();
    void Init();
    void Hide();
    void HideOur();
    int status() const { return status_; }

  private:
    void SetStatus(int status);
    int status_ = 0;
};

// One side promotion, the least tapped of the left list.
class LeftAd : public engine::Component {
  public:
    engine::Handle<engine::GameObject> leftAd;
    engine::Handle<engine::Image> leftAdImage;
    engine::Handle<engine::GameObject> objTips;
    int adIndex = 0;

    void OnEnable() override;
    void RefreshContent();
    void OnButtonPlayGameTadped();

  private:
    std::string shownLink_;
};

// The full-screen promotion shown once per process, shortly after start.
class StartAd : public MonoSingleton<StartAd> {
  public:
    static inline bool canShowAd = true;
    engine::Handle<engine::Image> rawImage;
    // Optional: what dims the screen behind the promotion; shown and hidden with the image.
    engine::Handle<engine::GameObject> objBackdrop;

    void Awake() override;
    void Start() override;
    void CheckShow();
    bool IsShow() const;
    void OnButtonAdTaped();
    void OnButtonPlayGameTaped();

  private:
    void ShowImage(bool show);
};

// The full-screen promotion panel; it doubles as the quit confirmation.
class UIBigAd : public UIBasePanel {
  public:
    static inline bool isShowExitButton = false;
    static inline int trySHowTimes = 0;

    engine::Handle<engine::Image> imageAd;
    engine::Handle<engine::Image> imageAd1;
    engine::Handle<engine::GameObject> objWithButtons;
    engine::Handle<engine::GameObject> objFull;

    // Opens the panel when a buyer-free big list is loaded and more than two levels are open: in quit
    // layout when isShowExit, else on every third call. True when it opened.
    static bool TryToShow(bool isShowExit);
    // The host asked for our promotion: opened in promotion layout, never the quit layout of an earlier
    // quit. True when it opened.
    static bool ShowPromotion();

    void OnEnter() override;
    void Update() override;
    void OnButtonDownloadTaped();
    void OnButtonExitTaped();
};
