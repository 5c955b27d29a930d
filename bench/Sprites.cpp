/*
 * Makes the moving sprites and their pictures from fixed arithmetic, so that every renderer
 * compared draws equal frames. The pictures come as raw pixels from picturePixels, or as PNG files
 * in a temporary folder that a Package writes with them and removes at its end. A caller makes its
 * movers once, advances each by the frame's time, and calls finishDrawing after drawing through
 * OpenGL ES.
 */
#include "Sprites.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Image.h"
#include "engine/core/Plist.h"

namespace bench {

void Mover::advance(float dt) {
    x += vx * dt;
    y += vy * dt;
    // Putting the mover back on the edge matters as much as turning it: left outside, it could
    // turn again on the next step and stick there. At 319.5 with speed 60, a step of 1/60 gives
    // 320.5, so it goes on from 320 at -60.
    if (x < 0 || x > kPointsWide) vx = -vx, x = std::clamp(x, 0.0f, kPointsWide);
    if (y < 0 || y > kPointsHigh) vy = -vy, y = std::clamp(y, 0.0f, kPointsHigh);
    // fmod keeps the sign, so a sprite with a negative spin runs through angles down to -360.
    angle = std::fmod(angle + spin * dt, 360.0f);
}

std::vector<Mover> makeMovers(int count) {
    // A fixed sequence of its own, so that every way draws the same frames.
    unsigned state = 12345;
    // A linear congruential generator that relies on unsigned wrap-around. It leaves out the
    // lowest 8 bits, which repeat soonest, and maps the next 16 onto low to high, both ends
    // included.
    auto next = [&state](float low, float high) {
        state = state * 1103515245u + 12345u;
        return low + (high - low) * static_cast<float>((state >> 8) & 0xffff) / 65535.0f;
    };
    std::vector<Mover> movers;
    for (int i = 0; i < count; ++i) {
        // Values in braces are evaluated from left to right, so the draws from the sequence fall
        // to the same fields with any compiler. Pictures are dealt in turn: mover 17 gets picture
        // 1.
        movers.push_back({next(0, kPointsWide), next(0, kPointsHigh), next(-80, 80), next(-80, 80), next(0, 360),
                          next(-180, 180), i % kPictures});
    }
    return movers;
}

std::vector<unsigned char> picturePixels(int i) {
    std::vector<unsigned char> pixels(kPictureSize * kPictureSize * 4);
    float hue = static_cast<float>(i) / kPictures * 6.28318f;
    // Maps the cosine's -1 to 1 onto 0 to 255. The three channels are a third of a turn apart:
    // picture 0 gets 255, 63, 63.
    auto channel = [hue](float shift) { return static_cast<unsigned char>(127.5f + 127.5f * std::cos(hue + shift)); };
    unsigned char r = channel(0), g = channel(2.094f), b = channel(4.189f);
    float middle = (kPictureSize - 1) / 2.0f;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            float distance = std::hypot(static_cast<float>(x) - middle, static_cast<float>(y) - middle);
            // Coverage falls from 1 to 0 over the last pixel of the radius, which smooths the rim.
            // Pixel (31, 15) is 15.51 from the middle, so its coverage is 0.49 and its alpha 125.
            float coverage = std::clamp(kPictureSize / 2.0f - distance, 0.0f, 1.0f);
            unsigned char* p = &pixels[(y * kPictureSize + x) * 4];
            p[0] = r, p[1] = g, p[2] = b;
            p[3] = static_cast<unsigned char>(coverage * 255);
        }
    }
    return pixels;
}

std::string Package::pictureName(int i) {
    return "picture" + std::to_string(i) + ".png";
}

// The process id in the name keeps benches running side by side out of each other's folders.
Package::Package() : path_(std::filesystem::temp_directory_path() / ("bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
    for (int i = 0; i < kPictures; ++i) {
        engine::Image image{kPictureSize, kPictureSize, picturePixels(i)};
        engine::premultiplyAlpha(image.pixels);
        if (!engine::saveImagePng(image, (path_ / pictureName(i)).string())) throw std::runtime_error("no package");
    }
    engine::PlistValue package(engine::PlistValue::Dict{});
    package.set("pixelsPerPoint", 2);
    if (!engine::writeFileAtomically((path_ / "package.plist").string(), engine::writePlistXml(package))) {
        throw std::runtime_error("no package");
    }
}

Package::~Package() {
    // With an error code remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void finishDrawing() {
    // Reading a pixel waits for the rasteriser; glFinish alone may leave a software one's tiles for later.
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

}  // namespace bench
