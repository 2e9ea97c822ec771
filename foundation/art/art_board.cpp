#include "foundation/art/art_recipes.h"

namespace art {

void AddBoardRecipes(RecipeBook& /*book*/) {}

}  // namespace art
