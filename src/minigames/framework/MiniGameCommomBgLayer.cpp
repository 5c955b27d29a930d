/*
 * Builds the bar over a game and redraws its numbers each frame from values the game pushes in.
 * getScoreAndTimer() only stores them; update() hands them to the picture labels and sounds the
 * last seconds. The pause button runs the other way: it puts the pause page over the game and
 * raises isPaused for the game to read. Everything visible hangs on one inner layer fitted to the
 * top middle of the window.
 */
#include "minigames/framework/MiniGameCommomBgLayer.h"

#include "app/services/DesignSize.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "kit/Layout.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePages.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::commonSprite;

namespace {

constexpr const char* kTick = "counter.mp3";
constexpr const char* kClick = "button.wav";

/// A label of the shared digit pictures "<prefix>0.png" to "<prefix>9.png".
MiniGameImageLabelSprite* digitLabel(const std::string& prefix) {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    for (char digit = '0'; digit <= '9'; ++digit) {
        // The digit is a char, so it joins the name as a character: "score_" and '7' give
        // "score_7.png".
        label->mapTextWithImageName(std::string(1, digit), MiniGameUtil::getUICommonPath(prefix + digit + ".png"));
    }
    return label;
}

void show(MiniGameImageLabelSprite* label, int n) {
    label->setTextWithSpace(std::to_string(n), dynamicValue(-4), kMiniGameImageLabelFile, kMiniGameImageLabelLeft);
}

}  // namespace

MiniGameCommomBgLayer* MiniGameCommomBgLayer::creatUILayer(bool hasTimer, int seconds) {
    auto* bar = new MiniGameCommomBgLayer();
    // Both values must be in place before init(), which reads them to decide on the clock and to
    // fill the first seconds label.
    bar->hasTimer_ = hasTimer;
    bar->seconds_ = seconds;
    bar->autorelease();
    (void)bar->init();
    return bar;
}

Scene* MiniGameCommomBgLayer::scene() {
    return Scene::create();
}

bool MiniGameCommomBgLayer::init() {
    if (!Layer::init()) return false;
    design_ = kMiniGameSizeDevice;
    const float w = design_.width, h = design_.height;

    barLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(barLayer_, design_);
    addChild(barLayer_, 5);

    // The awning and the bar span the window even where the fitted game leaves a margin at the sides.
    const float span = kit::spanScaleX(design_);
    Sprite* strip = Sprite::create("ui_ad.png");
    strip->setPosition(w * 0.5f, h - strip->getContentSize().height * 0.5f);
    // The target width divided by the picture's own width: with w 320, span 1.2 and a picture 640
    // wide, the scale is 0.6 and the strip covers 384 units.
    strip->setScaleX(span * w / strip->getContentSize().width);
    barLayer_->addChild(strip);

    Sprite* bar = commonSprite("bigmb1.png");
    Size barSize = bar->getContentSize();
    bar->setPosition(w * 0.5f, h - dynamicValue(50) - barSize.height * 0.5f);
    bar->setScaleX(span * w / barSize.width);
    barLayer_->addChild(bar);

    MenuItemImage* pause =
        minigames::commonButton("pause1.png", "pause2.png", [this](Object* sender) { Pause(sender); });
    Size button = pause->getContentSize();
    pause->setPosition(barSize.width - button.width * 0.5f, button.height * 0.62f);
    pause->setScale(0.7f);
    // The button is a child of the stretched bar, so it divides the span out again to keep its
    // shape; with span 1.25 it takes 0.56, which the bar widens back to 0.7. This has to follow
    // setScale(), which sets both axes.
    pause->setScaleX(0.7f / span);
    Menu* menu = Menu::createWithItem(pause);
    menu->setPosition(0, 0);
    bar->addChild(menu);

    if (hasTimer_) addTimeElements();

    Sprite* scorePicture = commonSprite("sc.png");
    scorePicture->setPosition(w * 0.63f, h * 0.815f);
    barLayer_->addChild(scorePicture);
    scoreLabel_ = digitLabel("score_");
    scoreLabel_->setPosition(w * 0.58f, h * 0.78f);
    show(scoreLabel_, score_);
    barLayer_->addChild(scoreLabel_);

    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

// Runs only for a bar with a timer; otherwise both time labels stay null, which is why update()
// tests hasTimer_ before it touches them. The minutes text is set once here, and later frames
// change only the seconds.
void MiniGameCommomBgLayer::addTimeElements() {
    const float h = design_.height;
    Sprite* time = commonSprite("time.png");
    Size timeSize = time->getContentSize();
    time->setPosition(timeSize.width * 0.5f, h * 0.815f);
    barLayer_->addChild(time);

    Sprite* clock = commonSprite("clock.png");
    float clockWidth = clock->getContentSize().width;
    clock->setPosition(timeSize.width * 0.2f, timeSize.height * 0.5f);
    time->addChild(clock);

    minutesLabel_ = digitLabel("time_");
    minutesLabel_->mapTextWithImageName(":", MiniGameUtil::getUICommonPath("maohao.png"));
    minutesLabel_->setTextWithSpace("00:", dynamicValue(-4), kMiniGameImageLabelFile, kMiniGameImageLabelLeft);
    minutesLabel_->setPosition(clockWidth * 1.2f, h * 0.78f);
    barLayer_->addChild(minutesLabel_);

    secondsLabel_ = digitLabel("time_");
    secondsLabel_->setPosition(clockWidth * 2.3f, h * 0.78f);
    show(secondsLabel_, seconds_);
    barLayer_->addChild(secondsLabel_);
}

void MiniGameCommomBgLayer::getScoreAndTimer(int seconds, int score) {
    seconds_ = seconds;
    score_ = score;
}

void MiniGameCommomBgLayer::update(float) {
    if (hasTimer_ && seconds_ >= 0) {
        // The last ten seconds tick, each once.
        if (seconds_ < lastCountedSecond_) {
            Audio::instance().playEffect(kTick);
            // The mark starts at 11, so 10 is the first second to tick; the following frames at 10
            // are not below the mark and stay silent until 9. If the clock goes back up from 5 to
            // 8, nothing ticks again until it reaches 4.
            lastCountedSecond_ = seconds_;
        }
        show(secondsLabel_, seconds_);
    }
    // A negative score leaves the last number standing, as negative seconds do above.
    if (score_ >= 0) show(scoreLabel_, score_);
}

void MiniGameCommomBgLayer::Pause(Object*) {
    // Stopping comes before the click, or the click would be cut off too.
    Audio::instance().stopAllEffects();
    Audio::instance().playEffect(kClick);
    if (Scene* page = MiniGamePause::scene()) Director::instance().pushScene(page);
    isPaused = true;
}
