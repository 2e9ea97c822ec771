#pragma once
// The lucky-suit charge of one suit: a bar that fills in percent and, when full, can fly a lucky card of
// its suit onto the open reserve. The charge is shown only from its open level on, and on levels whose
// file switches the suit on.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "foundation/core/base_singleton.h"
#include "match/card_model.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class PandaBoosterModel : public BaseSingleton<PandaBoosterModel> {
  public:
    static constexpr int kFull = 100;
    // By lucky suit (card type - LuckySpade).
    std::array<int, 4> openLevels{8, 13, 18, 21};

    // A lucky-suit type (LuckySpade .. LuckyDiamond); anything else is logged and never valid.
    static bool IsLuckySuit(CardTypeCV cardType);
    static std::string ProgressKey(CardTypeCV cardType);
    bool IsValid(CardTypeCV cardType);
    int GetProgress(CardTypeCV cardType);
    void SaveProgress(CardTypeCV cardType, int progress);

  private:
    friend class BaseSingleton<PandaBoosterModel>;
    PandaBoosterModel() = default;
};

class PandaBooster : public engine::Component {
  public:
    engine::Image* imageFill = nullptr;
    engine::SkeletonGraphic* sgPanda = nullptr;
    engine::GameObject* textFree = nullptr;
    CardTypeCV cardType = CardTypeCV::LuckySpade;
    engine::GameObject* objCardParticle = nullptr;

    void OnEnable() override;

    int Progress();
    void SetProgress(int value);
    void RefreshContent();
    void BoosterToReserve(bool isClearProgress);
    void OnButtonTaped();

  private:
    void PlayIdleCycle();
    void PlayFull(bool withSwitch);
};
