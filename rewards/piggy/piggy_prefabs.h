#pragma once
// The piggy's objects: the panels "UIPiggyBank" (second framework) and "PiggyBank" (first framework) and
// the flying coin "RotateCoin", registered by name; the piggy of the level-won panel and the level
// scene's piggy widget, built into a given parent.
namespace engine {
class GameObject;
}
class PiggyBankContent;
class PiggyItem;

void RegisterPiggyPrefabs();
// The won panel's piggy, centred `y` from the parent's centre; the star anchors are set by the caller.
PiggyBankContent& BuildPiggyBankContent(engine::GameObject& parent, float y);
PiggyItem& BuildPiggyItem(engine::GameObject& parent);
