// The mini-games' own small toolkit: layout on their 320 x 480 design, lengths for the screen, random integers,
// the folders of their pictures, and the coin balance.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {
class Node;
}

class MiniGameUtil {
public:
    [[nodiscard]] static bool isIpad();
    [[nodiscard]] static bool isPhoneRetina();
    [[nodiscard]] static bool shouldShowHighRetinaImages();

    [[nodiscard]] static float calculateFitScaleTimes(engine::Size size);
    [[nodiscard]] static float calculateFillScaleTimes(engine::Size size);
    static void scaleLayerToLeftbottom(engine::Node* layer, engine::Size size);
    static void scaleLayerToRightbottom(engine::Node* layer, engine::Size size);
    static void scaleLayerToLeftTop(engine::Node* layer, engine::Size size);
    static void scaleLayerToRightTop(engine::Node* layer, engine::Size size);
    static void scaleLayerToMiddleTop(engine::Node* layer, engine::Size size);
    static void scaleLayerToMiddleBottom(engine::Node* layer, engine::Size size);

    /// The coins the player has, "F_GAME_COIN" in the store.
    [[nodiscard]] static int getTotalCoins();
    static void setTotalCoins(int coins);

    [[nodiscard]] static std::string convertIntToString(int n);
    /// Where one of `touches` lies in `node`'s space; `touches` must not be empty.
    [[nodiscard]] static engine::Vec2 getLocationByTouchesInNode(const engine::TouchSet& touches,
                                                                 const engine::Node* node);

    // Each game's pictures live in a folder of their own; the framework's are in UICommon.
    [[nodiscard]] static std::string getUICommonPath(std::string_view file);
    [[nodiscard]] static std::string getFoodTransferPath(std::string_view file);
    [[nodiscard]] static std::string getChangeColorPath(std::string_view file);
    [[nodiscard]] static std::string getGetIcecreamPath(std::string_view file);
    [[nodiscard]] static std::string getGetJumpLadderPath(std::string_view file);
    [[nodiscard]] static std::string getTrunOverMeatPath(std::string_view file);
    [[nodiscard]] static std::string getBirdFlyPath(std::string_view file);
    [[nodiscard]] static std::string getFishingPath(std::string_view file);
    [[nodiscard]] static std::string getBreakOutPath(std::string_view file);
    [[nodiscard]] static std::string getCardMemoryPath(std::string_view file);
    [[nodiscard]] static std::string getFindDiffPath(std::string_view file);
    [[nodiscard]] static std::string getJumpPath(std::string_view file);
    [[nodiscard]] static std::string getSortingPath(std::string_view file);
    [[nodiscard]] static std::string getWhackBooPath(std::string_view file);
    [[nodiscard]] static std::string getGetThingPath(std::string_view file);
};

/// A picture path of one folder, as the path operations above are.
using MiniGamePath = std::string (*)(std::string_view file);

/// A length in design points for this screen: doubled on the large-image platforms, as drawn on the others.
[[nodiscard]] float dynamicValue(float x);

/// A random integer in [min, max], both included. Where no draw could land there (max below min, or negative), min.
[[nodiscard]] int createRandomInt(int min, int max);
/// The rule of `createRandomInt` over any source of 32-bit draws: a draw taken modulo max + 1, drawn again until it
/// lies in the range, so that a negative min gives 0 to max.
[[nodiscard]] int randomIntFrom(int min, int max, const std::function<std::uint32_t()>& draw);
