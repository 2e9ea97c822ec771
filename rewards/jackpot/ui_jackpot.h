#pragma once
// The jackpot pinball (second framework, "UIJackpot"): a ball dropped, free or for 35 coins, falls over
// pins (UIIconball) into a row of reward slots (Bonus) under Box2D; the jackpot slot slides along the
// bottom and speeds up when the ball passes the centre. The slot's kind decides the reward. A likes meter
// (five likes give a free drop), an invented previous winner, the coin count and the gem store's button
// complete the panel.
//
// A ball that stalls on a pin or a divider, or reaches no slot within 10 s, is nudged; if it still does
// not arrive it is dropped again, at no further cost, so the panel (which cannot be left during play)
// never locks.
#include <optional>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/physics/contact_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_base_panel.h"
#include "rewards/jackpot_modle.h"

class Bonus;

// A pin: lit once the ball has touched it in this drop.
class UIIconball : public engine::Component {
  public:
    std::array<engine::SpritePtr, 2> ballStates{};  // [0] lit, [1] unlit
    engine::Handle<engine::Image> image;
    bool isTrigger = false;

    void OnClick(bool trigger);
};

// A reward slot. The jackpot slot moves along the bottom every physics step while a ball may come.
class Bonus : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> rectTransform;
    BonusType bonusType = BonusType::Null;
    int minVectorX = -176;
    int maxVectorX = 176;
    int vectorY = -312;
    engine::Handle<engine::Text> bounsText;
    float speed = 8;

    void Start() override;
    void OnDestroy() override;
    void Init(BonusType kind);
    // The ball landed here.
    void OnClick(bool trigger);
    void ResetSpeed() { speed = 8; }
    void ChangeSpeed();
    void FixedStep();

  private:
    engine::Connection step_;
};

// The ball.
class UIPinball : public engine::Component, public engine::ContactListener2D {
  public:
    static constexpr float kStallSpeed = 0.2f;  // world units a second
    static constexpr float kStallSeconds = 1;
    static constexpr float kNoSlotSeconds = 10;

    engine::Handle<engine::GameObject> playGameEffect;
    engine::Handle<engine::GameObject> collisionEffect;
    engine::Handle<engine::Rigidbody2D> _rigidbody;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<Bonus> bonusJackpot;
    bool isChangeSpeed = false;
    float times = 0;
    // The sideways speed (world units a second) the ball leaves the launcher with: drawn from -1.5..1.5
    // at each release unless set (a test that wants one path).
    std::optional<float> launchSpeed;

    void Init();
    void PinballState(bool trigger);
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int nudges() const { return nudges_; }
    int redrops() const { return redrops_; }

  private:
    void Touched(engine::GameObject& other);
    void Nudge();

    bool released_ = false;
    float slowFor_ = 0;
    float sinceProgress_ = 0;
    int nudges_ = 0;
    int redrops_ = 0;
    int nudgesThisDrop_ = 0;
};

class UIJackpot : public UIBasePanel {
  public:
    static constexpr int kJackpotSlot = 5;

    JackpotType jackpotType = JackpotType::Loading;
    engine::Handle<UIPinball> uIPinball;
    std::vector<engine::Handle<Bonus>> Bonuses;
    engine::Handle<engine::Image> dropButton;
    engine::Handle<engine::Text> dropCount;
    engine::Handle<engine::Text> freeCount;
    engine::Handle<engine::Text> jackpotCount;
    engine::Handle<engine::Image> cropBtn;
    engine::Handle<engine::GameObject> crop;
    engine::Handle<engine::GameObject> free;
    std::vector<engine::Handle<UIIconball>> uIIconballs;
    engine::Handle<engine::Text> goldCount;
    engine::Handle<engine::Image> exitButtonImg;
    engine::Handle<engine::GameObject> box;
    engine::Handle<engine::GameObject> triangle;
    engine::Handle<engine::Button> goodBtn;
    engine::Handle<engine::Text> JackpotGold;
    engine::Handle<engine::Image> slider;
    engine::Handle<engine::Text> time;
    std::vector<engine::SpritePtr> userIcons;
    engine::Handle<engine::Image> winnerIcon;
    engine::Handle<engine::Text> winnerName;
    engine::Handle<engine::GameObject> collisionEffect;
    engine::Handle<engine::GameObject> collisionEffect1;
    // The pot of gold beside the drop button ("idle", and "win" once when a ball lands; optional).
    engine::Handle<engine::SkeletonGraphic> skeletonPot;

    void Awake() override;
    void OnDestroy() override;
    void OnEnter() override;
    void OnExit() override;

    void OnButtonDropTaped();
    void OnExitButton();
    void ButtonEnterGemsShop();
    void ButtonGood();

    void BtnCropState();
    void ShowSlider();
    void ShowWinnerInformation();
    void ShowGemsText();
    void EndJacpot();

  private:
    void Play();
    void Reward(BonusType kind);
    void NewWinner();

    engine::Connection gold_;
    engine::Connection freeTimes_;
    engine::Connection typeChanged_;
};

// The level scene's jackpot icon: opens the panel, shows a badge while a free drop is held, counts down
// the refill period and gives the refill drop when it is over.
class JackpotItem : public engine::Component {
  public:
    engine::Handle<engine::Button> buttonOpen;
    engine::Handle<engine::GameObject> objTips;
    engine::Handle<engine::Text> textLeftTime;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RefreshContent();
    void OnButtonOpenJackpotTaped();

  private:
    engine::Connection freeTimes_;
    engine::Connection second_;
};
