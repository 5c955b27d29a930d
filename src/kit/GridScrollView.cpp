/*
 * Lays menu cells out in a scrolling grid and settles whether a finger scrolls or chooses.
 * initScrollView comes first, as it clears the fields and makes the view its own delegate;
 * reloadData then asks the subclass for counts, size and cells. While a drag runs,
 * scrollViewDidScroll turns the cells off, and touchEnded turns them on again unless freezeCells
 * has been called.
 */
#include "kit/GridScrollView.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/QZMenu.h"
#include "kit/QZUtilities.h"

namespace kit {

// Ten cells in rows of 4 give 10 / 4 + 1 = 3 rows with 2 in the last. Eight give 2 rows, the last
// a full 4, where the bare remainder would say 0. No cells, or no room in a row, gives no rows and
// avoids dividing by zero.
GridRows gridRows(int cells, int perRow) {
    if (perRow < 1 || cells < 1) return {};
    if (cells % perRow == 0) return {cells / perRow, perRow};
    return {cells / perRow + 1, cells % perRow};
}

void GridScrollView::initScrollView() {
    cellCount_ = 0;
    cellSize_ = {};
    cellsMenu_ = nullptr;
    cells_.clear();
    lastOffset_ = 0;
    scrollingEnabled_ = true;
    frozen_ = false;
    setDelegate(this);
}

void GridScrollView::reloadData() {
    cellCount_ = 0;
    cellSize_ = {};
    cells_.clear();
    // The pointers are dropped along with the children they point to, which go in the next step.
    cellsMenu_ = nullptr;
    removeAllChildrenWithCleanup(true);

    engine::Size cell = sourceCellSize();
    if (QZUtilities::shouldShowHighRetinaImages()) {
        // Cell sizes are meant for a window 320 wide, so one 640 wide doubles them.
        float k = engine::Director::instance().getWinSize().width / 320;
        cell = {cell.width * k, cell.height * k};
    }
    int count = sourceCellCount(), perRow = sourceCellsPerRow();
    GridRows grid = gridRows(count, perRow);
    cellCount_ = count;
    cellSize_ = cell;

    // Header rows add height but shift no cell: with 3 rows, 1 header row and cells 100 high, the
    // container is 400 and the first row's top is at 300.
    float height = static_cast<float>(grid.rows + headerRows()) * cell.height;
    engine::Layer* container = engine::Layer::create();
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    container->setContentSize({320, height});
    setContainer(container);
    scrollingEnabled_ = height > getViewSize().height;
    setDirection(engine::ScrollDirection::Vertical);
    decorate(container, height);

    std::vector<engine::MenuItem*> items;
    for (int row = 0; row < grid.rows; ++row) {
        int inRow = row == grid.rows - 1 ? grid.lastRow : perRow;
        for (int column = 0; column < inRow; ++column) {
            engine::MenuItem* item = sourceCell(row * perRow + column);
            // A source may return null, which leaves a gap in the grid.
            if (!item) continue;
            item->setAnchorPoint({0.5f, 1});
            item->setPosition(static_cast<float>(column) * cell.width + cell.width / 2,
                              static_cast<float>(grid.rows - row) * cell.height);
            item->setScale(kBuiltScale);
            items.push_back(item);
        }
    }
    cells_ = items;
    cellsMenu_ = QZMenu::createWithArray(items);
    cellsMenu_->setAnchorPoint({0, 0});
    cellsMenu_->setPosition(0, 0);
    container->addChild(cellsMenu_);

    // The top of the grid shows first.
    setContentOffset({0, getViewSize().height - height});
    lastOffset_ = getContentOffset().y;
}

void GridScrollView::setCellsEnabled(bool enabled) {
    if (cellsMenu_) cellsMenu_->setEnabled(enabled);
    for (engine::MenuItem* cell : cells_) cell->setEnabled(enabled);
}

void GridScrollView::freezeCells() {
    // Set so that touchEnded does not turn the cells back on.
    frozen_ = true;
    setCellsEnabled(false);
}

void GridScrollView::registerWithTouchDispatcher() {
    // Before the cells' menu, without swallowing, so that the same finger can both scroll and choose.
    engine::Director::instance().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
}

bool GridScrollView::touchBegan(engine::Touch* touch) {
    return scrollingEnabled_ && ScrollView::touchBegan(touch);
}

void GridScrollView::touchMoved(engine::Touch* touch) {
    if (scrollingEnabled_) ScrollView::touchMoved(touch);
}

void GridScrollView::touchEnded(engine::Touch* touch) {
    if (!scrollingEnabled_) return;
    ScrollView::touchEnded(touch);
    if (!frozen_) setCellsEnabled(true);
}

void GridScrollView::touchCancelled(engine::Touch* touch) {
    if (scrollingEnabled_) ScrollView::touchCancelled(touch);
}

void GridScrollView::scrollViewDidScroll(engine::ScrollView*) {
    float offset = getContentOffset().y;
    // The distance is measured from the previous callback, not from where the drag began: a step
    // from -600 to -594 turns the cells off, one to -596 does not.
    if (isDragging() && std::abs(offset - lastOffset_) > kTapSlop) setCellsEnabled(false);
    lastOffset_ = offset;
}

}  // namespace kit
