#pragma once
// The pyramid mode's won panel ("PanelPass", first framework): it records the level's score and best
// stars, opens the next level when this win passed the newest one (the map then walks the avatar onto
// it), shows the stars one by one with coins into the piggy bank (each star of each level pays once
// ever), offers seeds for a video, a share (30 coins the first time and again at levels 30, 60, 90 and
// 120), the UFO joker's teaser after a first-play win above level 9, and the way on to the next level.
#include <array>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/time/routine.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PanelPass : public PanelBase {
  public:
    static inline int watchVideoCount = 0;
    static inline bool videoReady = false;
    static inline bool piggyBankFullTip = true;
    static inline bool piggyBankCanCollectTip = true;
    CORVANE_RESET_MEMBERS_AT_START(watchVideoCount, videoReady, piggyBankFullTip, piggyBankCanCollectTip);
    // Seeds a video on the panel pays.
    static constexpr int kVideoSeeds = 10;
    static constexpr int kShareCoins = 30;

    // The panel that serves the watched seed video (the host's video kind 3).
    static PanelPass* Instance() { return instance_.Get(); }

    int enterTimes = 0;
    bool addPiggyBankGold = false;
    bool isHardLevel = false;
    bool canShowParicle = false;

    // Scene objects.
    std::array<engine::Handle<engine::GameObject>, 3> star;
    engine::Handle<engine::GameObject> panelScore, panelButton, buttonOK, earnedPointGo, timeBonusGo,
        comboBonusGo, objButtonVideo, ojbVideoPopUp, videoButton, normalShare, goldShare, normalGo,
        piggyBankGo, UFO1, UFO2, ufoJoker, starSlot, scoreSlot, piggy;
    engine::Handle<engine::Text> videoBonusText, piggyBankGoldCountText, levelText, scoreText;

    void Awake() override;
    void OnEnter() override;
    void OnExit() override;
    void OnPause() override;
    void OnResume() override {}
    // The back key leaves for the map, as the exit button does.
    void OnBackPressed() override { Exit(); }

    void ShowVideoButton(bool canClick);
    void ButtonOKEnable(bool enable);
    void ShowPiggyBank();
    void Initialize();
    engine::Routine ShowStar();
    engine::Routine ShowStarParticle();
    engine::Routine ShowSeedBonus();
    engine::Routine AddPiggyBankGold(int index, engine::Vec3 pos, int value);
    bool ShowUFO();
    engine::Routine UFOAni();
    void PiggyHint();

    // Piggy coins a star pays: 10, 20, 40, or 20, 40, 60 on a hard level.
    static int StarCoins(int star, bool hard);
    // The seed count the video button shows (0 when its text is not a whole number).
    int VideoSeeds() const;

    void OK();
    void Exit();
    void Next();
    void Video();
    void Share();
    void UFO1Button();
    void UFO2Button();
    // The host's seed video was watched.
    void OnSeedVideoWatched();

  private:
    void Leave();
    static inline engine::Handle<PanelPass> instance_;
};
