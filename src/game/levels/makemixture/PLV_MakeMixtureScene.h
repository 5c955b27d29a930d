// Level 2: the girl makes the pizza dough. Five tools wait on the table in a fixed order: flour, water, salt, cheese,
// mixer. Lifting a tool up to the bowl swaps it for its working sprite: the flour bag and the bottle pour when the
// device is tilted (or tapped), the shaker salts when the device is shaken (or tapped); the cheese drops in and the
// mixer mixes at once. Each step fills the bowl, ticks the book and opens the next tool; the mixer's exit ends the
// level.
#pragma once

#include "game/levels/LevelScene.h"
#include "kit/WVPourOutAccelerateSprite.h"
#include "kit/WVShakeAccelerateSprite.h"

class PLV_MakeMixtureScene : public PLV_LevelScene,
                             public WVPourOutAccelerateSpriteDelegate,
                             public WVShakeAccelerateSpriteDelegate {
public:
    /// The steps, numbered as the level counts them.
    enum Step { kFlour = 1, kWater, kSalt, kCheese, kMixer, kSteps = kMixer };
    /// Where the current step stands. Each step runs once: only what waits for the player takes a touch.
    enum class Stage {
        /// Its tool waits on the table.
        Waiting,
        /// Its working sprite waits for a tilt, shake or tap.
        Working,
        /// It pours, shakes or mixes by itself.
        Running,
    };

    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static PLV_MakeMixtureScene* create();
    bool init() override;
    void onEnter() override;
    void initTool();

    void didCheckPourOutSpriteAngle(float angle) override;
    void startPourOut(WVPourOutAccelerateSprite* sprite) override;
    void didStartMovingSprite(WVTouchableSprite* sprite) override;
    void didMoveSprite(WVTouchableSprite* sprite) override;
    void didEndMovingSprite(WVTouchableSprite* sprite) override;
    void startOrResumeShakeOutFlour(WVShakeAccelerateSprite* sprite) override;

    void stopPourFlour();
    void stopPourWater();
    void stopPourSalt();
    void stopPourCheese();
    void stopJiaoBan();
    void readyToWater();
    void readyToSalt();
    void readyToCheese();
    void nextScene();

    void soundPodwerSchedule(float dt);
    void soundWaterschedule(float dt);
    void soundSaltchedule(float dt);
    void soundJiaoBanchedule(float dt);

    void setAllToolsTouchEnableWithOut(bool enabled, WVTouchableSprite* except) override;
    void bookAnimationEndCallback(engine::Node* sender) override;

    // Kept from an earlier road through the level; nothing calls them.
    void readyToPourFlourCallfun();
    void readyToPourWaterCallfun();
    void readyToPourSaltCallfun();
    void readyToFlour();
    void materialMoveinOrMoveout(engine::Node* sprite, engine::Vec2 point, void (PLV_MakeMixtureScene::*then)());
    void showMiniPop();
    void toMini();
    void closeMiniPop();

    [[nodiscard]] engine::Node* contentNode() const override { return roomLayer_.get(); }
    [[nodiscard]] int step() const { return step_; }
    [[nodiscard]] Stage stage() const { return stage_; }
    /// The height above which a lifted tool starts its step, in design points.
    [[nodiscard]] float liftHeight(int step) const;
    [[nodiscard]] WVPourOutAccelerateSprite* pourer() const { return pourer_; }
    [[nodiscard]] WVShakeAccelerateSprite* shaker() const { return shaker_; }

private:
    [[nodiscard]] levels::BookPlan bookPlan() const override;
    void reopenAfterBook() override;
    void addBowl();
    void showArrow(int step);
    /// The tool of `step` is ready: its own colours, a pulse, stars, its arrow; and a touch, unless the book is open.
    void openTool(int step, float settle);
    void startFlour();
    void startWater();
    void startSalt();
    void startCheese();
    void startMixer();
    /// Starts a pourer over the bowl, waiting for a tilt or a tap.
    WVPourOutAccelerateSprite* addPourer(const char* picture);
    /// A working sprite has done its part: it turns back by `turn` and leaves to the right, then `then`.
    void sendOff(engine::Node* sprite, float turn, void (PLV_MakeMixtureScene::*then)());
    void stopSound(unsigned& id);

    int step_ = kFlour;
    Stage stage_ = Stage::Waiting;
    engine::Sprite* bowlFront_ = nullptr;
    WVPourOutAccelerateSprite* pourer_ = nullptr;
    WVShakeAccelerateSprite* shaker_ = nullptr;
    engine::Sprite* stream_ = nullptr;
    engine::Sprite* shakingSalt_ = nullptr;
    engine::Sprite* flourInBowl_ = nullptr;
    engine::Sprite* waterInBowl_ = nullptr;
    engine::Sprite* saltInBowl_ = nullptr;
    engine::Sprite* bowlMix_ = nullptr;
    engine::Sprite* mixerAtWork_ = nullptr;
    engine::Sprite* blades_ = nullptr;
    unsigned flourSound_ = 0, waterSound_ = 0, saltSound_ = 0, mixerSound_ = 0;
};
