/*
 * Builds the flower displays out of prefabs and the numbers in the preference store. The
 * collection panel sizes its scroll content from the stored count, then creates shelves, and each
 * shelf reads the kinds and stages of its own four flowers. The garden field works in groups of
 * five, stores the kind of a flower it adds, and plays the growth transitions and moods. Both
 * number flowers the same way, group size times group index plus place, and both go through
 * PlaceFlower to create one.
 */
#include "levelscene/flowers/flowers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/storage/preference_store.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/pref_keys.h"
#include "foundation/panels/panel_manager.h"
#include "levelscene/flowers/flower_data.h"

namespace flowers {

std::string FlowerPrefab(int kind) {
    return "Flower" + std::to_string(kind);
}

int StoredCount() {
    return engine::PlayerPrefs::GetInt("FlowerCount");
}

int StoredKind(int g) {
    return engine::PlayerPrefs::GetInt(PrefKey("FlowerType", g));
}

int StoredStage(int g) {
    return engine::PlayerPrefs::GetInt(PrefKey("FlowerAniType", g));
}

std::string_view StageAnimation(int stage) {
    static constexpr std::array<std::string_view, 6> kGrowing{"1_", "2_", "3_", "4_", "5_", "6_"};
    if (stage >= 0 && stage < 6) return kGrowing[static_cast<std::size_t>(stage)];
    return stage == 6 ? "7_standby" : "7_happy";
}

}  // namespace flowers

namespace {

void PlayButtonSound() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}

// Creates the flower as a child of its place and resets its scale and position, so it sits at the
// place's origin. The result is null when the place or prefab is missing or the prefab holds no
// skeleton, so callers have to check it.
engine::SkeletonGraphic* PlaceFlower(engine::Scene& scene, const std::string& prefab,
                                     engine::GameObject* place) {
    if (!place || prefab.empty() || !engine::Prefabs::Has(prefab)) {
        engine::log::Error("flowers: no place or no prefab '{}' for a flower", prefab);
        return nullptr;
    }
    engine::GameObject* flower = engine::Prefabs::Instantiate(prefab, scene, place);
    if (!flower) return nullptr;
    flower->transform().SetLocalScale({1, 1, 1});
    flower->transform().SetLocalPosition({0, 0, 0});
    return flower->GetComponentInChildren<engine::SkeletonGraphic>(true);
}

}  // namespace

// --- The collection's shelves ---------------------------------------------------------------------------

void UIFlowerSlot::Init(int index, int count) {
    if (topWood) topWood->SetActive(false);
    ShowFlower(index, count);
}

void UIFlowerSlot::ShowFlower(int index, int count) {
    for (int i = 0; i < std::min(count, kPlaces); ++i) {
        // Shelf 2, place 1 is flower 9.
        const int g = kPlaces * index + i;
        // The stored kind is wrapped into 0 to 7 because it indexes flowerTemplates; 9 becomes 1
        // and -1 becomes 7.
        const int kind = ((flowers::StoredKind(g) % flowers::kKinds) + flowers::kKinds) % flowers::kKinds;
        engine::SkeletonGraphic* flower =
            PlaceFlower(scene(), flowerTemplates[static_cast<std::size_t>(kind)],
                        flowerSlot[static_cast<std::size_t>(i)].Get());
        if (!flower) continue;
        flowerAni.emplace_back(flower);
        ShowFlowerAni(*flower, flowers::StoredStage(g), i);
    }
}

void UIFlowerSlot::ShowFlowerAni(engine::SkeletonGraphic& flower, int aniIndex, int /*index*/) {
    flower.animation().SetAnimation(0, flowers::StageAnimation(aniIndex), true);
}

// SetScrollHeight has to run first: it reads the flower count and works out slotCount, and
// SetUIFlowerSlot builds its shelves from both.
void PanelFlower::OnEnable() {
    gameObject().SetActive(true);
    SetScrollHeight();
    SetUIFlowerSlot();
}

// The shelves are built anew on each enable, so they are destroyed here. SetUIFlowerSlot only
// clears the list of handles; without this loop the old shelves would stay under the parent beside
// the new ones.
void PanelFlower::OnDisable() {
    gameObject().SetActive(false);
    for (const auto& shelf : uIFlowerSlots)
        if (UIFlowerSlot* s = shelf.Get()) engine::Destroy(&s->gameObject());
    uIFlowerSlots.clear();
}

void PanelFlower::SetScrollHeight() {
    flowerCount = flowers::StoredCount();
    const int full = flowerCount / flowerCountPerSlot;
    // There is one shelf more than the full ones, and at least four in all. 3 flowers give 4
    // shelves; 18 give 5, the last holding two; 16 also give 5, the last one empty.
    slotCount = std::max(kMinShelves, full == 0 ? 0 : full + 1);
    if (engine::RectTransform* content = scrollRect.Get()) {
        // Four shelves make a height of 4 x 350 + 200 = 1600.
        content->SetSizeDelta(
            {content->sizeDelta().x, static_cast<float>(slotCount) * kShelfHeight + kContentExtra});
        content->SetAnchoredPosition({0, 0});
    }
}

void PanelFlower::SetUIFlowerSlot() {
    uIFlowerSlots.clear();
    engine::GameObject* parent = flowerSlot.Get();
    if (!parent || !engine::Prefabs::Has(shelfTemplate)) {
        engine::log::Error("PanelFlower: no shelf parent or no shelf prefab '{}'", shelfTemplate);
        return;
    }
    for (int k = 0; k < slotCount; ++k) {
        engine::GameObject* shelf = engine::Prefabs::Instantiate(shelfTemplate, scene(), parent);
        auto* slot = shelf ? shelf->GetComponent<UIFlowerSlot>() : nullptr;
        if (!slot) continue;
        shelf->transform().SetLocalScale({1, 1, 1});
        // Shelf 0 stands at the bottom of the content, the others above it.
        auto& rect = engine::RectTransform::Of(*shelf);
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        // Half of the extra height lies below shelf 0, and the added 0.5 aims at a shelf's middle:
        // shelf 0 is at 100 + 175 = 275, shelf 1 at 625.
        rect.SetAnchoredPosition({0, kContentExtra / 2 + kShelfHeight * (static_cast<float>(k) + 0.5f)});
        uIFlowerSlots.emplace_back(slot);
        // Each shelf gets what remains after those below it, within 0 to 4. With 6 flowers shelf 0
        // gets 4, shelf 1 gets 2, and shelf 2, at 6 - 8 = -2, gets 0.
        slot->Init(k, std::clamp(flowerCount - flowerCountPerSlot * k, 0, flowerCountPerSlot));
    }
    // Init hides the top wood of each shelf, so this has to come after the loop; the last shelf
    // created is the highest.
    if (!uIFlowerSlots.empty())
        if (UIFlowerSlot* last = uIFlowerSlots.back().Get(); last && last->topWood)
            last->topWood->SetActive(true);
}

void PanelFlower::Exit() {
    PlayButtonSound();
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

// --- The garden field ----------------------------------------------------------------------------------

void FlowerSlot::Init() {
    ShowFlower();
    isBeeAni = false;
}

// Returns the object that carries the skeleton, which may lie below the prefab's root. AddFlower
// depends on this when it asks that object for its SkeletonGraphic. A place out of range gives
// null without a log entry.
engine::GameObject* FlowerSlot::Place(int kind, int place) {
    if (place < 0 || place >= static_cast<int>(flowerSlot.size())) return nullptr;
    if (kind < 0 || kind >= flowers::kKinds) {
        engine::log::Error("FlowerSlot: no flower of kind {}", kind);
        return nullptr;
    }
    engine::SkeletonGraphic* flower = PlaceFlower(scene(), flowerTemplates[static_cast<std::size_t>(kind)],
                                                  flowerSlot[static_cast<std::size_t>(place)].Get());
    if (!flower) return nullptr;
    flowerAni.emplace_back(flower);
    return &flower->gameObject();
}

void FlowerSlot::ShowFlower() {
    for (const auto& particle : flowerParticle)
        if (particle) particle->SetActive(false);
    flowerAni.clear();
    for (int i = 0; i < flowerCount && i < static_cast<int>(flowerSlot.size()); ++i) {
        const int g = kPlaces * fieldIndex + i;
        Place(((flowers::StoredKind(g) % flowers::kKinds) + flowers::kKinds) % flowers::kKinds, i);
    }
}

void FlowerSlot::AddFlower() {
    const int i = flowerCount;
    if (i >= static_cast<int>(flowerSlot.size())) {
        engine::log::Error("FlowerSlot: field {} has no free place for another flower", fieldIndex);
        return;
    }
    ++flowerCount;
    const int g = kPlaces * fieldIndex + i;
    // The kind comes from the fixed sequence by the flower's overall number, not at random: field
    // 12, place 1 is flower 61, which takes entry 1. It is stored before the figure is made, so a
    // later ShowFlower finds it.
    const int kind = FlowerData::flowerType[static_cast<std::size_t>(g % 60)];
    engine::PlayerPrefs::SetInt(PrefKey("FlowerType", g), kind);
    if (engine::GameObject* flower = Place(kind, i))
        if (auto* figure = flower->GetComponent<engine::SkeletonGraphic>())
            figure->animation().SetAnimation(0, "1_", false);
}

// Plays a transition once and queues the looping animation of the stage it leads to: aniIndex 2
// plays "2_3", then "3_". Index 0 has nothing queued, since its entry in kThen is empty. Any index
// outside 0 to 5 gets the last transition, to "7_standby".
void FlowerSlot::SetFlowerAni(engine::SkeletonGraphic& flower, int aniIndex, int index) {
    static constexpr std::array<const char*, 6> kOnce{"1_", "1_2", "2_3", "3_4", "4_5", "5_6"};
    static constexpr std::array<const char*, 6> kThen{"", "2_", "3_", "4_", "5_", "6_"};
    engine::SkeletonAnimation& figure = flower.animation();
    if (aniIndex >= 0 && aniIndex < 6) {
        const auto k = static_cast<std::size_t>(aniIndex);
        figure.SetAnimation(0, kOnce[k], false);
        if (*kThen[k]) figure.AddAnimation(0, kThen[k], true, -0.1f);
        StartCoroutine(ShowParticle(index, true));
        return;
    }
    figure.SetAnimation(0, "6_7", false);
    figure.AddAnimation(0, "7_standby", true, -0.1f);
    // The particle of a fully grown flower stays on, while those of the earlier stages go off
    // after a second.
    if (aniIndex == 6) StartCoroutine(ShowParticle(index, false));
}

void FlowerSlot::SetGrown(std::string_view animation) {
    const int count = engine::PlayerPrefs::GetInt("FlowerCount");
    for (std::size_t i = 0; i < flowerAni.size(); ++i) {
        const int g = kPlaces * fieldIndex + static_cast<int>(i);
        // The newest flower in the store is left as it is, so the growth animation it may be
        // playing is not replaced. With "FlowerCount" 8, field 1 skips i = 2, because g = 7.
        if (g + 1 == count) continue;
        if (engine::SkeletonGraphic* flower = flowerAni[i].Get())
            flower->animation().SetAnimation(0, animation, true);
    }
}

void FlowerSlot::ShowFlowerIdle() {
    SetGrown("7_standby");
}
void FlowerSlot::ShowFlowerHappy() {
    SetGrown("7_happy");
}
void FlowerSlot::ShowFlowerBoring() {
    SetGrown("7_boring");
}

void FlowerSlot::SetBeeAni(int /*index*/) {
    if (isBeeAni) return;
    StartCoroutine(BeeAni());
}

void FlowerSlot::ShowFlowerAni(engine::SkeletonGraphic&, int, int) {}

engine::Routine FlowerSlot::ShowParticle(int index, bool hideAgain) {
    if (index < 0 || index >= static_cast<int>(flowerParticle.size())) co_return;
    engine::GameObject* particle = flowerParticle[static_cast<std::size_t>(index)].Get();
    if (!particle) co_return;
    particle->SetActive(true);
    if (!hideAgain) co_return;
    co_await engine::Wait(1);
    // The handle is resolved again because the particle may have been destroyed during the wait.
    if (engine::GameObject* p = flowerParticle[static_cast<std::size_t>(index)].Get()) p->SetActive(false);
}

engine::Routine FlowerSlot::BeeAni() {
    co_await engine::Wait(0.2f);
}

// --- The icon ------------------------------------------------------------------------------------------

void IconFlower::OnEnable() {
    // The slot appears from the second stored flower on.
    if (slot) slot->SetActive(flowers::StoredCount() > 1);
}

void IconFlower::EnterFlowerPanel() {
    PlayButtonSound();
    if (PanelManager* panels = PanelManager::instance())
        panels->EnterPanel(PanelType::UIFlowers);
    else
        engine::log::Error("IconFlower: no panel manager; the flower collection is not opened");
}
