// The kit's display pieces: picture text, the progress bar and the promotion letters.
#include <cmath>

#include "KitStage.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "kit/ProgressBar.h"
#include "kit/QZ3904kSprite.h"
#include "kit/WVImageLabelSprite.h"
#include "kit/WVMessageSprite.h"

namespace {

using Widgets = KitStage;

std::vector<float> lettersX(const kit::PictureText& label) {
    std::vector<float> xs;
    for (const auto& letter : label.letters()) xs.push_back(letter->getPositionX());
    return xs;
}

TEST_F(Widgets, PictureTextLaysItsLettersOutByAlignmentAndReplacesThemOnEachText) {
    WVImageLabelSprite* label = WVImageLabelSprite::node();
    // One picture for all three digits, so every letter is 20 wide and the positions below depend
    // on count, gap and alignment alone.
    for (const char* digit : {"1", "2", "3"}) label->mapTextWithImageName(digit, "digit20.png");
    layer_->addChild(label);
    label->setTextWithSpace("123", 2, kWVImageLabelSpriteFile, kWVImageLabelSpriteAlignRight);
    // A letter and its gap take 22, and the gap after the last letter counts too: three letters
    // start at -66. Centred, two letters take 44 and start at -22.
    EXPECT_EQ(lettersX(*label), (std::vector<float>{-66, -44, -22}));
    label->setTextWithSpace("12", 2, kWVImageLabelSpriteFile, kWVImageLabelSpriteAlignCenter);
    EXPECT_EQ(lettersX(*label), (std::vector<float>{-22, 0}));
    // Two children after three letters: the earlier ones were removed, not added to. An empty text
    // leaves none.
    EXPECT_EQ(label->getChildrenCount(), 2);
    label->setTextWithSpace("", 2, kWVImageLabelSpriteFile, kWVImageLabelSpriteAlignLeft);
    EXPECT_EQ(label->getChildrenCount(), 0);
}

TEST_F(Widgets, PictureTextLeavesOutCharactersWithoutAPictureAndSaysSoOnce) {
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so it is taken off again below before that vector goes
    // out of scope.
    engine::setLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    WVImageLabelSprite* label = WVImageLabelSprite::node();
    label->mapTextWithImageName("1", "digit20.png");
    label->setTextWithSpace("1x1?", 0, kWVImageLabelSpriteFile, kWVImageLabelSpriteAlignLeft);
    engine::setLogSink(nullptr);
    // The second digit follows at 20, right after the first, as the missing character between them
    // takes no room. Both missing characters share one warning.
    EXPECT_EQ(lettersX(*label), (std::vector<float>{0, 20}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("x?"), std::string::npos) << warnings[0];
}

TEST_F(Widgets, AProgressBarShowsTheLeftPartOfItsPicture) {
    ProgressBar* bar = ProgressBar::spriteWithFileName("tool100.png");
    EXPECT_EQ(bar->getProgressPercent(), 0);
    EXPECT_EQ(bar->getContentSize(), engine::Size(100, 80)) << "whole until the first fraction";
    // Zero comes last on purpose. A new bar also reports zero but shows its whole picture; once a
    // fraction has been set, zero means a width of 0.
    const std::pair<float, float> cases[] = {{0.5f, 50}, {1, 100}, {0, 0}};
    for (auto [fraction, width] : cases) {
        bar->setProgressPercent(fraction);
        EXPECT_EQ(bar->getTextureRect(), engine::Rect(0, 0, width, 80)) << fraction;
        EXPECT_EQ(bar->getProgressPercent(), fraction);
    }
}

TEST_F(Widgets, PromotionLettersLieOnARowOrOnACircleAndPopInAWave) {
    // The last argument is the delay in seconds before the letters pop. With radius 0 they lie in
    // a row, otherwise on a circle of that radius.
    QZ3904kSprite* row = QZ3904kSprite::create(0, 0, 0.1f);
    QZ3904kSprite* arc = QZ3904kSprite::create(0, 28.8f, 1.4f);
    layer_->addChild(row);
    layer_->addChild(arc);
    // Twelve points wide, overlapping by a fifth: 9.6 apart, centred on the node.
    for (int i = 0; i < QZ3904kSprite::kLetters; ++i) {
        // 43.2 is half of nine steps of 9.6 and 6 is half a letter, so letter 0 stands at -37.2.
        EXPECT_NEAR(row->letter(i)->getPositionX(), -43.2f + 6 + 9.6f * static_cast<float>(i), 1e-3) << i;
        EXPECT_EQ(row->letter(i)->getPositionY(), 0);
        engine::Vec2 p = arc->letter(i)->getPosition();
        EXPECT_NEAR(std::hypot(p.x, p.y), 28.8f, 1e-3) << i;
        EXPECT_GT(p.y, 0) << "over the top of the circle";
        if (i > 0) {
            EXPECT_GT(p.x, arc->letter(i - 1)->getPositionX()) << "read from left to right";
        }
    }
    EXPECT_LT(arc->letter(0)->getRotation(), 0) << "leaning left at the start of the arc";
    EXPECT_GT(arc->letter(8)->getRotation(), 0);

    step(20);  // a third of a second: the row's first letters have popped, the arc's not yet
    EXPECT_GT(row->letter(0)->getScale(), 0);
    EXPECT_EQ(row->letter(8)->getScale(), 0);
    EXPECT_EQ(arc->letter(0)->getScale(), 0);
    // Ninety frames by now, a second and a half, which is just past the arc's delay of 1.4.
    step(70);
    EXPECT_GT(arc->letter(0)->getScale(), 0);
    // Zero makes a row only at creation. Set later, it leaves the letters on the circle they
    // already have.
    arc->setRadius(0);
    EXPECT_NEAR(std::hypot(arc->letter(4)->getPositionX(), arc->letter(4)->getPositionY()), 28.8f, 1e-3);
}

}  // namespace

namespace {

TEST_F(Widgets, AMessageCarriesItsCaptionInTheMiddleAndFadesWithIt) {
    WVMessageSprite* message = WVMessageSprite::spriteWithImageAndText("panel.png", "no such key");
    ASSERT_NE(message, nullptr);
    layer_->addChild(message);
    engine::Label* caption = message->caption();
    EXPECT_EQ(caption->getString(), "no such key") << "a key without a text shows itself";
    EXPECT_EQ(caption->getPosition(), engine::Vec2(100, 100));
    // Around its centre at 100, 100 the caption's box reaches from 30 to 170 across and from 10 to
    // 190 up.
    EXPECT_EQ(caption->getDimensions(), engine::Size(140, 180));
    message->fadeOut();
    step(20);
    EXPECT_EQ(message->getOpacity(), 0);
    // The caption has an opacity of its own, so it has to be faded along with the panel or the
    // words would stay behind.
    EXPECT_EQ(caption->getOpacity(), 0);
    // This key has a text, so the caption shows the text instead of the key, unlike the one above.
    message->setText("hello");
    EXPECT_EQ(caption->getString(), "Hello there");
}

}  // namespace
