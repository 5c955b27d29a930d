/*
 * Maps a mini-game's number to the scene of that game, built by the game's own static scene
 * method. Nothing is kept between calls, and one number leads to one game class.
 */
#include "minigames/framework/GameScenes.h"

#include "minigames/ChangeColor/MiniGameChangeColorScene.h"
#include "minigames/Fishing/MiniGameFishingScene.h"
#include "minigames/FoodTransfer/MiniGameFoodTransferScene.h"
#include "minigames/GetIcecream/MiniGameGetIcecreamScene.h"
#include "minigames/JumpLadder/MiniGameJumpLadderScene.h"
#include "minigames/TurnOverMeat/MiniGameTurnOverMeatScene.h"

engine::Scene* miniGameSceneForId(int id) {
    switch (id) {
        case 1:
            return MiniGameFoodTransferScene::scene();
        case 2:
            return MiniGameChangeColorScene::scene();
        case 3:
            return MiniGameGetIcecreamScene::scene();
        case 4:
            return MiniGameJumpLadderScene::scene();
        case 5:
            return MiniGameTurnOverMeatScene::scene();
        case 7:
            return MiniGameFishingScene::scene();
        // 5 TurnOverMeat, 6 BirdFly, 7 Fishing and 8 BreakOut join here as they are built.
        default:
            // Numbers without a case, 6 and 8 among them, end up here, so a caller has to check
            // for null before using the scene.
            return nullptr;
    }
}
