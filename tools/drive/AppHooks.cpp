#include "AppHooks.h"

#include "engine/audio/Audio.h"
#include "engine/core/Director.h"

namespace drive {

// The engine's part of each entry; the application's own entries take their place here once it has them.
AppHooks defaultAppHooks() {
    AppHooks hooks;
    hooks.background = [] {
        engine::Director::instance().stopAnimation();
        engine::Audio::instance().pauseBackgroundMusic();
        engine::Audio::instance().pauseAllEffects();
    };
    hooks.foreground = [] {
        engine::Director::instance().startAnimation();
        engine::Audio::instance().resumeBackgroundMusic();
        engine::Audio::instance().resumeAllEffects();
    };
    hooks.restoreContext = [] { engine::Director::instance().setGLDefaultValues(); };
    return hooks;
}

}  // namespace drive
