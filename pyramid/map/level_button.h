#pragma once
// A level button on the pyramid level map: one level's number, open or closed, normal or hard, with the
// stars earned in it. An open button opens the level start panel for its level. The map recycles the
// buttons by giving them new level numbers (MapSlice::SetMapSlice); every redraw reads the stored
// progress again. The star show flies a level's stars, each once ever, into the star-bonus meter.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/time/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class LevelButton : public engine::Component {
  public:
    int levelIndex = 0;

    // Set by the map's builder.
    engine::Handle<engine::Text> levelIndexText;
    engine::Handle<engine::Image> levelButtonImage;
    engine::Handle<engine::Button> button;
    // The faces of a normal and of a hard level.
    std::array<std::string, 2> levelButtonSprite{"pyramid/map/button", "pyramid/map/button_hard"};
    std::array<engine::Handle<engine::GameObject>, 3> levelButtonStar;
    // The trail a flying star draws behind it.
    std::string starTrail = "pyramid/map/star_trail";
    std::array<engine::Vec3, 3> starPos{engine::Vec3{-41.2f, 3.1f, 0}, engine::Vec3{0, -7.56f, 0},
                                        engine::Vec3{42.8f, 3.1f, 0}};
    // Number outlines: closed normal, open normal, closed hard, open hard.
    std::array<engine::Color, 4> color{engine::Color::Hex(0x5A5A66), engine::Color::Hex(0x2E7D1E),
                                       engine::Color::Hex(0x5B3A66), engine::Color::Hex(0xA02D1E)};

    // A level listed among the hard levels.
    static bool IsHard(int level);

    // Redraws for levelIndex: hidden outside 1..500, open up to the count of open levels, its stars.
    void ShowButtonState();
    // Draws the open or closed state: the face, the grey look and the tap of a closed button.
    void ShowButtonState(bool isOpen);
    bool isOpen() const { return isOpen_; }
    // The outline colour drawn now (an index of `color`).
    int outlineIndex() const { return outlineIndex_; }
    // The tap of an open button: the level becomes the current one and its start panel opens.
    void ShowLevelPanel();

    // Shows the level's stars, then flies each star not yet collected to the world position `pos`.
    engine::Routine CollectStar(engine::Vec3 pos);
    // Star `index` flies to `pos`; it is marked collected before it leaves, so it never flies twice.
    void StarFlyAni(int index, engine::Vec3 pos);

  private:
    bool isOpen_ = false;
    int outlineIndex_ = 0;
};
