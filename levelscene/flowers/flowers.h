#pragma once
// The flower collection: the shelves of the collection panel (PanelFlower, one UIFlowerSlot a shelf of
// four places), the garden field of five places with its growth transitions (FlowerSlot), and the icon
// that opens the collection (IconFlower). The flowers live in the store: "FlowerCount", and per flower
// g its kind "FlowerType" + g and growth stage "FlowerAniType" + g (0 a seed to 6 grown).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"

namespace flowers {

inline constexpr int kKinds = 8;
// The prefab of a flower of kind k (0 to 7): a skeleton with the kind's bloom.
std::string FlowerPrefab(int kind);
int StoredCount();
int StoredKind(int g);
int StoredStage(int g);
// The shelf's animation for a growth stage: "1_" to "6_" for 0 to 5, "7_standby" for 6, "7_happy" beyond.
std::string_view StageAnimation(int stage);

}  // namespace flowers

class UIFlowerSlot : public engine::Component {
  public:
    static constexpr int kPlaces = 4;

    engine::Handle<engine::GameObject> topWood;
    std::array<std::string, flowers::kKinds> flowerTemplates;
    std::array<engine::Handle<engine::GameObject>, kPlaces> flowerSlot;
    std::vector<engine::Handle<engine::SkeletonGraphic>> flowerAni;

    void Init(int index, int flowerCount);
    void ShowFlower(int index, int flowerCount);
    void ShowFlowerAni(engine::SkeletonGraphic& flower, int aniIndex, int index);
};

class PanelFlower : public engine::Component {
  public:
    static constexpr float kShelfHeight = 350;
    static constexpr float kContentExtra = 200;
    static constexpr int kMinShelves = 4;

    int flowerCountPerSlot = 4;
    int slotCount = 0;
    int flowerCount = 0;
    engine::Handle<engine::RectTransform> scrollRect;
    engine::Handle<engine::GameObject> flowerSlot;
    // The shelf's prefab.
    std::string shelfTemplate;
    std::vector<engine::Handle<UIFlowerSlot>> uIFlowerSlots;

    void OnEnable() override;
    void OnDisable() override;
    void SetScrollHeight();
    void SetUIFlowerSlot();
    void Exit();
};

// A garden field of five places (flowers 5 x fieldIndex to 5 x fieldIndex + 4). Nothing in the game
// drives one yet; it is kept complete for the garden screen.
class FlowerSlot : public engine::Component {
  public:
    static constexpr int kPlaces = 5;

    int fieldIndex = 0;
    int flowerCount = 0;
    std::vector<engine::Handle<engine::GameObject>> flowerSlot;
    std::array<std::string, flowers::kKinds> flowerTemplates;
    engine::Handle<engine::SkeletonGraphic> beeAni;
    std::vector<engine::Handle<engine::SkeletonGraphic>> flowerAni;
    std::vector<engine::Handle<engine::GameObject>> flowerParticle;
    bool isBeeAni = false;

    void Init();
    void ShowFlower();
    // A new flower on the next place; refused (logged) when every place is used.
    void AddFlower();
    void SetFlowerAni(engine::SkeletonGraphic& flower, int aniIndex, int index);
    void ShowFlowerIdle();
    void ShowFlowerHappy();
    void ShowFlowerBoring();
    void SetBeeAni(int index);
    void ShowFlowerAni(engine::SkeletonGraphic& flower, int aniIndex, int index);

  private:
    engine::GameObject* Place(int kind, int place);
    void SetGrown(std::string_view animation);
    engine::Routine ShowParticle(int index, bool hideAgain);
    engine::Routine BeeAni();
};

class IconFlower : public engine::Component {
  public:
    engine::Handle<engine::GameObject> slot;

    void OnEnable() override;
    void EnterFlowerPanel();
};
