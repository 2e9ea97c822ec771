#pragma once
// A level chest on the pyramid level map. It stands beside the button of its level and becomes the
// current chest at the first map entry after that level was passed: its wait starts then, and a tap
// opens the level box panel; a chest still ahead shows what it holds; an opened chest (or one passed
// over) ignores taps. Its state lives only in the stored keys, which the match mode's chests share.
//
// The chest and the light behind it are skeletons: closed it waits ("close"); once opened it bursts open
// ("oppen3", the light "oppen1") and then stands open ("oppen4", the light "oppen2"). The burst waits
// until no panel lies over the map, so the player sees it on coming back from the level box; a chest
// that is already open when the map shows it simply stands open.
//
// Only one chest is current at a time. A chest that becomes ready while another is current and still
// unclaimed waits its turn and becomes current once that one is claimed, so two chests that become ready
// at one entry are both paid.
#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

class LevelBox : public engine::Component {
  public:
    // The chest's row in the level-chest tables and the suffix of its keys (0 to 11).
    int index = 0;
    // Passing this level makes the chest ready.
    int levelIndex = 0;

    // Set by the map's builder: the chest, the light of an open chest (on the chest's first child, shown
    // only while it looks open), the countdown under the current chest.
    engine::Handle<engine::SkeletonGraphic> ani;
    engine::Handle<engine::SkeletonGraphic> ani1;
    engine::Handle<engine::Text> timeText;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    // Draws the chest for its stored state.
    void ShowBox();
    // Makes the chest current when it has just become ready and no other chest is waiting to be claimed;
    // true when it did.
    bool ShowState();
    // The chest's tap.
    void ShowBoxPanel();

    bool IsCurrent() const;
    bool LooksOpen() const;

    // The chest was opened while a panel lay over the map: its burst plays once the map is uncovered.
    bool OpeningPending() const { return look_ == Look::Pending; }

  private:
    enum class Look { None, Closed, Pending, Open };

    void ShowTime();
    void PlayOpen(bool burst);

    engine::Connection openBox_;
    float nextTick_ = 0;
    Look look_ = Look::None;
};
