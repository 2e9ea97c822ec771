/*
 * Loads the timed tasks on first use and keeps the outcome, a failure included, in statics that
 * Set replaces and Reset clears.
 */
#include "rewards/task/task_list.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

const TaskData* TaskList::Get() {
    if (!loaded_) {
        // Set before the attempt, so a resource that fails is logged once and not read again until
        // Reset.
        loaded_ = true;
        const auto text = engine::Resources::LoadText("TaskData");
        if (!text) {
            engine::log::Error("TaskData: the resource cannot be read; no timed task");
        } else {
            std::string error;
            data_ = TaskData::Parse(*text, &error);
            if (!data_) engine::log::Error("TaskData: {}; no timed task", error);
        }
        if (data_)
            for (const std::string& skipped : data_->skipped)
                engine::log::Warn("TaskData: {} is skipped", skipped);
    }
    return data_ ? &*data_ : nullptr;
}

void TaskList::Set(TaskData data) {
    data_ = std::move(data);
    loaded_ = true;
}

void TaskList::Reset() {
    data_.reset();
    loaded_ = false;
}
