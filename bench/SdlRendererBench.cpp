// (c) The same frames through SDL's own 2D renderer on OpenGL ES 2.0: a texture a picture, one copy a sprite.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "Sprites.h"

namespace bench {

namespace {

// Draws the shared movers into a hidden window through SDL's renderer. The constructor sets up the
// window, renderer and textures in that order, each needing the one before, and throws with SDL's
// own message when a step fails. After that, each frame() moves every sprite by one step and draws
// it.
class SdlRenderer {
public:
    explicit SdlRenderer(int count) : movers_(makeMovers(count)) {
        // A renderer is built anew for each run, while the video subsystem stays up between them,
        // so it is started only if it is not running yet.
        if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
        // SDL reads this hint when it creates the renderer, so it has to be set first.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!window_) fail("no window");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) fail("no renderer");
        for (int i = 0; i < kPictures; ++i) {
            // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order
            // in which picturePixels writes them.
            SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                                     kPictureSize, kPictureSize);
            if (!texture) fail("no texture");
            std::vector<unsigned char> pixels = picturePixels(i);
            // The last argument is the length of a row in bytes: 32 pixels of 4 bytes make 128.
            SDL_UpdateTexture(texture, nullptr, pixels.data(), kPictureSize * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            textures_[i] = texture;
        }
    }
    ~SdlRenderer() {
        // Textures belong to the renderer and the renderer to the window, so they go in the
        // reverse order of their making.
        for (SDL_Texture* texture : textures_) {
            if (texture) SDL_DestroyTexture(texture);
        }
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void frame() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        constexpr float kPixelsAPoint = kWidth / kPointsWide, kSide = kPictureSize;
        for (Mover& mover : movers_) {
            mover.advance(kFrame);
            // SDL counts from the top left, in pixels, and turns clockwise as we do.
            SDL_FRect box{mover.x * kPixelsAPoint - kSide / 2, (kPointsHigh - mover.y) * kPixelsAPoint - kSide / 2,
                          kSide, kSide};
            // The null source copies the whole texture, and the null centre turns the sprite about
            // the middle of its box.
            SDL_RenderCopyExF(renderer_, textures_[mover.picture], nullptr, &box, mover.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer_);
        // As the others: wait for the frame's pixels.
        unsigned char pixel[4];
        SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ABGR8888, pixel, 4);
    }

private:
    [[noreturn]] static void fail(const char* what) {
        throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
    }

    std::vector<Mover> movers_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* textures_[kPictures] = {};
};

void sdlRenderer(benchmark::State& state) {
    SdlRenderer renderer(static_cast<int>(state.range(0)));
    // Ten frames go by untimed, so that work done only on first use stays out of the measurement.
    for (int i = 0; i < 10; ++i) renderer.frame();
    for (auto _ : state) renderer.frame();
}

}  // namespace

BENCHMARK(sdlRenderer)->Name("sprites/sdl_renderer")->Arg(200)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace bench
