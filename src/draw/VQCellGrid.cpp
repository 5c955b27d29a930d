/*
 * Keeps a set of button cells, places them in rows and lets one be chosen at a time. A touch goes
 * from the cell's handler to penCellSelectedCallback, which turns the tag back into an index,
 * moves the selection and, if a listener is set, runs the selector. Layout and selection act on
 * the cells present at the time, so setAllButtons comes first.
 */
#include "draw/VQCellGrid.h"

#include <algorithm>

using namespace engine;

namespace TavrelDraw {

bool VQCellGrid::initWithWidthAndHeight(float width, float height) {
    setContentSize({width, height});
    allButtons.clear();
    listener = nullptr;
    valueChangedSelector = nullptr;
    return true;
}

void VQCellGrid::setSelectedIndex(int index) {
    selectedIndex = index;
    if (allButtons.empty()) return;
    for (auto& cell : allButtons) cell->setEnabled(true);
    // An index outside the cells, such as -1, is still stored but leaves every cell enabled.
    if (index >= 0 && index < static_cast<int>(allButtons.size())) {
        allButtons[static_cast<size_t>(index)]->setEnabled(false);
    }
}

void VQCellGrid::setAllButtons(Cells cells) {
    for (auto& cell : allButtons) removeChild(cell.get(), true);
    allButtons = std::move(cells);
    for (auto& cell : allButtons) addChild(cell.get());
}

void VQCellGrid::setLayout(std::vector<int> rows) {
    layout = std::move(rows);
    if (layout.empty()) return;
    int columns = *std::max_element(layout.begin(), layout.end());
    auto rowCount = static_cast<double>(layout.size());
    const Size& size = getContentSize();
    double w = size.width / std::max(columns, 1);
    double h = size.height / rowCount;
    size_t next = 0;
    for (size_t k = 0; k < layout.size() && next < allButtons.size(); ++k) {
        for (int j = 0; j < layout[k] && next < allButtons.size(); ++j, ++next) {
            // Cells sit at the middle of their slot, and y grows upwards. In a 200 by 100 grid
            // with rows {3, 4}, slots are 50 by 50: cell 0 is at (25, 75) and cell 3 at (25, 25).
            allButtons[next]->setPosition(static_cast<float>(w * (j + 0.5)),
                                          static_cast<float>(h * (rowCount - static_cast<double>(k) - 0.5)));
        }
    }
}

void VQCellGrid::penCellSelectedCallback(Object* sender) {
    auto* cell = dynamic_cast<Node*>(sender);
    if (!cell) return;
    setSelectedIndex(cell->getTag() - kFirstCellTag);
    if (listener && valueChangedSelector) valueChangedSelector(this);
}

VQPlusControlButton* VQCellGrid::makeCell(VQCellGrid* grid, int index, Scale9Sprite* normal, Scale9Sprite* disabled) {
    VQPlusControlButton* cell = VQPlusControlButton::create();
    if (!cell || !normal) return nullptr;
    cell->setBackgroundSpriteForState(normal, ControlState::Normal);
    if (disabled) cell->setBackgroundSpriteForState(disabled, ControlState::Disabled);
    cell->setPreferredSize(normal->getOriginalSize());
    cell->setZoomOnTouchDown(false);
    cell->setTag(kFirstCellTag + index);
    // The handler holds the grid as a plain pointer, so the grid must outlive the taps of its
    // cells.
    cell->addHandler(ControlEvent::TouchDown, [grid](Object* sender) { grid->penCellSelectedCallback(sender); });
    return cell;
}

}  // namespace TavrelDraw
