/*
 * Places layers in the window, turns drawn nodes into picture files that go on to the album or the
 * mail, and builds the names of numbered pictures. Captures and hand-overs share one record, keyed
 * by bare file name and kept in memory: saveScreenToFile writes the outcome, and save and mail
 * look it up before they pass a path on. A capture therefore has to come first, in the same run.
 * The picture families live in one shared object, built on first request and dropped on demand.
 */
#include "kit/QZUtilities.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <span>

#include "app/services/JXSharers.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "kit/Layout.h"

namespace {

/// Names whose latest capture reached the disk. A name missing here was never written by this run, or its last
/// capture failed: either way the file on disk is not the picture the player has just made.
std::map<std::string, bool>& capturedFiles() {
    static std::map<std::string, bool> captured;
    return captured;
}

// Looks the name up with find, not operator[], so that asking adds no entry. An unknown name and a
// failed capture both answer false.
bool wasCaptured(const std::string& name) {
    auto found = capturedFiles().find(name);
    return found != capturedFiles().end() && found->second;
}

engine::Size window() {
    return engine::Director::instance().getWinSize();
}

}  // namespace

bool QZUtilities::isIpad() {
    return engine::targetPlatform() == engine::kPlatformIPad;
}

// The limit is strict: an iPhone window exactly 320 wide answers false, one 640 wide true.
bool QZUtilities::isShowHighRetinaImages() {
    return engine::targetPlatform() == engine::kPlatformIPhone && window().width > 320;
}

bool QZUtilities::shouldShowHighRetinaImages() {
    return isIpad() || isShowHighRetinaImages();
}

float QZUtilities::calculateFitScaleTimes(engine::Size size) {
    return kit::fitScale(size);
}

float QZUtilities::calculateFillScaleTimes(engine::Size size) {
    return kit::fillScale(size);
}

// This and the five functions after it differ only in the pin they pass; the scaling and placing
// are done by kit::scaleLayerTo.
void QZUtilities::scaleLayerToLeftbottom(engine::Node* layer, engine::Size size) {
    kit::scaleLayerTo(layer, size, kit::Pin::LeftBottom);
}

void QZUtilities::scaleLayerToRightbottom(engine::Node* layer, engine::Size size) {
    kit::scaleLayerTo(layer, size, kit::Pin::RightBottom);
}

void QZUtilities::scaleLayerToRightTop(engine::Node* layer, engine::Size size) {
    kit::scaleLayerTo(layer, size, kit::Pin::RightTop);
}

void QZUtilities::scaleLayerToLeftTop(engine::Node* layer, engine::Size size) {
    kit::scaleLayerTo(layer, size, kit::Pin::LeftTop);
}

void QZUtilities::scaleLayerToMiddleTop(engine::Node* layer, engine::Size size) {
    kit::scaleLayerTo(layer, size, kit::Pin::MiddleTop);
}

void QZUtilities::scaleLayerToMiddleBottom(engine::Node* layer, engine::Size size) {
    kit::scaleLayerTo(layer, size, kit::Pin::MiddleBottom);
}

// Only the first touch of the set is read; further fingers are ignored.
engine::Vec2 QZUtilities::getLocationByTouchesInNode(const engine::TouchSet& touches, const engine::Node* node) {
    return node->convertTouchToNodeSpace(touches.front());
}

std::string QZUtilities::convertIntToString(int n) {
    return std::to_string(n);
}

void QZUtilities::changZOrderForNode(engine::Node* node, int z) {
    engine::Node* parent = node->getParent();
    if (!parent) return;
    // The parent may hold the last reference. Without this one the node could be destroyed by
    // removeChild, before addChild takes it back.
    engine::Ref<engine::Node> keep(node);
    parent->removeChild(node, true);
    parent->addChild(node, z);
}

void QZUtilities::addAdvert(engine::Node* node) {
    engine::Sprite* band = engine::Sprite::create("ui_ad.png");
    if (!band) return;
    // The anchor is the middle of the band's top edge, so on the 320 x 480 design it hangs down
    // from the point (160, 480). A missing picture adds nothing.
    band->setAnchorPoint({0.5f, 1});
    band->setPosition(kit::kDesignSize.width / 2, kit::kDesignSize.height);
    node->addChild(band);
}

std::string QZUtilities::picturePath(const std::string& name) {
    // Joined without a separator, so the writable path has to end in one.
    return engine::FileUtils::instance().getWritablePath() + name;
}

std::string QZUtilities::albumPictureName() {
    // With no number stored the default 0 applies, and the name is "0.png".
    return std::to_string(engine::UserDefaults::instance().getIntegerForKey("CAKE_PICTURE", 0)) + ".png";
}

bool QZUtilities::saveScreenToFile(const std::string& name, const std::vector<engine::Node*>& nodes) {
    engine::Size win = window();
    engine::Ref<engine::RenderTexture> canvas =
        engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!canvas) return false;
    canvas->setPosition(win.width / 2, win.height / 2);
    // The canvas starts as opaque black, which remains wherever no node draws. Later nodes in the
    // list are drawn over earlier ones, and the drawing has to stay between this call and end.
    canvas->beginWithClear(0, 0, 0, 1);
    for (engine::Node* node : nodes) canvas->visitInto(*node);
    canvas->end();

    bool saved = canvas->saveToFile(name, false);
    if (!saved) {
        // The overload with an error code does not throw for a file system error, so a failed
        // removal still lets the outcome be recorded below.
        std::error_code ignored;
        std::filesystem::remove(picturePath(name), ignored);
    }
    // Failures are recorded too: a false here replaces the true of an earlier capture under the
    // same name, which makes save and mail refuse it.
    capturedFiles()[name] = saved;
    return saved;
}

void QZUtilities::save(engine::Object*) {
    // The number is read now, not at capture time. If "7.png" was captured and the stored number
    // has since become 8, "8.png" is looked up, and refused unless it was captured as well.
    std::string name = albumPictureName();
    if (!wasCaptured(name)) {
        engine::logError("No picture was captured as ", name, "; nothing goes to the album");
        return;
    }
    JXSharers::saveToAlbumWithFile(picturePath(name).c_str());
}

void QZUtilities::mail(engine::Object*) {
    engine::TextureCache::instance().removeUnusedTextures();
    if (!wasCaptured("screen.png")) {
        engine::logError("No picture was captured as screen.png; nothing goes to the mail");
        return;
    }
    // The path is a temporary string that lives only until this call returns, so the pointer must
    // not be kept beyond it. The same holds for the album call in save.
    JXSharers::shareByEmailWithFile(picturePath("screen.png").c_str());
}

// Picture families.

QZItems::QZItems(int first, int count, std::string format, std::string prefix, std::string otherPrefix, int middleFirst,
                 int middleLast)
    : first_(first),
      count_(count),
      format_(std::move(format)),
      prefix_(std::move(prefix)),
      otherPrefix_(std::move(otherPrefix)),
      middleFirst_(middleFirst),
      middleLast_(middleLast) {}

// The default range of -1 to -1 answers false, and so does a range of one number such as 3 to 3; 1
// to 5 answers true.
bool QZItems::isMiddleIndexable() const {
    return middleFirst_ >= 0 && middleLast_ > 0 && middleFirst_ < middleLast_;
}

namespace {

/// Fills the %s and %d of `format` in order: the prefix first when there is one, then the numbers. The format is
/// data, so it is never handed to printf.
std::string fillIn(const std::string& format, const std::string& prefix, std::span<const int> numbers) {
    // With the prefix "z" and the numbers 3 and 2, "%stp_dmz%d_%d.png" becomes "ztp_dmz3_2.png".
    std::string out;
    // An empty prefix counts as used already, so a %s in the format then vanishes from the name.
    bool prefixUsed = prefix.empty();
    size_t number = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        // A percent sign at the very end is copied as it stands; this test also keeps the read of
        // the next character inside the string.
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        char kind = format[++i];
        if (kind == 's' && !prefixUsed) {
            out += prefix;
            prefixUsed = true;
        } else if (kind == 'd' && number < numbers.size()) {
            // A %d with no number left is dropped: the same format with "y" and only the number 3
            // gives "ytp_dmz3_.png". Any other unknown letter disappears together with its percent
            // sign.
            out += std::to_string(numbers[number++]);
        } else if (kind == '%') {
            out += '%';
        }
    }
    return out;
}

}  // namespace

std::string QZItems::getFileName(int index, bool variant) const {
    int numbers[] = {index};
    return fillIn(format_, variant ? prefix_ : otherPrefix_, numbers);
}

// The first index fills the first %d and the second index the next one. Neither is checked against
// the family's ranges.
std::string QZItems::getFileName(int index, int index2, bool variant) const {
    int numbers[] = {index, index2};
    return fillIn(format_, variant ? prefix_ : otherPrefix_, numbers);
}

namespace {

std::unique_ptr<QZResources>& sharedResources() {
    static std::unique_ptr<QZResources> resources;
    return resources;
}

}  // namespace

// The shared object keeps ownership: callers must not delete the pointer, and it is valid only
// until clearResources.
QZResources* QZResources::shareResouces() {
    if (!sharedResources()) sharedResources().reset(new QZResources());
    return sharedResources().get();
}

// Pointers and references obtained earlier dangle after this; the next shareResouces builds a new
// object.
void QZResources::clearResources() {
    sharedResources().reset();
}

// Each entry gives the first index, the count and the format, then optional prefixes and a middle
// range. The two lists run in parallel: entries at the same position have the same first index and
// count, so a family added to one needs its partner at the same place in the other.
QZResources::QZResources()
    : small_{{1, 16, "sl_tp_dmz1_%d.png"},   {1, 6, "sl_szsp_d%d.png"},          {1, 8, "sl_fst%d.png"},
             {1, 16, "sl_yzjy_dmz1_%d.png"}, {1, 8, "sl_st_%s%d.png", "z", "y"}, {1, 6, "sl_sw_jz_%d.png"},
             {1, 4, "sl_sm_sbg%d.png"}},
      items_{{1, 16, "%stp_dmz%d_%d.png", "z", "y", 1, 5},
             {1, 6, "szsp_d%d.png"},
             {1, 8, "%sfst%d.png", "z", "y"},
             {1, 16, "%szjy_dmz%d_%d.png", "z", "y", 1, 5},
             {1, 8, "st_%s%d.png", "z", "y"},
             {1, 6, "sw_jz_%d.png"},
             {1, 4, "sm_%sbg%d.png", "h", "s"}} {}

namespace kit {

std::string numbered(std::string_view format, int n) {
    std::string text(format);
    size_t at = text.find("%d");
    // Replaces exactly the two characters of "%d". A form with a width, such as "%02d", is not
    // found and stays in the text.
    if (at != std::string::npos) text.replace(at, 2, std::to_string(n));
    return text;
}

}  // namespace kit
