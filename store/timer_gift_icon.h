#pragma once
// The timed offer packs: each pack kind can be armed with an end time, and a rule evaluator tells from the
// gift settings when one of a pack's trigger groups has been met. Each pack's element in the gift settings
// is named after its member. The component is the offers' icon: shown while a pack is armed, with the
// shortest time left and a text that takes turns with it.
//
// Nothing in the game arms a pack, so every pack's time left is 0, the icon stays hidden and
// ShowGiftPanel() answers false to the screens that ask it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text.h"
#include "foundation/data/gift_data.h"
#include "foundation/data/gift_pack_type.h"

class TimerGiftIcon : public engine::Component {
  public:
    using GiftType = GiftPackType;  // the gift settings' pack kinds, kept in the foundation

    // Whether a timed offer was shown: the reward popup, the coin shop and the map's popups ask after they
    // close and stop their chain on true. No pack is ever armed, so the answer is always false.
    static bool ShowGiftPanel() { return false; }

    // The member's name ("StarterPack"), as the keys spell it; "" for a value outside the enumeration.
    static std::string GiftName(GiftType giftType);
    // The gift settings' pack of a kind (the starter pack for any other kind).
    static const GiftData::GiftPackData& PackOf(GiftType giftType);
    // Seconds until the pack's end, 0 when not armed or passed.
    static int GetTimerPackTime(GiftType giftType);
    // Arms the pack: its end is now (the phone's clock) plus `minute` minutes.
    static void SetTimerPackTime(GiftType giftType, int minute);
    // The rule evaluator: the first trigger group of the pack that holds and has not fired yet fires (and
    // is marked) and true is returned; false when none fires, true for a pack without groups.
    static bool ShowGiftPanel(GiftType giftType);
    static int GetGiftState(GiftType giftType, int index);
    static void SetGiftState(GiftType giftType, int index, int value);

    engine::Handle<engine::GameObject> slot;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Text> offerText;

    void Start() override;
    void ShowIcon();
    void Enter();
    // hh:mm:ss, each part at least two digits.
    static std::string TimeText(long long seconds);

  private:
    void ShowOfferText();
    void ShowTimeText();
};
