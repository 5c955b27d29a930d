// What a scene that has gone leaves behind: the texture cache lets go of its pictures after the frame it left in,
// keeps those another scene still shows, and gives a let-go picture back from its file when it is asked for again.
#include <gtest/gtest.h>

#include <string>

#include "StageFixture.h"
#include "engine/scene/Sprite.h"

namespace {

using SceneMemory = StageFixture;

TEST_F(SceneMemory, PicturesOfAGoneSceneLeaveTheCacheAndThoseStillShownStay) {
    addPicture("red.png", solidImage(20, 20, {255, 0, 0, 255}));
    addPicture("blue.png", solidImage(600, 20, {0, 0, 255, 255}));
    addPicture("green.png", solidImage(20, 20, {0, 255, 0, 255}));
    auto& cache = engine::TextureCache::instance();
    // Two pictures of their own scene: one on a shared page, one too wide for a page; the next scene shares one.
    for (const char* picture : {"red.png", "blue.png", "green.png"}) scene_->addChild(engine::Sprite::create(picture));
    stage_->step();
    engine::Texture* shared = cache.textureForKey("green.png");
    ASSERT_TRUE(cache.textureForKey("red.png") && cache.textureForKey("blue.png") && shared);

    engine::Scene* next = engine::Scene::create();
    engine::Sprite* green = engine::Sprite::create("green.png");
    green->setPosition(100, 100);
    next->addChild(green);
    engine::Director::instance().replaceScene(next);
    stage_->step();
    EXPECT_EQ(cache.textureForKey("red.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("blue.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("green.png"), shared);
    EXPECT_EQ(stage_->pixelAt(100, 100), (Pixel{0, 255, 0, 255}));

    // Asked for again, a let-go picture comes back from its file.
    engine::Sprite* red = engine::Sprite::create("red.png");
    ASSERT_NE(red, nullptr);
    red->setPosition(200, 200);
    next->addChild(red);
    stage_->step();
    EXPECT_EQ(stage_->pixelAt(200, 200), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(stage_->pixelAt(100, 100), (Pixel{0, 255, 0, 255}));
}

TEST_F(SceneMemory, APictureThatOutlastsItsPageMovesToTheNewestAndShowsTheSame) {
    // Nine large pictures fill one page and start another; a small one that the next scene shows is on the first.
    addPicture("lasting.png", solidImage(20, 20, {255, 0, 0, 255}));
    scene_->addChild(engine::Sprite::create("lasting.png"));
    for (int i = 0; i < 9; ++i) {
        const std::string name = "large" + std::to_string(i) + ".png";
        addPicture(name, solidImage(500, 500, {0, 0, 255, 255}));
        scene_->addChild(engine::Sprite::create(name));
    }
    stage_->step();
    auto& cache = engine::TextureCache::instance();
    engine::Texture* lasting = cache.textureForKey("lasting.png");
    engine::Texture* last = cache.textureForKey("large8.png");
    ASSERT_TRUE(lasting && last);
    ASSERT_NE(lasting->gpu(), last->gpu()) << "the pictures take two pages";
    engine::GpuTexture* newest = last->gpu();

    engine::Scene* next = engine::Scene::create();
    engine::Sprite* shown = engine::Sprite::create("lasting.png");
    shown->setPosition(100, 100);
    next->addChild(shown);
    engine::Director::instance().replaceScene(next);
    stage_->step();
    EXPECT_EQ(cache.textureForKey("lasting.png"), lasting) << "the same picture, moved";
    EXPECT_EQ(lasting->gpu(), newest);
    stage_->step();
    EXPECT_EQ(stage_->pixelAt(100, 100), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(stage_->pixelAt(103, 97), (Pixel{255, 0, 0, 255}));
    EXPECT_TRUE(stage_->takeErrors().empty());
}

TEST_F(SceneMemory, APushedSceneKeepsTheScenesBelowItsPictures) {
    addPicture("red.png", solidImage(20, 20, {255, 0, 0, 255}));
    engine::Sprite* red = engine::Sprite::create("red.png");
    red->setPosition(100, 100);
    scene_->addChild(red);
    stage_->step();
    engine::Texture* below = engine::TextureCache::instance().textureForKey("red.png");
    auto& director = engine::Director::instance();
    director.pushScene(engine::Scene::create());
    stage_->step();
    director.popScene();
    stage_->step();
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("red.png"), below);
    EXPECT_EQ(stage_->pixelAt(100, 100), (Pixel{255, 0, 0, 255}));
}

}  // namespace
