#include "foundation/art/art_recipes.h"

namespace art {

void AddStoreRecipes(RecipeBook& /*book*/) {}

}  // namespace art
