#include "Window.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace play {

namespace {

constexpr std::uint64_t kFrame = 1'000'000'000 / 60;
constexpr int kDefaultWidth = 640, kDefaultHeight = 960;

std::uint64_t now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<std::uint64_t>(time.tv_sec) * 1'000'000'000 + static_cast<std::uint64_t>(time.tv_nsec);
}

void sleepUntil(std::uint64_t when) {
    timespec time{static_cast<time_t>(when / 1'000'000'000), static_cast<long>(when % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &time, nullptr) == EINTR) {
    }
}

/// `width` x `height`, shrunk to the screen's usable part with room for the window's frame.
void fitToScreen(int& width, int& height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double scale =
        std::min({1.0, (usable.h - 48) / static_cast<double>(height), (usable.w - 16) / static_cast<double>(width)});
    if (scale >= 1 || scale <= 0) return;
    width = std::max(1, static_cast<int>(std::floor(width * scale)));
    height = std::max(1, static_cast<int>(std::floor(height * scale)));
}

}  // namespace

std::unique_ptr<Window> Window::open(int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drawing nowhere when it finds no display; only someone who asks for that gets it.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
        error = "no display (set DISPLAY or WAYLAND_DISPLAY)";
        return nullptr;
    }
    if (width <= 0 || height <= 0) {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
    fitToScreen(width, height);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    std::unique_ptr<Window> window(new Window());
    window->window_ = SDL_CreateWindow("Brelo's Pizza Day", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_ || SDL_GL_MakeCurrent(window->window_, window->context_) != 0) {
        error = std::string("no OpenGL ES 2.0: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_GetDrawableSize(window->window_, &window->width_, &window->height_);
    window->pixelScale_ = static_cast<float>(window->width_) / static_cast<float>(width);

    // Where the screen itself runs at 60 a second, its vertical sync paces the frames without tearing; on any
    // other the clock below does it alone.
    SDL_DisplayMode mode{};
    const bool sixty = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window->window_), &mode) == 0 &&
                       mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
    window->vsync_ = sixty && SDL_GL_SetSwapInterval(1) == 0;
    if (!window->vsync_) SDL_GL_SetSwapInterval(0);
    window->quitAfterFirstFrame_ = SDL_getenv("BRELO_QUIT_AFTER_FIRST_FRAME") != nullptr;
    window->paced_ = SDL_getenv("BRELO_TOUR") == nullptr;
    window->finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    return window;
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
    // The game draws into this context alone; whatever else drew meanwhile must not keep another current.
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
    if (quitAfterFirstFrame_) {
        quitAfterFirstFrame_ = false;
        std::fputs("first frame\n", stdout);
        std::fflush(stdout);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return;
    }
    if (!paced_) {
        // Unpaced, the driver would queue frames faster than it draws them: each one is finished before the next.
        if (finish_) finish_();
        return;
    }
    const std::uint64_t time = now();
    if (vsync_) {
        // The swap waited for the screen; the clock only keeps a swap that does not wait from racing, and wakes
        // early enough not to miss the next refresh.
        sleepUntil(time + kFrame * 3 / 4);
        return;
    }
    due_ = due_ == 0 || time > due_ + kFrame ? time + kFrame : due_ + kFrame;
    sleepUntil(due_);
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

}  // namespace play
