// Layout for the 320 x 480 design, touch locations, screen captures, and handing pictures to the album and the
// mail through the host.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {
class Node;
class Object;
}  // namespace engine

class QZUtilities {
public:
    [[nodiscard]] static bool isGlVersionCorrect() { return true; }
    [[nodiscard]] static bool isIpad();
    [[nodiscard]] static bool isShowHighRetinaImages();
    [[nodiscard]] static bool shouldShowHighRetinaImages();

    [[nodiscard]] static float calculateFitScaleTimes(engine::Size size);
    [[nodiscard]] static float calculateFillScaleTimes(engine::Size size);
    static void scaleLayerToLeftbottom(engine::Node* layer, engine::Size size);
    static void scaleLayerToRightbottom(engine::Node* layer, engine::Size size);
    static void scaleLayerToRightTop(engine::Node* layer, engine::Size size);
    static void scaleLayerToLeftTop(engine::Node* layer, engine::Size size);
    static void scaleLayerToMiddleTop(engine::Node* layer, engine::Size size);
    static void scaleLayerToMiddleBottom(engine::Node* layer, engine::Size size);

    /// Where one of the touches lies in `node`'s space; `touches` must not be empty.
    [[nodiscard]] static engine::Vec2 getLocationByTouchesInNode(const engine::TouchSet& touches,
                                                                 const engine::Node* node);
    [[nodiscard]] static std::string convertIntToString(int n);
    /// Moves `node` to another z in its parent; nothing when it has none.
    static void changZOrderForNode(engine::Node* node, int z);
    /// The awning band across the top of the design.
    static void addAdvert(engine::Node* node);

    /// Draws `nodes` in order into a window-sized picture and writes it, opaque, as `name` in the writable folder.
    /// False (and one error) when the file could not be written; a stale file of that name is then removed, so
    /// that `save` and `mail` cannot hand it on.
    static bool saveScreenToFile(const std::string& name, const std::vector<engine::Node*>& nodes);
    /// Hands the picture named by "CAKE_PICTURE" to the album, if the last capture under that name succeeded.
    static void save(engine::Object* sender);
    /// Hands "screen.png" to the mail, if the last capture under that name succeeded.
    static void mail(engine::Object* sender);

    /// The writable folder's path of a picture file.
    [[nodiscard]] static std::string picturePath(const std::string& name);
    /// The album's file for the number in "CAKE_PICTURE", e.g. "7.png".
    [[nodiscard]] static std::string albumPictureName();
};

/// One family of numbered picture names, e.g. "%stp_dmz%d_%d.png" with the prefixes "z" and "y".
class QZItems {
public:
    QZItems(int first, int count, std::string format, std::string prefix = {}, std::string otherPrefix = {},
            int middleFirst = -1, int middleLast = -1);

    [[nodiscard]] int getIndexFirst() const { return first_; }
    [[nodiscard]] int getIndexLast() const { return first_ + count_ - 1; }
    [[nodiscard]] int getMiddleIndexFirst() const { return middleFirst_; }
    [[nodiscard]] int getMiddleIndexLast() const { return middleLast_; }
    [[nodiscard]] bool isMiddleIndexable() const;
    /// The name for `index`, with the first prefix when `variant` is true and the other otherwise.
    [[nodiscard]] std::string getFileName(int index, bool variant) const;
    [[nodiscard]] std::string getFileName(int index, int index2, bool variant) const;

private:
    int first_, count_;
    std::string format_, prefix_, otherPrefix_;
    int middleFirst_, middleLast_;
};

/// The picture families of an older version of the game, kept for its tools.
class QZResources {
public:
    static QZResources* shareResouces();
    static void clearResources();

    [[nodiscard]] const std::vector<QZItems>& smallItems() const { return small_; }
    [[nodiscard]] const std::vector<QZItems>& items() const { return items_; }

private:
    QZResources();
    std::vector<QZItems> small_, items_;
};

namespace kit {

/// `format` with its first "%d" filled in with `n`, e.g. "mingzi%d.png" and 3; a format without one as it stands.
[[nodiscard]] std::string numbered(std::string_view format, int n);

}  // namespace kit
