// The map of the seven levels. A small car stands at the level it reached last; once that level is passed, the car
// drives on along the road to the next one and opens its tip card by itself. Otherwise the player taps one of the
// levels the car has already reached. A home button leads back to the title.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "kit/Layout.h"
#include "kit/QZGameScene.h"

namespace engine {
class LayerColor;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
}  // namespace engine

/// The level buttons' centres, in the map picture's high-resolution pixels.
extern const engine::Vec2 levelPointDisplayArray[7];
/// The car's road: one group of points a level, from the previous level's button to its own.
extern const engine::Vec2 levelUpPointArray[20];
/// How many points each level's group has.
extern const int levelUpPointNum[7];

class PLV_SelectLevelScene : public QZGameScene {
public:
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static PLV_SelectLevelScene* create();
    bool init() override;
    void onEnter() override;
    void touchesBegan(const engine::TouchSet& touches) override;

    /// The highest level whose key says it is passed, 0 when none.
    [[nodiscard]] static int getMaxLevelPassed();
    /// Where level `n`'s group starts on the road: the sum of the first `n` group lengths.
    [[nodiscard]] static int levelUpPointArrayStartIndex(int n);

    void selectedLevel(engine::Node* button);
    void goToLevelScene();
    void carStartMove();
    void carAutoMoveToTargetCall(engine::Node* sender);
    void displayCarwithOutMove();
    void initLevels();
    void initButton();
    void clickHome();
    void loadCB();

    [[nodiscard]] engine::Sprite* car() const { return car_; }
    [[nodiscard]] engine::Sprite* map() const { return map_; }
    [[nodiscard]] bool isCarMoving() const { return carMoving_; }

private:
    /// A path point in the map sprite's space.
    [[nodiscard]] engine::Vec2 pathPoint(int index) const;
    /// Turns the car to face the leg from `from` to `to` and shows its first frame for that slope.
    void faceCar(engine::Vec2 from, engine::Vec2 to);
    /// Faces the car toward `to`, sets its wheels going and drives it there, then comes back for the next leg.
    void driveCarTo(engine::Vec2 to);
    void blinkLevel(int index);
    [[nodiscard]] bool isLocked(const engine::Node* button) const;

    float imageScale_ = 0.5f;
    float unstretch_ = 1;
    engine::Size designSize_ = kit::kDesignSize;
    engine::Sprite* map_ = nullptr;
    engine::Ref<engine::Layer> buttonLayer_;
    engine::Ref<engine::LayerColor> coverLayer_;
    std::vector<engine::Sprite*> levelButtons_, lockedButtons_;
    engine::Sprite* car_ = nullptr;
    int chosenIndex_ = 0;
    int targetLevel_ = 0;
    int legsDriven_ = 0;
    int maxLevelPassed_ = 0;
    bool carMoving_ = false;
    engine::MenuItemImage* homeItem_ = nullptr;
};
