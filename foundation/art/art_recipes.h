#pragma once
// The recipes behind the ArtLibrary (internal): a canvas size in design units, the drawing scale, the
// sprite's pixels per unit and nine-slice borders, and the function that paints it.
#include <functional>
#include <map>
#include <string>

#include "foundation/art/art_painter.h"

namespace art {

struct Recipe {
    float width = 0, height = 0;  // design units
    float scale = 2;              // texture pixels per design unit
    float pixelsPerUnit = 100;
    engine::Vec2 pivot{0.5f, 0.5f};
    // Nine-slice borders in design units (left, bottom, right, top); the sprite gets them in pixels.
    float borderL = 0, borderB = 0, borderR = 0, borderT = 0;
    std::function<void(Painter&)> draw;
};

using RecipeBook = std::map<std::string, Recipe, std::less<>>;

void AddCardRecipes(RecipeBook& book);
void AddOverlayRecipes(RecipeBook& book);
void AddUiRecipes(RecipeBook& book);
// The art of the match board's screen, of play (score, boosters, banner), of the level results, of the
// shops and of the level scene, each in a file of its own.
void AddBoardRecipes(RecipeBook& book);
void AddPlayRecipes(RecipeBook& book);
void AddResultsRecipes(RecipeBook& book);
void AddStoreRecipes(RecipeBook& book);
void AddLevelSceneRecipes(RecipeBook& book);
// "flag/<language code>" for the twenty languages.
void AddFlagRecipes(RecipeBook& book);
// The farm's animals, meadow, foods and tips, and the flower collection's flowers and shelves.
void AddFarmRecipes(RecipeBook& book);
// The daily rewards: the jackpot pinball, the daily tasks and the booster wheel.
void AddDailyRewardRecipes(RecipeBook& book);
// The pyramid mode's card overlays and its save slot.
void AddPyramidRecipes(RecipeBook& book);
// The map boxes: the level box and the star bonus box (body and lid), their light and reward cards.
void AddBoxRecipes(RecipeBook& book);
// The pyramid play screen's tutorial hints, combo reward bar and card-bonus meter.
void AddPyramidPlayRecipes(RecipeBook& book);
// The pyramid level map's desert, buttons, stars, avatar pin and chests.
void AddPyramidMapRecipes(RecipeBook& book);
// The pyramid level map's desert animals: the parts of the camel's, fox's, lizard's and scorpion's skeletons.
void AddDesertAnimalRecipes(RecipeBook& book);
// The pyramid play screen's seed and hammer.
void AddPyramidDisplayRecipes(RecipeBook& book);

// A UI sprite's recipe: `w` x `h` design units drawn at the UI scale, native size in the canvas.
Recipe UiRecipe(float w, float h, std::function<void(Painter&)> draw);
// A sprite drawn at the card's density, so that a world sprite of `w` units lines up with a card of 120.
Recipe WorldRecipe(float w, float h, std::function<void(Painter&)> draw);
// The card's own frame (faces, backs, overlays and markers drawn on a card).
Recipe CardRecipe(std::function<void(Painter&)> draw);
// `r` with nine-slice borders in design units: one for every side, or left, bottom, right and top.
Recipe Sliced(Recipe r, float border);
Recipe Sliced(Recipe r, float left, float bottom, float right, float top);

// Shared by card and overlay recipes: the card's outline, in design units of the card frame.
VectorPath CardOutline(float inset = 0);
inline constexpr float kCardW = 120, kCardH = 168, kCardRadius = 11;

const char* SuitName(Suit suit);  // "spades", "hearts", "diamonds", "clubs"
bool IsRed(Suit suit);
std::string RankText(int rank);  // "A", "2" .. "10", "J", "Q", "K"
Paint SuitPaint(Suit suit, float y0, float y1);
// A suit symbol `size` high at c; fancy adds a soft shadow and a gloss.
void DrawSuit(Painter& p, Suit suit, Vec2 c, float size, bool fancy);
// A rank in its suit colour, ink centred at c, squeezed to maxWidth when wider.
void DrawRank(Painter& p, int rank, bool red, Vec2 c, float size, float maxWidth);

}  // namespace art
