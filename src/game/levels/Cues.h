// The small signs that every tool level shows the same way: stars that burst where something was done, blinking
// arrows on the targets of a step, the hint picture of the tool in hand, and the balloons that rise at the end.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Node;
class Sprite;
}  // namespace engine

namespace levels {

/// A picture laid out from the art: its file, its top-left corner in art units and its z.
struct Piece {
    const char* picture;
    engine::Vec2 art;
    int z;
};
/// The girl of the dressing and cleaning levels, who stands in the same place in each.
inline constexpr Piece kGirlBody{"body_body.png", {196, 816}, 1};
inline constexpr Piece kGirlShadow{"body_yy.png", {188, 154}, 0};

/// Adds the picture of `piece` to `parent` at its z with its top-left corner at `at`; null, and nothing added,
/// without the picture.
engine::Sprite* addPiece(engine::Node* parent, const Piece& piece, engine::Vec2 at);

/// Shows the whole packaged picture `file` on `sprite`, at the picture's own size.
void showPicture(engine::Sprite* sprite, const std::string& file);
/// Whole packaged pictures shown one after another, `seconds` each.
[[nodiscard]] engine::Animation* frames(std::initializer_list<const char*> files, float seconds);

/// Moves `node` into `parent` at z `z` (and `tag`, unless kept), keeping its place on screen.
void keepPlaceIn(engine::Node* node, engine::Node* parent, int z, int tag);

/// A short burst of stars at `at` in `parent`; it leaves when its last star has gone.
void burstStars(engine::Node* parent, engine::Vec2 at, int z);

/// How an arrow blinks: the dressing and mixing levels wink quickly, the cleaning levels breathe.
enum class Blink { Quick, Slow };

/// The arrows of a level, one slot each, so that a target never gets two.
class ArrowSlots {
public:
    explicit ArrowSlots(int count = 0) : arrows_(static_cast<size_t>(count)) {}

    /// A blinking arrow in `slot`, starting transparent; nothing when the slot has one already.
    engine::Sprite* show(int slot, engine::Node* parent, const char* picture, engine::Vec2 at, int z, Blink blink);
    /// Removes the arrow of `slot`, if any (the level's `changePrompt`).
    void remove(int slot);
    [[nodiscard]] engine::Sprite* at(int slot) const;

private:
    std::vector<engine::Ref<engine::Sprite>> arrows_;
};

/// The picture of the tool in hand, shown in the top-right corner while the tool is dragged.
class HintPicture {
public:
    enum class Style {
        /// One sprite, made at the start, shows each tool's picture in turn; it grows to `shownScale` and, when the
        /// tool is put down, shrinks while it fades in again.
        OneSprite,
        /// A sprite is made for each drag under the banner's band; when the tool is put down it shrinks and fades.
        FreshEach,
    };
    struct Plan {
        Style style = Style::FreshEach;
        float shownScale = 1;
        /// FreshEach: whether a faded picture leaves at once, or stays until the next one replaces it.
        bool removeWhenFaded = true;
        /// FreshEach: the height of the band that the picture hangs under.
        float bandHeight = 0;
    };

    /// OneSprite: the sprite shown from the start, transparent, at `at` in `layer`.
    void build(engine::Node* layer, const Plan& plan, const char* first, engine::Vec2 at, int z);
    /// FreshEach: pictures will go into `layer`.
    void build(engine::Node* layer, const Plan& plan, int z);

    /// The level's `replaceIconPicture`: shows `picture`, taking the place of the one shown.
    void replace(const std::string& picture);
    /// The level's `removeIconPicture`: the picture shown goes.
    void remove();
    [[nodiscard]] engine::Sprite* current() const { return current_.get(); }

private:
    engine::Node* layer_ = nullptr;
    Plan plan_;
    int z_ = 0;
    engine::Ref<engine::Sprite> current_;
};

/// Four balloons rise from the bottom edge of `layer`, swaying; `risen` hears of each once it has left the top.
void releaseBalloons(engine::Node* layer, const std::function<void(engine::Node*)>& risen);
/// How many balloons `releaseBalloons` lets go.
inline constexpr int kBalloons = 4;

}  // namespace levels
