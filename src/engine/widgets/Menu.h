// Buttons made of pictures, gathered in a menu that follows one finger and acts when it lifts over the item it
// went down on.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

/// Something a menu can press. It acts through its callback, with itself as the sender.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Object* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    bool init() override;
    bool init(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Runs the callback, if the item is enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// An item showing one of three pictures: the normal one, the selected one while pressed and the disabled one
/// while disabled, each falling back to the normal one when absent. Its size is the normal picture's. Opacity and
/// colour pass to the pictures.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback = nullptr);
    using MenuItem::init;
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    /// A new picture takes the item's colour and opacity; the one it replaces leaves with clean-up.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    [[nodiscard]] Node* getNormalImage() const { return normal_; }
    [[nodiscard]] Node* getSelectedImage() const { return selected_; }
    [[nodiscard]] Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(const Color3B& color) override;

private:
    void replace(Node*& slot, Node* image);
    void showCurrentImage();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

/// An item of packaged pictures. An empty name means no picture for that state.
class MenuItemImage : public MenuItemSprite {
public:
    /// Null, with an error logged, when a picture is missing.
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback callback = nullptr);
    using MenuItemSprite::init;
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled, Callback callback);

    using MenuItemSprite::setDisabledImage;
    using MenuItemSprite::setNormalImage;
    using MenuItemSprite::setSelectedImage;
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);
};

/// A layer of items as large as the window, standing at the window's centre when new. It listens at priority -128
/// and swallows the touches it takes, unless told otherwise. Items that are hidden, under a hidden node or disabled
/// take no touch, also when that happens while they are held; so does an item squeezed to nothing by its scale.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;
    static constexpr float kDefaultPadding = 5;

    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    /// Null items are left out, so that a missing picture costs only its button.
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    /// The item under the finger, if a touch is being followed.
    [[nodiscard]] MenuItem* getSelectedItem() const { return selectedItem_.get(); }
    [[nodiscard]] bool isTrackingTouch() const { return tracking_ != nullptr; }
    /// Stops following `touch`, if it is the one followed, without pressing anything.
    void abandonTouch(const Touch* touch);

    /// Stacks the children from the top down, the column centred on the menu's position.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    /// Lines the children up from the left, the row centred on the menu's position.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    /// A touch being followed is forgotten: it will not come back to a menu that has left the stage.
    void onExit() override;

protected:
    /// The topmost item that would take a touch at `location` (window points), or null.
    [[nodiscard]] MenuItem* itemAt(Vec2 location) const;
    void select(MenuItem* item);
    /// Stops following the touch without pressing anything.
    void forgetTouch();

private:
    [[nodiscard]] bool takesTouches(const MenuItem& item) const;

    Ref<MenuItem> selectedItem_;
    Touch* tracking_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
