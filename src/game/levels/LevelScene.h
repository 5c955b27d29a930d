// What the tool levels (getting dressed, making the dough, clearing away, cleaning the clothes) have in common: the
// layers pinned to the window, the tools that the player drags and that go home when let go, the chain in which one
// finished step opens the next tool, the task book, the hint picture, the arrows, and the end, when a cheer plays,
// four balloons rise and the finished level goes to the display.
//
// A level gives its own numbers and pictures and answers a few questions (which tool opens what, when a step is
// complete); everything else is here, once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/levels/Cues.h"
#include "game/levels/TaskBook.h"
#include "kit/QZGameScene.h"
#include "kit/WVTouchableSprite.h"

namespace engine {
class Layer;
class MenuItem;
class Scene;
}  // namespace engine

namespace levels {

/// How a level's layers meet the window.
enum class Arrangement {
    /// Getting dressed and making the dough: every layer at z 0 in the order of adding, pinned to the right; the
    /// banner, hint and book share one layer.
    Right,
    /// The cleaning levels: the layers stacked by z and pinned to the left; the book has a layer of its own.
    Left,
};

struct LevelPlan {
    int number = 0;
    /// The class name, which is also the level's analytics event.
    const char* name = "";
    const char* background = "";
    Arrangement arrangement = Arrangement::Left;
};

/// One tool of a level, in design points unless said otherwise.
struct ToolPlan {
    const char* picture = "";
    /// The point that acts on the targets (a nozzle, the tips of tongs), as a fraction of the picture.
    engine::Vec2 anchor{0.5f, 0.5f};
    /// Home, as fractions of the design's width and height.
    engine::Vec2 home;
    /// The hint picture shown while the tool is dragged; none for an empty name.
    const char* hint = "";
    /// Where its ready stars burst, as a fraction of the picture.
    engine::Vec2 stars{0.5f, 0.5f};
};

/// Whether the rects share some area: rects that only touch do not.
[[nodiscard]] constexpr bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace levels

class PLV_LevelScene : public QZGameScene, public WVTouchableSpriteDelegate {
public:
    /// The scale of a tool at rest and the time it takes to glide home.
    static constexpr float kToolScale = 0.8f, kHomeSeconds = 0.3f;
    /// What a tool waiting for its turn looks like.
    static constexpr engine::Color3B kWaitingTint{50, 50, 50};

    // The task book.
    void bookInit();
    void bookItemClickCallback(engine::Object* sender);
    void bookCloseItemCallback(engine::Object* sender);
    void bookActionCallback(engine::Object* sender);
    virtual void bookAnimationEndCallback(engine::Node* sender);
    /// Ticks `step` (0 first), wobbles the book and, unless the level is over, checks whether it is now.
    void bookPlayAnimation(int step);
    [[nodiscard]] bool checkToolUsedFinish() const;

    // The end.
    void isPassTheLevel();
    void isPassTheLevelCallback(engine::Node* balloon);

    // The tools.
    /// Switches every tool but `except` (null: all) on or off.
    virtual void setAllToolsTouchEnableWithOut(bool enabled, WVTouchableSprite* except);
    /// With `done`, opens the tool after `tool` in the chain; false does nothing.
    void setToolStatus(bool done, WVTouchableSprite* tool);
    /// The pulse and stars that say a tool is ready.
    void playToolAnimation(WVTouchableSprite* tool);
    void replaceIconPicture(WVTouchableSprite* tool);
    void removeIconPicture();
    /// Removes the arrow of `slot`, if any.
    void changePrompt(int slot);

    /// The gift button ends any drag under way before the mini-games come.
    void showMiniGames() override;

    // What tests and the driver look at.
    [[nodiscard]] const levels::TaskBook& book() const { return book_; }
    [[nodiscard]] const std::vector<WVTouchableSprite*>& tools() const { return tools_; }
    [[nodiscard]] engine::MenuItem* giftButton() const { return giftButton_; }
    [[nodiscard]] bool isBookOpen() const { return bookOpen_; }
    [[nodiscard]] bool isFinished() const { return finished_; }
    [[nodiscard]] const levels::ArrowSlots& arrows() const { return arrows_; }
    [[nodiscard]] engine::Sprite* hintPicture() const { return hint_.current(); }
    /// The level's own content, which goes to the display when the level is passed.
    [[nodiscard]] virtual engine::Node* contentNode() const = 0;

protected:
    /// The base scene, the analytics event, the layers and the numbers that every level uses.
    bool initLevel(const levels::LevelPlan& plan);
    /// The scene holding `level` (null: an empty scene) over its background, with the layers in place.
    [[nodiscard]] static engine::Scene* sceneFor(PLV_LevelScene* level);

    [[nodiscard]] virtual levels::BookPlan bookPlan() const = 0;
    /// Adds the gift button to `layer` and puts its menu where `at` says for the button's size.
    void addGiftButton(engine::Node* layer, engine::Vec2 (*at)(engine::Size button));

    /// A tool at its home in the tool layer, open (own colours, touch on) or waiting (tinted, touch off).
    WVTouchableSprite* addTool(const levels::ToolPlan& plan, int z, bool open);
    /// The step of `tool`, from 0; -1 when it is none of the level's tools.
    [[nodiscard]] int stepOf(const engine::Node* tool) const;
    /// Puts `fresh` in the place of the tool of `step`.
    void replaceTool(int step, WVTouchableSprite* fresh);
    /// Scale at rest and a glide home.
    void sendHome(WVTouchableSprite* tool);
    /// The cleaning levels' start of a drag: the tool's hint picture, and the ready pulse stops for good.
    void beginDrag(WVTouchableSprite* tool);
    /// The cleaning levels' end of a drag: the hint picture goes and the tool glides home.
    void finishDrag(WVTouchableSprite* tool);
    /// The book of the dressing and mixing levels: it rests at (0.1 W, 0.75 H), where its ticks' stars burst too.
    [[nodiscard]] levels::BookPlan sideBookPlan(std::vector<std::string> icons) const;
    /// The book of the cleaning levels, in the top-left corner under the banner; `corner` sets how far in it rests
    /// and `tickAcross` where its ticks sit.
    [[nodiscard]] levels::BookPlan cornerBookPlan(std::vector<std::string> icons, float corner, float tickAcross) const;

    /// Every drag under way ends as if its finger had lifted.
    void endDrags();
    /// A level that carries something on its own touches ends that drag here.
    virtual void endOwnDrags() {}
    /// After the book: switches back on what waits for the player, by default every tool whose step before is done.
    virtual void reopenAfterBook();
    /// Whether closing the book may switch `step`'s tool on again.
    [[nodiscard]] virtual bool mayReopen(int step) const;

    /// The common step check: the level's `afterMovetooTarget`, with the level's test of a complete step.
    void afterMovetooTarget(engine::Node* target, WVTouchableSprite* tool);
    [[nodiscard]] virtual bool isStepComplete(int step) const;
    /// A step has just been counted: the level shows what comes next.
    virtual void stepCounted(int step);

    /// The fourth balloon has gone: by default the level is recorded as passed and leaves for the display.
    virtual void lastBalloonGone();
    /// "LEVEL_n_PASSED" true, flushed.
    void writePassed();
    /// The shared state's last finished level.
    void recordFinished();
    /// The display takes the finished content.
    void leaveForDisplay();

    /// Art in 640 x 960 units to design points: image scale, and the tablet's shift on x.
    [[nodiscard]] engine::Vec2 art(float x, float y) const;

    levels::LevelPlan plan_;
    /// The room or body, the tools, the gift button (level 5), the banner and hint, the book, the balloons. On the
    /// right-hand arrangement the corner and book layers are one and there is no lower layer.
    engine::Ref<engine::Layer> roomLayer_, toolLayer_, lowerLayer_, cornerLayer_, bookLayer_, balloonLayer_;
    engine::Size designSize_;
    float imageScale_ = 0.5f;
    int tabletShift_ = 0;
    /// The height of the banner band across the top.
    float bannerHeight_ = 0;

    std::vector<WVTouchableSprite*> tools_;
    std::vector<engine::Vec2> homes_;
    std::vector<std::string> toolHints_;
    std::vector<engine::Vec2> toolStars_;
    /// Cleared when a step is counted, so that it is counted once.
    std::vector<bool> pending_;

    levels::TaskBook book_;
    levels::HintPicture hint_;
    levels::ArrowSlots arrows_;
    engine::MenuItem* giftButton_ = nullptr;
    /// Whether the level layer takes touches while playing (switched off with the book and at the end).
    bool layerTouches_ = false;
    bool bookOpen_ = false;
    bool finished_ = false;
    int balloonCount_ = 0;
};
