/*
 * Sets up the engine around one window and takes it down again. The constructor opens the window
 * before anything that needs its GL context, then points the log, the file paths and the director
 * at this stage. Each step runs the director's loop, whose after-draw hook copies the picture into
 * the last frame, where pixels are later looked up. Touches and the back key are only queued with
 * the director's dispatchers.
 */
#include "Stage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

#ifndef BRELO_ASSETS_DIR
#define BRELO_ASSETS_DIR "build/assets"
#endif

namespace drive {

Stage::Stage(StageOptions options)
    : options_(std::move(options)), errors_(std::make_shared<std::vector<std::string>>()) {
    std::string error;
    window_ = Window::open(options_.width, options_.height, options_.visible, error);
    if (!window_) throw std::runtime_error(error);

    // A new context: whatever GL objects an earlier stage made are gone.
    engine::gpu::contextLost();

    // The sink holds its own share of the list rather than the stage, so the list lives as long as
    // either needs it.
    auto errors = errors_;
    engine::setLogSink([errors, echo = options_.echoLog](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors->emplace_back(line);
        if (echo) std::cerr << engine::logLevelName(level) << ": " << line << std::endl;
    });

    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "brelo-XXXXXX").string();
        // The call writes the real name over the X's in place, so the pattern is the folder's path
        // afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        dataDir_ = pattern;
        ownsDataDir_ = true;
    } else {
        std::error_code failed;
        std::filesystem::create_directories(dataDir_, failed);
        if (failed) throw std::runtime_error("cannot make the folder " + dataDir_ + ": " + failed.message());
    }
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(options_.assetsDir.empty() ? BRELO_ASSETS_DIR : options_.assetsDir);
    files.setWritablePath(dataDir_);

    auto& director = engine::Director::instance();
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    view->setFrameSize(static_cast<float>(options_.width), static_cast<float>(options_.height));
    // Always 320 points wide, with the height following the window's shape, so both ratios match:
    // 640x960 gives 480 points and 640x1422 gives 711.
    view->setDesignResolutionSize(320,
                                  320.0f * static_cast<float>(options_.height) / static_cast<float>(options_.width),
                                  engine::ResolutionPolicy::NoBorder);
    director.setOpenGLView(view);
    director.setAnimationInterval(1.0 / 60);
    director.startAnimation();
    director.resume();
    // Reads the picture before the step swaps buffers, after which the back buffer's contents are
    // undefined. The hook captures this stage, so the destructor has to remove it.
    director.setAfterDraw([this] { lastFrame_ = engine::Renderer::instance().readPixels(); });
}

Stage::~Stage() {
    auto& director = engine::Director::instance();
    // The director ends and the pool drains while the log sink is still in place, so errors logged
    // during the teardown are still recorded.
    director.end();
    director.setAfterDraw(nullptr);
    engine::autoreleasePool::drain();
    engine::setLogSink(nullptr);
    // Only a temporary folder made here is deleted; one the caller named keeps its contents.
    if (ownsDataDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

float Stage::pointsHigh() const {
    return 320.0f * static_cast<float>(options_.height) / static_cast<float>(options_.width);
}

void Stage::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Director::instance().mainLoop();
        window_->swap();
    }
}

std::array<int, 4> Stage::pixelAt(float x, float y) const {
    float scale = static_cast<float>(lastFrame_.width) / 320.0f;
    int px = std::clamp(static_cast<int>(x * scale), 0, lastFrame_.width - 1);
    // Points count up from the bottom and rows down from the top: at 640x960, y = 360 is row 960 -
    // 1 - 720 = 239. The clamp brings x = 320, which would be column 640, back to 639.
    int py = std::clamp(lastFrame_.height - 1 - static_cast<int>(y * scale), 0, lastFrame_.height - 1);
    const unsigned char* p = &lastFrame_.pixels[(static_cast<size_t>(py) * lastFrame_.width + px) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::vector<std::string> Stage::takeErrors() {
    std::vector<std::string> errors;
    // Swapping empties the shared list itself, so the sink goes on adding to the same one.
    errors.swap(*errors_);
    return errors;
}

void Stage::down(int id, float x, float y) {
    engine::Director::instance().getTouchDispatcher().queue(engine::TouchPhase::Began, id, {x, y});
}

void Stage::move(int id, float x, float y) {
    engine::Director::instance().getTouchDispatcher().queue(engine::TouchPhase::Moved, id, {x, y});
}

void Stage::up(int id, float x, float y) {
    engine::Director::instance().getTouchDispatcher().queue(engine::TouchPhase::Ended, id, {x, y});
}

void Stage::cancel(int id, float x, float y) {
    engine::Director::instance().getTouchDispatcher().queue(engine::TouchPhase::Cancelled, id, {x, y});
}

void Stage::back() {
    engine::Director::instance().getKeypadDispatcher().queue(engine::Key::Back);
}

}  // namespace drive
