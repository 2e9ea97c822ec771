#pragma once
// The match mode's smaller pieces on the game screen: the lucky-suit charges, the free-joker badge, the
// item store entry, the item icons and booster pictures on the bar, the in-play coin item on the coin
// counter, the undo corner and the win's firework show. Built after the booster bar and the coin counter.
namespace engine {
class GameObject;
}

void BuildModeExtras(engine::GameObject& game);
