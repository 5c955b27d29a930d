// The measure for the player's start: the player's own window with its OpenGL ES 2.0 context, a Java VM started
// with the player's options that loads nothing, and one cleared frame shown. With BRELO_QUIT_AFTER_FIRST_FRAME set,
// the window reports that frame on standard output as the player's does, and with BRELO_REPORT_PEAK set the program
// its peak memory at the end.
#include <SDL.h>
#include <jni.h>

#include <cstdio>
#include <string>
#include <vector>

#include "PeakMemory.h"
#include "Window.h"

namespace {

using ClearColor = void (*)(float, float, float, float);
using Clear = void (*)(unsigned);
constexpr unsigned kColorBufferBit = 0x4000;

/// The options of the player's VM, kept in step with its own.
bool startJava(JavaVM*& vm) {
    std::vector<std::string> lines = {"-Xrs", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1"};
    std::vector<JavaVMOption> options;
    for (auto& line : lines) options.push_back({line.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    void* env = nullptr;
    return JNI_CreateJavaVM(&vm, &env, &arguments) == JNI_OK;
}

}  // namespace

int main() {
    std::string error;
    auto window = play::Window::open(0, 0, error);
    if (!window) {
        std::fprintf(stderr, "empty_start: %s\n", error.c_str());
        return 1;
    }
    JavaVM* vm = nullptr;
    if (!startJava(vm)) {
        std::fputs("empty_start: the Java VM does not start\n", stderr);
        return 1;
    }
    auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    if (clearColor && clear) {
        clearColor(1, 1, 1, 1);
        clear(kColorBufferBit);
    }
    window->present();
    vm->DestroyJavaVM();
    window.reset();
    SDL_Quit();
    play::reportPeakMemoryIfAsked();
    return 0;
}
