// Where the main game's scenes lead. A scene asks here for the next one instead of including it, so that the ring
// of scenes (title, map, tip card, level, display, map) never includes itself. A road whose scene is not built
// yet is logged and leads nowhere: the running scene stays.
#pragma once

#include <functional>

namespace engine {
class Node;
class Scene;
}  // namespace engine
class PLV_DisplayScene;

namespace roads {

/// Makes a level's first scene.
using SceneFactory = std::function<engine::Scene*()>;

/// How the display scene comes in: at once, or through a short fade (after the oven and the dress-up).
enum class Arrival { Cut, Fade };

/// Replaces the running scene with the title, `PLV_StartScene`, at once or through a 0.2 s fade.
void toTitle(Arrival arrival = Arrival::Cut);
/// Replaces the running scene with the level map, `PLV_SelectLevelScene`.
void toLevelMap();
/// Replaces the running scene with level `level`'s tip card (1 to 7), moving in from the bottom in 0.2 s.
void toTipCard(int level);
/// Names the scene that level `level` (1 to 7) starts with; each level registers its own. Null forgets it.
void setLevelFactory(int level, SceneFactory factory);
/// Replaces the running scene with level `level`'s scene, without a transition.
void toLevel(int level);
/// Replaces the won cutting game with the oven, `PLV_BakePizza`, through a 0.2 s fade.
void toOven();
/// Replaces the running scene with the display of a finished level, which takes `content` (may be null) out of
/// its parent. The background follows the shared state's last finished level.
void toDisplay(engine::Node* content, Arrival arrival = Arrival::Cut);
/// Pushes the drawing layer over `display`, which lends it the picture and takes the drawing back.
void toDrawing(PLV_DisplayScene* display);
/// Pushes the mini-games' main page, `MiniGameMainPage`; `caller` says who asks.
void toMiniGames(int caller);

}  // namespace roads
