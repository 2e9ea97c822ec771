#pragma once
// The timed offer pages side by side in one pager panel ("TimerGift1"). A page belongs to one pack kind:
// it shows the pack's display prices and bonus counts from the gift settings, counts its time left down,
// and buys its product through the host. A page shows only while its pack is armed; nothing arms one, so
// the pager is built but never entered in play.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"
#include "store/timer_gift_icon.h"

class PanelGiftBase : public engine::Component {
  public:
    TimerGiftIcon::GiftType giftType = TimerGiftIcon::GiftType::StarterPack;
    engine::Handle<engine::Animator> animator;
    std::vector<engine::Handle<engine::Text>> priceText;
    std::vector<engine::Handle<engine::Text>> bonusText;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::GameObject> exitButton;

    virtual void Init();
    virtual void OnEnter();
    virtual void OnExit();

    void ShowPrice();
    void ShowBonus();
    void ShowTime();
    void ShowExit();

  protected:
    // The pack this page sells, and how its bonus texts are written.
    virtual TimerGiftIcon::GiftType Pack() const = 0;
    // The "x" before bonus element i.
    virtual std::string Prefix(std::size_t i) const = 0;
    void Buy(int product);
    void StartShowTime(float first);
};

class PanelSaleOff : public PanelGiftBase {
  public:
    void BuyPack() { Buy(7); }

  protected:
    TimerGiftIcon::GiftType Pack() const override { return TimerGiftIcon::GiftType::StarterPack; }
    std::string Prefix(std::size_t i) const override { return i == 1 ? "" : "x"; }
};

class PanelProgressPack : public PanelGiftBase {
  public:
    void BuyPack() { Buy(20); }

  protected:
    TimerGiftIcon::GiftType Pack() const override { return TimerGiftIcon::GiftType::ProgressBooster; }
    std::string Prefix(std::size_t i) const override { return i == 0 ? "" : "x"; }
};

class PanelExtraGold : public PanelGiftBase {
  public:
    void BuyIndex(int index);

  protected:
    TimerGiftIcon::GiftType Pack() const override { return TimerGiftIcon::GiftType::ExtraCoins; }
    std::string Prefix(std::size_t) const override { return ""; }
};

class PanelToolGift : public PanelGiftBase {
  public:
    void BuyPack() { Buy(24); }

  protected:
    TimerGiftIcon::GiftType Pack() const override { return TimerGiftIcon::GiftType::FireworkBlast; }
    std::string Prefix(std::size_t i) const override { return i == 1 ? "" : "x"; }
};

class PanelLifeGift : public PanelGiftBase {
  public:
    void BuyPack() { Buy(25); }

  protected:
    TimerGiftIcon::GiftType Pack() const override { return TimerGiftIcon::GiftType::LivesBundle; }
    std::string Prefix(std::size_t i) const override { return i == 1 ? "" : "x"; }
};

class PanelSeasonGift : public PanelGiftBase {
  public:
    std::array<engine::Handle<engine::GameObject>, 4> tittle;

    void Init() override;
    void OnEnter() override;
    void OnExit() override;
    void Buy1() { Buy(26); }
    void Buy2() { Buy(27); }
    void ShowTittle();
    // The title for a month 1 to 12: 0 spring (3-5), 1 summer, 2 autumn, 3 winter (12, 1, 2).
    static int SeasonOf(int month);

  protected:
    TimerGiftIcon::GiftType Pack() const override { return TimerGiftIcon::GiftType::SeasonGift; }
    std::string Prefix(std::size_t) const override { return "x"; }
};

class PanelJokerPack : public PanelGiftBase {
  public:
    void BuyIndex(int index);
    void Exit();

  protected:
    TimerGiftIcon::GiftType Pack() const override { return TimerGiftIcon::GiftType::JokerPack; }
    std::string Prefix(std::size_t) const override { return ""; }
};

class PanelTimerGift : public PanelBase {
  public:
    static constexpr float kPageWidth = 920;

    std::vector<engine::Handle<PanelGiftBase>> panelGiftBase;
    engine::Handle<engine::GameObject> scrollRect;
    int giftIndex = 0;
    int giftIndexMax = 0;
    engine::Handle<engine::GameObject> last;
    engine::Handle<engine::GameObject> next;

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;
    // Moves by `value` pages, within the armed pages (the first one when none is armed).
    void ScrollGift(int value);
    // Stands the armed pages side by side, kPageWidth apart from the strip's origin, in sibling order.
    void LayOutPages();
    void Exit();
};
