/*
 * Plays the dialogue as a chain of tween callbacks: a finished slide calls TypeLine, and finished
 * typing advances index and, after the first line, starts the second slide. GetContext has to fill
 * context before anything is typed. The tween member holds the latest step so that a tap can
 * complete it, while isAniEnd tells a tap whether to hurry that step or go on to the next.
 */
#include "foundation/dialogue/talk_ani.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/scene/scene_mngr.h"

// Counts UTF-16 units from the UTF-8 lead bytes: forty ASCII letters take 1 second, and a
// four-byte character counts as 2 units, 0.05 seconds.
float TalkAni::TypingSeconds(std::string_view line) {
    int units = 0;
    for (unsigned char c : line) {
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte
        units += c >= 0xF0 ? 2 : 1;        // beyond the basic plane a code point takes two UTF-16 units
    }
    return static_cast<float>(units) * 0.025f;
}

void TalkAni::Start() {
    GetContext();
    if (engine::PlayerPrefs::GetInt(kIsTalkKey, 0) != 0) return;
    engine::PlayerPrefs::SetInt(kIsTalkKey, 1);
    PlayTalkAni();
}

void TalkAni::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (isAniEnd) {
        PlayTalkAni();
        return;
    }
    // Completing a slide leads to TypeLine, which assigns the typing tween to the member, so the
    // call is made on a copy of the handle.
    engine::TweenHandle running = tween;
    running.Complete();
}

void TalkAni::GetContext() {
    const TalkDevice device = deviceLanguage ? deviceLanguage() : TalkDevice::Other;
    const TalkLines& row = ChooseTalkLines(engine::PlayerPrefs::GetString("Language", ""), device);
    context = {std::string(row.lines[0]), std::string(row.lines[1])};
    for (engine::Text* element : text)
        if (element) element->SetFont(font[static_cast<std::size_t>(row.font)]);
}

void TalkAni::PlayTalkAni() {
    isAniEnd = false;
    // Typing the second line sets index to 2, so the tap after it arrives here and leaves for the
    // game.
    if (index >= 2) {
        gameObject().SetActive(false);
        SceneMngr* mngr = SceneMngr::Instance();
        if (!mngr) {
            engine::log::Error("TalkAni: no scene switcher to enter the game");
            return;
        }
        mngr->GotoSceneGame();
        return;
    }
    if (index == 0 && mask) mask->SetActive(true);
    const int k = index;
    engine::GameObject* element = slot[static_cast<std::size_t>(k)].Get();
    if (!element) {
        engine::log::Error("TalkAni: no dialogue element {}", k);
        return;
    }
    tween = engine::DoLocalMoveX(element->transform(), 0, 1)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([self = engine::Handle<TalkAni>(this), k] {
                    if (self) self->TypeLine(k);
                });
}

void TalkAni::TypeLine(int k) {
    if (static_cast<std::size_t>(k) >= text.size() || !text[static_cast<std::size_t>(k)]) {
        engine::log::Error("TalkAni: no text element for line {}", k + 1);
        return;
    }
    engine::Text& line = *text[static_cast<std::size_t>(k)];
    const std::string& words = context[static_cast<std::size_t>(k)];
    // Scaled to nothing while active, so text already in the element stays unseen until the typing
    // tween starts and restores the scale.
    line.transform().SetLocalScale({0, 0, 0});
    line.gameObject().SetActive(true);
    tween = engine::DoText(line, words, TypingSeconds(words), true)
                .OnStart([&line] {
                    line.transform().SetLocalScale({1, 1, 1});
                })
                .OnComplete([self = engine::Handle<TalkAni>(this), k] {
                    if (!self) return;
                    self->isAniEnd = true;
                    self->index = k + 1;
                    // The first line leads on by itself; after the second, isAniEnd stays true and
                    // the dialogue waits for a tap.
                    if (k == 0) self->PlayTalkAni();
                });
}
