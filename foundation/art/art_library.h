#pragma once
// The game's art, drawn by code: every card, card back, special card, blocker and marker overlay, button,
// panel, icon and backdrop is a recipe of vector shapes and text, drawn into its own texture the first
// time it is asked for and kept (so start-up draws nothing it does not show).
//
//   SpritePtr back = ArtLibrary::Get("card/back");
//
// An unknown name is logged once and gives the magenta "missing" sprite, never nullptr.
//
// Sizes. Sizes below are design units: the game lays out in a 720 x 1280 canvas.
//  - Card frame: a card is 120 x 168 design units, drawn at 2x (240 x 336 pixels) with
//    kCardPixelsPerUnit = 133.33, so a card is 1.8 x 2.52 world units; pivot at the centre. Every
//    "card/*" and "overlay/*" sprite except the small parts noted below has exactly this frame, so an
//    overlay drawn at the card's position lines up with it. "card/select", "card/guide" and
//    "card/shadow" are bigger (150 x 198 units, the card centred in them).
//  - UI ("ui/*", "icon/*"): drawn at 2x with pixelsPerUnit 200, so with the canvas's reference of 100
//    pixels per unit their native size is their design size in the 720 x 1280 canvas. Buttons, the panel,
//    the ribbon and the progress bar are nine-sliced (borders in texture pixels, as Sprite keeps them).
//  - Backdrops ("bg/*"): 720 x 1280, drawn at 1x with pixelsPerUnit 100.
//
// Names (suit is spades | hearts | diamonds | clubs, rank 1..13 with 1 the ace and 11..13 J, Q, K;
// colour of a lock or key is gray | blue | green | red | purple; L is a capital letter A..Z):
//   card/face/<suit>/<rank>   a complete face: rank and suit in the corner, big suit or court medallion
//   card/blank                the plain cream front (a normal card's front; the blank card of kind 0)
//   card/front/gold, card/front/blue   fronts of the gold and blue card types
//   card/back, card/back/gold, card/back/blue   card backs
//   card/joker, card/turnover
//   card/lucky/<suit>, card/lucky/red, card/lucky/black   lucky cards
//   card/mark/gold, card/mark/blue   corner badges laid over a face
//   card/select, card/guide, card/shadow   selection glow, hint glow, soft shadow (bigger frame)
//   card/rank/<black|red>/<rank>   a rank alone (40 x 44 units), card/suit/<suit> a suit alone (40 x 40)
//   overlay/bandage
//   overlay/moss/<green|red>, overlay/vine/<green|red>
//   overlay/leaves/<green|red>/<1..5>   a leaves cover with that many leaves left
//   overlay/chain/<1..3>
//   overlay/letter/<L>, overlay/letter_red/<L>   letter cards (a tile that covers the card)
//   overlay/letter_badge/<L>, overlay/letter_badge_red/<L>   letter markers (a small badge)
//   overlay/triangle/upper, overlay/triangle/lower   the two halves that join into one card
//   overlay/suit/<suit>   suit-symbol card: a big symbol that absorbs a card of its suit
//   overlay/lock, overlay/lock/<colour>, overlay/key/<colour>
//   overlay/arrow/up, overlay/arrow/down   arrow cards (rank steps up / down)
//   overlay/lucky   the lucky marker
//   ui/button/<green|blue|orange|red|grey|purple>   200 x 88 (the face 72 high over a 6-unit base),
//                                                    nine-sliced
//   ui/button/close, ui/button/back, ui/button/pause   round, 88 x 88
//   ui/panel (300 x 300, nine-sliced), ui/panel/ribbon (420 x 96, nine-sliced across)
//   ui/star/filled, ui/star/empty (96 x 96)
//   ui/progress/frame, ui/progress/fill (240 x 40, nine-sliced)
//   ui/pixel   a white 4 x 4 square to tint (the dark mask: palette::kMask)
//   icon/coin, icon/heart, icon/gold_card, icon/gem (96 x 96)
//   icon/tool/0 .. icon/tool/6   Joker, Wand, Add 5 cards, All face up, Foresee a card, Remove barrier,
//                                Fireworks (120 x 120)
//   icon/undo (120 x 120)
//   bg/table   green felt with a vignette
//   bg/level, bg/level/sky, bg/level/hills, bg/level/grass   the level backdrop and its layers
//   missing
//
// What the card view takes from here:
//   spriteBacks / spriteFronts by cardType: normal card/back, card/blank; gold card/back/gold,
//     card/front/gold; blue card/back/blue, card/front/blue; joker card/joker; turnover card/turnover
//     (a complete card: no rank or suit on top). Or simply card/face/<suit>/<rank> for a ranked face.
//   spriteNumbers card/rank/black/<1..13>, card/rank/red/<1..13>; spriteKinds card/suit/<suit>;
//   spriteLuckys card/lucky/black, card/lucky/red, and card/lucky/<suit> for the lucky suit cards.
//   imageSelect card/select, imageGuide card/guide, imageShadow card/shadow.
//   CardTop slots: 0 Bandage overlay/bandage; 1-4, 28 Key* overlay/key/<gray|blue|green|red|purple>;
//     5-8, 29 Lock* overlay/lock/<colour>; 9/10 Moss overlay/moss/<green|red>; 11/12 Vine
//     overlay/vine/<green|red>; 13 Leaves overlay/leaves/green/<left>; 14 Chain overlay/chain/<left>;
//     15/16 Add, Subtract overlay/arrow/up, overlay/arrow/down; 17 Lucky overlay/lucky; 18/19 triangle
//     halves overlay/triangle/upper, overlay/triangle/lower (drawn instead of face and back);
//     20/26 RemoveLetter(Red) overlay/letter_badge(_red)/<L>; 21/27 Letter(Red) overlay/letter(_red)/<L>;
//     22-25 Spade, Heart, Club, Diamond overlay/suit/<suit> (a complete card face without rank).
//
// Everything runs on the main thread. Each sprite has a texture of its own (no atlas), painted the first
// time it is drawn; with the art cache open its pixels are read back from the cache when a start before
// painted them. Drawing costs, in
// a release build: about 2 ms a card face (under 0.1 s for all 52), 50 ms a backdrop, under 1 s for
// every sprite; tools/art_preview --time measures them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pixmap.h"
#include "engine/render/sprite.h"

class ArtLibrary {
  public:
    static constexpr float kCardWidth = 120, kCardHeight = 168;  // design units
    static constexpr float kCardScale = 2;                       // texture pixels per design unit
    static constexpr float kCardPixelsPerUnit = 240.0f / 1.8f;   // a card is 1.8 x 2.52 world units
    static constexpr float kUiScale = 2;
    static constexpr float kUiPixelsPerUnit = 200;

    // The sprite, drawn on the first request and the same pointer after that; the missing sprite for
    // names it cannot draw (logged once per name).
    static engine::SpritePtr Get(std::string_view name);
    static bool Has(std::string_view name);
    // Every name Get can draw, sorted (numbers by value: .../2 before .../10).
    static std::vector<std::string> Names();
    // The magenta sprite unknown names give.
    static engine::SpritePtr Missing();

    // Draws the recipe into a new image without caching it (tools and tests); empty for unknown names.
    static engine::Pixmap Draw(std::string_view name);

    // Raised whenever a recipe's look changes without the program's build changing (the build alone
    // already tells cached art apart).
    static constexpr const char* kArtVersion = "1";
    // What the painted art depends on beyond its recipes' names: the program's build and libraries, and
    // the font files its texts are drawn with. The art cache (engine/render/art_cache.h) is opened under
    // it, so art cached by another build or over other fonts is painted anew.
    static std::uint64_t CacheIdentity();

    // With the art cache open: paints into the cache, without keeping the pixels, sprites that were asked
    // for but not drawn yet (the panels and screens a start builds but does not show), so a later start
    // that shows them reads them back. Only sprites whose painting fits in `seconds` are painted (the
    // window calls it with the time left before its next frame, so nothing stutters); one that takes
    // longer than a frame at 60 per second (a backdrop) is left to be painted when first shown. True while
    // some sprite is left that could be painted ahead.
    static bool StoreAhead(double seconds);

    // Sprites asked for so far; Clear forgets them (they are made again when asked for).
    static std::size_t CachedCount();
    // Of those, the ones whose pixels were painted: a sprite is painted when it is first drawn.
    static std::size_t PaintedCount();
    static void Clear();
};
