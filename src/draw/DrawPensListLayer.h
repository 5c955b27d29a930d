// The colour cells of the pens menu: 24 in four rows of six for each pen, one rainbow cell for the colour pen.
#pragma once

#include "draw/VQCellGrid.h"

namespace TavrelDraw {

class DrawPensListLayer : public VQCellGrid {
public:
    using PenType = int;

    [[nodiscard]] static DrawPensListLayer* create(float width, float height);
    bool initWithWidthAndHeight(float width, float height) override;

    [[nodiscard]] virtual PenType getPenType() const { return penType; }
    /// Shows the cells of pen `type`, keeping the selected index for the caller to set.
    virtual void setPenType(PenType type);

private:
    [[nodiscard]] Cells cellsFor(PenType type);

    PenType penType = -1;
};

class DrawStampsListLayer : public VQCellGrid {
public:
    [[nodiscard]] static DrawStampsListLayer* create(float width, float height);
    bool initWithWidthAndHeight(float width, float height) override;
    /// The 24 stamps in six rows of four.
    void loadButtons();
};

}  // namespace TavrelDraw
