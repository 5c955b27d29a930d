/*
 * Builds the small scene that the harness tests play and the folder of pictures and sound it
 * loads. Package writes the files first, options() points a harness at that folder and gives it a
 * factory for the scene, and running() then fetches the scene from the Director. Inside the scene
 * a Controls layer takes all input and turns it into things a test can observe: a sound, a host
 * call, a stored count, a moved ball or a counted tilt. The package has to outlive the harness
 * that reads from it. Positions and draw orders in init() are relied on by the tests' expected
 * boxes and lists.
 */
#include "Board.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "app/services/Host.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Image.h"
#include "engine/core/Plist.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/UserDefaults.h"

namespace board {

namespace {

engine::Image solid(int w, int h, std::array<unsigned char, 4> rgba) {
    engine::Image image{w, h, {}};
    for (int i = 0; i < w * h; ++i) image.pixels.insert(image.pixels.end(), rgba.begin(), rgba.end());
    return image;
}

/// A tenth of a second of silence, 16-bit mono.
void writeWav(const std::filesystem::path& file) {
    // 2205 samples at 22050 a second last a tenth of a second; at two bytes each they take 4410
    // bytes.
    constexpr std::uint32_t kRate = 22050, kSamples = 2205, kBytes = kSamples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the number's bytes as they lie in memory, which is the little-endian order WAV wants
    // on a little-endian machine.
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    u32(36 + kBytes);
    out << "WAVEfmt ";
    // The format chunk in its fixed order: its length 16, plain PCM, one channel, the rate, bytes
    // a second, bytes a sample frame, bits a sample. The comma operator keeps the writes from left
    // to right.
    u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
    out << "data";
    u32(kBytes);
    std::vector<char> silence(kBytes);
    out.write(silence.data(), kBytes);
}

class Controls : public engine::Layer {
public:
    explicit Controls(BoardScene& board) : board_(board) {}

    // The button is tested first, then the save picture, then the ball, so a ball dragged over a
    // button does not hide it from touches. Only a touch on the ball returns true; the other two
    // have done their work by then.
    bool touchBegan(engine::Touch* touch) override {
        engine::Vec2 at = touch->getLocation();
        if (board_.button->boundingBox().containsPoint(at)) {
            engine::Audio::instance().playEffect("tap.wav");
            brelo::host().call("logEvent", std::string("button"));
            auto& store = engine::UserDefaults::instance();
            store.setIntegerForKey("TAPS", store.getIntegerForKey("TAPS") + 1);
            return false;
        }
        if (board_.save->boundingBox().containsPoint(at)) {
            brelo::host().call("saveToAlbumWithFile", std::string("picture.png"));
            return false;
        }
        return board_.ball->boundingBox().containsPoint(at);
    }
    // The ball's position becomes the finger's, without keeping the distance at which it was
    // grabbed.
    void touchMoved(engine::Touch* touch) override { board_.ball->setPosition(touch->getLocation()); }
    void keyBackClicked() override { brelo::host().call("showExitConfirmDlg"); }
    void didAccelerate(const engine::Acceleration& reading) override {
        ++board_.tilts;
        board_.lastTiltX = static_cast<float>(reading.x);
    }

private:
    BoardScene& board_;
};

}  // namespace

bool BoardScene::init() {
    if (!Scene::init()) return false;
    button = engine::Sprite::create("button.png");
    ball = engine::Sprite::create("ball.png");
    save = engine::Sprite::create("button.png");
    ghost = engine::Sprite::create("ball.png");
    if (!button || !ball || !save || !ghost) return false;
    button->setPosition(100, 100);
    save->setPosition(250, 100);
    // Same picture as the button at half size, so 20 x 10 points. Tests tell the two apart by
    // their place in the drawing order.
    save->setScale(0.5f);
    ghost->setPosition(160, 400);
    // Transparent but still visible as a node, which lets a test check that opacity 0 does not
    // drop a sprite from the list.
    ghost->setOpacity(0);
    // x falls in 40 to 279 and y in 200 to 349. With its radius of 10 the ball starts clear of the
    // buttons, which end at y = 110, and of the ghost, which begins at 390.
    ball->setPosition(static_cast<float>(40 + engine::arc4random_uniform(240)),
                      static_cast<float>(200 + engine::arc4random_uniform(150)));
    addChild(ball, 2);
    addChild(button, 1);
    addChild(save, 1);
    addChild(ghost, 3);
    auto* controls = new Controls(*this);
    // Gives up the reference that new made; from addChild on, the scene is what keeps the layer.
    controls->autorelease();
    controls->init();
    controls->setTouchMode(engine::TouchMode::OneByOne);
    controls->setTouchEnabled(true);
    controls->setKeypadEnabled(true);
    controls->setAccelerometerEnabled(true);
    addChild(controls);
    return true;
}

Package::Package() {
    // The process id keeps test programs running side by side out of each other's folder. The name
    // is the same for each Package of one process, so only one may live at a time.
    path_ = std::filesystem::temp_directory_path() / ("board-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
    // 2 pixels a point: the button is 40 x 20 points, the ball 20 x 20.
    EXPECT_TRUE(engine::saveImagePng(solid(80, 40, {255, 0, 0, 255}), (path_ / "button.png").string()));
    EXPECT_TRUE(engine::saveImagePng(solid(40, 40, {0, 0, 255, 255}), (path_ / "ball.png").string()));
    writeWav(path_ / "tap.wav");
    engine::PlistValue package(engine::PlistValue::Dict{});
    package.set("pixelsPerPoint", 2);
    EXPECT_TRUE(engine::writeFileAtomically((path_ / "package.plist").string(), engine::writePlistXml(package)));
}

Package::~Package() {
    // The next Package uses the same paths, so textures cached from this one must not answer for
    // its files.
    engine::TextureCache::instance().removeAllTextures();
    std::error_code ignored;
    // The form with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(path_, ignored);
}

drive::HarnessOptions options(const Package& package, std::uint64_t seed) {
    drive::HarnessOptions options;
    options.sceneFactory = [] { return engine::createNode<BoardScene>(); };
    options.assetsDir = package.path().string();
    options.seed = seed;
    return options;
}

BoardScene& running() {
    // Valid only while a BoardScene is running, since the cast gives null otherwise. The tests
    // step once first so that the scene is in place.
    return *dynamic_cast<BoardScene*>(engine::Director::instance().getRunningScene());
}

}  // namespace board
