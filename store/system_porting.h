#pragma once
// The game's calls to the Android host. The host class answers nothing here and may not be there at all
// (a desktop run without a host stand-in): every call goes on as if it had been made.
//
// So far only the report of the current level, which the level-progress store makes on every change.
#include <exception>

#include "engine/core/log.h"

class SystemPorting {
  public:
    // The host class's static methods that the game calls. The app installs the host it runs with.
    class Host {
      public:
        virtual ~Host() = default;
        virtual void setCurrentLevel(int level) = 0;
    };

    // Not owned; it must stay alive while installed. nullptr removes it.
    static void InstallHost(Host* host) { host_ = host; }
    static Host* InstalledHost() { return host_; }

    // Tells the host which level is being played or is about to be; also when the level did not change.
    static void SetCurrentLevel(int level) {
        if (host_ == nullptr) {
            engine::log::Debug("SystemPorting: no host to tell the current level {}", level);
            return;
        }
        // A failing host never stops the game.
        try {
            host_->setCurrentLevel(level);
        } catch (const std::exception& e) {
            engine::log::Debug("SystemPorting: setCurrentLevel failed: {}", e.what());
        } catch (...) {
            engine::log::Debug("SystemPorting: setCurrentLevel failed");
        }
    }

  private:
    static inline Host* host_ = nullptr;
};
