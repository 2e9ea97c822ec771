#pragma once
// The tutorial's pieces: the pointer placed on a guided card ("CardGuide", with its picture "Image"),
// and the darkening over the game screen that the guided cards rise above.
namespace engine {
class GameObject;
}

class CorvaneTips;

void RegisterHintPrefabs();
// The darkening and the hints' component, on the game screen.
CorvaneTips* BuildHints(engine::GameObject& game);
