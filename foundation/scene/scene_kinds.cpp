/*
 * Maps each screen kind to a fixed text; a value outside the enum falls through to "unknown".
 */
#include "foundation/scene/scene_kinds.h"

const char* SceneTypeName(SceneType type) {
    switch (type) {
        case SceneType::Main:
            return "Main";
        case SceneType::Level:
            return "Level";
        case SceneType::Play:
            return "Play";
        case SceneType::Feed:
            return "Feed";
    }
    return "unknown";
}
