// What a frame of the drawing layer draws: paper only where the borrowed picture leaves the window, and a canvas
// picture only once something is drawn into it, yet pixel for pixel what a whole sheet of paper under it all shows.
#include <gtest/gtest.h>

#include "DrawStage.h"
#include "engine/scene/Layer.h"

namespace {

using drawtest::DrawStage;
using engine::Vec2;

constexpr engine::Color4B kPaper{255, 246, 227, 255};

/// The window points that the layer's paper covers.
float paperArea(const TavrelDraw::DrawScene& layer) {
    float area = 0;
    for (engine::Node* child : layer.getChildren()) {
        if (dynamic_cast<engine::LayerColor*>(child)) {
            area += child->getContentSize().width * child->getContentSize().height;
        }
    }
    return area;
}

/// The next frame, then the same frame with a whole window of paper laid under everything: they must not differ.
void expectAsOnAWholeSheet(DrawStage& stage, const char* when) {
    stage.game->step();
    const engine::Image shown = stage.game->stage().lastFrame();
    TavrelDraw::DrawScene* layer = DrawStage::layer();
    ASSERT_TRUE(layer);
    engine::LayerColor* sheet = engine::LayerColor::create(kPaper);
    layer->addChild(sheet, -1);
    stage.game->step();
    EXPECT_TRUE(stage.game->stage().lastFrame().pixels == shown.pixels) << when;
    layer->removeChild(sheet, true);
}

class Frames : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Frames, ShowWhatAWholeSheetOfPaperUnderThePictureWouldShow) {
    DrawStage stage(GetParam().first, GetParam().second);
    expectAsOnAWholeSheet(stage, "a clear canvas");

    auto* pen = stage.give<TavrelDraw::DoubleColorPen>(0.5f);
    pen->setOutsideColor({255, 210, 0});
    pen->setInsideColor({200, 0, 0});
    stage.canvas()->setBrush(pen);
    stage.stroke({{20, 40}, {160, 200}, {300, 20}}, true);
    expectAsOnAWholeSheet(stage, "a stroke in progress");
    stage.game->up(1, {300, 20});
    expectAsOnAWholeSheet(stage, "a finished stroke");
    EXPECT_EQ(stage.game->errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, Frames,
                         testing::Values(std::pair{640, 960}, std::pair{640, 1422}, std::pair{768, 1024},
                                         std::pair{1536, 2048}, std::pair{480, 853}));

TEST(Paper, LiesOnlyWhereThePictureLeavesTheWindow) {
    DrawStage stage;
    const engine::Size window = DrawStage::layer()->getContentSize();
    // The picture reaches every edge but the top one, which the top bar covers.
    EXPECT_GT(paperArea(*DrawStage::layer()), 0);
    EXPECT_LT(paperArea(*DrawStage::layer()), window.width * 30);

    // Without a picture to draw on, the whole window is paper.
    engine::Director::instance().pushScene(TavrelDraw::DrawScene::scene(nullptr));
    stage.game->step(2);
    EXPECT_FLOAT_EQ(paperArea(*DrawStage::layer()), window.width * window.height);
    auto paper = stage.game->pixelAt({160, 200});
    EXPECT_EQ(paper, (std::array<int, 4>{255, 246, 227, 255}));
}

/// Whether the picture has taken its texture's memory.
bool hasMemory(const engine::RenderTexture* picture) {
    return picture->getSprite()->getTexture()->gpu()->isLive();
}

TEST(Canvas, ItsPicturesCostNoDrawCallNorMemoryWhileClear) {
    DrawStage stage;
    // Neither an empty earlier drawing nor a clear one is painted into the canvas.
    stage.leaveAndComeBack();
    stage.game->step();
    const int clear = stage.game->drawCalls();
    EXPECT_FALSE(hasMemory(stage.canvas()->getRenderTexture()));

    // A pencil line fills the main picture; the stroke layer stays clear through its merge.
    stage.stroke({{40, 60}, {90, 140}});
    stage.game->step();
    EXPECT_EQ(stage.game->drawCalls(), clear + 1);
    EXPECT_FALSE(stage.canvas()->getRenderTexture()->isClear());
    EXPECT_TRUE(hasMemory(stage.canvas()->getRenderTexture()));
    EXPECT_TRUE(stage.canvas()->getAuxRenderTexture()->isClear());
    EXPECT_FALSE(hasMemory(stage.canvas()->getAuxRenderTexture()));
}

}  // namespace
