// The modal pop-up with real taps: what it swallows, when it closes, and what it takes with it.
#include "KitStage.h"
#include "engine/widgets/Menu.h"
#include "kit/QZMenu.h"
#include "kit/QZPopLayer.h"

namespace {

// Lays pop-ups and kit menus over a button of the scene and taps through the real touch path,
// counting which callbacks fire. Scene buttons are added to layer_ at the default depth and most
// pop-ups at 10, so the pop-up is on top and decides whether a tap goes on. A self-dismissing
// pop-up closes on a tap, while one with the flag off stays until a button or closeView removes
// it. The last test shows the contrast: QZMenu passes its touches on to the menu beneath.
class PopLayer : public KitStage {
protected:
    /// A button of the scene beneath, as the level scenes have them.
    engine::MenuItemImage* sceneButton(engine::Vec2 at) {
        // cell.png is 100 x 100 points, so a button at (160, 240) takes taps 50 points to either
        // side.
        auto* item = engine::MenuItemImage::create("cell.png", "", [this](engine::Object*) { ++sceneTaps_; });
        engine::Menu* menu = engine::Menu::createWithItem(item);
        menu->setPosition(at);
        layer_->addChild(menu);
        return item;
    }
    int sceneTaps_ = 0;
};

TEST_F(PopLayer, ATapOnASelfDismissingPopUpClosesItAndStillReachesNothingBeneath) {
    sceneButton({160, 240});
    // Held by reference so that its parent can still be asked for after it has closed itself.
    engine::Ref<QZUI::QZPopLayer> pop = QZUI::QZPopLayer::create();
    layer_->addChild(pop, 10);
    step();
    tap(160, 240);
    EXPECT_EQ(pop->getParent(), nullptr);
    // The tap that closes the pop-up is swallowed too; the next one finds nothing in its way.
    EXPECT_EQ(sceneTaps_, 0);
    tap(160, 240);
    EXPECT_EQ(sceneTaps_, 1);
}

TEST_F(PopLayer, WithoutSelfDismissTapsReachOnlyTheButtonsOnThePopUp) {
    sceneButton({160, 240});
    QZUI::QZPopLayer* pop = QZUI::QZPopLayer::create();
    pop->setIsSelfDismiss(false);
    layer_->addChild(pop, 10);
    int popTaps = 0;
    auto* close = engine::MenuItemImage::create("back.png", "", [&](engine::Object*) { ++popTaps; });
    engine::Menu* menu = engine::Menu::createWithItem(close);
    menu->setPosition(50, 50);
    pop->addChild(menu);
    step();
    // Falls on the scene's button, but the pop-up neither passes it on nor closes.
    tap(160, 240);
    tap(50, 50);
    EXPECT_EQ(pop->getParent(), layer_);
    EXPECT_EQ(sceneTaps_, 0);
    EXPECT_EQ(popTaps, 1);
}

TEST_F(PopLayer, APopUpInsideAHiddenParentLetsTapsThrough) {
    sceneButton({160, 240});
    engine::Node* holder = engine::Node::create();
    layer_->addChild(holder, 10);
    QZUI::QZPopLayer* pop = QZUI::QZPopLayer::create();
    pop->setIsSelfDismiss(false);
    holder->addChild(pop);
    // The pop-up's own visible flag stays on, so it has to take its parents into account to let
    // taps through.
    holder->setVisible(false);
    step();
    tap(160, 240);
    EXPECT_EQ(sceneTaps_, 1);
}

TEST_F(PopLayer, ClosingTwiceClosesOnceAndTellsTheTargetOnEntryAndExit) {
    QZUI::QZPopLayer* pop = QZUI::QZPopLayer::create();
    pop->setIsSelfDismiss(false);
    std::vector<std::string> heard;
    // Target and selectors come before addChild, because entering the running layer is what sets
    // off "enter".
    pop->setTarget(layer_);
    pop->setOnEnterSelector([&](engine::Node* node) { heard.push_back(node == pop ? "enter" : "?"); });
    pop->setOnExitSelector([&](engine::Node* node) { heard.push_back(node == pop ? "exit" : "?"); });
    layer_->addChild(pop);
    step();
    PopLayerCloseDelegate* closer = pop;
    // No sender is needed. The second call arrives in the same frame, before a step, and must not
    // bring a second "exit".
    closer->closeView(nullptr);
    closer->closeView(nullptr);
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(layer_->getChildrenCount(), 0);
}

TEST_F(PopLayer, APanelWithItsBackgroundOnTheSceneLeavesWithItByTheBackButton) {
    // The second argument is the node that receives the background, here scene_ and not the panel,
    // so the panel has to remove it itself on closing.
    engine::Ref<QZUI::QZPopLayer> panel = QZUI::QZPopLayer::create("panel.png", scene_, "ui_slt.png", "back.png",
                                                                   "back.png", nullptr, nullptr, "back.png");
    ASSERT_NE(panel, nullptr);
    layer_->addChild(panel, 10);
    // Kept by reference, as it is looked at after leaving the scene.
    engine::Ref<engine::Sprite> background = panel->getBackgroundSprite();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getParent(), scene_);
    // Asking for buttons switches self-dismissal off; the panel in the next test has a title alone
    // and keeps it on.
    EXPECT_FALSE(panel->getIsSelfDismiss());
    step();
    tap(160, 300);  // on the panel, not a button: nothing
    EXPECT_EQ(panel->getParent(), layer_);
    // The strip is 64 points high at the top of the window, so its middle is 32 down; 20 is half
    // the width of the 40-point button.
    tap(20, 480 - 32);  // the back button at the left of the title strip
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(background->getParent(), nullptr);
}

TEST_F(PopLayer, APanelWithATitleButNoButtonsStaysSelfDismissingAndAnIconNeedsATitle) {
    QZUI::QZPopLayer* panel =
        QZUI::QZPopLayer::create(nullptr, nullptr, "ui_slt.png", nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(panel->getIsSelfDismiss());
    QZUI::QZPopLayer* bare = QZUI::QZPopLayer::create();
    bare->setIcon("back.png");
    // Without a title the icon has nowhere to go, and no child is added.
    EXPECT_EQ(bare->getChildrenCount(), 0);
}

TEST_F(PopLayer, AKitMenuLetsItsTouchesGoOnAndForgetsAHeldItemWhenItLeaves) {
    sceneButton({160, 240});
    step();
    int taps = 0;
    auto* item = engine::MenuItemImage::create("cell.png", "back.png", [&](engine::Object*) { ++taps; });
    auto* other = engine::MenuItemImage::create("cell.png", "back.png", engine::MenuItem::Callback{});
    // 110 points up keeps the two 100-point items apart: one covers 190 to 290, the other 300 to
    // 400, where the tap at 350 lands.
    other->setPosition(0, 110);
    // The reference carries the menu through its removal, so the same one can be added again.
    engine::Ref<QZMenu> menu = QZMenu::createWithArray(std::vector<engine::MenuItem*>{item, other});
    menu->setPosition(160, 240);
    layer_->addChild(menu);
    step();
    tap(160, 240);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(sceneTaps_, 1) << "the menu beneath hears the same tap";

    stage_->down(1, 160, 240);
    step();
    ASSERT_TRUE(item->getSelectedImage()->isVisible()) << "held, it shows pressed";
    // Removed with the finger still down. The release comes while the menu is off stage, so it
    // must not count as a tap.
    menu->removeFromParent();
    step();
    stage_->up(1, 160, 240);
    step();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(menu->isTrackingTouch());
    layer_->addChild(menu);
    step();
    // Let go of while the menu was away, the item does not come back pressed, nor stays so when another is used.
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    tap(160, 350);
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    tap(160, 240);
    // The menu works as before once it is back: this tap brings the count from 1 to 2.
    EXPECT_EQ(taps, 2);
}

}  // namespace
