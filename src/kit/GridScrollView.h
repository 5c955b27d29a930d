// A vertically scrolling grid of tappable cells, filled row by row from the top left. A grid that fits its view
// does not scroll, and a finger that drags the grid chooses no cell. The main game's chooser and the mini-games'
// main page are this one, each with its own source of cells and its own decoration.
#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {
class MenuItem;
}
class QZMenu;

namespace kit {

/// How many rows a grid of `cells` in rows of `perRow` takes, and how many cells its last row has.
struct GridRows {
    int rows = 0;
    int lastRow = 0;
};
[[nodiscard]] GridRows gridRows(int cells, int perRow);

class GridScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    static constexpr int kTouchPriority = -129;
    /// A drag step of more than this, in points, makes the cells stop taking the finger.
    static constexpr float kTapSlop = 5;
    /// The scale the cells are built at, and grow from.
    static constexpr float kBuiltScale = 0.1f;

    using engine::ScrollView::init;
    /// Sets the initial values and listens to its own scrolling.
    void initScrollView();
    /// A grid of type T showing `viewSize` of `container`, for the frame's pool; or null.
    template <class T>
    [[nodiscard]] static T* createGrid(engine::Size viewSize, engine::Node* container) {
        return engine::createNodeWith<T>(
            [](T* view, engine::Size size, engine::Node* content) {
                if (!view->init(size, content)) return false;
                view->initScrollView();
                return true;
            },
            viewSize, container);
    }
    /// Builds the grid anew from the source.
    void reloadData();

    [[nodiscard]] const std::vector<engine::MenuItem*>& cells() const { return cells_; }
    [[nodiscard]] bool isScrollingEnabled() const { return scrollingEnabled_; }
    /// Cells stop taking touches for good: the grid is going away.
    void freezeCells();

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override { (void)view; }

protected:
    // The source of the cells.
    [[nodiscard]] virtual int sourceCellCount() = 0;
    [[nodiscard]] virtual int sourceCellsPerRow() = 0;
    [[nodiscard]] virtual engine::Size sourceCellSize() = 0;
    [[nodiscard]] virtual engine::MenuItem* sourceCell(int index) = 0;
    /// Extra rows above the cells, e.g. for a header.
    [[nodiscard]] virtual int headerRows() const { return 0; }
    /// Adds what goes over the cells, once the container of `height` points is in place.
    virtual void decorate(engine::Node* container, float height) {
        (void)container;
        (void)height;
    }

private:
    void setCellsEnabled(bool enabled);

    int cellCount_ = 0;
    engine::Size cellSize_;
    QZMenu* cellsMenu_ = nullptr;
    std::vector<engine::MenuItem*> cells_;
    float lastOffset_ = 0;
    bool scrollingEnabled_ = true;
    bool frozen_ = false;
};

}  // namespace kit
