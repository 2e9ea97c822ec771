#pragma once
// The scene's sorting layers, bottom first: the screens, the match table and its cards, what play
// draws over the cards (the tutorial's cards and hand, the score strip, the banner, the boosters'
// effects), the panels and flying effects, the tips above them, and the fade on top.
#include <string>
#include <vector>

inline const std::vector<std::string>& SceneSortingLayers() {
    static const std::vector<std::string> layers = {"Default", "Corvane", "Card",     "Play",   "Guide",
                                                    "Slot",    "Tip",     "BonusTip", "UIFront"};
    return layers;
}
