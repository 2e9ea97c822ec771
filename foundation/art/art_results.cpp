#include "foundation/art/art_recipes.h"

namespace art {

void AddResultsRecipes(RecipeBook& /*book*/) {}

}  // namespace art
