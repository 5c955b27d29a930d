// What the three ways of drawing share: the same sprites, moving and turning the same way, from the same 16 pictures.
#pragma once

#include <array>
#include <filesystem>
#include <vector>

namespace bench {

inline constexpr int kWidth = 640, kHeight = 960;
/// The world in points: 2 pixels a point.
inline constexpr float kPointsWide = 320, kPointsHigh = 480;
inline constexpr int kPictures = 16;
/// Pixels on each side of a picture, and so of a sprite on screen.
inline constexpr int kPictureSize = 32;
inline constexpr float kFrame = 1.0f / 60;

/// A sprite's motion: it bounces off the window's edges and turns at its own speed.
struct Mover {
    float x, y, vx, vy;
    /// Degrees clockwise, and degrees a second.
    float angle, spin;
    int picture;

    void advance(float dt);
};

/// `count` movers, the same on every call.
[[nodiscard]] std::vector<Mover> makeMovers(int count);

/// Picture `i`: a disc of its own colour on transparency, straight RGBA, top row first.
[[nodiscard]] std::vector<unsigned char> picturePixels(int i);

/// A package of the 16 pictures (picture0.png ... picture15.png) at 2 pixels a point, removed with the object.
class Package {
public:
    Package();
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] static std::string pictureName(int i);

private:
    std::filesystem::path path_;
};

/// Waits until everything drawn so far has reached the current framebuffer, so that a frame's time is all its work.
void finishDrawing();

}  // namespace bench
