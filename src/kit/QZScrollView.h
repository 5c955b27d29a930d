// The pop-up chooser: a dimmed pop-up holding a scrolling grid of cells under a header strip with a cancel button.
// Its listener supplies the cells and hears the cancel.
#pragma once

#include "engine/core/Ref.h"
#include "kit/GridScrollView.h"

namespace engine {
class MenuItem;
class Node;
}  // namespace engine
namespace QZUI {
class QZPopLayer;
}

class QZScrollView;

class QZScrollViewDelegate {
public:
    virtual ~QZScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(QZScrollView* view) = 0;
    /// At least 1.
    virtual int numberOfCellInARow(QZScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(QZScrollView* view) = 0;
    /// A new cell, `index` counted row by row from the top left; the view places and scales it.
    virtual engine::MenuItem* itemInScrollViewAtIndex(QZScrollView* view, int index) = 0;
    /// The cancel button was pressed; the chooser closes next.
    virtual void clickCloseButtonScrollView() = 0;
};

class QZScrollView : public kit::GridScrollView {
public:
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr int kDimmedOpacity = 150;

    /// Opens a chooser over the running scene and returns its pop-up layer.
    static QZUI::QZPopLayer* showPopupScrollViewWithDelegate(QZScrollViewDelegate* delegate);
    [[nodiscard]] static QZScrollView* createWithSize(engine::Size viewSize, engine::Node* container);
    /// The chooser open now, or null.
    [[nodiscard]] static QZScrollView* openChooser();
    ~QZScrollView() override;

    void setScrollDelegate(QZScrollViewDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] QZScrollViewDelegate* getScrollDelegate() const { return delegate_; }

    /// Closes the chooser with its animation, once however often it is asked.
    void removePopScrollView();
    /// The cancel button.
    void removeScrollView();
    /// The end of the closing animation: the pop-up, and the view with it, leave the scene.
    virtual void removeCallFunc();
    [[nodiscard]] bool isClosing() const { return closing_; }

protected:
    int sourceCellCount() override;
    int sourceCellsPerRow() override;
    engine::Size sourceCellSize() override;
    engine::MenuItem* sourceCell(int index) override;
    [[nodiscard]] int headerRows() const override { return 1; }
    void decorate(engine::Node* container, float height) override;

private:
    QZScrollViewDelegate* delegate_ = nullptr;
    bool closing_ = false;
};
