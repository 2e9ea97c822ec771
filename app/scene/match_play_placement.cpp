#include "app/scene/screens.h"

namespace app {

void PlaceMatchPlay(engine::GameObject& /*game*/, engine::GameObject& /*managers*/) {}

}  // namespace app
