#pragma once
// A guide panel of the second framework: one line of help, taken from contentString when it opens. No
// panel type names it; a caller reaches it by building its object and opening it itself.
#include <string>

#include "engine/core/lifetime.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_base_panel.h"

class UIGuide : public UIBasePanel {
  public:
    static inline std::string contentString;
    engine::Handle<engine::Text> textContent;

    void OnEnter() override;
};

// A component with one overridable step, Init, that does nothing by itself.
class UIBase : public engine::Component {
  public:
    virtual void Init() {}
};
