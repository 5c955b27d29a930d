// Where the main game's scenes lead. A scene asks here for the next one instead of including it, so that the ring
// of scenes (title, map, tip card, level, display, map) never includes itself. A road whose scene is not built
// yet is logged and leads nowhere: the running scene stays.
#pragma once

namespace roads {

/// Replaces the running scene with the level map, `PLV_SelectLevelScene`.
void toLevelMap();
/// Pushes the mini-games' main page, `MiniGameMainPage`; `caller` says who asks.
void toMiniGames(int caller);

}  // namespace roads
