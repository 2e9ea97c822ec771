#pragma once
// Settings of one run: the settings file, then the command line's overrides, applied to the engine.
#include <filesystem>

#include "app/scene/options.h"

namespace app {

// False (with a message on stderr) when an explicitly named settings file cannot be read.
bool LoadRunSettings(const Options& options, const std::filesystem::path& dataDir);
// Applies the settings the engine reads directly (log level, developer keys, the server).
void ApplyEngineSettings();

}  // namespace app
