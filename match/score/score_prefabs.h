#pragma once
// The score block of the game screen's top bar (the score, the chain badge and the star bar) and the
// packaged objects it makes while playing: the flying numbers and a star's burst.
namespace engine {
class GameObject;
}

class CorvaneScore;
class StarProgress;

struct ScoreBlock {
    CorvaneScore* score = nullptr;
    StarProgress* stars = nullptr;
};

// "ScoreAddItemNormal", "ScoreAddItemBlack", "ScoreAddItemRed", "ScoreAddItemPerfect<Suit>", "StarBurst".
void RegisterScorePrefabs();
// Builds the block under the game screen, in the top bar.
ScoreBlock BuildScoreBlock(engine::GameObject& game);
