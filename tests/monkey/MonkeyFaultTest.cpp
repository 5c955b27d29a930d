// The monkey on a scene of its own with a planted fault: it finds it, names the seed and event, and the line it gives
// repeats it exactly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Monkey.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using testing::HasSubstr;

/// Logs an error the tenth time that three fingers are down at once.
class ThreeFingers : public engine::Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(engine::TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    bool touchBegan(engine::Touch* /*touch*/) override {
        if (++held_ == 3 && ++threes_ == 10) engine::logError("three fingers at once");
        return true;
    }
    void touchEnded(engine::Touch* /*touch*/) override { --held_; }
    void touchCancelled(engine::Touch* /*touch*/) override { --held_; }

private:
    int held_ = 0, threes_ = 0;
};

drive::MonkeyOptions faultyBout() {
    drive::MonkeyOptions options{.scene = "ThreeFingers", .seed = 11, .events = 2000};
    options.sceneFactory = [] {
        engine::Scene* scene = engine::createNode<engine::Scene>();
        scene->addChild(engine::LayerColor::create({90, 160, 220, 255}));
        scene->addChild(engine::createNode<ThreeFingers>());
        return scene;
    };
    return options;
}

TEST(Monkey, FindsAPlantedFaultAndItsLineRepeatsIt) {
    drive::MonkeyOptions options = faultyBout();
    drive::MonkeyResult found = drive::runMonkey(options);
    ASSERT_FALSE(found.ok);
    ASSERT_LT(found.events, options.events);
    EXPECT_THAT(found.failure, HasSubstr("ThreeFingers at 640x960, seed 11: event " + std::to_string(found.events)));
    EXPECT_THAT(found.failure, HasSubstr("logged: three fingers at once"));
    EXPECT_THAT(found.failure, HasSubstr("./dev drive --monkey " + std::to_string(found.events) +
                                         " --scene ThreeFingers --size 640x960 --seed 11"));

    // The same seed and count of events: the same failure at the same event, and none an event earlier.
    options.events = found.events;
    drive::MonkeyResult again = drive::runMonkey(options);
    EXPECT_EQ(again.failure, found.failure);
    EXPECT_EQ(again.frames, found.frames);
    options.events = found.events - 1;
    drive::MonkeyResult before = drive::runMonkey(options);
    EXPECT_TRUE(before.ok) << before.failure;
}

TEST(Monkey, AnotherSeedPlaysOtherwise) {
    drive::MonkeyOptions options = faultyBout();
    drive::MonkeyResult first = drive::runMonkey(options);
    options.seed = 12;
    drive::MonkeyResult second = drive::runMonkey(options);
    EXPECT_FALSE(second.ok);
    EXPECT_NE(first.events, second.events);
}

}  // namespace
