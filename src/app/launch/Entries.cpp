// The library's doors for the Java host: the load hook, the engine's glue (surface, frames, fingers, keys, the
// accelerometer, pause and resume) and the natives of the host's service class. Nothing else is exported.
#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/launch/Lifecycle.h"
#include "app/launch/PubShareService.h"
#include "app/launch/Tour.h"
#include "app/services/JavaBridge.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"

// C linkage keeps each name unmangled, because the VM finds a native by its symbol: Java_, then
// the class's package and name, then the method, joined by underscores. Renaming a function here,
// or moving its Java class, breaks the link.
#define BRELO_EXPORT extern "C" JNIEXPORT

namespace {

// The position is turned from surface pixels into the view's points here, so the dispatcher is
// handed points for every phase. The finger's id goes through unchanged, so that one finger's
// phases can be matched.
void queueTouch(engine::TouchPhase phase, jint id, jfloat x, jfloat y) {
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    engine::Director::instance().getTouchDispatcher().queue(phase, id, view->pixelToPoint({x, y}));
}

/// A Java string as UTF-8; empty for null.
std::string text(JNIEnv* env, jstring string) {
    // GetStringUTFChars must not be given null.
    if (!string) return {};
    const char* chars = env->GetStringUTFChars(string, nullptr);
    // A null result means that the VM ran out of memory and has an exception pending. It is
    // cleared because most JNI calls are not allowed while one is pending; the caller then gets
    // the same empty string as for null.
    if (!chars) {
        env->ExceptionClear();
        return {};
    }
    // The copy is made before the release, after which the characters may no longer be read.
    std::string copy(chars);
    env->ReleaseStringUTFChars(string, chars);
    return copy;
}

}  // namespace

// The VM calls this while it loads the library, before loadLibrary returns to the Java class, so
// the bridge has its VM before the host can go on to use the natives below.
BRELO_EXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    brelo::setJavaVM(vm);
    // The lowest JNI version that the library needs; the VM refuses the library if it does not
    // support the version returned.
    return JNI_VERSION_1_4;
}

// The engine's glue: com.corvex.brelo.engine.EngineView.

BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeSetPaths(JNIEnv* env, jclass, jstring resources,
                                                                         jstring writable) {
    // A null path arrives as an empty string, through text().
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(text(env, resources));
    files.setWritablePath(text(env, writable));
}

/// The device's language as its ISO 639-1 code, e.g. "ja"; empty leaves it to the environment.
BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeSetLanguage(JNIEnv* env, jclass, jstring code) {
    using engine::LanguageType;
    // Codes are compared whole and with their case, so "ja" is found but "JA" or "ja-JP" is not.
    static constexpr std::pair<std::string_view, LanguageType> kCodes[] = {
        {"en", LanguageType::English}, {"ja", LanguageType::Japanese}, {"zh", LanguageType::Chinese},
        {"fr", LanguageType::French},  {"de", LanguageType::German},   {"es", LanguageType::Spanish},
        {"it", LanguageType::Italian}, {"ru", LanguageType::Russian},  {"ko", LanguageType::Korean},
    };
    const std::string language = text(env, code);
    // There are three outcomes: "fr" gives French, a code outside the table such as "pt" gives
    // Other, and an empty or null code leaves the optional without a value, which means no
    // override.
    std::optional<LanguageType> chosen;
    if (!language.empty()) {
        chosen = LanguageType::Other;
        for (const auto& [known, type] : kCodes) {
            if (language == known) chosen = type;
        }
    }
    engine::setLanguageOverride(chosen);
}

/// The renderer's native initialisation, on every creation of the GL context.
BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // Read before surfaceCreated, because the launch sets the director's view: asked afterwards, a
    // first surface would look like a later one.
    const bool launching = !engine::Director::instance().getOpenGLView();
    brelo::surfaceCreated(width, height);
    // The tour replaces the running scene, so it has to come after the launch has run the title. A
    // context made anew later does not start it again.
    if (launching) brelo::startTourIfAsked();
}

// One call is one turn of the director's loop; the host sets the pace by how often it calls.
BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeRender(JNIEnv*, jclass) {
    engine::Director::instance().mainLoop();
}

// This and the three entries below only queue the touch with its phase; no scene is called from
// here directly.
BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeTouchBegan(JNIEnv*, jclass, jint id, jfloat x,
                                                                           jfloat y) {
    queueTouch(engine::TouchPhase::Began, id, x, y);
}

BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeTouchMoved(JNIEnv*, jclass, jint id, jfloat x,
                                                                           jfloat y) {
    queueTouch(engine::TouchPhase::Moved, id, x, y);
}

BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeTouchEnded(JNIEnv*, jclass, jint id, jfloat x,
                                                                           jfloat y) {
    queueTouch(engine::TouchPhase::Ended, id, x, y);
}

// Kept apart from Ended, so that a gesture the system takes away can be told from a finger that
// was lifted.
BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeTouchCancelled(JNIEnv*, jclass, jint id, jfloat x,
                                                                               jfloat y) {
    queueTouch(engine::TouchPhase::Cancelled, id, x, y);
}

// Queued like the touches, for the keypad dispatcher to hand on.
BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeKeyBack(JNIEnv*, jclass) {
    engine::Director::instance().getKeypadDispatcher().queue(engine::Key::Back);
}

BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeKeyMenu(JNIEnv*, jclass) {
    engine::Director::instance().getKeypadDispatcher().queue(engine::Key::Menu);
}

/// A reading in g, the time in seconds.
BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeAccelerated(JNIEnv*, jclass, jfloat x, jfloat y,
                                                                            jfloat z, jdouble timestamp) {
    // The braces fill the reading in the order x, y, z, time; the time stays a double while the
    // axes are floats.
    engine::Director::instance().getAccelerometer().queue({x, y, z, timestamp});
}

// enterBackground first has the render textures read back from GL, so the host must call this on
// the thread that owns the context, while the context is still current.
BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativePause(JNIEnv*, jclass) {
    brelo::enterBackground();
}

// Restarts the animation and the music only. If the context was lost meanwhile, nativeInit is what
// rebuilds the GL resources.
BRELO_EXPORT void Java_com_corvex_brelo_engine_EngineView_nativeResume(JNIEnv*, jclass) {
    brelo::enterForeground();
}

// The host's service class.

BRELO_EXPORT void Java_com_corvex_brelo_template_PubShareService_changeTotalMoney(JNIEnv*, jobject) {
    PubShareService::changeTotalMoney();
}

// The jobject shows an instance method on the Java side, unlike the static natives of EngineView.
// May come from any thread, as the answer is moved to the main one.
BRELO_EXPORT void Java_com_corvex_brelo_template_PubShareService_pictureDidSave(JNIEnv*, jobject, jint result) {
    PubShareService::pictureDidSave(result);
}
