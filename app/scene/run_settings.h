#pragma once
// Settings of one run: the settings file, then the command line's overrides, applied to the engine.
#include <filesystem>

#include "app/scene/options.h"

namespace app {

// False (with a message on stderr) when the settings file cannot be read (a named one, or the data
// folder's settings.ini when something of that name is there) or server_host is not a host[:port].
// Unknown keys are logged with the nearest known one.
bool LoadRunSettings(const Options& options, const std::filesystem::path& dataDir);
// Applies the settings the engine reads directly (log level, developer keys, the server).
void ApplyEngineSettings();

}  // namespace app
