// The mini-games' small toolkit: the kit's layout on the 320 x 480 design and its touch helpers, and of their own
// lengths for the screen, random integers, the folders of their pictures, and the coin balance.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kit/QZUtilities.h"

class MiniGameUtil : public QZUtilities {
public:
    [[nodiscard]] static bool isPhoneRetina();

    /// The coins the player has, "F_GAME_COIN" in the store.
    [[nodiscard]] static int getTotalCoins();
    static void setTotalCoins(int coins);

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
