/*
 * Ties one scene to the engine's shared services, then builds and boots it; after that, frames and
 * pauses are simply forwarded to it.
 */
#include "app/scene/game_app.h"

#include "engine/core/scene.h"
#include "engine/host/host.h"
#include "engine/net/http.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_backend.h"
#include "engine/storage/preference_store.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"

namespace app {

// Preferences and services are in place before BuildScene and Boot, so code run by either can
// already reach them.
GameApp::GameApp(engine::PreferenceStore& store, engine::RenderBackend& backend)
    : scene_(std::make_unique<engine::Scene>()) {
    engine::Time::Reset();
    engine::PlayerPrefs::Install(&store);
    engine::Http::Attach(*scene_);
    engine::Host::Attach(*scene_);
    engine::TweenManager::Attach(*scene_);
    engine::RenderSystem::Attach(*scene_, backend);
    physics_ = std::make_unique<engine::PhysicsWorld>(*scene_);
    BuildScene(*scene_);
    scene_->Boot();
}

// Physics goes before its scene, and the preferences stay installed until the scene is gone.
GameApp::~GameApp() {
    engine::Http::CancelAll();
    physics_.reset();
    scene_.reset();
    engine::PlayerPrefs::Install(nullptr);
}

void GameApp::Frame(float deltaTime) {
    scene_->Frame(deltaTime);
}

void GameApp::SetPaused(bool paused) {
    scene_->SetApplicationPaused(paused);
}

}  // namespace app
