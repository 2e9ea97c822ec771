/*
 * Draws one level's button from stored progress, starts that level on a tap, and plays the show
 * that sends its earned stars to the star-bonus meter. ShowButtonState() reads the progress and
 * passes the open flag to its overload, which rewires the tap and restyles the face. CollectStar
 * brings the marks in, then StarFlyAni sends a copy of each uncollected one to the target. Both
 * paths use the same three marks, so a redraw restores the places and sizes that the show changed.
 */
#include "pyramid/map/level_button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"

namespace {

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
}

constexpr std::array<float, 3> kStarScale{0.21f, 0.25f, 0.21f};
// The marks are drawn at this size; kStarScale is the size the show grows them to, in the marks' frame.
constexpr float kRestingStarScale = 1;

}  // namespace

// DataManager::hardLevel must stay in ascending order, since a binary search can miss entries of
// an unsorted list.
bool LevelButton::IsHard(int level) {
    return std::binary_search(DataManager::hardLevel.begin(), DataManager::hardLevel.end(), level);
}

void LevelButton::ShowButtonState() {
    const bool shown = levelIndex > 0 && levelIndex <= DataManager::stageMax;
    gameObject().SetActive(shown);
    if (!shown) return;
    if (engine::Text* text = levelIndexText.Get()) text->SetText(std::to_string(levelIndex));
    // In test mode a shown button is open whatever the count says.
    ShowButtonState(LevelDataManager::Instance().OpenLevelsCount() >= levelIndex || DataManager::isTest);
    const int stars = DataManager::GetStageStars(levelIndex);
    for (int i = 0; i < 3; ++i)
        if (engine::GameObject* star = levelButtonStar[static_cast<std::size_t>(i)].Get()) {
            star->SetActive(i < stars);
            star->transform().SetLocalPosition(starPos[static_cast<std::size_t>(i)]);
            star->transform().SetLocalScale({kRestingStarScale, kRestingStarScale, 1});
        }
}

void LevelButton::ShowButtonState(bool isOpen) {
    isOpen_ = isOpen;
    const bool hard = IsHard(levelIndex);
    if (engine::Button* tap = button.Get()) {
        // Redraws repeat on a recycled button; without this clearing each would add a listener,
        // and one tap would enter the panel several times.
        tap->onClick.RemoveAllListeners();
        if (isOpen) {
            engine::Handle<LevelButton> self(this);
            tap->onClick.AddListener([self] {
                if (LevelButton* b = self.Get()) b->ShowLevelPanel();
            });
        }
        tap->SetInteractable(isOpen);
    }
    if (engine::Image* face = levelButtonImage.Get()) {
        face->SetSprite(ArtLibrary::Get(levelButtonSprite[hard ? 1 : 0]));
        face->SetMaterial(isOpen ? engine::UiMaterial::Normal : engine::UiMaterial::Grey);
        face->SetNativeSize();
    }
    // Hard adds 2 and open adds 1, so an open hard level gives 3, the last outline colour.
    outlineIndex_ = (hard ? 2 : 0) + (isOpen ? 1 : 0);
    if (engine::Text* text = levelIndexText.Get()) {
        text->gameObject().SetActive(true);
        text->SetOutline(true, color[static_cast<std::size_t>(outlineIndex_)], 3);
    }
}

void LevelButton::ShowLevelPanel() {
    if (!isOpen_) return;
    LevelDataManager::Instance().SetCurrentLevel(levelIndex);
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::UIPlayGoal);
}

engine::Routine LevelButton::CollectStar(engine::Vec3 pos) {
    const int s = std::clamp(DataManager::GetStageStars(levelIndex), 0, 3);
    for (auto& mark : levelButtonStar)
        if (engine::GameObject* star = mark.Get()) {
            // All three marks are activated but shrunk to nothing; those past the earned count
            // keep scale 0 and stay invisible.
            star->SetActive(true);
            star->transform().SetLocalScale({0, 0, 0});
            star->transform().SetLocalPosition({0, 50, 0});
        }
    co_await engine::Wait(0.2f);
    // The highest star comes first.
    for (int i = 0; i < s; ++i) {
        engine::GameObject* star = levelButtonStar[static_cast<std::size_t>(i)].Get();
        if (!star) continue;
        // With three stars, star 2 starts at 0 s, star 1 at 0.3 s and star 0 at 0.6 s.
        const float delay = static_cast<float>(s - 1 - i) * 0.3f;
        // The side stars grow to 0.21 / 0.25 = 0.84, the middle one to 1.
        const float scale = kStarScale[static_cast<std::size_t>(i)] / kStarScale[1];
        engine::DoScale(star->transform(), scale, 0.15f).SetDelay(delay);
        engine::DoLocalMove(star->transform(), starPos[static_cast<std::size_t>(i)], 0.3f)
            .SetDelay(delay)
            .SetEase(engine::Ease::OutBack)
            .OnStart([] { Play(SoundName::LevelShowStar); });
    }
    // With three stars the last mark settles at 0.6 + 0.3 = 0.9 s and this waits 1.0 s, so no copy
    // leaves a mark that is still moving.
    co_await engine::Wait(0.1f + 0.3f * static_cast<float>(s));
    for (int i = s - 1; i >= 0; --i) {
        if (DataManager::GetStarCollectState(levelIndex, i)) continue;
        StarFlyAni(i, pos);
        co_await engine::Wait(0.3f);
    }
    // Outlasts the last copy, which lives 0.8 s.
    co_await engine::Wait(1.0f);
}

void LevelButton::StarFlyAni(int index, engine::Vec3 pos) {
    if (index < 0 || index > 2) return;
    DataManager::SetStarCollectState(levelIndex, index, true);
    engine::GameObject* mark = levelButtonStar[static_cast<std::size_t>(index)].Get();
    // The star is already stored as collected, so without a mark to fly from it must be counted
    // here or it would never reach the meter.
    if (!mark) {
        DataManager::ChangeStarBonusStarCount(1);
        return;
    }
    engine::GameObject* copy = engine::CreateUiObject(*mark, "FlyingStar");
    engine::RectTransform& rect = engine::RectTransform::Of(*copy);
    rect.SetSizeDelta(engine::RectTransform::Of(*mark).sizeDelta());
    // The copy is a child of the mark, so a zero offset starts it on the mark itself.
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalScale({1, 1, 1});
    auto* picture = copy->AddComponent<engine::Image>();
    picture->SetSprite(ArtLibrary::Get("pyramid/map/star"));
    picture->raycastTarget = false;
    engine::GameObject* trail = engine::CreateUiObject(*copy, "Trail");
    engine::RectTransform::Of(*trail).SetSizeDelta({rect.sizeDelta().x * 2.2f, rect.sizeDelta().y * 0.9f});
    engine::RectTransform::Of(*trail).SetAnchoredPosition({rect.sizeDelta().x * 0.9f, 0});
    auto* glow = trail->AddComponent<engine::Image>();
    glow->SetSprite(ArtLibrary::Get(starTrail));
    glow->raycastTarget = false;
    trail->SetAsFirstSibling();
    // Above the map while it flies.
    auto* layer = copy->AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->SetSortingOrder(10);

    engine::DoScale(copy->transform(), 2.5f, 0.25f);
    engine::DoScale(copy->transform(), 0.5f, 0.25f).SetDelay(0.55f);
    // The short hop ends at 0.2 s, just as the world move begins, so the two never pull at once.
    // Arrival at 0.7 s counts the star, and the copy must live past that moment.
    engine::DoLocalMove(copy->transform(), {-50, -50, 0}, 0.2f);
    engine::DoMove(copy->transform(), pos, 0.5f)
        .SetDelay(0.2f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([index] {
            DataManager::ChangeStarBonusStarCount(1);
            Play(index == 0   ? SoundName::LevelStarCollect1
                 : index == 1 ? SoundName::LevelStarCollect2
                              : SoundName::LevelStarCollect3);
        });
    engine::Destroy(copy, 0.8f);
}
