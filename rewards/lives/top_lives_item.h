#pragma once
// The lives widget of the top bar: the count and "Full" or the time to the next life, or the time left of
// an unlimited period. It refreshes when it starts, every second after that until it is destroyed, and at
// once when the lives change; its button opens the lives shop.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class LivesModel;

class TopLivesItem : public engine::Component {
  public:
    engine::Text* textLivesCount = nullptr;
    // Shown during an unlimited period.
    engine::Handle<engine::GameObject> textUnlimited;
    engine::Text* textCountDown = nullptr;
    LivesModel* model = nullptr;

    void Awake() override;
    void Start() override;

    void OnButtonLivesTaped();
    void RefreshContent();
};
