#pragma once
// The scene's effects holder: the templates of short visual effects (score pop-ups, the flying tool
// icon, the hammer swing, the joker light, the sweep before a pre-level booster, a pool of seed effects)
// and the operations that play them. A template is the name of a registered prefab; every effect is a
// fresh copy of one. goldAddEffect is the coin-arrival burst that the coin flights place themselves.
#include <array>
#include <stack>
#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"

class EffectManager : public engine::Component {
  public:
    static constexpr int kToolCount = 7;

    // The holder created last; nullptr before any and once it is destroyed.
    static EffectManager* instance() { return instance_.Get(); }

    std::string scoreTemplate;  // nothing plays it
    std::string scoreBlueTemplate;
    std::string imageNumberTemplate;
    std::string tool2AniTemplate;
    std::string toolUnLockTemplate;
    std::array<engine::SpritePtr, kToolCount> toolSprite{};
    std::array<float, kToolCount> toolScale{0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 1.0f};
    std::string jokerLightTemplate;
    std::string levelTool1Template;
    std::string passGameHandEffect;
    std::string passGameBossEffect;  // nothing plays it
    std::string goldAddEffect;
    std::string starBonusTrail;  // nothing plays it
    std::string tool2LightEffect;
    std::string seedEffect;

    void Awake() override;

    // The size of the normal score pop-up against the match table's cards: a table of smaller cards (the
    // pyramid screen's) sets it while it is shown.
    float scoreScale = 1;

    // A score that rises by moveDis and fades over `time`; the blue one while a blue card counts double.
    void ShowPickCardScoreEffect(int scoreValue, engine::Vec3 pos, float moveDis, float time);
    // The normal pop-up only, kept fadeTime longer.
    void ShowPickCardScoreEffect(int scoreValue, engine::Vec3 pos, float moveDis, float time, float fadeTime);
    void ShowHandCardScoreEffect(int scoreValue, engine::Vec3 pos, float moveDis, float time);
    void ShowTool2AniEffect(engine::Vec3 pos, float time);
    void ShowToolUnLockEffect(int toolIndex, engine::Vec3 endPos, float aniTime, float delayTime,
                              bool isHigh);
    void ShowJokerLight(float time);
    engine::Routine ShowJokerLightDelay(float time);
    void ShowLevelTool1();
    engine::Routine RecyclePickEffect(engine::GameObject* effect);
    // An inactive seed effect from the pool; the caller parents, activates and places it. It goes back to
    // the pool 0.5 s later.
    engine::GameObject* GetSeedEffect();
    engine::Routine RecycleSeedEffect(engine::Handle<engine::GameObject> go);

    std::size_t seedPoolSize() const { return seedEffectStack_.size(); }

  private:
    engine::GameObject* Copy(const std::string& templateName, const char* what, engine::GameObject* parent);
    engine::GameObject* NormalScore(int scoreValue, engine::Vec3 pos, float time);

    static inline engine::Handle<EffectManager> instance_;
    std::stack<engine::Handle<engine::GameObject>> seedEffectStack_;
};
