// The base layer of every main-game scene: it starts with the pictures that no scene holds any more purged, and
// offers the pulsing gift button that opens the mini-games.
#pragma once

#include <functional>

#include "kit/QZKeyPadScence.h"

namespace engine {
class Layer;
class MenuItem;
class Node;
class Scene;
}  // namespace engine

class QZGameScene : public QZKeyPadScence {
public:
    /// Builds the mini-games' main page; its numbers say who asks, and whether a pending prize is kept.
    using MiniGamesFactory = std::function<engine::Scene*(int caller, bool keepPrize)>;

    /// The mini-games live above the kit, so the game's launch hands their page over here.
    static void setMiniGamesFactory(MiniGamesFactory factory);
    /// Pushes the mini-games' main page over the running scene, if the game has one.
    static void pushMiniGames(int caller, bool keepPrize);

    bool init() override;
    /// Adds the gift button to `layer`, 65 points below the top-right corner of the 320 x 480 design.
    virtual engine::MenuItem* addMiniGameButton(engine::Node* layer);
    /// The gift button's action.
    virtual void showMiniGames();
};
