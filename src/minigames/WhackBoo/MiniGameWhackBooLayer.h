// The whack game: nine holes in three rows. Every 1.2 s a wave of coins, clocks and bombs rises from free holes,
// stays a moment and sinks back; a tap scores what has risen. Clocks give 5 s more, bombs take 5 s away, and a
// shielded coin needs a tap to break its shield first. The waves grow with the played seconds.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/widgets/Menu.h"
#include "minigames/WhackBoo/WhackBooRules.h"
#include "minigames/framework/MiniGamePlayLayer.h"

class MiniGameWhackBooLayer;

class MiniGameWhackItem : public engine::MenuItemImage {
public:
    enum class Motion { Risen = 0, Ready = 1, Moving = 2 };

    [[nodiscard]] static MiniGameWhackItem* createCardItem(const std::string& normal, const std::string& selected,
                                                           const std::string& disabled, Callback action);
    /// x on the large-picture screens, half of it on the others.
    [[nodiscard]] static float dynamicValue(float x);
    virtual void initSprite();

    void goOut(engine::Vec2 offset, int seconds);
    void goIn(engine::Vec2 offset);
    void bSelectedAndFadeOut();
    void displayBoomAction();
    void displayScore();
    void setInitPosition(engine::Vec2 home) { home_ = home; }
    void initCardPicType(int type);
    void showPicture(const std::string& file);
    /// The first tap on a shielded coin only breaks its shield.
    void breakShield();

    [[nodiscard]] Motion motion() const { return motion_; }
    [[nodiscard]] int type() const { return type_; }
    [[nodiscard]] bool inUse() const { return inUse_; }
    [[nodiscard]] bool shield() const { return shield_; }
    [[nodiscard]] engine::Vec2 home() const { return home_; }
    void setInUse(bool inUse) { inUse_ = inUse; }
    /// Whether `other` shows the same item.
    [[nodiscard]] bool isPair(const MiniGameWhackItem* other) const { return other && other->type_ == type_; }

private:
    /// Back in its hole, ready, once both its fade and its score label have finished.
    void resetWhenFinished();

    Motion motion_ = Motion::Ready;
    int type_ = whackboo::kNoItem;
    bool inUse_ = false, shield_ = true;
    bool labelFinished_ = true, fadeFinished_ = true;
    engine::Vec2 home_;
};

class MiniGameWhackBooLayer : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    /// The frames of a game, moved by clocks and bombs.
    static constexpr int kPlayFrames = 2700;
    static constexpr float kWaveSeconds = 1.2f;

    MiniGameWhackBooLayer() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameWhackBooLayer* create();
    void update(float dt) override;

    void createWhack(float dt);
    void updateTime(float dt);
    void initWhackType(int type);
    void selectCardItemMenuCallFunc(MiniGameWhackItem* item);

    // Kept for the whole set of the game's operations; no road of the game calls them.
    /// Whether item type `t` is among the eight kinds of `spriteTypeArry`.
    [[nodiscard]] bool bTypeSelected(int t) const;
    /// Whether a slot of the current wave holds item type `t`.
    [[nodiscard]] bool bPicSelected(int t) const;
    /// The top bar shows the seconds left and the score now.
    void updaScore();
    /// Offers the coin pop-up over the game.
    void restMenu();
    /// Puts `item` back as it starts: empty, shielded and ready in its hole.
    void initCardInfo(MiniGameWhackItem* item);

    [[nodiscard]] const std::vector<engine::Ref<MiniGameWhackItem>>& items() const { return items_; }
    [[nodiscard]] const whackboo::Steps& steps() const { return steps_; }

protected:
    bool buildField() override;
    void addLayersTo(engine::Scene* scene) override;
    [[nodiscard]] int coins() const override { return whackboo::coinsFor(score()); }

private:
    void initAllCardItem();
    [[nodiscard]] int secondsLeft() const { return (kPlayFrames - playedFrames_) / kFramesPerSecond; }

    std::vector<engine::Ref<MiniGameWhackItem>> items_;
    std::array<whackboo::whackSelectState, whackboo::kHoles> slots_{};
    whackboo::Steps steps_;
    int playedFrames_ = 0, playedSeconds_ = 0;
};
