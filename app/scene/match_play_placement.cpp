// Play inside a match level, placed on the game screen: the score strip with its chain badge and star
// bar, the booster bar, the hints with the tutorial's darkening, the level-start banner, and the mode's
// smaller pieces (lucky-suit charges, free-joker badge, item store entry, the coin item on the screen's
// coin counter, the undo corner, the win's fireworks); and the objects they make while playing.
#include "app/scene/screens.h"
#include "match/banner/banner_prefabs.h"
#include "match/boosters/booster_prefabs.h"
#include "match/hints/hint_prefabs.h"
#include "match/prefabs/mode_extras_prefabs.h"
#include "match/score/score_prefabs.h"

namespace app {

void PlaceMatchPlay(engine::GameObject& game, engine::GameObject& /*managers*/) {
    RegisterScorePrefabs();
    RegisterHintPrefabs();
    RegisterBoosterPrefabs();
    BuildHints(game);
    BuildScoreBlock(game);
    BuildBoosterBar(game);
    BuildStartTip(game);
    BuildModeExtras(game);
}

}  // namespace app
