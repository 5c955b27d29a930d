/*
 * Gives the mini-games their shared helpers: the stored coin total, picture paths, size scaling
 * and random numbers. The path functions differ only in folder and share one builder, which
 * chooses between normal and large images. Coins live in UserDefaults under a single key, so every
 * reader sees the last total written.
 */
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/storage/UserDefaults.h"

namespace {

constexpr const char* kCoinsKey = "F_GAME_COIN";

/// The large-image folders carry this prefix.
std::string inFolder(std::string_view folder, std::string_view file) {
    // "bg.png" in the common folder becomes "MiniGames/UICommon/bg.png", or
    // "ipad/MiniGames/UICommon/bg.png" with large images. The folder must end in a slash, since
    // none is added.
    std::string path = MiniGameUtil::shouldShowHighRetinaImages() ? "ipad/" : "";
    path.append(folder).append(file);
    return path;
}

}  // namespace

bool MiniGameUtil::isPhoneRetina() {
    // The comparison is strict: a window exactly 960 high does not count.
    return engine::targetPlatform() == engine::kPlatformIPhone &&
           engine::Director::instance().getWinSize().height > 960;
}

int MiniGameUtil::getTotalCoins() {
    return engine::UserDefaults::instance().getIntegerForKey(kCoinsKey, 0);
}

// Replaces the total rather than adding to it, stores the value without a range check and flushes
// at once.
void MiniGameUtil::setTotalCoins(int coins) {
    auto& store = engine::UserDefaults::instance();
    store.setIntegerForKey(kCoinsKey, coins);
    (void)store.flush();
}

std::string MiniGameUtil::getUICommonPath(std::string_view file) {
    return inFolder("MiniGames/UICommon/", file);
}
std::string MiniGameUtil::getFoodTransferPath(std::string_view file) {
    return inFolder("MiniGames/FoodTransfer/", file);
}
std::string MiniGameUtil::getChangeColorPath(std::string_view file) {
    return inFolder("MiniGames/ChangeColor/", file);
}
std::string MiniGameUtil::getGetIcecreamPath(std::string_view file) {
    return inFolder("MiniGames/GetIcecream/", file);
}
std::string MiniGameUtil::getGetJumpLadderPath(std::string_view file) {
    return inFolder("MiniGames/JumpLadder/", file);
}
// The folder is spelled TurnOverMeat, unlike the method; it is the string that has to match the
// resources.
std::string MiniGameUtil::getTrunOverMeatPath(std::string_view file) {
    return inFolder("MiniGames/TurnOverMeat/", file);
}
std::string MiniGameUtil::getBirdFlyPath(std::string_view file) {
    return inFolder("MiniGames/BirdFly/", file);
}
std::string MiniGameUtil::getFishingPath(std::string_view file) {
    return inFolder("MiniGames/Fishing/", file);
}
std::string MiniGameUtil::getBreakOutPath(std::string_view file) {
    return inFolder("MiniGames/BreakOut/", file);
}
std::string MiniGameUtil::getCardMemoryPath(std::string_view file) {
    return inFolder("MiniGames/CardMemory/", file);
}
std::string MiniGameUtil::getFindDiffPath(std::string_view file) {
    return inFolder("MiniGames/FindDifferences/", file);
}
std::string MiniGameUtil::getJumpPath(std::string_view file) {
    return inFolder("MiniGames/Jump/", file);
}
std::string MiniGameUtil::getSortingPath(std::string_view file) {
    return inFolder("MiniGames/Sorting/", file);
}
std::string MiniGameUtil::getWhackBooPath(std::string_view file) {
    return inFolder("MiniGames/WhackBoo/", file);
}
std::string MiniGameUtil::getGetThingPath(std::string_view file) {
    return inFolder("MiniGames/GetThing/", file);
}

// Doubles a length when the large images are in use: 10 becomes 20.
float dynamicValue(float x) {
    return MiniGameUtil::shouldShowHighRetinaImages() ? 2 * x : x;
}

// Both ends are included, so 1 and 6 give the numbers of a die.
int createRandomInt(int min, int max) {
    return randomIntFrom(min, max, [] { return engine::arc4random(); });
}

int randomIntFrom(int min, int max, const std::function<std::uint32_t()>& draw) {
    // No draw modulo max + 1 could ever land in an empty range, or at all for a negative max.
    if (max < min || max < 0) return min;
    // Converted before the addition, so that the largest int does not overflow.
    const std::uint32_t modulus = static_cast<std::uint32_t>(max) + 1;
    for (;;) {
        const auto r = static_cast<int>(draw() % modulus);
        // Values below min are drawn again, not shifted. For 2 to 5 the modulus is 6: a draw of 13
        // gives 1 and is rejected, 16 gives 4 and is returned. A narrow range high up costs many
        // draws, about 91 on average for 990 to 1000.
        if (r >= min && r <= max) return r;
    }
}
