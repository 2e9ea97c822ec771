#pragma once
// The screen kinds of the game's two switchers. SceneMngr switches between the level scene and the game
// of the match mode; SceneManager holds the pyramid mode's four screen groups.

enum class CurrentScene { Level = 0, Game = 1 };

// The card mode the game plays. Nothing changes it from the match mode, so the pyramid branches of the
// switchers and of their readers stay dormant.
enum class CurrentGame { Corvane = 0, SolitairePyramid = 1 };

enum class SceneType { Main = 0, Level = 1, Play = 2, Feed = 3 };

// The member's name as written ("Level", "Play"), for log lines.
const char* SceneTypeName(SceneType type);
