// The sorting game: a stack of fruit cards stands between open boxes, and the bottom card is swiped left or right
// into the box that shows its fruit. Two boxes are open at first, a third after six sorted cards, a fourth after
// twelve; each sorted card scores a point, and a wrong swipe only costs time.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "minigames/Sorting/SortingRules.h"
#include "minigames/framework/MiniGamePlayLayer.h"

/// A card of the stack: its picture and the fruit it shows.
class SortActor : public engine::Sprite {
public:
    bool init(int picture, engine::Vec2 at);
    [[nodiscard]] engine::Sprite* card() const { return card_; }
    [[nodiscard]] int picture() const { return picture_; }

private:
    engine::Sprite* card_ = nullptr;
    int picture_ = 0;
};

class MiniGameSortingScene : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    /// Frames a swipe takes to play out.
    static constexpr int kPlayOutFrames = 15;

    MiniGameSortingScene() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameSortingScene* create();
    void update(float dt) override;
    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void touchesCancelled(const engine::TouchSet& touches) override;

    void SortInitOneActor(int slot);
    void InitSortArray();
    void ChangeSortArray();
    void GameTimeUpdate();

    [[nodiscard]] const std::vector<engine::Ref<SortActor>>& cards() const { return cards_; }
    [[nodiscard]] const sorting::Boxes& boxes() const { return boxes_; }
    [[nodiscard]] int openBoxes() const { return open_; }
    [[nodiscard]] int sorted() const { return sorted_; }
    [[nodiscard]] bool isBusy() const { return busy_; }
    [[nodiscard]] engine::Node* box(int k) const;

protected:
    bool buildField() override;
    [[nodiscard]] int coins() const override { return sorting::coinsFor(score()); }

private:
    engine::Ref<engine::Layer> playLayer_;
    std::vector<engine::Ref<SortActor>> cards_;
    sorting::Boxes boxes_{};
    std::array<engine::Vec2, 4> boxAt_{};
    int open_ = 2;
    sorting::Run run_;
    engine::Vec2 start_, target_;
    engine::Size cardSize_;
    bool busy_ = false, swiped_ = false, correct_ = false;
    int phase_ = 0, counter_ = 0, sorted_ = 0;
};
