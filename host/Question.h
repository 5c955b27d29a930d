// The exit question: a small window of its own over the game's, asking whether to leave, with a yes and a no.
// It needs no more of the desktop than the game's window does, so it works under any X server. Main thread only.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace play {

class Question {
public:
    enum class Answer { Open, Yes, No };

    /// Opens the question over `parent`; null, with the reason in `error`, if it cannot be shown.
    static std::unique_ptr<Question> open(SDL_Window* parent, std::string& error);
    ~Question();
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;

    [[nodiscard]] Uint32 windowId() const { return SDL_GetWindowID(window_); }
    /// An event of the question's window; Open until the player has answered.
    Answer handle(const SDL_Event& event);
    /// Brings the question to the front with the keys.
    void raise() {
        SDL_RaiseWindow(window_);
        SDL_SetWindowInputFocus(window_);
    }
    void draw();

private:
    Question() = default;
    struct Button {
        SDL_Rect box;
        SDL_Texture* label = nullptr;
        SDL_Rect labelBox{};
    };
    SDL_Texture* text(const std::string& line, SDL_Rect& box);
    [[nodiscard]] const Button* buttonAt(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TTF_Font* font_ = nullptr;
    SDL_Texture* message_ = nullptr;
    SDL_Rect messageBox_{};
    Button yes_, no_;
    /// The button Enter chooses; the arrow and tab keys move it.
    bool yesChosen_ = false;
};

}  // namespace play
