// A grid of selectable cells, laid in rows from the top left. A cell chooses on touch down; the chosen cell is the
// disabled one, so it shows its second background and takes no taps. The pen colours and the stamps are this grid.
#pragma once

#include <functional>
#include <vector>

#include "draw/VQMenuControlButton.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace TavrelDraw {

class VQCellGrid : public engine::Node {
public:
    /// Cells are tagged with this plus their index.
    static constexpr int kFirstCellTag = 10086;
    using Selector = std::function<void(engine::Object* sender)>;
    using Cells = std::vector<engine::Ref<VQPlusControlButton>>;

    virtual bool initWithWidthAndHeight(float width, float height);

    [[nodiscard]] virtual engine::Object* getListener() const { return listener; }
    virtual void setListener(engine::Object* value) { listener = value; }
    [[nodiscard]] virtual const Selector& getValueChangedSelector() const { return valueChangedSelector; }
    virtual void setValueChangedSelector(Selector selector) { valueChangedSelector = std::move(selector); }
    [[nodiscard]] virtual int getSelectedIndex() const { return selectedIndex; }
    /// Every cell takes taps again but cell `index`.
    virtual void setSelectedIndex(int index);
    [[nodiscard]] virtual const Cells& getAllButtons() const { return allButtons; }
    /// The cells of `cells` take the place of the ones shown.
    virtual void setAllButtons(Cells cells);
    [[nodiscard]] virtual const std::vector<int>& getLayout() const { return layout; }
    /// Cells per row, top row first; a row of none keeps its place.
    virtual void setLayout(std::vector<int> rows);

    /// The action of every cell.
    void penCellSelectedCallback(engine::Object* sender);

    /// A cell for the grid, with its two backgrounds, reporting to `grid`.
    [[nodiscard]] static VQPlusControlButton* makeCell(VQCellGrid* grid, int index, engine::Scale9Sprite* normal,
                                                       engine::Scale9Sprite* disabled);

private:
    engine::Object* listener = nullptr;
    Selector valueChangedSelector;
    int selectedIndex = 0;
    Cells allButtons;
    std::vector<int> layout;
};

}  // namespace TavrelDraw
