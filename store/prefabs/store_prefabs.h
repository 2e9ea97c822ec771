#pragma once
// The builders of the store's panels, registered with engine::Prefabs under their panel-type names.

// Registers what is not registered yet; calling it again changes nothing.
void RegisterStorePrefabs();
