// Level 4, the pizza race: the girl and her friend each eat a pizza of eight slices. The player drags a slice onto
// her plate and taps it five times; the friend across the table eats by herself, three bites a slice. The first
// slice is practice; then "ready", "go", and whoever finishes first wins.
#pragma once

#include "engine/core/Ref.h"
#include "game/levels/level3/ResultBoard.h"
#include "kit/Layout.h"
#include "kit/QZGameScene.h"
#include "kit/WVTouchableSprite.h"

namespace engine {
class Layer;
class Node;
class Scene;
class Sprite;
}  // namespace engine
class ProgressBar;

class PLV_EatPizzaScene : public QZGameScene, public WVTouchableSpriteDelegate {
public:
    static constexpr int kSlices = 8;
    static constexpr int kBites = 5, kFriendBites = 3;

    /// The two hints: the hand from pizza to plate, and the hand that taps the slice.
    enum Prompt { kPlatePrompt = 1, kTapPrompt = 2 };

    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static PLV_EatPizzaScene* create();
    bool init() override;

    // No tool is dragged here.
    void didStartMovingSprite(WVTouchableSprite*) override {}
    void didMoveSprite(WVTouchableSprite*) override {}
    void didEndMovingSprite(WVTouchableSprite*) override {}

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    void initBody();
    void initTool();
    /// The five pieces that the bites take away, top one first.
    void initPizza();
    void showPrompt(int kind);
    void changePrompt(int kind);
    /// A slice let go off the plate goes back to the pizza.
    void removeSp(engine::Node* node);
    /// The slice has landed on the plate.
    void setLayerTouchable();
    void touchEatPizza(engine::Vec2 point);

    void goStart();
    void playGoMusic();
    void afterGo();

    // The friend.
    void friendPizzaMove();
    void playFriendEatAnimation();
    void friendPizzaTexture();

    void goResult(bool won);
    void doneMenuCallBack();
    void retryMenuCallBack();
    void homeMenuCallBack();

    // What tests and the driver look at.
    [[nodiscard]] engine::Sprite* playerPizza() const { return pizza_; }
    [[nodiscard]] engine::Sprite* eatingPlate() const { return plate_; }
    [[nodiscard]] engine::Sprite* sliceInHand() const { return slice_; }
    [[nodiscard]] bool isSliceOnPlate() const { return sliceOnPlate_; }
    [[nodiscard]] bool isPracticePending() const { return practicePending_; }
    [[nodiscard]] bool isOver() const { return over_; }
    [[nodiscard]] int slicesTaken() const { return slicesTaken_; }
    [[nodiscard]] int friendSlices() const { return friendSlices_; }
    [[nodiscard]] float playerProgress() const;
    [[nodiscard]] float friendProgress() const;
    [[nodiscard]] engine::Node* table() const { return table_; }
    [[nodiscard]] engine::Layer* contentLayer() const { return contentLayer_.get(); }

private:
    void addTopBar();
    /// Shows `picture` on the player's pizza, the whole picture.
    void showPizza(int picture);
    void stopFriend();
    [[nodiscard]] engine::Vec2 art(float x, float y) const;
    /// The touch in the table's space.
    [[nodiscard]] engine::Vec2 onTable(const engine::TouchSet& touches) const;

    engine::Ref<engine::Layer> contentLayer_, uiLayer_, popupLayer_;
    engine::Size designSize_ = kit::kDesignSize;
    engine::Sprite* table_ = nullptr;
    engine::Sprite *friendBody_ = nullptr, *leftHand_ = nullptr, *rightHand_ = nullptr, *mouth_ = nullptr,
                   *eyes_ = nullptr;
    engine::Sprite *tray_ = nullptr, *pizza_ = nullptr, *friendTray_ = nullptr, *friendPizza_ = nullptr;
    engine::Sprite *plate_ = nullptr, *friendPlate_ = nullptr;
    ProgressBar *friendBar_ = nullptr, *playerBar_ = nullptr;
    engine::Sprite *plateHint_ = nullptr, *tapHint_ = nullptr;
    engine::Sprite* slice_ = nullptr;
    engine::Sprite* friendSlice_ = nullptr;
    bool tapHintPending_ = true;
    bool plateHintPending_ = true;
    bool sliceOnPlate_ = false;
    int bites_ = 0;
    int slicesTaken_ = 0;
    bool bitePiecesBuilt_ = false;
    bool practicePending_ = true;
    int friendSlices_ = 0;
    int friendBites_ = 0;
    /// A result is up: neither side eats on.
    bool over_ = false;
    int tabletShift_ = 0;
    float imageScale_ = 0.5f;
    float bannerHeight_ = 0;
    levels::ResultBoard result_;
};
