/*
 * Creates an SDL window with a GL ES context for it, and takes both down again. Opening starts the
 * video subsystem if needed, sets the context attributes, loads GL once per process and then fills
 * a new object step by step, ending with the same context code that a renewal uses. A step that
 * fails leaves SDL's message in the error string, and the half-built object's destructor releases
 * whatever was already made.
 */
#include "Window.h"

#include <SDL.h>

namespace drive {

std::unique_ptr<Window> Window::open(int width, int height, bool visible, std::string& error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // The GL libraries stay loaded for the life of the process: unloading them with the last window would take the
    // driver's own allocations with them, and a leak checker could no longer tell whose they are.
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!loaded) {
        error = std::string("no OpenGL: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    std::unique_ptr<Window> window(new Window());
    window->window_ =
        SDL_CreateWindow("Brelo's Pizza Day", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    window->width_ = width;
    window->height_ = height;
    if (!window->makeContext(error)) return nullptr;
    return window;
}

bool Window::makeContext(std::string& error) {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL ES 2.0: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(0);
    return true;
}

// Anything GL made in the old context is gone afterwards and has to be made again. On failure
// context_ is null while the window stays.
bool Window::renewContext(std::string& error) {
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    return makeContext(error);
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

// The context goes before its window; either is null if opening stopped partway.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

}  // namespace drive
