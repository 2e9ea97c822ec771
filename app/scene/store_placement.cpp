#include "app/scene/screens.h"

namespace app {

void PlaceStore(engine::GameObject& /*level*/, engine::GameObject& /*game*/, engine::GameObject& /*managers*/) {}

}  // namespace app
