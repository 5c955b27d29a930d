#include <gtest/gtest.h>

#include "engine/StageFixture.h"
#include "kit/Element.h"

namespace {

class ElementTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        addPicture("stain.png", solidImage(8, 8, {90, 60, 20, 255}));
        stage_->step();  // the scene is on stage from the first frame
    }
};

TEST_F(ElementTest, StartsShownAndNeedsItsPicture) {
    Element* element = Element::spriteWithFileName("stain.png");
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->getShow());
    element->setShow(false);
    EXPECT_FALSE(element->getShow());
    EXPECT_EQ(Element::spriteWithFileName("nothing.png"), nullptr);
    const auto errors = stage_->takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nothing.png"), std::string::npos);
}

// One step of opacity a frame at most: 255 frames fade it out, and then it is gone from its parent.
TEST_F(ElementTest, FadesOutStepByStepAndRemovesItself) {
    engine::Ref<Element> element = Element::spriteWithFileName("stain.png");
    scene_->addChild(element);
    element->startFadeout();
    stage_->step(100);
    EXPECT_EQ(element->getOpacity(), 155);

    element->pauseFadeout();
    stage_->step(10);
    EXPECT_EQ(element->getOpacity(), 155);

    element->startFadeout();
    stage_->step(154);
    EXPECT_EQ(element->getOpacity(), 1);
    EXPECT_EQ(element->getParent(), scene_);
    stage_->step();
    EXPECT_EQ(element->getOpacity(), 0);
    EXPECT_EQ(element->getParent(), nullptr);
    EXPECT_FALSE(element->isRunning());
}

}  // namespace
