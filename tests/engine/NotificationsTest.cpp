/*
 * Exercises the notification centre and the main thread's task queue, both of which call functions
 * that were handed over earlier. The centre is one instance shared by the whole process, so
 * observers are registered under the addresses of fixture integers and removed again after each
 * test. Callbacks append to a list of strings, and its order shows who was called and when. The
 * queue is filled from several threads but drained on the test's own thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainQueue.h"
#include "engine/core/Notifications.h"

namespace {

using engine::NotificationCenter;
using engine::Object;

class Thing : public Object {};

class Notifications : public ::testing::Test {
protected:
    void TearDown() override {
        // The callbacks capture locals of the test by reference and the centre outlives the test,
        // so an observer left behind could be called with dangling references.
        for (const int& owner : owners) center.removeAllObservers(&owner);
    }

    NotificationCenter& center = NotificationCenter::instance();
    // Only the addresses count, as four distinct owner keys; the values are not read.
    int owners[4] = {};
    std::vector<std::string> calls;
};

TEST_F(Notifications, ReachTheObserversOfTheirNameWithTheObject) {
    Thing* posted = nullptr;
    center.addObserver(&owners[0], "event_come_to_foreground", [&](Object* object) {
        calls.push_back("first");
        posted = static_cast<Thing*>(object);
    });
    // The same owner and name are already registered, so this one is ignored and "twice" must not
    // show up in the calls.
    center.addObserver(&owners[0], "event_come_to_foreground", [&](Object*) { calls.push_back("twice"); });
    center.addObserver(&owners[1], "event_come_to_foreground", [&](Object*) { calls.push_back("second"); });
    center.addObserver(&owners[1], "other", [&](Object*) { calls.push_back("other"); });
    Thing thing;
    center.postNotification("event_come_to_foreground", &thing);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(posted, &thing);
    // The object lives on the stack with its first count of 1, so the centre may not keep a
    // reference after the post.
    EXPECT_EQ(thing.referenceCount(), 1);

    center.removeObserver(&owners[0], "event_come_to_foreground");
    center.postNotification("event_come_to_foreground");
    center.postNotification("nobody listens");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
    // Removing by owner covers both names it listens to, so the two counts below drop to 0.
    center.removeAllObservers(&owners[1]);
    EXPECT_EQ(center.observerCount("event_come_to_foreground"), 0);
    EXPECT_EQ(center.observerCount("other"), 0);
}

TEST_F(Notifications, ObserversMayChangeTheListDuringAPost) {
    center.addObserver(&owners[0], "go", [&](Object*) {
        calls.push_back("removes itself and the third");
        // The callback goes on using its captures after removing itself, so the centre must keep
        // the running function alive until it returns.
        center.removeObserver(&owners[0], "go");
        center.removeAllObservers(&owners[2]);
        center.addObserver(&owners[3], "go", [&](Object*) { calls.push_back("added"); });
    });
    center.addObserver(&owners[1], "go", [&](Object*) { calls.push_back("second"); });
    center.addObserver(&owners[2], "go", [&](Object*) { calls.push_back("third"); });
    center.postNotification("go");
    // A removal takes effect within the same post, so the third is skipped, while an observer
    // added during the post waits for the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"removes itself and the third", "second"}));
    center.postNotification("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"removes itself and the third", "second", "second", "added"}));
}

TEST(MainQueue, RunsWhatOtherThreadsQueuedInOrderAtTheNextDrain) {
    std::vector<int> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&ran, t] {
            // Thread and index share one number: item 7 of thread 2 is 207. The list needs no
            // lock, because the tasks append to it during the drain and not on the threads that
            // queue them.
            for (int i = 0; i < 50; ++i) engine::runOnMainThread([&ran, t, i] { ran.push_back(t * 100 + i); });
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(engine::pendingMainThreadTasks(), 200u);
    engine::drainMainThreadQueue();
    ASSERT_EQ(ran.size(), 200u);
    // The order between threads is open, so the values are split by thread before their order is
    // checked: 207 / 100 is thread 2 and 207 % 100 is its item 7.
    for (int t = 0; t < 4; ++t) {
        std::vector<int> own;
        for (int value : ran) {
            if (value / 100 == t) own.push_back(value % 100);
        }
        EXPECT_TRUE(std::is_sorted(own.begin(), own.end())) << "each thread's tasks keep their order";
    }

    ran.clear();
    engine::runOnMainThread([&ran] {
        ran.push_back(1);
        // Queued while the queue is being drained, so it waits for the next drain. Otherwise a
        // task that queues itself again would keep a drain from ending.
        engine::runOnMainThread([&ran] { ran.push_back(2); });
    });
    engine::drainMainThreadQueue();
    EXPECT_EQ(ran, std::vector<int>{1});
    engine::drainMainThreadQueue();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(engine::pendingMainThreadTasks(), 0u);
}

}  // namespace
