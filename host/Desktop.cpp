#include "Desktop.h"

#include <SDL.h>

#include <array>
#include <map>

#include "Window.h"

namespace play {

namespace {

// The event numbers of Desktop.java.
enum Event : jint { None, Down, Move, Up, Cancel, Back, Menu, Tilt, Shake, Hidden, Shown, Quit };

Window* window = nullptr;

/// Small finger ids as a phone gives them, the smallest free one first; the mouse is a finger too.
class Fingers {
public:
    int press(SDL_FingerID finger) {
        int id = 0;
        while (taken(id)) ++id;
        ids_[finger] = id;
        return id;
    }
    /// The id of a finger that is down, or -1.
    [[nodiscard]] int find(SDL_FingerID finger) const {
        const auto found = ids_.find(finger);
        return found == ids_.end() ? -1 : found->second;
    }
    int lift(SDL_FingerID finger) {
        const int id = find(finger);
        ids_.erase(finger);
        return id;
    }

private:
    [[nodiscard]] bool taken(int id) const {
        for (const auto& [finger, used] : ids_) {
            if (used == id) return true;
        }
        return false;
    }
    std::map<SDL_FingerID, int> ids_;
};

Fingers fingers;
// The mouse's key among the fingers: SDL's finger ids are its own, and never this.
constexpr SDL_FingerID kMouse = -1;

struct Fields {
    float values[3] = {};
};

Event finger(const SDL_TouchFingerEvent& touch, Fields& out) {
    const SDL_FingerID key = touch.fingerId == kMouse ? kMouse + 1 : touch.fingerId;
    int id = -1;
    Event event = None;
    switch (touch.type) {
        case SDL_FINGERDOWN:
            id = fingers.press(key), event = Down;
            break;
        case SDL_FINGERMOTION:
            id = fingers.find(key), event = Move;
            break;
        case SDL_FINGERUP:
            id = fingers.lift(key), event = Up;
            break;
        default:
            break;
    }
    if (id < 0) return None;
    out = {{static_cast<float>(id), touch.x * static_cast<float>(window->width()),
            touch.y * static_cast<float>(window->height())}};
    return event;
}

Event mouse(const SDL_Event& sdl, Fields& out) {
    const bool pressed = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    int id = -1;
    Event event = None;
    float x = 0, y = 0;
    if (sdl.type == SDL_MOUSEMOTION) {
        if (sdl.motion.which == SDL_TOUCH_MOUSEID || !pressed) return None;
        id = fingers.find(kMouse), event = Move, x = static_cast<float>(sdl.motion.x),
        y = static_cast<float>(sdl.motion.y);
    } else {
        const auto& button = sdl.button;
        if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return None;
        x = static_cast<float>(button.x), y = static_cast<float>(button.y);
        if (sdl.type == SDL_MOUSEBUTTONDOWN) {
            id = fingers.find(kMouse) < 0 ? fingers.press(kMouse) : -1, event = Down;
        } else {
            id = fingers.lift(kMouse), event = Up;
        }
    }
    if (id < 0) return None;
    out = {{static_cast<float>(id), x * window->pixelScale(), y * window->pixelScale()}};
    return event;
}

Event tilt(Fields& out) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    out = {{static_cast<float>(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]),
            static_cast<float>(keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN]), 0}};
    return Tilt;
}

Event key(const SDL_KeyboardEvent& key, Fields& out) {
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_DOWN:
            return tilt(out);
        default:
            break;
    }
    if (key.type != SDL_KEYDOWN || key.repeat) return None;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Back;
        case SDL_SCANCODE_MENU:
        case SDL_SCANCODE_F1:
            return Menu;
        case SDL_SCANCODE_SPACE:
            return Shake;
        default:
            return None;
    }
}

Event translate(const SDL_Event& sdl, Fields& out) {
    switch (sdl.type) {
        case SDL_QUIT:
            return Quit;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return finger(sdl.tfinger, out);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return mouse(sdl, out);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return key(sdl.key, out);
        case SDL_WINDOWEVENT:
            if (sdl.window.event == SDL_WINDOWEVENT_MINIMIZED || sdl.window.event == SDL_WINDOWEVENT_HIDDEN) {
                return Hidden;
            }
            if (sdl.window.event == SDL_WINDOWEVENT_RESTORED || sdl.window.event == SDL_WINDOWEVENT_SHOWN) {
                return Shown;
            }
            return None;
        default:
            return None;
    }
}

jint JNICALL nextEvent(JNIEnv* env, jclass, jfloatArray fields, jboolean wait) {
    SDL_Event sdl;
    // Waiting in the background, a tenth of a second at a time: the loop sees a quit from elsewhere soon enough.
    while (wait ? SDL_WaitEventTimeout(&sdl, 100) : SDL_PollEvent(&sdl)) {
        Fields out;
        if (const Event event = translate(sdl, out); event != None) {
            env->SetFloatArrayRegion(fields, 0, 3, out.values);
            return event;
        }
    }
    return None;
}

void JNICALL present(JNIEnv*, jclass) {
    window->present();
}

jdouble JNICALL clock(JNIEnv*, jclass) {
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

jboolean JNICALL askToLeave(JNIEnv*, jclass) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 window->sdlWindow(),
                                 "Brelo's Pizza Day",
                                 "Do you want to leave the game?",
                                 SDL_arraysize(buttons),
                                 buttons,
                                 nullptr};
    int chosen = 0;
    return SDL_ShowMessageBox(&box, &chosen) == 0 && chosen == 1 ? JNI_TRUE : JNI_FALSE;
}

void JNICALL setBusy(JNIEnv*, jclass, jboolean busy) {
    static SDL_Cursor* const wait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    static SDL_Cursor* const arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_SetCursor(busy ? wait : arrow);
}

}  // namespace

bool registerDesktop(JNIEnv* env, Window& target) {
    window = &target;
    jclass desktop = env->FindClass("com/corvex/brelo/host/Desktop");
    if (!desktop) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        return false;
    }
    const std::array<JNINativeMethod, 5> methods{{
        {const_cast<char*>("nextEvent"), const_cast<char*>("([FZ)I"), reinterpret_cast<void*>(&nextEvent)},
        {const_cast<char*>("present"), const_cast<char*>("()V"), reinterpret_cast<void*>(&present)},
        {const_cast<char*>("clock"), const_cast<char*>("()D"), reinterpret_cast<void*>(&clock)},
        {const_cast<char*>("askToLeave"), const_cast<char*>("()Z"), reinterpret_cast<void*>(&askToLeave)},
        {const_cast<char*>("setBusy"), const_cast<char*>("(Z)V"), reinterpret_cast<void*>(&setBusy)},
    }};
    const bool registered = env->RegisterNatives(desktop, methods.data(), methods.size()) == JNI_OK;
    if (!registered) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    env->DeleteLocalRef(desktop);
    return registered;
}

}  // namespace play
