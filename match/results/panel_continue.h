#pragma once
// The more-cards panel ("UIAddMovesAndBoosters", second framework), opened by the board when no move is
// left. It offers five more stock cards for a free add-five tool or for coins at a price that rises with
// every offer in the level (80, 110, 140 ...), three cards for a rewarded video once per level, and a
// spin of the extra-cards wheel. Its end-game button appears after a countdown: the first press shows an
// encouraging tip, the second gives the level up and opens the lost panel.
//
// A watched video grants its three cards only while this panel is open in a running level and asked for
// that video itself; a late, repeated or stray answer grants nothing.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_panel_singleton.h"

class PanelContinue : public UIPanelSingleton<PanelContinue> {
  public:
    static constexpr int kVideoBonusType = 20;
    static constexpr int kMostVideosADay = 15;
    static constexpr int kFewCardsLeft = 7;
    static constexpr float kButtonSlide = 500;

    engine::Handle<engine::GameObject> objAddByVideo;
    engine::Handle<engine::GameObject> buttenEndGameSmall;
    engine::Handle<engine::GameObject> buttenEndGameBig;
    engine::Handle<engine::GameObject> goldcardTip;
    engine::Handle<engine::GameObject> ufoTip;
    engine::Handle<engine::GameObject> lifeTip;
    // The offer buttons that slide in.
    std::vector<engine::Handle<engine::RectTransform>> buttons;
    // Offers made in the level without a free add-five tool; drives the price.
    static inline int count = 0;
    int price = 0;
    engine::Handle<engine::Text> peiceText;
    engine::Handle<engine::GameObject> timer;
    engine::Handle<engine::Image> timerImage;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::RectTransform> quitTip;
    engine::Handle<engine::GameObject> add5Price;
    engine::Handle<engine::Text> add5Count;
    // The outlines of the end-game picture, on for the first colour variant.
    std::vector<engine::Handle<engine::GameObject>> endGameOutlines;
    engine::Handle<engine::Text> textNextFreeSpin;
    engine::Handle<engine::Button> buttonWinMoves;
    // Videos used for cards in the level.
    static inline int levelVideoAddCardsTimes = 0;
    engine::Handle<engine::Text> textLeftCards;
    bool isTiped = false;
    // Table cards left, set by the board before it opens the panel.
    static inline int leftCardsCount = 0;

    void OnEnter() override;
    void OnExit() override;
    void ShowEndGame();
    void RefreshWinCards();

    void AddCard();
    void Add3Card();
    void OnButtonWatchTaped();
    void OnButtonWinCardsTaped();
    void ButtonEndGame();

    static int GetTodayAddByVideoTimes();
    static void AddTodayAddByVideoTimes();
    static int PriceFor(int offers);

    // The host's answer to a video asked for with type 20.
    static void OnVideoWatched();
    bool videoRequested() const { return videoRequested_; }
    bool videoOffered() const { return videoOffered_; }

  private:
    // Adds cards to the level's stock; false (logged, nothing spent) when no level is running.
    static bool AddCardsToStock(int cards);
    static bool LevelRunning();

    bool videoRequested_ = false;
    bool videoOffered_ = false;
    // An option was taken: the panel is on its way out and takes no second one.
    bool closing_ = false;
};
