// What the tests of the unlisted mini-games share: the game on a hidden window, its layer, where its nodes lie in
// window points, and the road from the game-over overlay through the result to the best score.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/MiniGameEndLayers.h"

namespace played {

/// The first node of type T under the running scene, searched depth first; null when there is none.
template <typename T>
T* find(engine::Node* node = nullptr) {
    if (!node) node = engine::Director::instance().getRunningScene();
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = find<T>(child)) return found;
    }
    return nullptr;
}

/// Where a node's centre lies on the window.
inline engine::Vec2 centre(drive::Harness& game, const engine::Node* node) {
    return game.toWindow(node->worldBoundingBox().center());
}

/// A game scene of the catalogue, its count-down or start overlay still to run.
inline std::unique_ptr<drive::Harness> open(const std::string& scene, int width = 640, int height = 960) {
    auto game =
        std::make_unique<drive::Harness>(drive::HarnessOptions{.scene = scene, .width = width, .height = height});
    game->step();
    return game;
}

/// From the game-over overlay, by its OK button, to the result; the result then.
inline MiniGameResult* toResult(drive::Harness& game) {
    // The panel grows in after 0.7 s and takes 0.3 s more.
    game.step(70);
    auto ok = game.findSprite("MiniGames/UICommon/ok1.png");
    EXPECT_TRUE(ok) << "the game-over overlay";
    if (!ok) return nullptr;
    game.tap(*ok);
    game.step(40);
    return find<MiniGameResult>();
}

}  // namespace played
