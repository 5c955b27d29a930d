// The grid chooser with real fingers: its rows, scrolling against tapping, and closing once.
#include "KitStage.h"
#include "engine/widgets/Menu.h"
#include "kit/QZPopLayer.h"
#include "kit/QZScrollView.h"

namespace {

// Answers the grid's questions from two numbers fixed at construction and records what comes back.
// Three cells of 100 a row cover 300 of the stage's 320 points, which leaves a strip at the right
// where a finger meets no cell.
class Cells : public QZScrollViewDelegate {
public:
    explicit Cells(int count, int perRow = 3) : count_(count), perRow_(perRow) {}
    int numberOfCellInScrollView(QZScrollView*) override { return count_; }
    int numberOfCellInARow(QZScrollView*) override { return perRow_; }
    engine::Size sizeOfCellInScrollView(QZScrollView*) override { return {100, 100}; }
    engine::MenuItem* itemInScrollViewAtIndex(QZScrollView*, int index) override {
        // The callback writes into this object, so a Cells has to outlive any tap on the items
        // made here.
        return engine::MenuItemImage::create("cell.png", "",
                                             [this, index](engine::Object*) { chosen.push_back(index); });
    }
    void clickCloseButtonScrollView() override {
        ++cancels;
        // Asks for the chooser's state from inside the callback, because afterwards the closing
        // has begun and the answer would differ.
        closingWhenCancelled = QZScrollView::openChooser() && QZScrollView::openChooser()->isClosing();
    }

    std::vector<int> chosen;
    int cancels = 0;
    // Starts as true so that a cancel that is not reported fails the check for false.
    bool closingWhenCancelled = true;

private:
    int count_, perRow_;
};

class Chooser : public KitStage {
protected:
    // Returns the chooser after its opening animation has had 20 frames, so that touches meet the
    // grid at rest. The popup stays in pop_, where a test can still question it once it has left
    // the scene.
    QZScrollView* open(Cells& cells) {
        pop_ = QZScrollView::showPopupScrollViewWithDelegate(&cells);
        EXPECT_NE(pop_, nullptr);
        step(20);  // opened
        return QZScrollView::openChooser();
    }
    /// Where cell `index` of a grid of three a row stands on screen, scrolled to the top.
    static engine::Vec2 cellCentre(int index) {
        float top = 480 - 100;  // under the header row
        // Index 4 is column 1 of row 1: x is 1 * 100 + 50 = 150 and y is 380 - 100 - 50 = 230.
        return {static_cast<float>(index % 3) * 100 + 50, top - static_cast<float>(index / 3) * 100 - 50};
    }
    engine::Ref<QZUI::QZPopLayer> pop_;
};

TEST_F(Chooser, CellsFillRowsFromTheTopLeftAndTheLastRowFromTheLeft) {
    // Nine cells are the edge case: a full last row counts three, not the remainder 0. No cells
    // give no rows at all.
    const struct { int cells, rows, lastRow; } cases[] = {{8, 3, 2}, {9, 3, 3}, {1, 1, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        kit::GridRows grid = kit::gridRows(c.cells, 3);
        EXPECT_EQ(grid.rows, c.rows) << c.cells;
        EXPECT_EQ(grid.lastRow, c.lastRow) << c.cells;
    }
    Cells cells(8);
    QZScrollView* view = open(cells);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->cells().size(), 8u);
    // Index 7 is column 1 of row 2, so it stands 100 to the right of cell 0 and 200 below it.
    EXPECT_EQ(view->cells()[7]->getPosition(), engine::Vec2(150, 100)) << "second cell of the last row";
    EXPECT_EQ(view->cells()[0]->getPosition(), engine::Vec2(50, 300));
    EXPECT_FLOAT_EQ(view->cells()[0]->getScale(), 1) << "grown from a tenth";
    EXPECT_EQ(pop_->getOpacity(), 150);
}

TEST_F(Chooser, AGridThatFitsDoesNotScrollButItsCellsWork) {
    Cells cells(8);
    QZScrollView* view = open(cells);
    EXPECT_FALSE(view->isScrollingEnabled());
    engine::Vec2 offset = view->getContentOffset();
    stage_->down(1, 310, 200);  // beside the cells, which fill three rows from the top
    step();
    stage_->move(1, 310, 300);
    step();
    stage_->up(1, 310, 300);
    step();
    EXPECT_EQ(view->getContentOffset(), offset);
    EXPECT_TRUE(cells.chosen.empty());
    // The middle of column 2 in the top row, 380 - 50 = 330.
    tap(250, 330);  // cell 2
    EXPECT_EQ(cells.chosen, (std::vector<int>{2}));
}

TEST_F(Chooser, DraggingTheGridChoosesNothingAndATapChoosesTheCell) {
    Cells cells(20);
    QZScrollView* view = open(cells);
    ASSERT_TRUE(view->isScrollingEnabled());
    engine::Vec2 at = cellCentre(4);
    stage_->down(1, at.x, at.y);
    step();
    // The finger climbs 40 points in steps of ten and then returns, so it lifts over the cell it
    // pressed. The position at the end can't tell this from a tap; the grid has to remember the
    // movement in between.
    for (int i = 1; i <= 4; ++i) {
        stage_->move(1, at.x, at.y + 10 * static_cast<float>(i));
        step();
    }
    stage_->move(1, at.x, at.y);  // back over the same cell
    step();
    stage_->up(1, at.x, at.y);
    step(60);
    EXPECT_TRUE(cells.chosen.empty());
    // Twenty cells make seven rows, 700 points, and the header adds 100. An offset of 480 - 800 =
    // -320 brings the top of that content to the top of the screen, which cellCentre() takes for
    // granted.
    view->setContentOffset({0, 480 - 800});
    step();
    tap(at.x, at.y);
    EXPECT_EQ(cells.chosen, (std::vector<int>{4}));
}

TEST_F(Chooser, CancelTellsTheListenerFirstAndClosesOnceAlsoWhenPressedAgainWhileClosing) {
    Cells cells(20);
    open(cells);
    engine::Node* laterOnTop = engine::Node::create();
    // Stands above the chooser in the same scene, so a closing that removed the topmost child
    // instead of the popup would take this node away.
    scene_->addChild(laterOnTop, 20);  // something the scene shows over the chooser
    engine::Vec2 cancel{320 - 22, 480 - 32};
    tap(cancel.x, cancel.y);
    EXPECT_EQ(cells.cancels, 1);
    EXPECT_FALSE(cells.closingWhenCancelled) << "told before the closing starts";
    tap(cancel.x, cancel.y);  // again, during the closing animation
    // A third request to close, this time by a direct call. The chooser must still be registered
    // as open here, since it leaves openChooser() only when the animation has ended.
    QZScrollView::openChooser()->removePopScrollView();
    step(30);
    EXPECT_EQ(cells.cancels, 1);
    EXPECT_EQ(pop_->getParent(), nullptr);
    EXPECT_EQ(laterOnTop->getParent(), scene_) << "only the chooser leaves";
    EXPECT_EQ(QZScrollView::openChooser(), nullptr);
}

TEST_F(Chooser, WhileClosingNoCellCanBeChosenNotEvenAfterAFingerLifts) {
    Cells cells(20);
    QZScrollView* view = open(cells);
    engine::Vec2 at = cellCentre(0);
    // Closing starts before the first touch, and the tap on the cell falls within the closing
    // animation, before the 30 frames that finish it.
    view->removePopScrollView();
    stage_->down(1, 10, 10);
    step();
    stage_->up(1, 10, 10);  // a touch end re-enables the cells of an open grid, not of a closing one
    step();
    tap(at.x, at.y);
    step(30);
    EXPECT_TRUE(cells.chosen.empty());
}

TEST_F(Chooser, TouchesBesideTheCellsReachNothingBeneath) {
    int beneath = 0;
    auto* item = engine::MenuItemImage::create("cell.png", "", [&](engine::Object*) { ++beneath; });
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(160, 30);
    layer_->addChild(menu);
    step();
    Cells cells(4);
    open(cells);
    // Four cells fill two rows, from 380 down to 180, so a touch at 30 is far below them but right
    // on the menu item of the layer underneath.
    tap(160, 30);  // under the grid's last row: no cell there
    EXPECT_EQ(beneath, 0);
    EXPECT_TRUE(cells.chosen.empty());
}

}  // namespace
