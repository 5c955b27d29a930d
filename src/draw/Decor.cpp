/*
 * Builds button backgrounds from sprite frames, lays pictures on them and maps a pen type to its
 * fixed list of picture layers. The lists name frames and tint roles only; applying the actual
 * colours is left to the caller.
 */
#include "draw/Decor.h"

#include <array>

#include "engine/scene/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"

using namespace engine;

namespace TavrelDraw {

namespace {

constexpr std::array<PenLayer, 2> kPencil{{{"draw_qbicd.png", PenTint::PenColor}, {"draw_qbic.png", PenTint::None}}};
constexpr std::array<PenLayer, 3> kHighlighter{
    {{"draw_ygbicd.png", PenTint::PenColor}, {"draw_ygbic.png", PenTint::None}, {"draw_ygbicg.png", PenTint::Glow}}};
constexpr std::array<PenLayer, 3> kTwoColourPen{
    {{"draw_ssicd1.png", PenTint::Outside}, {"draw_ssicd2.png", PenTint::Inside}, {"draw_ssic.png", PenTint::None}}};
constexpr std::array<PenLayer, 2> kChalk{{{"draw_fbicd.png", PenTint::PenColor}, {"draw_fbic.png", PenTint::None}}};
constexpr std::array<PenLayer, 1> kColourPen{{{"draw_sbic.png", PenTint::None}}};

}  // namespace

Scale9Sprite* frameBackground(const std::string& frame) {
    return Scale9Sprite::createWithSpriteFrameName(frame);
}

Sprite* addLayer(Node* background, const std::string& frame, float scale, float drop) {
    Sprite* layer = Sprite::createWithSpriteFrameName(frame);
    // Without a background the new sprite is still returned, but with no parent.
    if (!layer || !background) return layer;
    Size size = background->getContentSize();
    // A nine-patch may be stretched, so its original size is used for centring: 100 by 60 with a
    // drop of 4 gives (50, 26).
    if (auto* patch = dynamic_cast<Scale9Sprite*>(background)) size = patch->getOriginalSize();
    layer->setPosition(size.width / 2, size.height / 2 - drop);
    layer->setScale(scale);
    background->addChild(layer);
    return layer;
}

// Type 0 and any number outside 1 to 4 give the pencil. The spans view constant arrays, so they
// stay valid for the whole run.
std::span<const PenLayer> penPictureLayers(int penType) {
    switch (penType) {
        case 1:
            return kHighlighter;
        case 2:
            return kTwoColourPen;
        case 3:
            return kChalk;
        case 4:
            return kColourPen;
        default:
            return kPencil;
    }
}

}  // namespace TavrelDraw
