#pragma once
// Builds the lives widget of the top bar (TopLivesItem): a heart with the count on it, the time to the
// next life in a bar beside it, a golden heart shown during an unlimited period, and a "+" to the lives
// shop. It stands at the top centre of parent; the scene assembly places one per screen that shows it.
namespace engine {
class GameObject;
}

engine::GameObject& BuildTopLivesItem(engine::GameObject& parent);
