#pragma once
// A frame-rate readout. Creating it sets the engine's frame-rate target to 100, shown or not.
#include "engine/core/component.h"

namespace engine {
class Text;
}

class ShowFPS : public engine::Component {
  public:
    bool showFPS = false;
    float refreshRate = 1;
    engine::Text* textMesh = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void SHowFPSValue();

    float fps() const { return m_FPS; }

  private:
    float m_UpdateShowDeltaTime = 0.01f;
    float m_LastUpdateShowTime = 0;
    int m_FrameUpdate = 0;
    float m_FPS = 0;
};
