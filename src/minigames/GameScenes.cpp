#include "minigames/framework/GameScenes.h"

#include "engine/scene/Scene.h"

engine::Scene* miniGameSceneForId(int id) {
    switch (id) {
        default:
            return nullptr;
    }
}
