// The entry of the mini-games: the playroom, a top bar with the title and the close button, and a grid of game
// cells. A cell opens its game's instructions; the close button goes back to whatever opened the page.
#pragma once

#include "engine/core/Ref.h"
#include "kit/GridScrollView.h"
#include "minigames/framework/MiniGameBaseLayer.h"

namespace engine {
class MenuItem;
class MenuItemImage;
class Scene;
}  // namespace engine

class MiniGameScrollView;

class MiniGameScrollViewDelegate {
public:
    virtual ~MiniGameScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual int numberOfCellInARow(MiniGameScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) = 0;
};

/// The main page's grid: it scrolls only when its cells do not fit, and a finger that drags it chooses no cell.
class MiniGameScrollView : public kit::GridScrollView {
public:
    /// Opens a grid over the page's scene and returns the layer that holds it.
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate,
                                                          engine::Node* scene = nullptr);
    [[nodiscard]] static MiniGameScrollView* createWithSize(engine::Size viewSize, engine::Node* container);

    void setScrollDelegate(MiniGameScrollViewDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] MiniGameScrollViewDelegate* getScrollDelegate() const { return delegate_; }
    /// Builds the cells anew from the delegate, at their places below the page's bar.
    void reloadData();

protected:
    int sourceCellCount() override;
    int sourceCellsPerRow() override;
    engine::Size sourceCellSize() override;
    engine::MenuItem* sourceCell(int index) override;
    [[nodiscard]] int headerRows() const override { return 1; }

private:
    MiniGameScrollViewDelegate* delegate_ = nullptr;
};

class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
public:
    static constexpr int kCells = 4;

    /// The page; neither who asks nor the prize flag changes it.
    [[nodiscard]] static engine::Scene* scene(int caller, bool keepPrize);
    [[nodiscard]] static MiniGameMainPage* create();
    bool init() override;
    void update(float dt) override;

    void closeMainPage(engine::Object* sender);
    void goBack();
    void selectCellInScrollItemMenuCallFunc(engine::Object* cell);

    int numberOfCellInScrollView(MiniGameScrollView* view) override;
    int numberOfCellInARow(MiniGameScrollView* view) override;
    engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) override;
    engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) override;

    [[nodiscard]] bool isGridShown() const { return gridShown_; }

private:
    engine::Size design_;
    engine::Ref<engine::Layer> topLayer_;
    engine::MenuItemImage* closeButton_ = nullptr;
    int cellCount_ = 0;
    bool gridShown_ = false;
};
