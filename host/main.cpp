// The desktop player: a window with an OpenGL ES 2.0 context and a Java VM in the part of the phone. The VM's
// classes load the game's library and drive it through its JNI entries, as the phone's host does.
#include <SDL.h>
#include <jni.h>
#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Desktop.h"
#include "Options.h"
#include "PeakMemory.h"
#include "Window.h"

#ifndef BRELO_PLAYER_JAR
#error "the build names the player's classes"
#endif

namespace {

constexpr int kLargeBlock = 128 * 1024;

int fail(const std::string& line) {
    std::fprintf(stderr, "play: %s\n", line.c_str());
    return 1;
}

/// A VM whose classes are the player's; null if it does not start.
JNIEnv* startJava(JavaVM*& vm) {
    std::vector<std::string> lines = {
        std::string("-Djava.class.path=") + BRELO_PLAYER_JAR,
        std::string("-Djava.library.path=") + BRELO_LIBRARY_DIR,
        // The window's own handlers turn Ctrl-C into a quit.
        "-Xrs",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
    };
    std::vector<JavaVMOption> options;
    for (auto& line : lines) options.push_back({line.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

/// Runs the game until the player leaves; false if the Java side failed.
bool runGame(JNIEnv* env, play::Window& window, const std::string& dataDir) {
    if (!play::registerDesktop(env, window)) return false;
    jclass player = env->FindClass("com/corvex/brelo/host/Player");
    jmethodID run =
        player ? env->GetStaticMethodID(player, "run", "(Ljava/lang/String;Ljava/lang/String;II)V") : nullptr;
    if (run) {
        jstring resources = env->NewStringUTF(BRELO_ASSETS_DIR);
        jstring writable = env->NewStringUTF(dataDir.c_str());
        if (resources && writable) {
            env->CallStaticVoidMethod(player, run, resources, writable, window.width(), window.height());
        }
    }
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        return false;
    }
    return run != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // The pictures of a scene, on the GL driver's side too, are large blocks: they go straight back to the system
    // when the scene has gone, instead of the allocator raising its threshold and keeping them in a heap that the
    // next scene's pictures fragment.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    std::string error;
    const auto options = play::parseOptions(argc, argv, error);
    if (!options) return fail(error);
    if (options->help) {
        std::fputs(play::kUsage, stdout);
        return 0;
    }
    const std::string dataDir = options->dataDir.empty() ? play::defaultDataDir() : options->dataDir;
    if (!play::prepareDataDir(dataDir, error)) return fail(error);

    auto window = play::Window::open(options->width, options->height, error);
    if (!window) return fail(error);

    JavaVM* vm = nullptr;
    JNIEnv* env = startJava(vm);
    if (!env) return fail("the Java VM does not start");
    const bool played = runGame(env, *window, dataDir);
    vm->DestroyJavaVM();
    play::closeDesktop();
    window.reset();
    SDL_Quit();
    play::reportPeakMemoryIfAsked();
    return played ? 0 : fail("the game stopped on an error");
}
