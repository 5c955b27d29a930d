/*
 * Plays a harness live from its window. Each turn of the loop passes all waiting SDL events on,
 * steps one frame, then sleeps until the next frame is due, so input reaches the harness before
 * the frame that follows it. Whether the left button is held is kept by the loop, so motion and
 * release count only after a press.
 */
#include "Player.h"

#include <SDL.h>

#include "Harness.h"

namespace drive {

namespace {

/// A mouse position in the window's pixels as a window point.
engine::Vec2 pointOf(SDL_Window* window, int x, int y) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // The window is 320 points wide whatever its pixels, with y growing upwards: in a 640x960
    // window the mouse at (320, 240) becomes (160, 360).
    float scale = 320.0f / static_cast<float>(w);
    return {static_cast<float>(x) * scale, static_cast<float>(h - y) * scale};
}

/// Passes one event on; false when the player closes the window.
bool handle(Harness& harness, const SDL_Event& event, bool& pressed) {
    SDL_Window* window = harness.stage().window().sdlWindow();
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pressed = true;
                harness.down(0, pointOf(window, event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (pressed) harness.move(0, pointOf(window, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && pressed) {
                pressed = false;
                harness.up(0, pointOf(window, event.button.x, event.button.y));
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) harness.back();
            break;
        default:
            break;
    }
    return true;
}

}  // namespace

void play(Harness& harness) {
    // Integer division gives 16 ms.
    constexpr Uint64 kFrameMs = 1000 / 60;
    bool pressed = false;
    Uint64 next = SDL_GetTicks64();
    while (true) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (!handle(harness, event, pressed)) return;
        }
        harness.step();
        // A player watches in real time; commands never wait.
        next += kFrameMs;
        Uint64 now = SDL_GetTicks64();
        if (next > now) {
            SDL_Delay(static_cast<Uint32>(next - now));
        } else {
            // A late frame restarts the schedule from now, so a long stall is not followed by a
            // burst of frames without a wait.
            next = now;
        }
    }
}

}  // namespace drive
