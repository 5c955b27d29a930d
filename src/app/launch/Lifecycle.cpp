#include "app/launch/Lifecycle.h"

#include <memory>

#include "app/launch/Catalog.h"
#include "app/launch/GameApplication.h"
#include "app/launch/PubShareService.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"

namespace brelo {

void launchGame(int widthInPixels, int heightInPixels) {
    engine::GLView::sharedOpenGLView()->setFrameSize(static_cast<float>(widthInPixels),
                                                     static_cast<float>(heightInPixels));
    // Made once, kept for the life of the process.
    static const std::unique_ptr<GameApplication> application = std::make_unique<GameApplication>();
    application->run();
}

void surfaceCreated(int width, int height) {
    if (engine::Director::instance().getOpenGLView()) {
        restoreAfterLostContext();
    } else {
        launchGame(width, height);
    }
}

void restoreAfterLostContext() {
    // Everything made in the old context is gone with it: nothing may delete its names in the new one.
    engine::gpu::contextLost();
    engine::Renderer::instance().invalidateStateCache();
    engine::ShaderCache::instance().reloadDefaultShaders();
    engine::TextureCache::instance().reloadAllTextures();
    engine::NotificationCenter::instance().postNotification("event_come_to_foreground");
    engine::Director::instance().setGLDefaultValues();
}

void enterBackground() {
    // The GL context may not survive the trip: what the child drew is read back while it still can be.
    engine::renderTexturesWillLoseContext();
    if (Application* application = Application::sharedApplication()) {
        application->applicationDidEnterBackground();
        return;
    }
    // A scene started on its own, without the application: the same as its hook.
    engine::Director::instance().stopAnimation();
    engine::Audio::instance().pauseBackgroundMusic();
}

void enterForeground() {
    if (Application* application = Application::sharedApplication()) {
        application->applicationWillEnterForeground();
        return;
    }
    engine::Director::instance().startAnimation();
    engine::Audio::instance().resumeBackgroundMusic();
}

void pictureSaved(bool saved) {
    PubShareService::pictureDidSave(saved ? 1 : 0);
}

}  // namespace brelo
