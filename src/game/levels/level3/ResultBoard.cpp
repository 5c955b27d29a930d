/*
 * Builds the board in a fixed order: the pop-up layer goes onto the host, the board picture onto
 * the layer, then the message and the menu onto the board. Because message and buttons are the
 * board's children, the one scale animation carries them all. The outcome picks both the message
 * and the buttons, and the returned struct hands the caller pointers to what was made.
 */
#include "game/levels/level3/ResultBoard.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "kit/Layout.h"
#include "kit/QZPopLayer.h"

using namespace engine;

namespace levels {

namespace {

constexpr const char* kBoard = "ui_tsb.png";
constexpr const char* kDone[] = {"ui_tsb_done_1.png", "ui_tsb_done_2.png"};
constexpr const char* kRetry[] = {"ui_tsb_retry_1.png", "ui_tsb_retry_2.png"};
constexpr const char* kHome[] = {"ui_tsb_home_1.png", "ui_tsb_home_2.png"};
constexpr float kButtonsHeight = 0.2f, kButtonGap = 10;

MenuItem* button(const char* const (&pictures)[2], std::function<void()> action) {
    // The action moves into the menu item's own callback, as the item outlives this call; an empty
    // action makes a tap do nothing.
    return MenuItemImage::create(pictures[0], pictures[1], [action = std::move(action)](Object*) {
        if (action) action();
    });
}

}  // namespace

ResultBoard showResultBoard(Node* host, const ResultBoardLook& look, Outcome outcome, ResultButtons buttons) {
    ResultBoard result;
    result.layer = QZUI::QZPopLayer::create();
    result.layer->setIsSelfDismiss(false);
    host->addChild(result.layer);

    Sprite* board = result.board = Sprite::create(kBoard);
    // Without the board picture the caller gets the layer alone, with the board and all three
    // buttons null.
    if (!board) return result;
    board->setPosition(kit::kDesignSize.width / 2, kit::kDesignSize.height / 2);
    board->setScale(0);
    result.layer->addChild(board);
    board->runAction(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.1f, 1)));
    Size size = board->getContentSize();

    if (Sprite* message = Sprite::create(outcome == Outcome::Won ? look.wonMessage : look.lostMessage)) {
        // The message stands on its centre, so 0.7 of its height down leaves 0.2 above it: one 100
        // high has its centre 70 and its top 20 below the board's edge.
        float y = look.place == MessagePlace::ByBoardWidth ? 0.68f * size.width
                                                           : size.height - 0.7f * message->getContentSize().height;
        message->setPosition(size.width / 2, y);
        board->addChild(message);
    }

    Menu* menu = nullptr;
    if (outcome == Outcome::Won) {
        result.done = button(kDone, std::move(buttons.done));
        menu = Menu::createWithItems({result.done});
    } else {
        result.retry = button(kRetry, std::move(buttons.retry));
        result.home = button(kHome, std::move(buttons.home));
        menu = Menu::createWithItems({result.retry, result.home});
        menu->alignItemsHorizontallyWithPadding(kButtonGap);
    }
    menu->setPosition(size.width / 2, kButtonsHeight * size.height);
    board->addChild(menu);
    return result;
}

}  // namespace levels
