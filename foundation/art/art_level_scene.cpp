#include "foundation/art/art_recipes.h"

namespace art {

void AddLevelSceneRecipes(RecipeBook& /*book*/) {}

}  // namespace art
