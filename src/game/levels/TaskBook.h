// The task book in the top-left corner of a tool level: a small picture of a notebook that opens, when tapped, to a
// page listing the level's steps, one tool picture per step in two columns, and a tick on every finished step.
// Ticking a step wobbles the closed book and bursts stars at it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine

namespace levels {

/// The book's page, which is also the closed book.
inline constexpr const char* kBookPage = "ts_tsb_1.png";

/// Where one level puts the parts of its book. Fractions are of the page's size (Wb x Hb), of a row's (Wr x Hr)
/// or of the tick's (Wt); the rest is in points of the layer that holds the book.
struct BookPlan {
    /// The steps' tool pictures, in step order.
    std::vector<std::string> icons;
    /// Where the closed book rests, and where the stars of a tick burst.
    engine::Vec2 rest, burst;
    /// Centre of the first row, and how far the second column stands from the first.
    engine::Vec2 firstRow{0.3f, 0.54f};
    float columnStep = 0.4f;
    /// The tick's left middle, from its row's centre: a Wr + b Wt across, c Hr up.
    float tickAcrossRow = 0.24f, tickAcrossTick = 0, tickUp = -0.2f;
    /// Whether a tick belongs to its row, and so lies under the row's tool picture, or to the page, over it.
    bool tickUnderIcon = true;
    /// The close button's centre, from the page's top-right corner less half the button.
    engine::Vec2 closeShift;
};

class TaskBook {
public:
    static constexpr float kClosedScale = 0.2f;
    static constexpr float kMotion = 0.2f;

    /// Builds the closed book in `layer` at z 10; its stars go to z 11. The book's and the close button's taps
    /// go to `onOpen` and `onClose`.
    void build(engine::Node* layer, const BookPlan& plan, std::function<void()> onOpen, std::function<void()> onClose);

    /// Moves the page to `centre` (a point of `space`) and enlarges it; the book takes no tap until it has settled.
    void open(const engine::Node* space, engine::Vec2 centre);
    /// Takes the page back to its corner, then `arrived`.
    void close(std::function<void()> arrived);
    /// Back in its corner: the book can be opened again, and the close button hides.
    void settle();

    /// Ticks `step` (once), then wobbles the book and bursts stars; `wobbled` hears when the wobble is over. The
    /// wobble is the only motion that a tick restarts: an opening or closing book carries on.
    void tick(int step, std::function<void()> wobbled);
    [[nodiscard]] bool isDone(int step) const;
    [[nodiscard]] bool allDone() const;
    [[nodiscard]] int steps() const { return static_cast<int>(done_.size()); }

    [[nodiscard]] engine::MenuItemImage* bookItem() const { return book_; }
    [[nodiscard]] engine::MenuItemImage* closeItem() const { return close_; }
    [[nodiscard]] const std::vector<engine::Sprite*>& rows() const { return rows_; }

private:
    void addTick(int step);

    engine::Node* layer_ = nullptr;
    BookPlan plan_;
    engine::MenuItemImage* book_ = nullptr;
    engine::MenuItemImage* close_ = nullptr;
    engine::Node* closeMenu_ = nullptr;
    std::vector<engine::Sprite*> rows_;
    std::vector<bool> done_;
};

}  // namespace levels
