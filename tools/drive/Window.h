// A window with an OpenGL ES 2.0 context: a hidden offscreen one for tests and the driver, a real one for play.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace drive {

class Window {
public:
    /// Null, with the reason in `error`, if there is no display or no OpenGL ES 2.0.
    static std::unique_ptr<Window> open(int width, int height, bool visible, std::string& error);
    ~Window();

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] SDL_Window* sdlWindow() const { return window_; }
    void swap();
    /// Throws the context away and makes a really new one current, as a phone does after a pause.
    bool renewContext(std::string& error);

private:
    Window() = default;
    bool makeContext(std::string& error);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace drive
