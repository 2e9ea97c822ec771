// Play inside a match level, placed on the game screen: the score strip with its chain badge and star
// bar, the booster bar, the hints with the tutorial's darkening, and the level-start banner; and the
// objects they make while playing. (The screen's coin counter is the foundation's, placed with the
// scene; the mode's own CoinItem is not put up beside it.)
#include "app/scene/screens.h"
#include "match/banner/banner_prefabs.h"
#include "match/boosters/booster_prefabs.h"
#include "match/hints/hint_prefabs.h"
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
}

}  // namespace app
