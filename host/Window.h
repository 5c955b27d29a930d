// The player's window: an OpenGL ES 2.0 context on a window that fits the screen, shown at 60 frames a second.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace play {

class Window {
public:
    /// A window `width` x `height` pixels, or one that fits the screen for 0 x 0; shrunk, keeping its shape, if
    /// the screen is smaller. Null, with one line in `error`, without a display or OpenGL ES 2.0.
    static std::unique_ptr<Window> open(int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The GL surface in pixels.
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// Surface pixels per window unit of the mouse.
    [[nodiscard]] float pixelScale() const { return pixelScale_; }
    [[nodiscard]] SDL_Window* sdlWindow() const { return window_; }

    /// Shows the frame, then sleeps until the next one is due. Late frames are not made up. With
    /// BRELO_QUIT_AFTER_FIRST_FRAME set, the first frame shown writes the line "first frame" to standard output and
    /// asks to quit at once, for timing the start. With BRELO_TOUR set (the game's walk through its scenes, for
    /// measuring them) frames follow each other as fast as they are drawn.
    void present();

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
    float pixelScale_ = 1;
    bool vsync_ = false;
    bool quitAfterFirstFrame_ = false;
    bool paced_ = true;
    void (*finish_)() = nullptr;
    std::uint64_t due_ = 0;
};

}  // namespace play
