// The game of each id, as the instructions page starts it and the pause page restarts it. The games live above
// the framework, so the switch is defined beside them.
#pragma once

namespace engine {
class Scene;
}

/// The id of the game chosen last: 1 FoodTransfer, 2 ChangeColor, 3 GetIcecream, 4 JumpLadder, 5 TurnOverMeat,
/// 6 BirdFly, 7 Fishing, 8 BreakOut.
extern int globle_GameId;

/// A new scene of the game `id`, or null when no game of this build has that id.
[[nodiscard]] engine::Scene* miniGameSceneForId(int id);
