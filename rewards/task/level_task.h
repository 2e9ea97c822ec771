#pragma once
// The level scene's timed task: one task at a time from the task list (a goal, a time limit from its
// start, one reward). Progress is counted by the screens where it happens; when the goal is reached in
// time the widget celebrates, and its collect button pays the reward through PanelTaskBonus and moves on
// to the next task (after the last, the first again).
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"
#include "rewards/task/task_data.h"

class LevelTask : public engine::Component {
  public:
    static constexpr float kCollectSeconds = 0.25f;

    bool isScaleAnimation = true;
    int time = 0;
    int taskCount = 1;
    int bonusValue = 0;
    int bonusType = 0;  // a reward slot (LevelBonusType)
    std::array<std::array<std::string, TaskData::kTaskTypes>, TaskData::kLanguages> taskText;
    std::array<std::array<std::string, TaskData::kBonusTypes>, TaskData::kLanguages> bonusText;
    int languageIndex = 0;

    std::array<engine::Handle<engine::GameObject>, TaskData::kBonusTypes> icon;
    engine::Handle<engine::Text> timeTextGo;
    engine::Handle<engine::Text> taskTextGo;
    engine::Handle<engine::Text> countTextGo;
    engine::Handle<engine::Text> bonusTextGo;
    engine::Handle<engine::Image> slider;
    engine::Handle<engine::GameObject> bonusIcon;
    engine::Handle<engine::GameObject> collectSlot;
    engine::Handle<engine::GameObject> timeOutSlot;
    engine::Handle<engine::GameObject> completedSlot;
    engine::Handle<engine::GameObject> taskSliderEffect;
    engine::Handle<engine::GameObject> sliderStartPos;
    engine::Handle<engine::GameObject> sliderEndPos;
    engine::Handle<engine::GameObject> completedTip;
    engine::Handle<engine::GameObject> completedMark;
    engine::Handle<engine::GameObject> tipMask;
    engine::Handle<engine::Canvas> taskCanvas;
    // The prefab copied where the widget stands when a task is collected.
    std::string collectEffect;
    engine::Handle<engine::GameObject> effectLight;
    engine::Handle<engine::GameObject> effectTrail;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ResetTaskData();
    // Reads the current task and builds the texts; false (the widget hidden) when the list has no task.
    bool GetTaskData();
    void ShowIcon();
    void ShowTime();
    void CompleteAni();
    void ShowTip();
    // The collect button: honoured only while the completed state shows and no collect is under way.
    void ButtonCollect();
    void ButtonReset(float seconds);
    void GetBonus();

    // Seconds left of the current task; negative once the limit has passed.
    int TimeLeft() const;
    bool collecting() const { return collecting_; }

  private:
    void EnableSteps();
    void PlaceSliderEffect(float fill);

    engine::Connection languageChanged_;
    bool collecting_ = false;
    float restY_ = 0;
};

// The reward of a collected task (first framework, "TaskBonus"): the slot flies in from the task's icon,
// the items are granted at entry, and the panel closes itself 2 s later.
class PanelTaskBonus : public PanelBase {
  public:
    static inline std::array<int, TaskData::kBonusTypes> bonus{};
    static inline engine::Vec3 pos{};

    engine::Handle<engine::GameObject> slot;
    engine::Handle<engine::GameObject> effect;
    std::array<engine::Handle<engine::Text>, TaskData::kBonusTypes> bonusSlotText;
    std::array<engine::Handle<engine::GameObject>, TaskData::kBonusTypes> bonusSlot;

    void OnEnter() override;
    void OnExit() override;
    void ShowBonus();
    void ShowEffect();
    void Exit();
};

// A small flip-book: each sprite in turn for `time` seconds, then a pause of `interval` seconds.
class LevelTaskLight : public engine::Component {
  public:
    engine::Handle<engine::Image> image;
    std::vector<engine::SpritePtr> sprite;
    float time = 0.08f;
    float interval = 1.5f;

    void OnEnable() override;
    void Update() override;

  private:
    float clock_ = 0;
};
