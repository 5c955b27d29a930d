// Level 7, the dress-up: the girl takes off her apron and chef's hat (a tap on each), then the player dresses her
// from five wardrobes (tops, skirts, dresses, shoes, bags), each a grid of eight thumbnails. Undo puts the first
// outfit back; next shows her in the display.
#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/levels/Cues.h"
#include "kit/Layout.h"
#include "kit/QZGameScene.h"
#include "kit/QZScrollView.h"

namespace engine {
class Layer;
class Menu;
class MenuItem;
class MenuItemImage;
class Object;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine

class PLV_DressGirlScene : public QZGameScene, public QZScrollViewDelegate {
public:
    enum Category { kTop = 1, kSkirt, kDress, kShoes, kBag };
    static constexpr int kCategories = 5;
    static constexpr int kGarments = 8;
    /// The category buttons' tags: 6000 for the tops, then one more each.
    static constexpr int kFirstButtonTag = 6000;
    /// A cell's tag is this times its category, plus its garment's number.
    static constexpr int kCellTagStep = 10000;

    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static PLV_DressGirlScene* create();
    bool init() override;
    /// Taps on the apron and the hat.
    void touchesBegan(const engine::TouchSet& touches) override;

    // The wardrobe's grid.
    int numberOfCellInScrollView(QZScrollView* view) override;
    int numberOfCellInARow(QZScrollView* view) override;
    engine::Size sizeOfCellInScrollView(QZScrollView* view) override;
    engine::MenuItem* itemInScrollViewAtIndex(QZScrollView* view, int index) override;
    void clickCloseButtonScrollView() override {}

    void selectToolMenuItemMenuCallFunc(engine::Object* button);
    void selectCellInScrollItemMenuCallFunc(engine::Object* cell);
    void particleEffect();
    void undoButtonClick();
    void menuCallBack(engine::Object* sender);

    // What tests and the driver look at.
    [[nodiscard]] engine::Sprite* worn(Category category) const;
    [[nodiscard]] engine::Sprite* apron() const { return apron_; }
    [[nodiscard]] engine::Sprite* hat() const { return hat_; }
    [[nodiscard]] bool isUndressing() const { return arrows_.at(kApronArrow) || arrows_.at(kHatArrow); }
    [[nodiscard]] engine::MenuItem* categoryButton(Category category) const;
    [[nodiscard]] engine::MenuItemImage* nextButton() const { return nextButton_; }
    [[nodiscard]] engine::MenuItemImage* undoButton() const { return undoButton_; }
    [[nodiscard]] engine::MenuItem* giftButton() const { return giftButton_; }
    [[nodiscard]] engine::Layer* contentLayer() const { return contentLayer_.get(); }

private:
    enum ArrowSlot { kApronArrow, kHatArrow };

    void addCategoryButtons();
    void addGirl();
    void addArrows();
    void addUndoAndNext();
    void addGift();
    /// Both arrows gone: the wardrobe opens.
    void showWardrobe();
    /// Dresses the girl in garment `n` of `category`, making its sprite if she does not wear one.
    void wear(Category category, int n);
    void takeOff(Category category);
    [[nodiscard]] engine::Sprite*& slotOf(Category category) { return garments_[category - 1]; }
    [[nodiscard]] engine::Vec2 art(engine::Vec2 at) const;

    engine::Ref<engine::ParticleSystem> sparkle_;
    engine::Ref<engine::Layer> contentLayer_, undoLayer_, categoryLayer_, uiLayer_;
    engine::Size designSize_ = kit::kDesignSize;
    int tabletShift_ = 0;
    float imageScale_ = 0.5f;
    engine::Sprite* body_ = nullptr;
    int chosenCategory_ = 0;
    engine::MenuItem* buttons_[kCategories] = {};
    engine::MenuItemImage *nextButton_ = nullptr, *undoButton_ = nullptr;
    /// What she wears, by category: top and skirt, or a dress; shoes and a bag always.
    std::array<engine::Sprite*, kCategories> garments_{};
    engine::Menu* categoryMenu_ = nullptr;
    engine::Sprite *apron_ = nullptr, *hat_ = nullptr;
    engine::Sprite *leftHand_ = nullptr, *rightHand_ = nullptr;
    engine::Size cellSize_{80, 80};
    int cellCount_ = kGarments, cellsPerRow_ = 4;
    std::string thumbnailFormat_;
    int cellTagBase_ = 0;
    levels::ArrowSlots arrows_{2};
    engine::MenuItem* giftButton_ = nullptr;
};
