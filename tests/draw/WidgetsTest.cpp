// The drawing module's widgets on their own: the sticker's size and layout, the pop layer that shuts out the
// canvas, the cell grid's rows, the pen type row, and the panels that no scene opens.
#include <gtest/gtest.h>

#include "DrawStage.h"
#include "draw/Decor.h"
#include "draw/DrawPenTypeSegmentedControl.h"
#include "draw/DrawPensListLayer.h"
#include "draw/DrawSaveMenu.h"
#include "draw/VQPopLayer.h"
#include "draw/VQSticker.h"
#include "engine/scene/Label.h"

namespace {

using drawtest::DrawStage;
using engine::Vec2;

class Widgets : public testing::Test {
protected:
    // This runs after each test's body and before the stage is destroyed, so the game's error list
    // can still be read. A test here therefore also fails on errors it does not look at itself.
    void TearDown() override { EXPECT_EQ(stage.game->errors(), std::vector<std::string>{}); }
    DrawStage stage;
};

TEST_F(Widgets, AStickerGrowsByItsOutlineAndItsShadowCutToWholePoints) {
    // With no outline width and no shadow offset neither texture is built, and the sticker keeps
    // the stamp's own 64 x 64.
    auto* bare =
        TavrelDraw::VQSticker::create(engine::Sprite::createWithSpriteFrameName("stamp_1.png"), 0, {}, {0, 0}, {});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->getContentSize(), (engine::Size{64, 64}));
    EXPECT_FALSE(bare->getBorderRenderTexture());
    EXPECT_FALSE(bare->getShadowRenderTexture());

    auto* sticker = TavrelDraw::VQSticker::create(engine::Sprite::createWithSpriteFrameName("stamp_1.png"), 3,
                                                  {0.42f, 0.15f, 0.04f, 1}, {2.7f, -3.2f}, {0, 0, 0, 0.2f});
    ASSERT_TRUE(sticker);
    // The outline adds 3 points on each side, 64 + 2 * 3 = 70. The shadow's offset (2.7, -3.2)
    // then adds its size without sign or fraction, 2 and 3, which gives 72 x 73.
    EXPECT_EQ(sticker->getContentSize(), (engine::Size{70 + 2, 70 + 3}));
    // Only the size is cut to whole points; the positions use the full offset, split evenly about
    // the centre. Across, the shadow sits at 37.35 and the stamp at 34.65, which is 2.7 apart.
    EXPECT_EQ(sticker->getShadowRenderTexture()->getPosition(), (Vec2{(72 + 2.7f) / 2, (73 - 3.2f) / 2}));
    EXPECT_EQ(sticker->getSprite()->getPosition(), (Vec2{(72 - 2.7f) / 2, (73 + 3.2f) / 2}));
    // The outline is the stamp's shape, 3 points fatter, all in the border colour; the corners stay clear.
    engine::Image border = sticker->getBorderRenderTexture()->newImage();
    int brown = 0;
    // Pixels are four bytes each, red, green, blue and alpha. The border colour's 0.42 and 0.15
    // become 107 and 38 of 255, and only fully opaque pixels count, so the soft rim is left out.
    for (size_t i = 0; i < border.pixels.size(); i += 4) {
        brown += border.pixels[i + 3] == 255 && border.pixels[i] == 107 && border.pixels[i + 1] == 38;
    }
    EXPECT_GT(brown, 64 * 64);
    EXPECT_EQ(drawtest::pixelAt(border, {1, 1}).a, 0);

    // The texture's address serves as the sign of a rebuild: the same pointer means that the
    // setter returned without drawing again.
    engine::RenderTexture* before = sticker->getBorderRenderTexture();
    sticker->setBorderWidth(3);
    EXPECT_EQ(sticker->getBorderRenderTexture(), before) << "the same width builds nothing";
    sticker->setBorderWidth(4);
    EXPECT_NE(sticker->getBorderRenderTexture(), before);
}

TEST_F(Widgets, AShownPopLayerShutsOutTheCanvasButNotItsOwnButtons) {
    auto* layer = TavrelDraw::VQDropDownPopLayer::create(320, 480);
    int closed = 0;
    auto* button = VQMenuControlButton::create(TavrelDraw::frameBackground("draw_gbbtn.png"));
    button->setPreferredSize({40, 40});
    button->addHandler(engine::ControlEvent::TouchUpInside, [&](engine::Object*) { ++closed; });
    auto* menu = engine::Layer::create();
    button->setPosition(200, 300);
    menu->addChild(button);
    layer->setSubNode(menu);
    // The high order puts the pop layer above the canvas, so it can take the touches first.
    DrawStage::layer()->addChild(layer, 9999);
    layer->show(false);
    stage.game->step();

    // The probe at (90, 100) is halfway along this stroke, where a line would surely show if the
    // canvas had received it.
    stage.stroke({{60, 100}, {120, 100}});
    EXPECT_EQ(drawtest::pixelAt(stage.picture(), {90, 100}).a, 0) << "nothing reached the canvas";
    stage.game->tap(Vec2{200, 300});
    EXPECT_EQ(closed, 1);

    // Hidden without removal, it stays, clear, and still swallows.
    layer->hide(false, false);
    stage.game->step();
    EXPECT_EQ(layer->getParent(), DrawStage::layer());
    // The mask is fully transparent here, yet the stroke that follows must still leave no mark:
    // blocking touches does not depend on the mask being seen.
    EXPECT_EQ(layer->getMaskLayer()->getOpacity(), 0);
    stage.stroke({{60, 100}, {120, 100}});
    EXPECT_EQ(drawtest::pixelAt(stage.picture(), {90, 100}).a, 0);
}

TEST_F(Widgets, CellsFillRowsFromTheTopLeftAndTheChosenOneIsDisabled) {
    auto* stamps = TavrelDraw::DrawStampsListLayer::create(260, 280);
    const auto& cells = stamps->getAllButtons();
    ASSERT_EQ(cells.size(), 24u);
    // The 24 cells stand in 4 columns and 6 rows. A column is 260 / 4 = 65 wide, so the first
    // centre is at 32.5 and the last at 227.5. A row is 280 / 6 high, so the top centre is at 280
    // * 11 / 12 and the bottom one at 280 / 12.
    EXPECT_EQ(cells[0]->getPosition(), (Vec2{32.5f, 280 * 11.0f / 12}));
    EXPECT_EQ(cells[23]->getPosition(), (Vec2{227.5f, 280 / 12.0f}));
    for (const auto& cell : cells) EXPECT_TRUE(cell->isEnabled()) << "none chosen before the menu says";
    stamps->setSelectedIndex(5);
    EXPECT_FALSE(cells[5]->isEnabled());
    // Choosing another cell must also free the one chosen before, or the child could never pick it
    // again.
    stamps->setSelectedIndex(7);
    EXPECT_TRUE(cells[5]->isEnabled());
    EXPECT_FALSE(cells[7]->isEnabled());

    auto* colours = TavrelDraw::DrawPensListLayer::create(250, 210);
    // Plain auto takes a copy of the list, so it can still be compared after setPenType has had
    // its chance to replace the cells.
    auto first = colours->getAllButtons();
    colours->setPenType(0);
    EXPECT_EQ(colours->getAllButtons(), first) << "the same pen keeps its cells";
    // Pen type 4 offers a single cell, and its tag is again the first one: tags count from the
    // start for each pen type.
    colours->setPenType(4);
    ASSERT_EQ(colours->getAllButtons().size(), 1u);
    EXPECT_EQ(colours->getAllButtons()[0]->getTag(), TavrelDraw::VQCellGrid::kFirstCellTag);
}

TEST_F(Widgets, ThePenTypeRowMarksOneButtonAndTintsBothLayersOfAPen) {
    auto* row = TavrelDraw::DrawPenTypeSegmentedControl::create();
    int reports = 0;
    // A report needs both a listener and a selector; the row serves as its own listener here.
    row->setListener(row);
    row->setValueChangedSelector([&](engine::Object*) { ++reports; });
    EXPECT_TRUE(row->getNormalPenButton()->isEnabled());
    row->setSelectedIndex(2);
    EXPECT_FALSE(row->getDoubleColorPenButton()->isEnabled());
    EXPECT_EQ(reports, 0) << "setting reports nothing";
    // A press goes through the callback, which moves the choice and reports it. setSelectedIndex
    // above moves the choice in silence, so the count goes from 0 to 1 only here.
    row->segButtonPressedCallback(row->getChalkPenButton());
    EXPECT_EQ(row->getSelectedIndex(), 3);
    EXPECT_TRUE(row->getDoubleColorPenButton()->isEnabled());
    EXPECT_EQ(reports, 1);
    row->setLightPenColor({1, 2, 3});
    // One call has to reach four sprites, the colour and the light layer in both the N and the D
    // set; a missed one would leave the pen in two colours.
    for (engine::Sprite* layer : {row->getLightPenColorSprN(), row->getLightPenLightSprN(), row->getLightPenColorSprD(),
                                  row->getLightPenLightSprD()}) {
        EXPECT_EQ(layer->getColor(), (engine::Color3B{1, 2, 3}));
    }
}

TEST_F(Widgets, TheSaveMenuReportsOnlyToSetSelectorsAndItsBackKeyCloses) {
    auto* menu = TavrelDraw::DrawSaveMenu::create();
    ASSERT_TRUE(menu);
    int closes = 0, albums = 0;
    menu->albumButtonPressedCallback(menu);  // nothing set: nothing happens
    menu->setListener(menu);
    menu->setCloseSelector([&](engine::Object*) { ++closes; });
    menu->setSaveToAlbumSelector([&](engine::Object*) { ++albums; });
    menu->albumButtonPressedCallback(menu);
    // A listener is set by now but no selector for mail, so this press must pass without effect
    // and without an error.
    menu->mailBtnPressedCallback(menu);
    // The back key takes the same way out as closing does: it calls the close selector, which is
    // the one close counted below.
    menu->keyBackClicked();
    EXPECT_EQ(albums, 1);
    EXPECT_EQ(closes, 1);

    auto* kinds = TavrelDraw::DrawBgTypeSegmentedControl::create();
    int changes = 0, album = 0;
    kinds->setListener(kinds);
    kinds->setValueChangedSelector([&](engine::Object*) { ++changes; });
    kinds->setSysAlbumCallSelector([&](engine::Object*) { ++album; });
    // Unlike the pen type row, this control starts with its first button already marked.
    EXPECT_EQ(kinds->getSelectedIndex(), 0);
    EXPECT_FALSE(kinds->getPureColorButton()->isEnabled());
    kinds->segButtonPressedCallback(kinds->getImageButton());
    // The system album button is an action and not a choice. It calls its own selector and leaves
    // the index at 1 from the press before, so changes stays at 1.
    kinds->segButtonPressedCallback(kinds->getSysAlbumButton());
    EXPECT_EQ(kinds->getSelectedIndex(), 1);
    EXPECT_TRUE(kinds->getPureColorButton()->isEnabled());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(album, 1);
}

// Counts what the switch reports, so that a test can tell when a start comes as well as whether it
// comes.
class Oven : public MicroWaveSwitchSptriteDelegate {
public:
    void didStartMicroWave(MicroWaveSwitchSptrite*) override { ++started; }
    void didStopMicroWave(MicroWaveSwitchSptrite*) override { ++stopped; }
    int started = 0, stopped = 0;
};

TEST_F(Widgets, TheOvenSwitchSnapsToItsRangeAndStartsWhenLetGoPastItsStop) {
    Oven oven;
    auto* dial = MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage("ui_draw_button_bg.png", "ui_gy.png",
                                                                              "ui_jt.png", 120);
    ASSERT_TRUE(dial);
    dial->setDelegate(&oven);
    WVRotateSprite* knob = dial->getSwitch();
    // The test turns the knob by hand and then makes the calls that the knob makes to its dial
    // during a drag. -10 is pulled up to 0, and letting go there starts nothing.
    knob->setRotation(-10);
    dial->didRotateSprite(knob);
    EXPECT_EQ(knob->getRotation(), 0);
    dial->didEndRotateSprite(knob);
    EXPECT_EQ(oven.started, 0);
    // 150 is past the stop at 120, so the knob is set back to 120 and the dial is armed. The start
    // itself waits for didEndRotateSprite.
    knob->setRotation(150);
    dial->didRotateSprite(knob);
    EXPECT_EQ(knob->getRotation(), 120);
    EXPECT_TRUE(dial->isArmed());
    EXPECT_EQ(oven.started, 0) << "only when the finger lifts";
    dial->didEndRotateSprite(knob);
    EXPECT_EQ(oven.started, 1);
    dial->stopMicroWave();
    EXPECT_EQ(oven.stopped, 1);
}

}  // namespace
