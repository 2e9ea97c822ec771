#pragma once
// The lives widget. Only its button works: it opens the lives shop. It shows whatever the scene gives its
// texts and icons; each enabling starts one more idle one-second routine chain.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"

namespace engine {
class Text;
}

class Strength : public engine::Component {
  public:
    static Strength* instance() { return instance_.Get(); }

    engine::Text* strengthText = nullptr;
    std::vector<engine::Handle<engine::GameObject>> icon;
    engine::Text* timerText = nullptr;
    engine::Handle<engine::GameObject> fullText;
    engine::Signal<std::string> OnTimer;

    void Awake() override;
    void OnEnable() override;

    void ShowStrength() {}
    void ButtonAdd();
    // Timer chains started on this widget so far (each enabling adds one).
    int timerChains() const { return timerChains_; }

  private:
    engine::Routine Timer(bool firstOfChain);

    static inline engine::Handle<Strength> instance_;
    int timerChains_ = 0;
};
