// The harness as tests use it: finding pictures, fingers, time, and what the game played, asked and stored.
#include <gtest/gtest.h>

#include "Board.h"
#include "app/services/Host.h"
#include "engine/core/Director.h"
#include "engine/core/Platform.h"
#include "engine/storage/UserDefaults.h"

namespace {

using drive::HostCall;
using engine::Vec2;

class HarnessTest : public testing::Test {
protected:
    // Must stay declared before harness_: members are built in this order and destroyed in
    // reverse, so the files exist for as long as the harness may read them.
    board::Package package_;
    drive::Harness harness_{board::options(package_)};
};

TEST_F(HarnessTest, ListsVisibleSpritesInDrawingOrderWithWindowBoxes) {
    harness_.step();
    board::running().button->setVisible(false);
    harness_.step();
    auto sprites = harness_.sprites();
    // z 1 (save), z 2 (ball), z 3 (the transparent ghost); the hidden button is left out.
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].picture, "button.png");
    // The save picture is 40 x 20 points, halved to 20 x 10 about (250, 100), so its lower left
    // corner is (240, 95).
    EXPECT_EQ(sprites[0].box, engine::Rect(240, 95, 20, 10));  // scaled by half about its centre
    EXPECT_EQ(sprites[1].picture, "ball.png");
    EXPECT_EQ(sprites[2].picture, "ball.png");
    EXPECT_EQ(sprites[2].opacity, 0);
    // The number counts from zero among sprites with the same picture, in drawing order: 0 is the
    // ball, 1 the ghost, and 2 finds nothing.
    EXPECT_EQ(harness_.findSprite("ball.png", 1)->node, board::running().ghost);
    EXPECT_FALSE(harness_.findSprite("ball.png", 2));
    EXPECT_FALSE(harness_.findSprite("nothing.png"));
    EXPECT_EQ(harness_.sceneName(), "BoardScene");
}

/// Draws a stretched picture itself, as a nine-patch does, without being a sprite.
class Patch : public engine::Node {
public:
    // Returns a reference, so the name has to be a member that lives as long as the node.
    const std::string& describePicture() const override { return picture_; }

private:
    std::string picture_ = "panel.png";
};

TEST_F(HarnessTest, NodesShowingAPictureOfTheirOwnAreListedOnce) {
    harness_.step();
    auto* patch = engine::createNode<Patch>();
    patch->setContentSize({60, 30});
    patch->setPosition(10, 20);
    board::running().addChild(patch, 5);
    board::running().addChild(engine::Node::create(), 6);  // shows nothing: not listed
    harness_.step();
    auto sprites = harness_.sprites();
    // The board's own four, button, save, ball and ghost, plus the patch. The empty node drawn
    // above it adds nothing, so the patch is the last entry.
    ASSERT_EQ(sprites.size(), 5u);
    EXPECT_EQ(sprites.back().picture, "panel.png");
    // The patch's position is its lower left corner, whereas the board's sprites are placed by
    // their centre.
    EXPECT_EQ(sprites.back().box, engine::Rect(10, 20, 60, 30));
}

TEST_F(HarnessTest, TapRecordsTheSoundTheHostCallAndTheStore) {
    harness_.step();
    ASSERT_TRUE(harness_.tap("button.png"));
    EXPECT_EQ(harness_.sounds(), std::vector<std::string>{"tap.wav"});
    EXPECT_EQ(harness_.hostCalls(), (std::vector<HostCall>{{"logEvent", {std::string("button")}}}));
    // The store starts without this key, which reads as 0, so one tap leaves 1.
    EXPECT_EQ(harness_.store().at("TAPS"), engine::PlistValue(1));
    harness_.back();
    harness_.step();
    EXPECT_EQ(harness_.hostCalls().back(), (HostCall{"showExitConfirmDlg", {}}));
    harness_.forget();
    EXPECT_TRUE(harness_.sounds().empty());
    EXPECT_TRUE(harness_.hostCalls().empty());
    // A picture that is not there makes tap return false; it does not count as an error of the
    // game, as the next check shows.
    EXPECT_FALSE(harness_.tap("nothing.png"));
    EXPECT_TRUE(harness_.errors().empty());

    // Questions are noted too, and answered from the table.
    harness_.host().setAnswer("isNetworkAvailable", true);
    EXPECT_TRUE(brelo::host().ask("isNetworkAvailable"));
    // No answer was set for this question, so it is answered with false, and it is still noted
    // among the calls.
    EXPECT_FALSE(brelo::host().ask("isPad"));
    EXPECT_EQ(harness_.hostCalls(), (std::vector<HostCall>{{"isNetworkAvailable", {}}, {"isPad", {}}}));
}

TEST_F(HarnessTest, DragCarriesTheBallAndPixelsFollow) {
    harness_.step();
    // The ball starts at a random place, so the test has to look it up before it can grab it.
    Vec2 from = harness_.findSprite("ball.png")->center();
    harness_.drag(from, {60, 420}, 4);
    EXPECT_EQ(harness_.findSprite("ball.png")->center(), Vec2(60, 420));
    // The target is clear of the ghost and the buttons, so the blue read here can only be the ball
    // drawn at its new place.
    EXPECT_EQ(harness_.pixelAt({60, 420}), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(HarnessTest, StepUntilStopsWhenItHoldsAndFailsAfterTheLimit) {
    auto& director = engine::Director::instance();
    unsigned start = director.getTotalFrames();
    EXPECT_TRUE(harness_.stepUntil([&] { return director.getTotalFrames() == start + 5; }, 10));
    // The condition holds after 5 of the 10 frames allowed, and no further frame may run once it
    // does.
    EXPECT_EQ(director.getTotalFrames(), start + 5);
    EXPECT_FALSE(harness_.stepUntil([] { return false; }, 7));
    // The second wait never holds and uses up its whole limit: 5 + 7 = 12 frames since the start.
    EXPECT_EQ(director.getTotalFrames(), start + 12);
}

TEST_F(HarnessTest, TheAlbumConfirmsASaveOnTheNextFrame) {
    std::vector<unsigned> confirmed;
    harness_.hooks().onAlbumSaved = [&](bool saved) {
        EXPECT_TRUE(saved);
        confirmed.push_back(engine::Director::instance().getTotalFrames());
    };
    harness_.step();
    // Index 1 is the save picture, drawn after the button with the same file. Touching down is
    // enough, because the board acts in touchBegan; the finger is never lifted.
    harness_.down(0, harness_.findSprite("button.png", 1)->center());
    harness_.step();
    unsigned savedAt = engine::Director::instance().getTotalFrames();
    ASSERT_EQ(harness_.hostCalls(), (std::vector<HostCall>{{"saveToAlbumWithFile", {std::string("picture.png")}}}));
    EXPECT_TRUE(confirmed.empty());
    harness_.step(3);
    // The callback noted the frame count it saw. That it equals savedAt means it ran in the very
    // next frame, before the count went up, and the single entry means that the two later frames
    // did not repeat it.
    EXPECT_EQ(confirmed, std::vector<unsigned>{savedAt});
}

TEST_F(HarnessTest, TiltRepeatsEveryFrame) {
    harness_.step();  // the board enters
    // Set once and not renewed: each of the four frames that follow must deliver the reading
    // again.
    harness_.tilt(0.5f, 0, -1);
    harness_.step(4);
    EXPECT_EQ(board::running().tilts, 4);
    EXPECT_EQ(board::running().lastTiltX, 0.5f);
}

TEST_F(HarnessTest, BackgroundStopsTimeAndALostContextComesBack) {
    harness_.step();
    // Plain auto copies the pixels, so the later frames cannot change them. Nothing on the board
    // moves by itself, which is why the frame after the lost context can be compared byte for
    // byte.
    auto before = harness_.stage().lastFrame().pixels;
    auto& director = engine::Director::instance();
    harness_.background();
    unsigned frames = director.getTotalFrames();
    // Steps taken in the background must add no frames, and the first one after the return must
    // add exactly one, with no catching up.
    harness_.step(3);
    EXPECT_EQ(director.getTotalFrames(), frames);
    harness_.foreground();
    harness_.step();
    EXPECT_EQ(director.getTotalFrames(), frames + 1);

    std::string error;
    ASSERT_TRUE(harness_.loseContext(error)) << error;
    harness_.step();
    EXPECT_EQ(harness_.stage().lastFrame().pixels, before);
    EXPECT_TRUE(harness_.errors().empty());
}

TEST(HarnessOptionsTest, BadNamesFailBeforeAnythingStarts) {
    // The constructor itself throws, so a mistyped scene or language stops a test at once.
    EXPECT_THROW(drive::Harness({.scene = "NoSuchScene"}), std::invalid_argument);
    EXPECT_THROW(drive::Harness({.language = "xx"}), std::invalid_argument);
}

TEST(HarnessOptionsTest, LanguageAndDataFolderAreTheGivenOnes) {
    board::Package package;
    auto options = board::options(package);
    options.language = "ja";
    // Lies inside the package's folder, so it is removed together with the package.
    options.dataDir = (package.path() / "data").string();
    {
        // The harness lives in a block of its own so that the checks after it see what its end
        // leaves behind: the data folder the test named is kept, and the language is no longer
        // Japanese.
        drive::Harness harness(options);
        EXPECT_EQ(engine::currentLanguage(), engine::LanguageType::Japanese);
        harness.step();
        ASSERT_TRUE(harness.tap("button.png"));
        EXPECT_EQ(harness.stage().dataDir(), options.dataDir);
        // Writes the store to disk now, so that the file can be looked for once the harness is
        // gone.
        EXPECT_TRUE(engine::UserDefaults::instance().flush());
    }
    EXPECT_TRUE(std::filesystem::exists(package.path() / "data" / "UserDefaults.plist"));
    EXPECT_NE(engine::currentLanguage(), engine::LanguageType::Japanese);
}

}  // namespace
