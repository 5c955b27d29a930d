/*
 * Keeps track of the current application object and carries out the game's launch, pause and
 * resume. The constructor registers the object, run() turns the launch's success into an exit
 * code, and the lifecycle functions reach the object through sharedApplication(). The launch sets
 * up the view and the design size first, then the audio, and runs the title scene last, so that
 * the scene is built on a configured engine. The view's frame size must be set before run().
 */
#include "app/launch/GameApplication.h"

#include "app/launch/Scenes.h"
#include "app/services/DesignSize.h"
#include "app/services/GameSharedService.h"
#include "app/services/JXAD.h"
#include "app/services/JXSpread.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"

namespace brelo {

namespace {

// Not owning: the constructor and destructor below keep it up to date.
Application* current = nullptr;

}  // namespace

Application::Application() {
    current = this;
}

Application::~Application() {
    // Only the registered object clears the pointer: if A is made and then B, destroying A leaves
    // B current.
    if (current == this) current = nullptr;
}

Application* Application::sharedApplication() {
    return current;
}

int Application::run() {
    return applicationDidFinishLaunching() ? 0 : 1;
}

}  // namespace brelo

namespace {

constexpr const char* kMusic = "game.mp3";

constexpr const char* kEffects[] = {
    "sub_button.wav", "main_button.wav", "penwu.mp3",  "bite.wav",       "ready.mp3",    "go.mp3",
    "chuifeng.mp3",   "jianzi.mp3",      "cheer.mp3",  "shower.mp3",     "tuizi.mp3",    "hit.wav",
    "sword1.mp3",     "sword2.mp3",      "sword3.mp3", "time_count.mp3", "oven_end.mp3",
};

// Wanted only once the music has started.
constexpr const char* kLaterEffects[] = {"mix.wav", "pour_water.mp3", "shake_salt.mp3"};

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    JXSpread::saveStartGameFlurryEvent();
    engine::FileUtils::instance().setPopupNotify(false);

    auto& director = engine::Director::instance();
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    // Also marks the game as launched: surfaceCreated takes a director with a view to mean a lost
    // context, not a first start.
    director.setOpenGLView(view);
    director.setProjection2D();

    // The design is 320 points wide, and as high as the screen's shape makes it: 480 on 2:3, about 569 on 9:16.
    const engine::Size window = view->getFrameSize();
    // Both axes get the same scale, so NoBorder has nothing to crop: a frame of 768 x 1024 gives
    // about 320 x 427 points, 2.4 pixels to the point each way. A frame width of zero would break
    // the division.
    view->setDesignResolutionSize(320, 320 * window.height / window.width, engine::ResolutionPolicy::NoBorder);
    // Stays 320 x 480 whatever the screen's shape, unlike the design size above.
    kMiniGameSizeDevice = engine::Size(320, 480);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    auto& audio = engine::Audio::instance();
    audio.preloadBackgroundMusic(kMusic);
    for (const char* effect : kEffects) audio.preloadEffect(effect);
    audio.playBackgroundMusic(kMusic, true);
    // The shared flag is set by hand to match the music just started.
    GameSharedService::getGameInstance()->musicOn = true;
    for (const char* effect : kLaterEffects) audio.preloadEffect(effect);
    audio.setBackgroundMusicVolume(0.2f);

    JXAD::cacheInterstritial();
    director.runWithScene(brelo::titleScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    engine::Audio::instance().pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::Audio::instance().resumeBackgroundMusic();
}

bool GameApplication::initInstance() {
    return true;
}
