/*
 * Builds, draws and answers a small yes-or-no window. open picks the wording by locale, finds a
 * font through fontconfig, renders the three texts once into textures and shows the first picture;
 * draw then only copies those textures. handle turns an event into an answer or moves yesChosen_,
 * which draw reads for the highlight, so a draw has to follow for the move to show. The question
 * owns its font, window, renderer and textures until it is destroyed.
 */
#include "Question.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>

namespace play {

namespace {

// The window is never resized by this code, and the button boxes in open are laid out by hand for
// these numbers; change them together.
constexpr int kWidth = 360, kHeight = 170;
constexpr SDL_Color kInk{80, 50, 30, 255}, kPaper{255, 246, 230, 255}, kButton{255, 214, 150, 255},
    kChosen{255, 170, 80, 255};

// Points at string literals, so nothing is freed. The font is a fontconfig pattern, not a file
// name.
struct Texts {
    const char* message;
    const char* yes;
    const char* no;
    const char* font;
};

/// In the locale's language, as the game speaks it.
Texts texts() {
    // The first variable that is set and not empty decides, in the usual order of precedence:
    // LC_ALL=en_US.UTF-8 with LANG=ja_JP.UTF-8 gives English.
    const char* names[] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    for (const char* name : names) {
        if (name && *name) {
            if (std::strncmp(name, "ja", 2) == 0) return {"ゲームをやめますか？", "はい", "いいえ", ":lang=ja"};
            break;
        }
    }
    return {"Do you want to leave the game?", "Yes", "No", "Comic Neue:bold"};
}

/// The file of the font that fontconfig picks for `pattern`, or empty.
std::string fontFile(const char* pattern) {
    std::string file;
    if (!FcInit()) return file;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* found = FcFontMatch(nullptr, wanted, &result)) {
        FcChar8* path = nullptr;
        // The path belongs to the found pattern, so it is copied into the string before that
        // pattern is destroyed.
        if (FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
        FcPatternDestroy(found);
    }
    FcPatternDestroy(wanted);
    return file;
}

}  // namespace

std::unique_ptr<Question> Question::open(SDL_Window* parent, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("no text: ") + TTF_GetError();
        return nullptr;
    }
    const Texts words = texts();
    // Owned from here on: each early return below runs the destructor, which skips whatever is
    // still null.
    std::unique_ptr<Question> question(new Question());
    const std::string file = fontFile(words.font);
    question->font_ = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), 22);
    if (!question->font_) {
        error = "no font for the question";
        return nullptr;
    }
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = 0, height = 0;
    SDL_GetWindowPosition(parent, &x, &y);
    SDL_GetWindowSize(parent, &width, &height);
    // Centred over the parent: one at 100,50 sized 640x960 puts the question at 100 + 140 = 240
    // and 50 + 395 = 445.
    question->window_ = SDL_CreateWindow("Brelo's Pizza Day", x + (width - kWidth) / 2, y + (height - kHeight) / 2,
                                         kWidth, kHeight, SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
    // Drawn on the CPU into the window's own pixels: a GL context of SDL's would take the game's place.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    question->renderer_ =
        question->window_ ? SDL_CreateRenderer(question->window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!question->renderer_) {
        error = std::string("no window for the question: ") + SDL_GetError();
        return nullptr;
    }
    question->message_ = question->text(words.message, question->messageBox_);
    question->messageBox_.x = (kWidth - question->messageBox_.w) / 2;
    question->messageBox_.y = 40;
    // No on the left and Yes on the right, with 40 pixels at either side and between them: 40 +
    // 120 + 40 + 120 + 40 = 360.
    question->no_.box = {40, 100, 120, 46};
    question->yes_.box = {200, 100, 120, 46};
    for (auto [button, label] : {std::pair{&question->yes_, words.yes}, std::pair{&question->no_, words.no}}) {
        button->label = question->text(label, button->labelBox);
        button->labelBox.x = button->box.x + (button->box.w - button->labelBox.w) / 2;
        button->labelBox.y = button->box.y + (button->box.h - button->labelBox.h) / 2;
    }
    question->raise();
    question->draw();
    return question;
}

// Leaves the box at 0,0 with the text's size, for the caller to place. The texture holds its own
// copy of the pixels, so the surface can go at once.
SDL_Texture* Question::text(const std::string& line, SDL_Rect& box) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, line.c_str(), kInk);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    box = {0, 0, surface->w, surface->h};
    SDL_FreeSurface(surface);
    return texture;
}

// The right and bottom edges lie outside a box: No covers x from 40 to 159. The result points at a
// member, which lets handle compare addresses.
const Question::Button* Question::buttonAt(int x, int y) const {
    const SDL_Point point{x, y};
    if (SDL_PointInRect(&point, &yes_.box)) return &yes_;
    if (SDL_PointInRect(&point, &no_.box)) return &no_;
    return nullptr;
}

// The event's window is not checked here, so the caller must pass on only those that carry
// windowId(). Closing the window counts as No.
Question::Answer Question::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONUP:
            if (const Button* button = buttonAt(event.button.x, event.button.y)) {
                return button == &yes_ ? Answer::Yes : Answer::No;
            }
            return Answer::Open;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    return Answer::No;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                case SDLK_SPACE:
                    return yesChosen_ ? Answer::Yes : Answer::No;
                case SDLK_LEFT:
                case SDLK_RIGHT:
                case SDLK_TAB:
                    // With two buttons one flag is enough, and either arrow or Tab flips it.
                    yesChosen_ = !yesChosen_;
                    return Answer::Open;
                case SDLK_y:
                    return Answer::Yes;
                case SDLK_n:
                    return Answer::No;
                default:
                    return Answer::Open;
            }
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_CLOSE ? Answer::No : Answer::Open;
        default:
            return Answer::Open;
    }
}

void Question::draw() {
    SDL_SetRenderDrawColor(renderer_, kPaper.r, kPaper.g, kPaper.b, kPaper.a);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, message_, nullptr, &messageBox_);
    for (const Button* button : {&yes_, &no_}) {
        // True for exactly one button: with yesChosen_ false, Yes compares true to false and gets
        // the plain fill, No compares false to false and gets the chosen one.
        const SDL_Color fill = (button == &yes_) == yesChosen_ ? kChosen : kButton;
        SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
        SDL_RenderFillRect(renderer_, &button->box);
        SDL_SetRenderDrawColor(renderer_, kInk.r, kInk.g, kInk.b, kInk.a);
        SDL_RenderDrawRect(renderer_, &button->box);
        SDL_RenderCopy(renderer_, button->label, nullptr, &button->labelBox);
    }
    SDL_RenderPresent(renderer_);
}

// Textures go before the renderer, which would otherwise free them itself and leave these pointers
// dangling; the renderer goes before its window.
Question::~Question() {
    for (SDL_Texture* texture : {message_, yes_.label, no_.label}) {
        if (texture) SDL_DestroyTexture(texture);
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (font_) TTF_CloseFont(font_);
}

}  // namespace play
