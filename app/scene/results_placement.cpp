#include "app/scene/screens.h"

namespace app {

void PlaceLevelResults(engine::GameObject& /*game*/, engine::GameObject& /*managers*/) {}

}  // namespace app
