/*
 * Runs the application inside a Stage, turns calls such as tap, tilt or step into input and
 * frames, and reads the running scene back as names, boxes and pixels. The constructor checks the
 * options, opens the stage, registers the recording host and the sound observer, and then starts a
 * scene; the destructor undoes the registrations. Within the class time moves through frame, which
 * delivers album answers and the tilt reading before the stage steps. The director, audio,
 * defaults and host are shared by the whole process, so two harnesses alive at once would disturb
 * each other.
 */
#include "Harness.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <typeinfo>

#include "app/launch/Catalog.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"

namespace drive {

namespace {

// The window counts as 320 points wide whatever its pixels, so a test's positions hold at every
// window size; toWorld and toWindow both scale by it.
constexpr float kWindowPointsWide = 320;

engine::LanguageType languageFor(const std::string& code) {
    static const std::pair<const char*, engine::LanguageType> kCodes[] = {
        {"en", engine::LanguageType::English}, {"ja", engine::LanguageType::Japanese},
        {"zh", engine::LanguageType::Chinese}, {"fr", engine::LanguageType::French},
        {"de", engine::LanguageType::German},  {"es", engine::LanguageType::Spanish},
        {"it", engine::LanguageType::Italian}, {"ru", engine::LanguageType::Russian},
        {"ko", engine::LanguageType::Korean},
    };
    for (const auto& [name, language] : kCodes) {
        if (code == name) return language;
    }
    throw std::invalid_argument("unknown language: " + code + " (en, ja, zh, fr, de, es, it, ru, ko)");
}

/// BRELO_WINDOW_SCALE shrinks every window by that factor, its shape kept, for a slow machine that draws in software:
/// the scenes stay the same size in points, and each frame has fewer pixels to draw.
void applyWindowScale(int& width, int& height) {
    const char* text = std::getenv("BRELO_WINDOW_SCALE");
    if (!text || !*text) return;
    char* end = nullptr;
    double scale = std::strtod(text, &end);
    // Trailing characters are refused, as in "0.5x". The range test is written as a negation so
    // that NaN, which fails both comparisons, is refused as well.
    if (*end || !(scale > 0 && scale <= 1)) {
        throw std::invalid_argument(std::string("BRELO_WINDOW_SCALE is no factor in (0, 1]: ") + text);
    }
    // At 0.5 a window of 640x960 becomes 320x480. The floor of 1 keeps a tiny factor from rounding
    // a side to zero.
    width = std::max(1, static_cast<int>(std::lround(width * scale)));
    height = std::max(1, static_cast<int>(std::lround(height * scale)));
}

/// "NAME" or "NAME:N" as the catalogue's entry and its number.
std::pair<const brelo::CatalogEntry*, int> catalogueEntry(const std::string& scene) {
    size_t colon = scene.find(':');
    // Without a colon, find gives npos and substr takes the whole string as the name.
    std::string name = scene.substr(0, colon);
    const auto& catalogue = brelo::sceneCatalog();
    auto entry = std::find_if(catalogue.begin(), catalogue.end(), [&name](const auto& e) { return e.name == name; });
    if (entry == catalogue.end()) throw std::invalid_argument("no scene named " + name + " (--list shows them)");
    if (!entry->takesNumber) {
        if (colon != std::string::npos) throw std::invalid_argument(name + " takes no number");
        // The pointer leads into the catalogue itself, which the reference above does not copy.
        return {&*entry, 0};
    }
    int number = 0;
    std::string digits = colon == std::string::npos ? std::string() : scene.substr(colon + 1);
    const char* last = digits.data() + digits.size();
    // from_chars stops at the first character that is no digit, so "3x" ends before last and is
    // refused, as are "NAME" and "NAME:" for an entry that needs a number.
    if (digits.empty() || std::from_chars(digits.data(), last, number).ptr != last) {
        throw std::invalid_argument(name + " takes a number: " + name + ":N");
    }
    return {&*entry, number};
}

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)), hooks_(defaultAppHooks()) {
    // Everything that can be wrong with the options fails before a window opens.
    std::pair<const brelo::CatalogEntry*, int> entry{nullptr, 0};
    // A factory takes precedence, so the scene's name is not looked up when both are given.
    if (!options_.sceneFactory && !options_.scene.empty()) entry = catalogueEntry(options_.scene);
    std::optional<engine::LanguageType> language;
    if (!options_.language.empty()) language = languageFor(options_.language);
    applyWindowScale(options_.width, options_.height);

    // Seed and language are set before the stage and the scene exist, so whatever these draw or
    // look up while starting already follows the options.
    engine::seedRandom(options_.seed);
    engine::setLanguageOverride(language);
    stage_ = std::make_unique<Stage>(StageOptions{options_.width, options_.height, options_.dataDir, options_.assetsDir,
                                                  options_.visible, options_.echoLog});
    // The folder is asked of the stage because the option may be empty, in which case the stage
    // has a folder of its own.
    engine::UserDefaults::instance().open((std::filesystem::path(stage_->dataDir()) / "UserDefaults.plist").string());

    // The save is only counted here, in the middle of the game's call to the host. The answer
    // waits for the next frame, so the game does not get it before its own call has returned.
    host_.setObserver([this](const HostCall& call) {
        if (call.method == RecordingHost::kSaveToAlbum) ++albumSavesDue_;
    });
    brelo::setHost(&host_);
    // The name is copied into a string, since the view need not outlive the call.
    engine::Audio::instance().setPlayObserver([this](std::string_view name) { sounds_.emplace_back(name); });

    if (options_.sceneFactory) {
        engine::Scene* scene = options_.sceneFactory();
        if (!scene) throw std::invalid_argument("the scene factory made no scene");
        engine::Director::instance().runWithScene(scene);
    } else if (entry.first) {
        entry.first->start(entry.second);
    } else {
        brelo::launchGame(options_.width, options_.height);
    }
}

Harness::~Harness() {
    // The scenes leave while the stand-ins still listen.
    stage_.reset();
    // The device's thread ends with the run.
    engine::Audio::instance().end();
    // The observer and the host pointer refer to this object, so both are cleared before its
    // members go.
    engine::Audio::instance().setPlayObserver(nullptr);
    brelo::setHost(nullptr);
    engine::setLanguageOverride(std::nullopt);
}

std::vector<std::string> Harness::sceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : brelo::sceneCatalog()) names.push_back(entry.name);
    return names;
}

// Time.

void Harness::frame() {
    // The album answers saves of the frame before.
    for (int due = std::exchange(albumSavesDue_, 0); due > 0; --due) {
        // The exchange zeroed the count before the loop, so a save that this answer itself
        // triggers is kept for the next frame. Without a hook the saves are used up unanswered.
        if (hooks_.onAlbumSaved) hooks_.onAlbumSaved(true);
    }
    auto& director = engine::Director::instance();
    if (tilt_) {
        // The timestamp is game time, not the clock's: 120 frames at 1/60 s give 2 s. A run
        // therefore repeats exactly however fast the machine is.
        double now = static_cast<double>(director.getTotalFrames()) * director.getAnimationInterval();
        director.getAccelerometer().queue({tilt_->x, tilt_->y, tilt_->z, now});
    }
    stage_->step(1);
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

bool Harness::stepUntil(const std::function<bool()>& holds, int maxFrames) {
    // At most maxFrames frames run, but the condition is asked once more after the last. With 0 it
    // is asked once and no frame runs.
    for (int i = 0; i < maxFrames; ++i) {
        if (holds()) return true;
        frame();
    }
    return holds();
}

// Fingers, keys and the device.

void Harness::down(int id, engine::Vec2 at) {
    // The stage takes design points, so each touch is converted with the view as it is at the
    // moment of the call, not at the frame that serves it.
    engine::Vec2 p = toWorld(at);
    stage_->down(id, p.x, p.y);
}

void Harness::move(int id, engine::Vec2 at) {
    engine::Vec2 p = toWorld(at);
    stage_->move(id, p.x, p.y);
}

void Harness::up(int id, engine::Vec2 at) {
    engine::Vec2 p = toWorld(at);
    stage_->up(id, p.x, p.y);
}

void Harness::cancel(int id, engine::Vec2 at) {
    engine::Vec2 p = toWorld(at);
    stage_->cancel(id, p.x, p.y);
}

void Harness::back() {
    stage_->back();
}

void Harness::tilt(float x, float y, float z) {
    // The reading is only stored; frame queues it again each time.
    tilt_ = Tilt{x, y, z};
}

void Harness::tap(engine::Vec2 at) {
    // Down and up each get a frame of their own, so the game sees the finger resting before it
    // leaves. Finger 0 is used, so a caller holding that finger must lift it first.
    down(0, at);
    step();
    up(0, at);
    step();
}

bool Harness::tap(std::string_view picture) {
    std::optional<SpriteInfo> sprite = findSprite(picture);
    if (sprite) tap(*sprite);
    return sprite.has_value();
}

void Harness::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    down(0, from);
    step();
    for (int i = 1; i <= steps; ++i) {
        // From 0 to 100 in 10 steps the finger visits 10, 20 and so on to 100, which takes 12
        // frames with the down and the up. With no steps the loop is skipped and the finger lifts
        // at the target.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        move(0, from + (to - from) * t);
        step();
    }
    up(0, to);
    step();
}

// The host's life cycle.

void Harness::background() {
    if (hooks_.background) hooks_.background();
}

void Harness::foreground() {
    if (hooks_.foreground) hooks_.foreground();
}

bool Harness::loseContext(std::string& error) {
    background();
    bool renewed = stage_->window().renewContext(error);
    if (renewed) {
        // The engine is told of the loss before the application restores, and both happen only
        // once a new context is there to restore into.
        engine::gpu::contextLost();
        if (hooks_.restoreContext) hooks_.restoreContext();
    }
    // The return to the foreground also follows a failure, so the application is not left paused.
    foreground();
    return renewed;
}

// What is on screen.

namespace {

/// A class's name without its namespaces.
std::string className(const engine::Node& node) {
    // The reference gives the object's dynamic type, not Node. The name keeps its namespaces at
    // this stage, because sceneName tells the engine's classes by that prefix.
    const std::type_info& type = typeid(node);
    int status = 0;
    // The demangled name is allocated with malloc, so it must be released with free, not delete.
    // If demangling fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 ? demangled.get() : type.name();
}

std::string withoutNamespace(const std::string& name) {
    size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

std::string Harness::sceneName() const {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return {};
    // A scene of its own class is known by it. The game builds most scenes as a plain scene holding the scene's own
    // layer above its background: such a scene is known by that layer's class.
    std::string own = className(*scene);
    if (own != "engine::Scene") return withoutNamespace(own);
    for (engine::Node* child : scene->getChildren()) {
        std::string name = className(*child);
        // The engine's own nodes and background layers say nothing about which scene this is; the
        // first child that is neither gives the name. If none is left, the result is "Scene".
        if (name.starts_with("engine::") || name.find("BgLayer") != std::string::npos) continue;
        return withoutNamespace(name);
    }
    return withoutNamespace(own);
}

std::vector<SpriteInfo> Harness::sprites() const {
    std::vector<SpriteInfo> found;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return found;
    scene->forEachVisible([&](engine::Node& node, const engine::AffineTransform& world) {
        // Sprites, and whatever else shows a picture of its own over its box, as nine-patches do.
        const std::string& picture = node.describePicture();
        // A sprite without a picture name is still listed, with an empty one; other nodes need a
        // picture to count.
        if (picture.empty() && !dynamic_cast<engine::Sprite*>(&node)) return;
        engine::Rect box = world.apply(engine::Rect({}, node.getContentSize()));
        // Both corners are converted, rather than one corner and the size, because toWindow also
        // subtracts the visible origin, which must not be taken from a size.
        engine::Vec2 low = toWindow(box.origin), high = toWindow({box.maxX(), box.maxY()});
        found.push_back({picture, engine::Rect(low, {high.x - low.x, high.y - low.y}), node.getOpacity(), &node});
    });
    return found;
}

std::optional<SpriteInfo> Harness::findSprite(std::string_view picture, int nth) const {
    for (SpriteInfo& sprite : sprites()) {
        // The count goes down only on a match, since && skips it otherwise: with nth 1 the first
        // match is passed over and the second returned. Moving is fine because the list is a
        // temporary of this call.
        if (sprite.picture == picture && nth-- == 0) return std::move(sprite);
    }
    return std::nullopt;
}

int Harness::drawCalls() const {
    return engine::Renderer::instance().drawCalls();
}

std::array<int, 4> Harness::pixelAt(engine::Vec2 at) const {
    return stage_->pixelAt(at.x, at.y);
}

bool Harness::shot(const std::string& file, std::string& error) {
    if (stage_->lastFrame().empty()) {
        error = "no frame drawn yet";
        return false;
    }
    if (!engine::saveImagePng(stage_->lastFrame(), file)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

// What the game did.

const std::vector<std::string>& Harness::errors() {
    // New errors are appended to those already returned, so a caller may keep an index into the
    // list until forget empties it.
    for (std::string& error : stage_->takeErrors()) errors_.push_back(std::move(error));
    return errors_;
}

void Harness::forget() {
    // The stage's pending errors are dropped too; otherwise the next call of errors would bring
    // back old ones.
    sounds_.clear();
    host_.forget();
    (void)stage_->takeErrors();
    errors_.clear();
}

engine::PlistValue::Dict Harness::store() const {
    return engine::UserDefaults::instance().snapshot();
}

engine::Vec2 Harness::toWorld(engine::Vec2 window) const {
    auto& director = engine::Director::instance();
    // With a visible width of 640 the factor is 2, so the window point (160, 100) lies (320, 200)
    // from the visible origin. Both axes use the width's factor, which keeps shapes undistorted.
    return director.getVisibleOrigin() + window * (director.getVisibleSize().width / kWindowPointsWide);
}

engine::Vec2 Harness::toWindow(engine::Vec2 world) const {
    auto& director = engine::Director::instance();
    return (world - director.getVisibleOrigin()) * (kWindowPointsWide / director.getVisibleSize().width);
}

}  // namespace drive
