/*
 * Shows the start panel with a rain of turning cards behind it, and starts the level when its
 * button is pressed. StartEffect fills the height with four rows and then drops a row on a timer.
 * Each card falls, fades out and returns to a pool from which GetCard serves later rows.
 * ButtonPlay stops the timer and shrinks the panel, and Shrunk then asks the menu to enter the
 * level and counts the play. CardSide shows the face or the back of a card according to its turn.
 */
#include "levelscene/titles/start_game_panel.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "levelscene/level_start/panel_level.h"
#include "levelscene/menu/menu.h"

namespace {
constexpr const char* kRowTimer = "CardFall";
constexpr float kFloorY = -350;
}  // namespace

void StartGamePanel::Start() {
    if (engine::GameObject* p = panel.Get()) p->SetActive(true);
    StartEffect();
}

void StartGamePanel::StartEffect() {
    // Four rows at different heights make the rain look as if it had been falling for a while.
    for (float y : {300.0f, 100.0f, -100.0f, -300.0f}) {
        posY = y;
        CardFall();
    }
    // Later rows all start from the top.
    posY = 300;
    InvokeRepeating(kRowTimer, kRowSeconds, kRowSeconds, [this] { CardFall(); });
}

void StartGamePanel::CardFall() {
    engine::GameObject* parent = transformMask.Get();
    if (!parent) return;
    engine::Random& random = engine::Random::Global();
    for (int k = 0; k < 3; ++k) {
        ++cardCount;
        engine::GameObject* card = GetCard();
        if (!card) return;
        engine::Transform& t = card->transform();
        t.SetLocalScale({0.9f, 0.9f, 0.9f});
        // CardFall reads posY as the row's base height, so it must be set before each call.
        const float startY = posY + static_cast<float>(random.Range(50, 150));
        // The three cards centre on 150, 0 and -150, each shifted by a random amount of up to
        // about 80.
        t.SetLocalPosition({static_cast<float>(random.Range(-80, 80) - 150 * k + 150), startY,
                            static_cast<float>(cardCount * 100)});
        t.SetLocalEulerAngles(
            {0, static_cast<float>(random.Range(0, 180)), static_cast<float>(random.Range(-40, 40))});
        const float turn = random.Range(-10, 10) <= 0 ? -360.0f : 360.0f;
        // Each loop adds another full turn in the same direction, so the spin never ends by
        // itself; RecycleCard has to kill it.
        engine::DoLocalRotateBy(t, {0, turn, 0}, random.Range(1.0f, 2.0f))
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
        const float speed = static_cast<float>(random.Range(100, 150));
        // A landed card fades out and waits in the pool for a later row, so the rain makes no new
        // objects once the first rows have landed.
        engine::Handle<engine::GameObject> h(card);
        // The time grows with the height, so cards fall at similar rates: from 400 at speed 100 it
        // takes (400 + 400) / 100 = 8 s.
        engine::DoLocalMoveY(t, kFloorY, (startY + 400) / speed)
            .SetEase(engine::Ease::Linear)
            .OnComplete([h, self = engine::Handle<StartGamePanel>(this)] {
                engine::GameObject* o = h.Get();
                if (o == nullptr) return;
                if (StartGamePanel* rain = self.Get()) {
                    rain->RecycleCard(*o);
                } else {
                    // Without the panel there is no pool to return to, so the card is destroyed.
                    o->scene().Destroy(o);
                }
            });
        for (auto* image : card->GetComponentsInChildren<engine::Image>(true)) {
            // A pooled card was faded out and a new one is opaque; both start clear here and fade
            // in after a short delay.
            image->SetColor(engine::Color(1, 1, 1, 0));
            engine::DoFade(*image, 1, 0.25f).SetDelay(0.25f);
        }
    }
    // Depth grows by 100 a card. With full rows the count reaches 21 on the seventh row and starts
    // again, which keeps z at 2100 or less.
    if (cardCount > 20) cardCount = 0;
}

engine::GameObject* StartGamePanel::GetCard() {
    // Takes cards from the back, dropping those destroyed while they waited, until a usable one
    // turns up or the pool is empty.
    while (!cardPool.empty()) {
        engine::GameObject* card = cardPool.back().Get();
        cardPool.pop_back();
        if (!card || card->destroyPending()) continue;
        card->SetActive(true);
        return card;
    }
    engine::GameObject* parent = transformMask.Get();
    if (!parent) return nullptr;
    engine::GameObject* card = engine::Prefabs::Instantiate(cardTemplate, scene(), parent);
    if (!card) {
        engine::log::Error("StartGamePanel: no card template \"{}\"", cardTemplate);
        return nullptr;
    }
    ++cardsMade_;
    return card;
}

void StartGamePanel::RecycleCard(engine::GameObject& card) {
    const auto images = card.GetComponentsInChildren<engine::Image>(true);
    const engine::Handle<engine::GameObject> handle(&card);
    const engine::Handle<StartGamePanel> self(this);
    // Run when the fade has ended. Card and panel are held by handles because either may be gone
    // by then.
    const auto keep = [handle, self] {
        engine::GameObject* c = handle.Get();
        StartGamePanel* panel = self.Get();
        if (!c || !panel) return;
        // Ends the endless spin; otherwise a reused card would gather one more spin on each fall.
        engine::DoKill(c->transform());
        c->SetActive(false);
        // A card listed twice could be handed out twice and be moved by two falls at once.
        for (const auto& pooled : panel->cardPool)
            if (pooled.Get() == c) return;
        panel->cardPool.push_back(handle);
    };
    if (images.empty()) {
        keep();
        return;
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        auto tween = engine::DoFade(*images[i], 0, 0.25f);
        // All the fades last 0.25 s, so one completion is enough, and the card is returned once
        // rather than once per image.
        if (i == 0) tween.OnComplete(keep);
    }
}

void StartGamePanel::ButtonPlay() {
    // A second tap during the 0.3 s shrink would otherwise start the level again.
    if (pressed_) return;
    pressed_ = true;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    // Only new rows stop; cards already in the air keep falling.
    CancelInvoke(kRowTimer);
    if (auto* image = gameObject().GetComponent<engine::Image>()) engine::DoFade(*image, 0, 0.25f);
    engine::GameObject* body = panel.Get();
    if (!body) {
        Shrunk();
        return;
    }
    engine::DoScale(body->transform(), 0, 0.3f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self = engine::Handle<StartGamePanel>(this)] {
            if (self) self->Shrunk();
        });
}

void StartGamePanel::Shrunk() {
    Menu::ApplyOpenLevel(true);
    gameObject().SetActive(false);
    Menu* menu = Menu::Instance();
    if (!menu) {
        engine::log::Error("StartGamePanel: no level-scene menu to start the level");
        return;
    }
    const GateResult result = menu->TryGotoGameScene();
    // A refused start is not a play, so it adds nothing to the task.
    if (result == GateResult::Refused) return;
    if (DataManager::GetTaskType() == TaskType::PlayCount) {
        DataManager::ChangetTaskCount(1);
        // The level-start panel still lies between here and the level, so the flag records that
        // this play has been counted already.
        if (result == GateResult::OpenedLevelStart) PanelLevel::playCounted = true;
    }
}

bool CardSide::ShowsBack(float yDegrees) {
    // fmod keeps the sign of its input, so -100 stays -100 and becomes 260, which shows the back.
    // A turn of 450 becomes 90, and exactly 90 or 270 still shows the front.
    float y = std::fmod(yDegrees, 360.0f);
    if (y < 0) y += 360;
    return y > 90 && y < 270;
}

void CardSide::Update() {
    // Read every frame because the fall's tween keeps turning the card; back and fronts are always
    // set to opposite states.
    const bool showBack = ShowsBack(transform().localEulerAngles().y);
    if (engine::GameObject* b = back.Get()) b->SetActive(showBack);
    for (const auto& front : fronts)
        if (engine::GameObject* f = front.Get()) f->SetActive(!showBack);
}
