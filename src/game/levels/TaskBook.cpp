/*
 * Draws a notebook that is both a menu button and the page listing a level's steps, and moves it
 * between its resting place and a point that the caller names. build comes first, since the
 * motions and ticks use the book, rows and plan it stores. A cycle then runs open, close and, from
 * the owner, settle. A tick may fall anywhere in that cycle, because the wobble and the travel
 * carry separate action tags.
 */
#include "game/levels/TaskBook.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "game/levels/Cues.h"

using namespace engine;

namespace levels {

namespace {

constexpr const char* kPage = kBookPage;
constexpr const char* kTick = "ts_tsb_2.png";
constexpr const char* kRow = "ts_tsb_5.png";
constexpr const char* kClose = "ts_tsb_3.png";
constexpr const char* kClosePressed = "ts_tsb_4.png";

constexpr int kBookZ = 10, kStarsZ = 11;
/// Tags the wobble, so that a tick stops no other motion of the book.
constexpr int kWobbleTag = 0x7b00c;
/// Tags the opening and closing, so that closing a book still on its way open takes over from there.
constexpr int kMotionTag = 0x7b00d;

// One swing takes 0.4 seconds and ends upright, so the two that tick plays last 0.8 seconds.
FiniteTimeAction* wobbleOnce() {
    return sequence(rotateTo(0.1f, 20), rotateTo(0.2f, -20), rotateTo(0.1f, 0));
}

}  // namespace

void TaskBook::build(Node* layer, const BookPlan& plan, std::function<void()> onOpen, std::function<void()> onClose) {
    layer_ = layer;
    plan_ = plan;
    book_ = MenuItemImage::create(kPage, kPage, [onOpen = std::move(onOpen)](Object*) { onOpen(); });
    Menu* menu = Menu::createWithItem(book_);
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    layer->addChild(menu, kBookZ);
    book_->setPosition(plan.rest);
    book_->setScale(kClosedScale);

    Size page = book_->getContentSize();
    close_ = MenuItemImage::create(kClose, kClosePressed, [onClose = std::move(onClose)](Object*) { onClose(); });
    close_->setPosition(0, 0);
    Menu* closeMenu = Menu::createWithItem(close_);
    Size button = close_->getContentSize();
    closeMenu->setPosition(Vec2{page.width - button.width / 2, page.height - button.height / 2} + plan.closeShift);
    closeMenu->setVisible(false);
    book_->addChild(closeMenu);
    closeMenu_ = closeMenu;

    done_.assign(plan.icons.size(), false);
    for (size_t i = 0; i < plan.icons.size(); ++i) {
        Sprite* row = Sprite::create(kRow);
        if (!row) continue;
        float rowHeight = row->getContentSize().height;
        // Two columns, rows going down.
        auto column = static_cast<float>(i % 2);
        size_t lineIndex = i / 2;
        auto line = static_cast<float>(lineIndex);
        Vec2 at{page.width * (plan.firstRow.x + column * plan.columnStep),
                page.height * plan.firstRow.y + rowHeight / 2 - line * rowHeight};
        row->setPosition(at);
        book_->addChild(row);
        rows_.push_back(row);
        if (Sprite* icon = Sprite::create(plan.icons[i])) {
            icon->setPosition(at);
            book_->addChild(icon);
        }
    }
}

void TaskBook::open(const Node* space, Vec2 centre) {
    // The centre goes through world points because the book's parent is its menu, whose space may
    // differ from the caller's.
    Vec2 target = book_->getParent()->convertToNodeSpace(space->convertToWorldSpace(centre));
    book_->setEnabled(false);
    book_->stopActionByTag(kMotionTag);
    book_->runAction(together(moveTo(kMotion, target), scaleTo(kMotion, 1)))->setTag(kMotionTag);
    closeMenu_->setVisible(true);
}

void TaskBook::close(std::function<void()> arrived) {
    book_->stopActionByTag(kMotionTag);
    Action* motion = book_->runAction(sequence(together(moveTo(kMotion, plan_.rest), scaleTo(kMotion, kClosedScale)),
                                               call([arrived = std::move(arrived)] { arrived ? arrived() : void(); })));
    motion->setTag(kMotionTag);
}

void TaskBook::settle() {
    book_->setEnabled(true);
    closeMenu_->setVisible(false);
}

void TaskBook::tick(int step, std::function<void()> wobbled) {
    if (step < 0 || step >= steps()) return;
    // The picture is added before the flag is set, so ticking a finished step again wobbles the
    // book but adds no second tick.
    if (!done_[step]) addTick(step);
    done_[step] = true;
    // A second tick within the 0.8 seconds replaces the first wobble together with its callback,
    // so that earlier wobbled is not called. The book may have stopped in mid-swing, hence the
    // rotation back to 0.
    book_->stopActionByTag(kWobbleTag);
    book_->setRotation(0);
    Action* wobble = book_->runAction(
        sequence(repeat(wobbleOnce(), 2), call([wobbled = std::move(wobbled)] { wobbled ? wobbled() : void(); })));
    wobble->setTag(kWobbleTag);
    burstStars(layer_, plan_.burst, kStarsZ);
}

void TaskBook::addTick(int step) {
    Sprite* row = rows_.at(step);
    Sprite* tick = Sprite::create(kTick);
    if (!tick) return;
    Size rowSize = row->getContentSize();
    tick->setAnchorPoint({0, 0.5f});
    Vec2 fromCentre{plan_.tickAcrossRow * rowSize.width + plan_.tickAcrossTick * tick->getContentSize().width,
                    plan_.tickUp * rowSize.height};
    // A child of the row is placed from the row's bottom-left corner, so half the row is added to
    // reach its centre; on the page, the row's own position already is that centre.
    if (plan_.tickUnderIcon) {
        // The row is drawn before its tool picture, and the tick with it.
        tick->setPosition(Vec2{rowSize.width / 2, rowSize.height / 2} + fromCentre);
        row->addChild(tick, 3);
        return;
    }
    tick->setPosition(row->getPosition() + fromCentre);
    book_->addChild(tick, 3);
}

bool TaskBook::isDone(int step) const {
    return step >= 0 && step < steps() && done_[step];
}

bool TaskBook::allDone() const {
    for (bool done : done_) {
        if (!done) return false;
    }
    // A book without steps does not count as complete.
    return !done_.empty();
}

}  // namespace levels
