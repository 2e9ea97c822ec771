#pragma once
// One run of the game: the scene built from the subsystems' builders, booted in the fixed order, and
// stepped frame by frame. The window program and the headless world both run the game through this.
#include <memory>

namespace engine {
class PhysicsWorld;
class PreferenceStore;
class RenderBackend;
class Scene;
}  // namespace engine

namespace app {

class GameApp {
  public:
    // The store and the backend must outlive the app.
    GameApp(engine::PreferenceStore& store, engine::RenderBackend& backend);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    engine::Scene& scene() { return *scene_; }
    void Frame(float deltaTime);
    void SetPaused(bool paused);

  private:
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::PhysicsWorld> physics_;  // goes before the scene it steps
};

// Builds every object of the one scene (before the boot).
void BuildScene(engine::Scene& scene);

}  // namespace app
