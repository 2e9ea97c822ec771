#include "app/scene/screens.h"

namespace app {

void PlaceLevelScene(engine::GameObject& /*level*/, engine::GameObject& /*managers*/) {}

}  // namespace app
