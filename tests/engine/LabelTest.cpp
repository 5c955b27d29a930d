// Labels: text in the installed fonts, falling back to a font that has the glyphs, sized in points and drawn at two
// pixels a point.
#include <gtest/gtest.h>

#include <cmath>

#include "StageFixture.h"
#include "engine/scene/Label.h"

namespace {

using engine::Label;
using engine::Rect;
using engine::Size;

/// The smallest rectangle, in window points, holding every pixel of the last frame that is not black.
Rect inkOnScreen(const drive::Stage& stage) {
    const engine::Image& frame = stage.lastFrame();
    // The bounds start inside out, so the first inked pixel sets all four, and a frame with no ink
    // leaves x1 at -1. That is what the empty-rectangle return tests for.
    int x0 = frame.width, y0 = frame.height, x1 = -1, y1 = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const unsigned char* p = &frame.pixels[(static_cast<size_t>(y) * frame.width + x) * 4];
            // Alpha is left out of the sum, so an opaque black background does not count as ink.
            if (p[0] + p[1] + p[2] == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    // Pixels per point for a window 320 points wide: a frame 640 pixels wide gives 2.
    float k = static_cast<float>(frame.width) / 320;
    // Rows count down from the top while window points count up from the bottom, so the lowest
    // inked row y1 gives the rectangle's y. In a frame 960 high at 2 pixels a point, y1 = 479
    // gives (960 - 1 - 479) / 2 = 240. The bounds are inclusive, hence the + 1 in the sizes.
    return {static_cast<float>(x0) / k, static_cast<float>(frame.height - 1 - y1) / k,
            static_cast<float>(x1 - x0 + 1) / k, static_cast<float>(y1 - y0 + 1) / k};
}

// Renders straight from a font file at size 40, with no label involved. A failed render is
// recorded and gives an empty image, so the caller's comparison still runs.
engine::Image drawnWith(const std::string& file, const std::string& text) {
    std::optional<engine::Image> image = engine::fonts::render(text, {file, 40});
    EXPECT_TRUE(image);
    return image ? *image : engine::Image{};
}

using Labels = StageFixture;

TEST_F(Labels, AreSizedByTheirTextInPointsAndDrawnInTheirColour) {
    Label* shortText = Label::create("Hi", "Aria", 20);
    Label* longText = Label::create("Hello there", "Aria", 20);
    ASSERT_TRUE(shortText && longText);
    // The name asked for need not be the name of the file that serves it: "Aria" must end up in a
    // Comic Neue file.
    EXPECT_NE(longText->getFontFile().find("ComicNeue"), std::string::npos) << longText->getFontFile();
    Size size = longText->getContentSize();
    EXPECT_GT(size.width, shortText->getContentSize().width * 3);
    EXPECT_EQ(size.height, shortText->getContentSize().height);
    EXPECT_GT(size.height, 18);
    EXPECT_LT(size.height, 40);
    // Two pixels a point, and whole points, so that a centred label stands on whole pixels.
    EXPECT_EQ(longText->getTexture()->pixelsWide(), static_cast<int>(size.width * 2));
    for (Label* label : {shortText, longText}) {
        EXPECT_EQ(label->getContentSize().width, std::floor(label->getContentSize().width));
        EXPECT_EQ(label->getContentSize().height, std::floor(label->getContentSize().height));
    }

    longText->setColor({255, 0, 0});
    longText->setPosition(160, 240);
    scene_->addChild(longText);
    stage_->step();
    Rect ink = inkOnScreen(*stage_);
    Rect box = longText->boundingBox();
    // The ink must fill at least four fifths of the box's width and stay inside the box. Together
    // these catch text drawn at the wrong scale, at the wrong place or cut off.
    EXPECT_GT(ink.size.width, box.size.width * 0.8f);
    EXPECT_GE(ink.minX(), box.minX());
    EXPECT_LE(ink.maxX(), box.maxX());
    EXPECT_GE(ink.minY(), box.minY());
    EXPECT_LE(ink.maxY(), box.maxY());
    const engine::Image& frame = stage_->lastFrame();
    for (size_t i = 0; i < frame.pixels.size(); i += 4) {
        // Tinting multiplies each channel, so red leaves no green or blue even in the soft edges
        // of letters. ASSERT stops at the first bad pixel instead of reporting thousands.
        ASSERT_EQ(frame.pixels[i + 1] + frame.pixels[i + 2], 0) << "only red reaches the screen";
    }
}

TEST_F(Labels, JapaneseTextFallsBackToAFontThatHasItsGlyphs) {
    // Both strings have five characters, so a font that lacks them draws two identical rows of
    // boxes, while a font that has them draws two different pictures.
    const std::string thanks = "ありがとう", other = "ありありあ";
    Label* label = Label::create(thanks, "Aria", 20);
    ASSERT_NE(label, nullptr);
    std::string japanese = label->getFontFile();
    std::string latin = engine::fonts::fileFor("Comic Neue", "abc");
    // The comparisons further down need two different files; if they were the same, the equal and
    // unequal checks would contradict each other.
    ASSERT_NE(japanese, latin);
    // Five characters at 20 points must each take more than 15 points on average.
    EXPECT_GT(label->getContentSize().width, 5 * 15);

    // A font without kana draws every one of them as the same missing-glyph box; the chosen font draws letters.
    EXPECT_EQ(drawnWith(latin, thanks).pixels, drawnWith(latin, other).pixels);
    EXPECT_NE(drawnWith(japanese, thanks).pixels, drawnWith(japanese, other).pixels);
    // Mixed text takes one font that has all of it.
    Label* mixed = Label::create("Pencil ペン", "ChalkboardSE-Bold", 22);
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->getFontFile(), japanese);
}

TEST_F(Labels, DimensionsBreakLinesAndAlignTheText) {
    Label* single = Label::create("one two three four five six", "Aria", 20);
    // A width of 100 with height 0 fixes only the width: the text wraps and the height follows the
    // number of lines. A height of 2.5 single lines or more means that it broke at least twice.
    Label* narrow = Label::create("one two three four five six", "Aria", 20, Size(100, 0), engine::TextAlignment::Left);
    ASSERT_TRUE(single && narrow);
    EXPECT_EQ(narrow->getContentSize().width, 100);
    EXPECT_GE(narrow->getContentSize().height, 2.5f * single->getContentSize().height);

    Label* centred = Label::create("Hello", "Aria", 20, Size(200, 80), engine::TextAlignment::Center,
                                   engine::VerticalTextAlignment::Center);
    ASSERT_NE(centred, nullptr);
    // With both dimensions given, the content size is the box asked for, not the extent of the
    // text.
    EXPECT_EQ(centred->getContentSize(), Size(200, 80));
    centred->setPosition(160, 240);
    scene_->addChild(centred);
    stage_->step();
    Rect ink = inkOnScreen(*stage_);
    EXPECT_NEAR(ink.midX(), 160, 3);
    // The vertical tolerance is wider because the letters of "Hello" do not fill their line evenly
    // above and below.
    EXPECT_NEAR(ink.midY(), 240, 6);
    // Ink well under the 200 points of the box shows that the word was placed in it, not stretched
    // to it.
    EXPECT_LT(ink.size.width, 100);
}

TEST_F(Labels, SetStringRedrawsAndTheTextComesBackAfterALostContext) {
    Label* label = Label::create("Hi", "Aria", 20);
    ASSERT_NE(label, nullptr);
    float before = label->getContentSize().width;
    label->setString("Hi there");
    EXPECT_GT(label->getContentSize().width, before * 2);
    EXPECT_EQ(label->getString(), "Hi there");
    engine::Texture* texture = label->getTexture();
    label->setString("Hi there");
    // Setting the text it already has must keep the same texture, so repeated calls cost no
    // redraw.
    EXPECT_EQ(label->getTexture(), texture);

    // An empty label shows nothing until it has text.
    Label* empty = Label::create("", "Aria", 20);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());
    empty->setString("Hi");
    // Text set later must measure the same as text given at creation; "Hi" in this font and size
    // was measured at the start.
    EXPECT_EQ(empty->getContentSize().width, before);

    label->setPosition(100, 100);
    scene_->addChild(label);
    scene_->addChild(empty);
    stage_->step();
    // A copy, because the frame is compared after another step has drawn a new one.
    engine::Image shown = stage_->lastFrame();
    loseContext();
    stage_->step();
    EXPECT_EQ(stage_->lastFrame().pixels, shown.pixels);
}

TEST_F(Labels, TextThatNoFontCanDrawGivesNullAndOneError) {
    // U+10FFFD is a private-use character at the very end of Unicode, so no installed font is
    // expected to have a glyph for it.
    EXPECT_EQ(Label::create("\U0010FFFD", "Aria", 20), nullptr);
    auto errors = stage_->takeErrors();
    // One failed label must log one error that names the text, however many fonts were tried.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\U0010FFFD"), std::string::npos);
}

}  // namespace
