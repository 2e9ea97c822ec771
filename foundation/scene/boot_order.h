#pragma once
// Where the foundation's managers stand in the boot (Component::BootOrder, lower first): the player-data
// start-up first, then sound, the scene switcher, both panel managers and the pyramid controller, which
// creates the clock. Everything else boots after them in scene order.
namespace boot_order {

constexpr int kDataManager = 0;
constexpr int kAudioManager = 10;
constexpr int kSceneMngr = 20;
constexpr int kPanelManager = 30;
constexpr int kUIManager = 40;
constexpr int kGameManager = 50;

}  // namespace boot_order
