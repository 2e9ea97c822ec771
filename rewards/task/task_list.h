#pragma once
// The task list the game plays with: "TaskData" read once from the packaged resources and checked, or
// the list a test puts in its place. Skipped task elements and a resource that cannot be read are
// logged; with no usable task the timed-task widget hides itself.
#include <optional>

#include "rewards/task/task_data.h"

class TaskList {
  public:
    // The loaded list; nullptr when the resource is missing or unusable.
    static const TaskData* Get();
    // In place of the packaged resource (tests); Reset reads it again on next use.
    static void Set(TaskData data);
    static void Reset();

  private:
    static inline std::optional<TaskData> data_;
    static inline bool loaded_ = false;
};
