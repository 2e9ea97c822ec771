#include "foundation/art/art_recipes.h"

namespace art {

void AddPlayRecipes(RecipeBook& /*book*/) {}

}  // namespace art
