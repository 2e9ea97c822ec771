#pragma once
// The piggy's objects: the panels "UIPiggyBank" (second framework), "PiggyBank" and "PiggyBankBonus"
// (first framework) and the flying coin "RotateCoin", registered by name; the coin piggy's icon, the piggy of
// the level-won panel and the level scene's piggy widget, built into a given parent.
namespace engine {
class GameObject;
}
class PiggyBankContent;
class PiggyItem;
class PiggyBankIcon;

void RegisterPiggyPrefabs();
// The won panel's piggy, centred `y` from the parent's centre; the star anchors are set by the caller.
PiggyBankContent& BuildPiggyBankContent(engine::GameObject& parent, float y);
PiggyItem& BuildPiggyItem(engine::GameObject& parent);
// The coin piggy's icon; its slot shows only while the coin piggy is switched on.
PiggyBankIcon& BuildPiggyBankIcon(engine::GameObject& parent);
