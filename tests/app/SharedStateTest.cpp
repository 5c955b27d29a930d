/*
 * Checks the starting values of the one GameSharedService object, what setCharactor resets and
 * keeps, and how the finger slots hold their nodes. The tests share that object, so the one for
 * the starting values needs it unchanged by anything run earlier.
 */
#include <gtest/gtest.h>

#include "app/services/DesignSize.h"
#include "app/services/GameSharedService.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace {

TEST(SharedState, StartsWithTheMusicOnAndNoLevel) {
    GameSharedService* state = GameSharedService::getGameInstance();
    EXPECT_TRUE(state->musicOn);
    EXPECT_EQ(state->lastFinishedLevel, 0);
    EXPECT_EQ(state->levelScore, 0);
    EXPECT_EQ(state->charactor, 0);
    EXPECT_EQ(GameSharedService::getGameInstance(), state);
    EXPECT_EQ(kMiniGameSizeDevice, engine::Size(320, 480));
    EXPECT_EQ(sizeScale, 0.5f);
}

TEST(SharedState, ChoosingALevelResetsItsBlockButKeepsTheLastFinishedLevel) {
    GameSharedService* state = GameSharedService::getGameInstance();
    // Each value differs from the one expected after the reset, so a field that setCharactor
    // missed would show below.
    state->levelScore = 4200;
    state->lastFinishedLevel = 2;
    state->done = true;
    state->doneCount = 5;
    state->stepOpen = false;
    state->pickedIndex = 3;
    state->taskDone[14] = true;
    state->heldObject = engine::Node::create();

    state->setCharactor(3);
    EXPECT_EQ(state->charactor, 3);
    EXPECT_EQ(state->levelScore, 0);
    EXPECT_EQ(state->lastFinishedLevel, 2);
    EXPECT_FALSE(state->done);
    EXPECT_EQ(state->doneCount, 0);
    EXPECT_TRUE(state->stepOpen);
    EXPECT_EQ(state->stepCount, 1);
    EXPECT_EQ(state->pickedIndex, -100);
    EXPECT_EQ(state->placedIndex, -100);
    EXPECT_FALSE(state->taskDone[14]);
    EXPECT_FALSE(state->heldObject);
    // Lets the autorelease pool drop its own hold on the node created above.
    engine::autoreleasePool::drain();
}

TEST(SharedState, AFingerSlotHoldsOneNodeAndLetsTheOldOneGo) {
    GameSharedService* state = GameSharedService::getGameInstance();
    engine::Ref<engine::Node> first = engine::Node::create();
    engine::Ref<engine::Node> second = engine::Node::create();
    // A created node is also held by the pool. Draining it leaves only the Ref, so the counts
    // below start from 1.
    engine::autoreleasePool::drain();
    ASSERT_EQ(first->referenceCount(), 1);

    // The slot takes a reference of its own, 1 + 1 = 2, and gives it back when another node
    // replaces this one.
    state->setFirgerWithinDex(2, first.get());
    EXPECT_EQ(first->referenceCount(), 2);
    state->setFirgerWithinDex(2, second.get());
    EXPECT_EQ(first->referenceCount(), 1);
    EXPECT_EQ(second->referenceCount(), 2);
    EXPECT_EQ(state->getFigerWithIndex(2), second.get());

    // Indices 5 and -1 are out of range: the setter takes no reference and the getter answers
    // null.
    state->setFirgerWithinDex(5, first.get());
    state->setFirgerWithinDex(-1, first.get());
    EXPECT_EQ(first->referenceCount(), 1);
    EXPECT_EQ(state->getFigerWithIndex(5), nullptr);
    EXPECT_EQ(state->getFigerWithIndex(-1), nullptr);

    // Choosing a level empties the finger slots too, which brings the second node back to 1.
    state->setCharactor(1);
    EXPECT_EQ(second->referenceCount(), 1);
    EXPECT_EQ(state->getFigerWithIndex(2), nullptr);
}

}  // namespace
