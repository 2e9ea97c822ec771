#include "rewards/jackpot/ui_jackpot.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "localisation/multi_language.h"
#include "rewards/boosters/booster_model.h"
#include "rewards/lives/lives_model.h"
#include "store/host_protocol.h"
#include "store/system_porting.h"

namespace {

constexpr const char* kRewardTimer = "Reward";
constexpr const char* kReleaseTimer = "Release";
const engine::Color kGrey(0.7f, 0.7f, 0.7f, 1);

void Effect(std::string_view name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

std::string Text(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}

void Tint(const engine::Handle<engine::Image>& image, engine::Color color) {
    if (auto* i = image.Get()) i->SetColor(color);
}

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

void Replay(const engine::Handle<engine::GameObject>& effect) {
    if (auto* e = effect.Get()) {
        e->SetActive(false);
        e->SetActive(true);
    }
}

JackpotModle& Model() {
    return JackpotModle::Instance();
}

}  // namespace

// --- Pins ----------------------------------------------------------------------------------------------

void UIIconball::OnClick(bool trigger) {
    if (trigger == isTrigger) return;
    isTrigger = trigger;
    if (auto* i = image.Get()) {
        const auto& sprite = ballStates[trigger ? 0 : 1];
        if (sprite) i->SetSprite(sprite);
    }
    Effect("JackpotCollision");
}

// --- Slots ---------------------------------------------------------------------------------------------

void Bonus::Start() {
    if (engine::PhysicsWorld* world = engine::PhysicsWorld::Of(scene()))
        step_ = world->fixedStepSignal().Connect([this](float) { FixedStep(); });
}

void Bonus::OnDestroy() {
    step_.Disconnect();
}

void Bonus::Init(BonusType kind) {
    const int index = static_cast<int>(kind) - 1;
    if (auto* t = bounsText.Get();
        t && index >= 0 && index < static_cast<int>(JackpotModle::JackpotBonus.size()))
        t->SetText(JackpotModle::JackpotBonus[static_cast<std::size_t>(index)]);
    if (kind == BonusType::Jackpot)
        if (auto* r = rectTransform.Get())
            r->SetAnchoredPosition({static_cast<float>(minVectorX), static_cast<float>(vectorY)});
}

void Bonus::OnClick(bool /*trigger*/) {
    JackpotModle& model = Model();
    model.bonusType = bonusType;
    model.SetJackpotType(JackpotType::End);
}

void Bonus::ChangeSpeed() {
    speed += speed < 0 ? -1.6f : 1.6f;
    auto* r = rectTransform.Get();
    if (r == nullptr) return;
    engine::Vec2 at = r->anchoredPosition();
    if (at.x > -65 && at.x < 65) {
        at.x += speed < 0 ? -30.0f : 30.0f;
        r->SetAnchoredPosition(at);
    }
}

void Bonus::FixedStep() {
    if (bonusType != BonusType::Jackpot || Model().GetJackpotType() == JackpotType::End) return;
    auto* r = rectTransform.Get();
    if (r == nullptr || !gameObject().activeInHierarchy()) return;
    engine::Vec2 at = r->anchoredPosition();
    at.x += speed;
    if (at.x > static_cast<float>(maxVectorX) || at.x < static_cast<float>(minVectorX)) {
        const bool right = at.x > static_cast<float>(maxVectorX);
        speed = -speed;
        at = {static_cast<float>(right ? maxVectorX : minVectorX), static_cast<float>(vectorY)};
    }
    r->SetAnchoredPosition(at);
}

// --- The ball ------------------------------------------------------------------------------------------

void UIPinball::Init() {
    if (!_rigidbody)
        _rigidbody = engine::Handle<engine::Rigidbody2D>(gameObject().GetComponent<engine::Rigidbody2D>());
    if (!rectTransform)
        rectTransform = engine::Handle<engine::RectTransform>(&engine::RectTransform::Of(gameObject()));
    PinballState(false);
    isChangeSpeed = false;
}

void UIPinball::PinballState(bool trigger) {
    auto* body = _rigidbody.Get();
    if (trigger) {
        times = 0;
        released_ = true;
        slowFor_ = 0;
        sinceProgress_ = 0;
        nudgesThisDrop_ = 0;
        if (body) {
            body->SetSimulated(true);
            const float sideways = launchSpeed ? *launchSpeed : engine::Random::Global().Range(-1.5f, 1.5f);
            body->SetVelocity({sideways, 0});
            body->SetAngularVelocity(0);
        }
        return;
    }
    released_ = false;
    isChangeSpeed = false;
    if (body) {
        body->SetVelocity({0, 0});
        body->SetSimulated(false);
    }
    if (auto* r = rectTransform.Get()) r->SetAnchoredPosition({0, -20});
    transform().SetLocalEulerAngles({0, 0, 0});
}

void UIPinball::Update() {
    if (!released_ || Model().GetJackpotType() != JackpotType::Playing) return;
    const float dt = engine::Time::deltaTime();
    times += dt;
    sinceProgress_ += dt;
    const auto* body = _rigidbody.Get();
    const engine::Vec2 v = body ? body->velocity() : engine::Vec2{};
    slowFor_ = std::hypot(v.x, v.y) < kStallSpeed ? slowFor_ + dt : 0;
    if (slowFor_ < kStallSeconds && sinceProgress_ < kNoSlotSeconds) return;
    slowFor_ = 0;
    sinceProgress_ = 0;
    if (nudgesThisDrop_ < 2) {
        Nudge();
        return;
    }
    // Still nowhere: the same drop starts again from the launcher, already paid for.
    engine::log::Warn("UIPinball: the ball did not reach a slot; it is dropped again");
    ++redrops_;
    PinballState(false);
    PinballState(true);
}

void UIPinball::Nudge() {
    ++nudges_;
    ++nudgesThisDrop_;
    if (auto* body = _rigidbody.Get()) {
        const float side = engine::Random::Global().Value() < 0.5f ? -1.0f : 1.0f;
        body->SetVelocity({side * 1.2f, 1.6f});
        body->WakeUp();
    }
}

void UIPinball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject) Touched(*collision.gameObject);
}

void UIPinball::OnTriggerEnter2D(engine::Collider2D& other) {
    Touched(other.gameObject());
}

void UIPinball::Touched(engine::GameObject& other) {
    if (auto* pin = other.GetComponent<UIIconball>()) {
        pin->OnClick(true);
        return;
    }
    if (auto* slot = other.GetComponent<Bonus>()) {
        if (Model().GetJackpotType() != JackpotType::Playing) return;
        Effect("JackpotBottom");
        slot->OnClick(true);
        if (slot->bonusType != BonusType::Legendary) {
            // The burst shows where the ball came down.
            if (auto* burst = collisionEffect.Get()) burst->transform().SetPosition(transform().position());
            Replay(collisionEffect);
        }
        released_ = false;
        return;
    }
    const auto* r = rectTransform.Get();
    if (r == nullptr || isChangeSpeed) return;
    const engine::Vec2 at = r->anchoredPosition();
    if (at.x > -25 && at.x < 25 && at.y > -484 && at.y < -460) {
        times = 0;
        if (auto* jackpot = bonusJackpot.Get()) jackpot->ChangeSpeed();
        isChangeSpeed = true;
    }
}

// --- The panel -----------------------------------------------------------------------------------------

void UIJackpot::Awake() {
    gold_ = DataManager::OnGoldChange.Connect([this] { ShowGemsText(); });
    freeTimes_ = Model().OnChangeFreeTimes.Connect([this] { BtnCropState(); });
    if (auto* b = box.Get())
        engine::DoLocalRotateBy(b->transform(), {0, 0, -1080}, 5)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    if (auto* t = triangle.Get())
        engine::DoLocalRotateBy(t->transform(), {0, 0, 180}, 3)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIJackpot::OnDestroy() {
    gold_.Disconnect();
    freeTimes_.Disconnect();
    typeChanged_.Disconnect();
}

void UIJackpot::OnEnter() {
    UIBasePanel::OnEnter();
    CancelInvoke(kRewardTimer);
    CancelInvoke(kReleaseTimer);
    for (std::size_t i = 0; i < Bonuses.size(); ++i) {
        const int kind = i <= 5 ? static_cast<int>(i) + 1 : 5 - static_cast<int>(i % 5);
        if (auto* slot = Bonuses[i].Get()) slot->Init(static_cast<BonusType>(kind));
    }
    BtnCropState();
    Model().SetJackpotType(JackpotType::Loading);
    if (auto* t = goldCount.Get()) t->SetText(std::to_string(DataManager::GetGoldCount()));
    if (auto* ball = uIPinball.Get()) ball->Init();
    ShowSlider();
    typeChanged_ = Model().OnChnageJackpotType.Connect([this] { EndJacpot(); });
}

void UIJackpot::OnExit() {
    UIBasePanel::OnExit();
    typeChanged_.Disconnect();
}

void UIJackpot::BtnCropState() {
    const int held = JackpotModle::GetFreeCount();
    Show(crop, held <= 0);
    Show(free, held > 0);
    if (auto* t = freeCount.Get()) t->SetText(std::to_string(held));
    if (auto* t = dropCount.Get()) t->SetText(std::to_string(Model().dropGold));
}

void UIJackpot::OnButtonDropTaped() {
    JackpotModle& model = Model();
    if (model.GetJackpotType() != JackpotType::Loading) return;
    Effect("button_taped");
    if (JackpotModle::GetFreeCount() <= 0) {
        if (DataManager::GetGoldCount() < model.dropGold) {
            if (auto* panels = PanelManager::instance()) panels->EnterPanel(PanelType::GoldShop);
            return;
        }
        JackpotModle::SetJackpotDropCount(1);
        DataManager::ChangeGoldCount(-model.dropGold);
    } else {
        JackpotModle::SetJackpotDropCount(1);
        model.ChangeFreeCount(-1);
    }
    Tint(cropBtn, kGrey);
    model.SetJackpotType(JackpotType::Playing);
    Play();
    SystemPorting::SendStatisticsToAndroid(std::string(StatisticsEvent::kJackpotDrop));
}

void UIJackpot::Play() {
    Effect("JackpotDrop");
    Tint(exitButtonImg, kGrey);
    Tint(dropButton, kGrey);
    for (const auto& pin : uIIconballs)
        if (auto* p = pin.Get()) p->OnClick(false);
    auto* ball = uIPinball.Get();
    if (ball) Show(ball->playGameEffect, true);
    Invoke(kReleaseTimer, 0.5f, [this] {
        if (auto* b = uIPinball.Get()) {
            Show(b->playGameEffect, false);
            b->PinballState(true);
        }
    });
}

void UIJackpot::EndJacpot() {
    if (Model().GetJackpotType() != JackpotType::End) return;
    Tint(exitButtonImg, engine::Color::White());
    Tint(dropButton, engine::Color::White());
    Replay(collisionEffect);
    Replay(collisionEffect1);
    if (Bonuses.size() > kJackpotSlot)
        if (auto* jackpot = Bonuses[kJackpotSlot].Get()) jackpot->ResetSpeed();
    const BonusType kind = Model().bonusType;
    if (auto* pot = skeletonPot.Get(); pot != nullptr && kind != BonusType::Null) {
        pot->animation().SetAnimation(0, "win", false);
        pot->animation().AddAnimation(0, "idle", true, 0);
    }
    Invoke(kRewardTimer, 2, [this, kind] { Reward(kind); });
}

void UIJackpot::Reward(BonusType kind) {
    Effect("JackpotReward");
    Tint(cropBtn, engine::Color::White());
    if (auto* ball = uIPinball.Get()) ball->PinballState(false);
    JackpotModle::ChangeJackpotBonusType(kind);
    UISuccessful::title = Text(61);
    bool popup = true;
    switch (kind) {
        case BonusType::Common:
            Model().ChangeFreeCount(JackpotModle::bonusCount[0]);
            UISuccessful::type = UISuccessfullType::JackpotBall;
            UISuccessful::content =
                Text(23) + " " + std::to_string(JackpotModle::bonusCount[0]) + " " + Text(65);
            break;
        case BonusType::Uncommon:
        case BonusType::Uncommon2: {
            LivesModel& lives = LivesModel::Instance();
            lives.SetBonusLives(lives.BonusLives() + 1);
            UISuccessful::type = UISuccessfullType::Lives;
            UISuccessful::content = Text(23) + " 1 " + Text(68);
            break;
        }
        case BonusType::Unusual:
        case BonusType::Jackpot:
            DataManager::ChangeGoldCount(JackpotModle::bonusCount[2]);
            UISuccessful::type = UISuccessfullType::Coins;
            UISuccessful::content =
                Text(23) + " " + std::to_string(JackpotModle::bonusCount[2]) + " " + Text(49);
            break;
        case BonusType::Rare: {
            const auto booster = static_cast<BoosterType>(3 + engine::Random::Global().Range(0, 3));
            BoosterModel::Instance().ChangeCount(booster, JackpotModle::bonusCount[3], true);
            UISuccessful::type = static_cast<UISuccessfullType>(static_cast<int>(booster) + 1);
            UISuccessful::content =
                Text(23) + " " + std::to_string(JackpotModle::bonusCount[3]) + " " + Text(66);
            break;
        }
        case BonusType::Legendary:
            BoosterModel::Instance().ChangeCount(BoosterType::Joker, JackpotModle::bonusCount[4], true);
            UISuccessful::type = UISuccessfullType::Joker;
            UISuccessful::content =
                Text(23) + " " + std::to_string(JackpotModle::bonusCount[4]) + " " + Text(66);
            break;
        case BonusType::Null:
            // Nothing won, so no popup of somebody else's reward.
            popup = false;
            break;
    }
    if (popup) UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    Model().SetJackpotType(JackpotType::Loading);
}

void UIJackpot::OnExitButton() {
    if (Model().GetJackpotType() != JackpotType::Loading) return;
    OnCloseButtonTaped();
}

void UIJackpot::ButtonEnterGemsShop() {
    if (Model().GetJackpotType() != JackpotType::Loading) return;
    Effect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIStore);
}

void UIJackpot::ButtonGood() {
    JackpotModle& model = Model();
    if (model.GetJackpotType() == JackpotType::End || JackpotModle::GetJackpotGoodTime() > 0) return;
    Effect("button_taped");
    model.ChangeJackpotGoodCount(1);
    JackpotModle::ChangeJacpotGoodTime(engine::Random::Global().Range(2, 6));
    JackpotModle::ChangeInformation(false);
    if (JackpotModle::GetJackpotGoodCount() >= model.JackpotFulllGoodCount) {
        JackpotModle::SetJackpotGoodCount(0);
        UISuccessful::type = UISuccessfullType::JackpotBall;
        UISuccessful::title = Text(61);
        model.ChangeFreeCount(1);
        UISuccessful::content = Text(67) + " 1 " + Text(65);
        UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    }
    ShowSlider();
}

void UIJackpot::NewWinner() {
    JackpotModle::SetJackpotWinnerTime();
    JackpotModle::ChangeInformation(true);
    const int icon =
        userIcons.empty() ? 0 : engine::Random::Global().Range(0, static_cast<int>(userIcons.size()));
    const auto& names = JackpotModle::winnerName;
    const std::string name = names.empty() ? std::string()
                                           : names[static_cast<std::size_t>(engine::Random::Global().Range(
                                                 0, static_cast<int>(names.size())))];
    Model().ChangeJackpotPreviousWinner(icon, name);
}

void UIJackpot::ShowSlider() {
    const bool allowed = JackpotModle::GetJackpotGoodTime() <= 0;
    if (allowed && !JackpotModle::GetChangeInformation()) NewWinner();
    if (auto* like = goodBtn.Get()) {
        like->SetInteractable(allowed);
        if (auto* g = like->targetGraphic()) g->SetColor(allowed ? engine::Color::White() : kGrey);
    }
    if (auto* fill = slider.Get())
        engine::DoFillAmount(*fill,
                             static_cast<float>(JackpotModle::GetJackpotGoodCount()) /
                                     static_cast<float>(Model().JackpotFulllGoodCount) -
                                 0.015f,
                             1);
    ShowWinnerInformation();
}

void UIJackpot::ShowWinnerInformation() {
    if (JackpotModle::GetJackpotWinnerIcon() < 0 && !JackpotModle::GetChangeInformation()) NewWinner();
    const int icon = JackpotModle::GetJackpotWinnerIcon();
    if (auto* w = winnerIcon.Get(); w && icon >= 0 && icon < static_cast<int>(userIcons.size()))
        w->SetSprite(userIcons[static_cast<std::size_t>(icon)]);
    if (auto* n = winnerName.Get()) n->SetText(JackpotModle::GetJackpotWinnerName());
    if (auto* t = time.Get()) t->SetText(JackpotModle::GetJackpotWinnerTime());
}

void UIJackpot::ShowGemsText() {
    auto* text = goldCount.Get();
    if (text == nullptr) return;
    const int to = DataManager::GetGoldCount();
    engine::Handle<engine::Text> label(text);
    auto shown = std::make_shared<float>(static_cast<float>(to + Model().dropGold));
    engine::Tween::To<float>([shown] { return *shown; },
                             [shown, label](float v) {
                                 *shown = v;
                                 if (auto* t = label.Get()) t->SetText(std::to_string(static_cast<int>(v)));
                             },
                             static_cast<float>(to), 1);
}

// --- The level scene's icon ----------------------------------------------------------------------------

void JackpotItem::Awake() {
    freeTimes_ = Model().OnChangeFreeTimes.Connect([this] { RefreshContent(); });
    second_ = Model().OnPassOneSecond.Connect([this] { RefreshContent(); });
}

void JackpotItem::OnEnable() {
    RefreshContent();
}

void JackpotItem::OnDestroy() {
    freeTimes_.Disconnect();
    second_.Disconnect();
}

void JackpotItem::RefreshContent() {
    JackpotModle& model = Model();
    const bool valid = model.IsValid();
    gameObject().SetActive(valid);
    if (auto* b = buttonOpen.Get()) b->SetInteractable(valid);
    Show(objTips, JackpotModle::GetFreeCount() > 0);
    auto* text = textLeftTime.Get();
    if (text == nullptr) return;
    const int s = model.GetNextJackpotTime();
    engine::GameObject* frame = text->gameObject().parent();
    if (s > 0) {
        if (frame) frame->SetActive(true);
        text->SetText(Utility::GetWatchString(static_cast<float>(s)));
    } else if (s == 0) {
        model.ChangeJackpotTime();
        if (frame) frame->SetActive(false);
        if (JackpotModle::GetFreeCount() <= 0) model.ChangeFreeCount(1);
    }
}

void JackpotItem::OnButtonOpenJackpotTaped() {
    Effect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
}
