// Particle systems from property lists: seeded runs repeat, systems end and leave, particles live where their
// position type says, and they reach the screen as one batch.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Particles.h"

namespace {

using engine::ParticlePositionType;
using engine::ParticleSystem;
using engine::PlistValue;
using engine::Vec2;

// Packs the channels into the four-number array that the colour keys of a particle list take.
PlistValue colour(double r, double g, double b, double a) {
    return PlistValue(PlistValue::Array{r, g, b, a});
}

/// A spray upwards that lasts half a second.
PlistValue spray() {
    PlistValue d(PlistValue::Dict{});
    d.set("texture", "dot.png");
    d.set("maxParticles", 50);
    d.set("duration", 0.5);
    // Twenty births a second for half a second make about 10 particles, well below the limit of
    // 50, so the limit does not shape the spray.
    d.set("emissionRate", 20.0);
    d.set("lifespan", 0.5);
    // Lives run from 0.3 to 0.7 s. The longest decides how long a test must wait for the last
    // particle after the emission ends.
    d.set("lifespanVariance", 0.2);
    d.set("angle", 90.0);
    d.set("angleVariance", 30.0);
    d.set("speed", 60.0);
    d.set("speedVariance", 20.0);
    d.set("gravityY", -50.0);
    d.set("radialAccel", 10.0);
    d.set("tangentialAccelVariance", 5.0);
    d.set("positionVarianceX", 5.0);
    d.set("startSize", 8.0);
    d.set("startSizeVariance", 2.0);
    d.set("endSize", -1.0);
    d.set("startSpinVariance", 90.0);
    d.set("startColorVariance", colour(0.2, 0.2, 0.2, 0));
    return d;
}

/// Particles that stand still where they are born, endlessly.
PlistValue still(int count) {
    PlistValue d(PlistValue::Dict{});
    d.set("texture", "dot.png");
    d.set("maxParticles", count);
    d.set("duration", -1.0);
    // At 60 steps a second this is 10 births a step, so the limits of 1 and 5 used below are
    // reached in the very first step.
    d.set("emissionRate", 600.0);
    // Two seconds are 120 steps, more than the tests with these particles run, so none of them
    // dies on the way.
    d.set("lifespan", 2.0);
    d.set("startSize", 20.0);
    d.set("endSize", -1.0);
    d.set("startColor", colour(1, 0, 0, 1));
    d.set("endColor", colour(0, 0, 1, 1));
    d.set("additive", true);
    return d;
}

class Particles : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        addPicture("dot.png", solidImage(8, 8, {255, 255, 255, 255}));
        addPlist("spray.plist", spray());
        addPlist("still.plist", still(1));
        // Differs from the list above only in its limit. One particle gives a single position to
        // compare; five on one spot show batching and additive colour.
        addPlist("many.plist", still(5));
    }

    ParticleSystem* add(const std::string& plist, Vec2 at, engine::Node* parent = nullptr) {
        ParticleSystem* system = ParticleSystem::create(plist);
        // Not a fatal assertion, since those need a function returning void; the failure is
        // recorded and null goes back to the caller.
        EXPECT_NE(system, nullptr);
        if (!system) return nullptr;
        system->setPosition(at);
        (parent ? parent : scene_)->addChild(system);
        return system;
    }
};

TEST_F(Particles, ASeededRunRepeatsExactly) {
    auto run = [this] {
        // Seeded before the system exists, so that both runs draw the same numbers from the shared
        // generator from the first particle on.
        engine::seedRandom(2024);
        ParticleSystem* system = add("spray.plist", {160, 100});
        stage_->step(20);
        std::vector<Vec2> positions = system->particlePositions();
        // Left on stage, this system would go on drawing random numbers during the second run and
        // shift its sequence.
        system->removeFromParent();
        return positions;
    };
    std::vector<Vec2> first = run(), second = run();
    EXPECT_EQ(first, second);
    // A third of a second at 20 a second, flying up and spreading.
    ASSERT_GE(first.size(), 5u);
    // A third of a second at this rate gives 6.7 births, and a particle with the shortest life of
    // 0.3 s may already be gone, hence the range from 5 to 7.
    ASSERT_LE(first.size(), 7u);
    EXPECT_GT(first.front().y, 5);
    // Angle, speed and starting place vary, so two particles with the same x would mean that the
    // variances are not applied.
    EXPECT_NE(first[0].x, first[1].x);
}

TEST_F(Particles, AFinishedSystemStopsAndLeavesWhenAskedTo) {
    ParticleSystem* leaving = add("spray.plist", {100, 100});
    ParticleSystem* staying = add("spray.plist", {200, 100});
    leaving->setAutoRemoveOnFinish(true);
    // Looks for the pointer among the scene's children and never follows it, because a system that
    // removed itself may already have been freed.
    auto onStage = [this](engine::Node* node) {
        const auto& children = scene_->getChildren();
        return std::find(children.begin(), children.end(), node) != children.end();
    };
    // 25 steps are about 0.42 s, still inside the half second of emission; the 10 steps after them
    // reach 0.58 s, past its end.
    stage_->step(25);
    EXPECT_TRUE(leaving->isActive());
    stage_->step(10);
    EXPECT_FALSE(leaving->isActive());
    // The end of the emission stops births only. Living particles play on, and they keep even the
    // system that removes itself on the stage.
    EXPECT_GT(leaving->getParticleCount(), 0);
    EXPECT_TRUE(onStage(leaving));
    // The last particles live at most 0.7 s more.
    stage_->step(45);
    // 80 steps in all are 1.33 s, more than the 0.5 s of emission plus the longest life of 0.7 s,
    // so no particle is left.
    EXPECT_FALSE(onStage(leaving));
    EXPECT_TRUE(onStage(staying));
    EXPECT_EQ(staying->getParticleCount(), 0);
}

TEST_F(Particles, StopAndResetControlTheEmission) {
    ParticleSystem* system = add("many.plist", {160, 240});
    stage_->step();
    EXPECT_EQ(system->getParticleCount(), 5);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // Stopping does not clear the system: after five more steps the particles are still far from
    // the end of their two seconds.
    stage_->step(5);
    EXPECT_EQ(system->getParticleCount(), 5);
    // A reset removes the living particles at once and turns the emission on again, but new ones
    // are not born until the next step.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
    stage_->step();
    EXPECT_EQ(system->getParticleCount(), 5);
}

TEST_F(Particles, PositionTypesSayWhereParticlesLive) {
    engine::Node* holder = engine::Node::create();
    scene_->addChild(holder);
    ParticleSystem* free = add("still.plist", {100, 100}, holder);
    ParticleSystem* relative = add("still.plist", {100, 100}, holder);
    ParticleSystem* grouped = add("still.plist", {100, 100}, holder);
    // The types are set before the first step, so each system's one particle is born under the
    // type being tested. The first system keeps its default.
    relative->setPositionType(ParticlePositionType::Relative);
    grouped->setPositionType(ParticlePositionType::Grouped);
    stage_->step();

    // The emitters move: free and relative particles stay behind, grouped ones come along.
    for (ParticleSystem* system : {free, relative, grouped}) system->setPosition(150, 100);
    // Positions are told in the emitter's own space. It moved 50 to the right, so a particle that
    // stayed behind reads -50, while a grouped one still reads 0.
    EXPECT_EQ(free->particlePositions(), std::vector<Vec2>{Vec2(-50, 0)});
    EXPECT_EQ(relative->particlePositions(), std::vector<Vec2>{Vec2(-50, 0)});
    EXPECT_EQ(grouped->particlePositions(), std::vector<Vec2>{Vec2(0, 0)});
    // Their parent moves: only free particles stay where they were in the world.
    holder->setPosition(0, 30);
    // The parent carried the emitter up by 30. The free particle kept its place in the world and
    // so reads -30 in y; the relative one lives in the parent's space and rose with it.
    EXPECT_EQ(free->particlePositions(), std::vector<Vec2>{Vec2(-50, -30)});
    EXPECT_EQ(relative->particlePositions(), std::vector<Vec2>{Vec2(-50, 0)});
}

TEST_F(Particles, ParticlesAreDrawnAsOneBatchAndChangeColourOverTheirLives) {
    add("many.plist", {160, 240});
    stage_->step();
    EXPECT_EQ(engine::Renderer::instance().drawCalls(), 1);
    // Five additive particles on one spot, over black, red at birth.
    auto born = stage_->pixelAt(160, 240);
    EXPECT_EQ(born[0], 255);
    // One of 120 steps has passed, so each particle has about 2 of 255 in blue; five added
    // together give about 11, below the limit of 20.
    EXPECT_LT(born[2], 20);
    // A particle of size 20 reaches 10 from its centre, so a point 20 above the emitter must stay
    // black.
    EXPECT_EQ(stage_->pixelAt(160, 260), (Pixel{0, 0, 0, 255}));
    // Together with the first step this makes 60 of 120, half a life: each particle is about half
    // red and half blue, and five of them added up are bright in both.
    stage_->step(59);
    auto halfway = stage_->pixelAt(160, 240);
    EXPECT_EQ(halfway[1], 0);
    EXPECT_GT(halfway[2], 100);
}

TEST_F(Particles, MissingOrBrokenDefinitionsGiveNullAndOneError) {
    assets_.write("garbage.plist", "no property list at all");
    addPlist("list.plist", PlistValue(PlistValue::Array{1, 2}));
    // This list is sound but its picture does not exist, so the error has to name the picture,
    // whereas the other cases name the list itself.
    PlistValue lost = spray();
    lost.set("texture", "lost.png");
    addPlist("lost.plist", lost);
    struct Case {
        const char* plist;
        const char* named;
    } cases[] = {{"nowhere.plist", "nowhere.plist"},
                 {"garbage.plist", "garbage.plist"},
                 {"list.plist", "list.plist"},
                 {"lost.plist", "lost.png"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ParticleSystem::create(c.plist), nullptr) << c.plist;
        // Taken in every pass, so that each case is checked against its own error alone.
        auto errors = stage_->takeErrors();
        ASSERT_EQ(errors.size(), 1u) << c.plist;
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
    }
}

}  // namespace
