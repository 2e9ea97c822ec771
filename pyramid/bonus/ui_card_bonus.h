#pragma once
// The card-bonus meter on the pyramid play screen: it fills with every table card taken and, once full,
// its button puts one extra card under the draw pile. The fill carries over from level to level in whole
// steps of each level's size. A level too small for a meter (a size of 0) leaves it inactive: hidden,
// counting and storing nothing.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace pyramid {

class UI_CardBonus : public engine::Component {
  public:
    static UI_CardBonus* Instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // At the start of a level, once the table is dealt: the size is the table count x CanBonusCount / 100.
    void Init(int level, int tableCount);
    // A take (+1), the undo of a plain take (-1) or a draw (0): the count, the fill and the ready look.
    // (`pos`, where the card lies, does not change what the meter shows.)
    void ChangeValue(int value, engine::Vec3 pos = {});
    // The meter's button: pays out when full.
    void Bonus();
    void ResetData();

    // The stored fill: a value that is not a number reads as 0, and it stays within [0, 1].
    static float StoredFill();

    bool active() const;
    bool looksReady() const;

    int maxValue = 0;
    int currentValue = 0;
    bool isFull = false;

    // Set by the play screen.
    engine::Handle<engine::Image> slider;
    engine::Handle<engine::GameObject> animator;  // the ready glow
    engine::Handle<engine::Image> ani;            // the card picture: idle or ready

  private:
    bool active_ = false;
    static inline engine::Handle<UI_CardBonus> instance_;
};

}  // namespace pyramid
