/*
 * Handles the title's buttons and plays its opening animation. MainScene watches the screen groups
 * every frame and hides itself once one is showing, while its buttons lead to the level scene or
 * to more games. UI_MainSceneAni starts everything in OnEnable: the logo drops and then bobs, the
 * play button pops in later, and the end of the pop starts the repeating squash. The named timers
 * let OnDisable stop the squash and the pending call for the bottom ads.
 */
#include "levelscene/titles/main_scene.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "levelscene/decorations/squash.h"
#include "store/promotions/ad_manager.h"
#include "store/system_porting.h"

namespace {
constexpr const char* kSquashTimer = "Squash";
constexpr const char* kBottomAdsTimer = "BottomAds";
}  // namespace

void MainScene::Update() {
    for (const auto& screen : screens) {
        const engine::GameObject* group = screen.Get();
        // Active in the hierarchy, not just by its own flag: a group under a hidden parent does
        // not end the title.
        if (group && group->activeInHierarchy()) {
            // Hiding the object also stops this Update, so the check ends with the title.
            gameObject().SetActive(false);
            return;
        }
    }
}

void MainScene::PlayGame() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    SceneMngr* mngr = SceneMngr::Instance();
    if (!mngr) {
        engine::log::Error("MainScene: no scene switcher to go to the level scene");
        return;
    }
    mngr->GotoSceneLevel();
}

void MainScene::MoreGame() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    // Our own more-games panel once its list is loaded; until then the host's page.
    if (AdManager::isMoreGamesLoaded) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::MoreGame);
    } else {
        SystemPorting::OpenMore();
    }
    // Raised on both paths, whether the panel or the host's page was asked for.
    SystemPorting::onOpenMore.Raise();
}

void UI_MainSceneAni::OnEnable() {
    engine::GameObject* title = logo.Get();
    engine::GameObject* button = playButton.Get();
    if (title) {
        // The bob loops forever, so one left from an earlier showing would fight the new drop.
        engine::DoKill(title->transform());
        auto& rect = engine::RectTransform::Of(*title);
        rect.SetAnchoredPosition({0, 500});
        engine::Handle<engine::GameObject> h(title);
        // Lands at -210 after 0.25 + 0.75 = 1 s. The bob then swings between -210 and -200, taking
        // 1 s each way.
        engine::DoAnchorPos(rect, {0, -210}, 0.75f)
            .SetDelay(0.25f)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([h] {
                if (engine::GameObject* o = h.Get())
                    engine::DoAnchorPosY(engine::RectTransform::Of(*o), -200, 1)
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1, engine::LoopType::Yoyo);
            });
    }
    if (button) {
        engine::DoKill(button->transform());
        // Hidden until the pop, or the button would stand there at full size for 0.8 s first.
        button->SetActive(false);
        engine::Handle<engine::GameObject> h(button);
        engine::Handle<UI_MainSceneAni> self(this);
        Invoke("PopIn", 0.8f, [h, self] {
            engine::GameObject* o = h.Get();
            if (!o) return;
            o->SetActive(true);
            engine::Transform& t = o->transform();
            t.SetLocalScale({0.5f, 0.5f, 1});
            // Five steps swing around full size by less each time, 1.3, 0.8, 1.05, 0.95 and 1, and
            // take 0.62 s. The pop thus ends about 1.42 s after enabling.
            auto pop = engine::Tween::Sequence();
            pop.Append(engine::DoScale(t, 1.3f, 0.13f).SetEase(engine::Ease::Linear))
                .Append(engine::DoScale(t, 0.8f, 0.13f).SetEase(engine::Ease::Linear))
                .Append(engine::DoScale(t, 1.05f, 0.12f).SetEase(engine::Ease::Linear))
                .Append(engine::DoScale(t, 0.95f, 0.12f).SetEase(engine::Ease::Linear))
                .Append(engine::DoScale(t, 1, 0.12f).SetEase(engine::Ease::Linear))
                .OnComplete([self] {
                    // The title may have been hidden during the pop. Starting the loop then would
                    // set a timer after OnDisable had already cancelled it.
                    if (self && self->gameObject().activeInHierarchy()) self->SquashLoop();
                });
        });
    }
    Invoke(kBottomAdsTimer, 0.3f, [] {
        if (PanelLinks::showBottomAds) PanelLinks::showBottomAds();
    });
}

void UI_MainSceneAni::OnDisable() {
    CancelInvoke(kBottomAdsTimer);
    CancelInvoke(kSquashTimer);
}

// A squash 1 s after the pop, then one every 3 s.
void UI_MainSceneAni::SquashLoop() {
    // Drops an earlier timer of the same name, so that two loops cannot run side by side.
    CancelInvoke(kSquashTimer);
    InvokeRepeating(kSquashTimer, 1, 3, [this] {
        if (engine::GameObject* o = playButton.Get()) Squash(o->transform());
    });
}
