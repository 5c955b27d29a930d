/*
 * Connects the Java side of the game to the SDL window through five native methods. Java calls
 * nextEvent to fetch input: each SDL event goes first to the exit question if one is open, then
 * through translate, which turns it into an event number and three floats. The question, the
 * window pointer and the table of pressed fingers are shared by these functions. registerDesktop
 * has to run first, since it sets the window that the natives use.
 */
#include "Desktop.h"

#include <SDL.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Question.h"
#include "Window.h"

namespace play {

namespace {

// The event numbers of Desktop.java.
enum Event : jint { None, Down, Move, Up, Cancel, Back, Menu, Tilt, Shake, Hidden, Shown, Quit };

// Borrowed, not owned: the Window given to registerDesktop has to outlive every call from Java.
Window* window = nullptr;
/// The exit question while it is open: one at a time, and the game takes no input meanwhile.
std::unique_ptr<Question> question;

/// Small finger ids as a phone gives them, the smallest free one first. The mouse is a finger too.
class Fingers {
public:
    /// Who presses: the mouse (true), or a finger of the touch screen by SDL's id.
    using Presser = std::pair<bool, SDL_FingerID>;

    // Takes the lowest id not in use. With 0 and 1 down, lifting 0 makes the next press 0 again,
    // while the other finger keeps 1.
    int press(Presser presser) {
        int id = 0;
        while (taken(id)) ++id;
        ids_[presser] = id;
        return id;
    }
    /// The id of one that is down, or -1.
    [[nodiscard]] int find(Presser presser) const {
        const auto found = ids_.find(presser);
        return found == ids_.end() ? -1 : found->second;
    }
    // Gives back the id the presser had, or -1 if it was not down; erasing an absent key does
    // nothing.
    int lift(Presser presser) {
        const int id = find(presser);
        ids_.erase(presser);
        return id;
    }

private:
    [[nodiscard]] bool taken(int id) const {
        for (const auto& [presser, used] : ids_) {
            if (used == id) return true;
        }
        return false;
    }
    std::map<Presser, int> ids_;
};

Fingers fingers;
// The true sets the mouse apart from a touch finger whose SDL id is also 0.
const Fingers::Presser kMouse{true, 0};

// What goes to Java with an event: id, x and y for a finger, three axes for a tilt, and zeros for
// events that carry nothing.
struct Fields {
    float values[3] = {};
};

Event finger(const SDL_TouchFingerEvent& touch, Fields& out) {
    const Fingers::Presser presser{false, touch.fingerId};
    int id = -1;
    Event event = None;
    switch (touch.type) {
        case SDL_FINGERDOWN:
            id = fingers.press(presser), event = Down;
            break;
        case SDL_FINGERMOTION:
            id = fingers.find(presser), event = Move;
            break;
        case SDL_FINGERUP:
            id = fingers.lift(presser), event = Up;
            break;
        default:
            break;
    }
    // A finger whose press was never recorded, such as one put down while the question was open,
    // has no id, so its moves and its lift are dropped.
    if (id < 0) return None;
    // SDL gives touch positions as fractions of the window: 0.5 across a width of 640 becomes 320.
    out = {{static_cast<float>(id), touch.x * static_cast<float>(window->width()),
            touch.y * static_cast<float>(window->height())}};
    return event;
}

/// The mouse is a finger while its left button is down.
Event mouse(const SDL_Event& sdl, Fields& out) {
    int id = -1, x = 0, y = 0;
    Event event = None;
    if (sdl.type == SDL_MOUSEMOTION) {
        const bool pressed = (sdl.motion.state & SDL_BUTTON_LMASK) != 0;
        // SDL also reports touches as mouse events under this id. They already arrive as finger
        // events, and would count twice.
        if (sdl.motion.which == SDL_TOUCH_MOUSEID || !pressed) return None;
        id = fingers.find(kMouse);
        event = Move;
        x = sdl.motion.x;
        y = sdl.motion.y;
    } else {
        const auto& button = sdl.button;
        if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return None;
        const bool down = sdl.type == SDL_MOUSEBUTTONDOWN;
        // A second press without a lift between would take a new id and lose the old one, so it is
        // ignored.
        if (down && fingers.find(kMouse) >= 0) return None;
        id = down ? fingers.press(kMouse) : fingers.lift(kMouse);
        event = down ? Down : Up;
        x = button.x;
        y = button.y;
    }
    if (id < 0) return None;
    // Mouse positions come in window units, and the scale brings them to the window's pixels.
    out = {{static_cast<float>(id), static_cast<float>(x) * window->pixelScale(),
            static_cast<float>(y) * window->pixelScale()}};
    return event;
}

// Reads which arrow keys are down now rather than the one that changed, so opposite keys cancel
// out: right alone gives 1, right and left together 0.
Event tilt(Fields& out) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    out = {{static_cast<float>(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]),
            static_cast<float>(keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN]), 0}};
    return Tilt;
}

Event key(const SDL_KeyboardEvent& key, Fields& out) {
    // Arrows come before the check for presses, because letting one go has to send a tilt too, or
    // the device would stay leaning.
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_DOWN:
            return tilt(out);
        default:
            break;
    }
    // The remaining keys act once a press; holding one down does not repeat it.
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

/// The window an event belongs to, or 0 for one of the whole program.
Uint32 windowOf(const SDL_Event& sdl) {
    // SDL numbers its windows from 1, so 0 is free to mean no window.
    switch (sdl.type) {
        case SDL_WINDOWEVENT:
            return sdl.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return sdl.key.windowID;
        case SDL_MOUSEMOTION:
            return sdl.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return sdl.button.windowID;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return sdl.tfinger.windowID;
        default:
            return 0;
    }
}

/// While the question is open it takes the events of both windows: true if it took this one. `quit` asks to end.
bool answer(const SDL_Event& sdl, bool& quit) {
    const Uint32 owner = windowOf(sdl);
    Question::Answer answer = Question::Answer::Open;
    if (owner == question->windowId()) {
        answer = question->handle(sdl);
    } else if (sdl.type == SDL_WINDOWEVENT && sdl.window.event == SDL_WINDOWEVENT_CLOSE) {
        // Closing the game's own window ends the program without waiting for an answer.
        quit = true;
    } else if (sdl.type == SDL_KEYDOWN && sdl.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
        // Escape pressed in the game's window also closes the question, as a No.
        answer = Question::Answer::No;
    } else if (owner == 0 || sdl.type == SDL_WINDOWEVENT) {
        // Events of the whole program and the game window's other changes, such as being hidden,
        // go on to the game. Its keys, mouse and touches fall through and are swallowed.
        return false;
    }
    if (answer != Question::Answer::Open) {
        question.reset();
        // Without a window manager nobody else hands the keys back.
        SDL_RaiseWindow(window->sdlWindow());
        SDL_SetWindowInputFocus(window->sdlWindow());
    }
    quit = quit || answer == Question::Answer::Yes;
    return true;
}

jint JNICALL nextEvent(JNIEnv* env, jclass, jfloatArray fields, jboolean wait) {
    SDL_Event sdl;
    // Waiting in the background, a tenth of a second at a time: the loop sees a quit from elsewhere soon enough.
    while (wait ? SDL_WaitEventTimeout(&sdl, 100) : SDL_PollEvent(&sdl)) {
        bool quit = false;
        // answer() may close the question, so `question` can be empty after this call even though
        // the event was taken.
        if (question && answer(sdl, quit)) {
            if (quit) return Quit;
            continue;
        }
        // What is left of a closed question's window is no news for the game.
        if (const Uint32 owner = windowOf(sdl); owner != 0 && owner != SDL_GetWindowID(window->sdlWindow())) continue;
        // SDL sends a quit of its own only when the last window closes, so the close of the game's
        // window is handled here.
        if (sdl.type == SDL_WINDOWEVENT && sdl.window.event == SDL_WINDOWEVENT_CLOSE) return Quit;
        Fields out;
        // Events that mean nothing to the game are passed over, and the loop goes on to the next
        // one. None is returned only once the queue is empty or the wait has run out.
        if (const Event event = translate(sdl, out); event != None) {
            // Java's array needs room for three floats; a shorter one raises an exception there.
            env->SetFloatArrayRegion(fields, 0, 3, out.values);
            return event;
        }
    }
    return None;
}

void JNICALL present(JNIEnv*, jclass) {
    // The question has no loop of its own: it is drawn each time the game presents a frame.
    if (question) question->draw();
    window->present();
}

jdouble JNICALL clock(JNIEnv*, jclass) {
    // Seconds since SDL started, so 1500 ticks give 1.5. The 64-bit counter does not wrap after 49
    // days as the 32-bit one does.
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

void JNICALL askToLeave(JNIEnv*, jclass) {
    // Asking again while the question is open brings it to the front instead of opening a second
    // one.
    if (question) {
        question->raise();
        return;
    }
    std::string error;
    question = Question::open(window->sdlWindow(), error);
    // On failure `question` stays empty, so the game keeps its input and plays on.
    if (!question) std::fprintf(stderr, "play: the question cannot be shown: %s\n", error.c_str());
}

void JNICALL setBusy(JNIEnv*, jclass, jboolean busy) {
    // The cursors are made on the first call and kept, so switching between them later creates
    // nothing.
    static SDL_Cursor* const wait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    static SDL_Cursor* const arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_SetCursor(busy ? wait : arrow);
}

}  // namespace

void closeDesktop() {
    // The question is a global: without this its window would live until static destruction, after
    // main has returned.
    question.reset();
}

bool registerDesktop(JNIEnv* env, Window& target) {
    // Set before the methods are registered, so that none of them can run without a window.
    window = &target;
    jclass desktop = env->FindClass("com/corvex/brelo/host/Desktop");
    if (!desktop) {
        // A failed lookup leaves a Java exception pending. It is printed and cleared, as most JNI
        // calls are not allowed while one is.
        env->ExceptionDescribe();
        env->ExceptionClear();
        return false;
    }
    const std::array<JNINativeMethod, 5> methods{{
        {const_cast<char*>("nextEvent"), const_cast<char*>("([FZ)I"), reinterpret_cast<void*>(&nextEvent)},
        {const_cast<char*>("present"), const_cast<char*>("()V"), reinterpret_cast<void*>(&present)},
        {const_cast<char*>("clock"), const_cast<char*>("()D"), reinterpret_cast<void*>(&clock)},
        {const_cast<char*>("askToLeave"), const_cast<char*>("()V"), reinterpret_cast<void*>(&askToLeave)},
        {const_cast<char*>("setBusy"), const_cast<char*>("(Z)V"), reinterpret_cast<void*>(&setBusy)},
    }};
    const bool registered = env->RegisterNatives(desktop, methods.data(), methods.size()) == JNI_OK;
    if (!registered) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    // Only the local reference goes; the registered methods stay with the class.
    env->DeleteLocalRef(desktop);
    return registered;
}

}  // namespace play
