#pragma once
// The booster info panel ("ToolInfo", first framework): the picture and the description of one tool.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "foundation/panels/panel_base.h"

class PanelToolInfo : public PanelBase {
  public:
    static inline int toolIndex = 0;

    engine::Handle<engine::Image> toolImage;
    // One description per tool.
    std::vector<engine::Handle<engine::GameObject>> textGo;
    std::vector<std::string> toolSprite;

    void OnEnter() override;
    void ShowTool();
    void Exit();
};
