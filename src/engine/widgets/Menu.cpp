/*
 * Follows one finger over a menu's items, highlights the item under it and runs that item's
 * callback when the finger lifts there. touchBegan takes a touch only when it lands on an item
 * that accepts touches; later moves repeat the hit test and pass the result to select, so the
 * highlight can move to another item or to none. Sprite items hold their pictures as children and
 * choose the visible one from the enabled and selected flags. forgetTouch clears the highlight and
 * the followed touch together, and on a lift it runs before the callback.
 */
#include "engine/widgets/Menu.h"

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/HitTest.h"

namespace engine {

namespace {

/// The pictures stay under whatever else the item holds, also when one is swapped later.
constexpr int kPictureZ = -1'000'000;

}  // namespace

// Items.

MenuItem* MenuItem::create(Callback callback) {
    return createNode<MenuItem>(std::move(callback));
}

bool MenuItem::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool MenuItem::init(Callback callback) {
    callback_ = std::move(callback);
    // The qualified call runs this class's own init even when a derived class overrides the
    // virtual one.
    return MenuItem::init();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may replace itself, or drop the last other reference to this item.
    Ref<MenuItem> self(this);
    Callback callback = callback_;
    callback(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createNode<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal || !MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Puts a picture into one of the three fields, passed by reference. The field is written before
// the old picture is compared with all three, so the test asks whether another state still uses
// it. If normal and selected share a picture and selected gets a new one, the shared picture stays
// a child because normal_ still points to it.
void MenuItemSprite::replace(Node*& slot, Node* image) {
    if (image == slot) return;
    Node* old = slot;
    slot = image;
    // One picture may serve several states.
    if (old && old != normal_ && old != selected_ && old != disabled_) removeChild(old, true);
    if (image) {
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        image->setOpacity(getOpacity());
        image->setColor(getColor());
        addChild(image, kPictureZ);
    }
    showCurrentImage();
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!image) return;  // an item always has its normal picture
    replace(normal_, image);
    // The item takes its size from this picture, and that size is also the box that Menu::itemAt
    // tests.
    setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replace(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replace(disabled_, image);
}

// Disabled wins over selected, and a missing picture falls back to the normal one. Visibility is
// decided by comparing pointers, so a picture that serves several states stays visible whenever
// one of them is shown.
void MenuItemSprite::showCurrentImage() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_;
    }
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    // The flag must change first, since showCurrentImage reads it back.
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setOpacity(opacity);
    }
}

void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setColor(color);
    }
}

namespace {

/// The picture of a packaged file; none for an empty name. False when the file can't be shown.
bool picture(const std::string& file, Node*& sprite) {
    // An empty name succeeds with a null sprite, which lets callers tell a state left out on
    // purpose from a picture that failed to load.
    sprite = file.empty() ? nullptr : Sprite::create(file);
    return file.empty() || sprite;
}

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
    return create(normal, selected, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    return createNode<MenuItemImage>(normal, selected, disabled, std::move(callback));
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback callback) {
    Node *normalImage = nullptr, *selectedImage = nullptr, *disabledImage = nullptr;
    // Only the normal picture is required; the other names may be empty. The tests stop at the
    // first failure, so later files aren't loaded then.
    if (normal.empty() || !picture(normal, normalImage) || !picture(selected, selectedImage) ||
        !picture(disabled, disabledImage)) {
        return false;
    }
    return MenuItemSprite::init(normalImage, selectedImage, disabledImage, std::move(callback));
}

void MenuItemImage::setNormalImage(const std::string& file) {
    // A file that fails to load gives null, which the node overload ignores, so the old picture
    // stays.
    setNormalImage(Sprite::create(file));
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    Node* image = nullptr;
    // An empty name clears the selected picture, while a file that fails to load leaves the old
    // one in place.
    if (picture(file, image)) setSelectedImage(image);
}

void MenuItemImage::setDisabledImage(const std::string& file) {
    Node* image = nullptr;
    if (picture(file, image)) setDisabledImage(image);
}

// The menu.

Menu* Menu::create() {
    return createNode<Menu>();
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createNode<Menu>(items);
}

bool Menu::init() {
    return init(std::vector<MenuItem*>());
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    Size win = Director::instance().getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultPriority);
    setTouchEnabled(true);
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    return true;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto& children = getChildren();
    // Starting at minus one padding leaves gaps only between children. Two children 40 high with
    // padding 5 give -5 + 45 + 45 = 85, so the top is 42.5 and the positions are 22.5 and -22.5.
    // The sums use scaled heights and expect children anchored at their centres, as MenuItem::init
    // sets them.
    float height = -padding;
    for (const Node* child : children) height += child->getContentSize().height * child->getScaleY() + padding;
    float top = height / 2;
    for (Node* child : children) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, top - h / 2);
        top -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto& children = getChildren();
    float width = -padding;
    for (const Node* child : children) width += child->getContentSize().width * child->getScaleX() + padding;
    // Widths of 60 and 100 with padding 10 add up to 170, so the row starts at -85 and the
    // positions are -55 and 35.
    float left = -width / 2;
    for (Node* child : children) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(left + w / 2, 0);
        left += w + padding;
    }
}

bool Menu::takesTouches(const MenuItem& item) const {
    // The menu's own flag counts here too, so disabling the menu during a touch makes the next hit
    // test find nothing.
    return enabled_ && item.getParent() == this && item.isEnabled() && item.isVisibleOnStage();
}

MenuItem* Menu::itemAt(Vec2 location) const {
    // The item drawn last is the one on top.
    const auto& children = getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        if (item && takesTouches(*item) && widgets::hits(*item, location)) return item;
    }
    return nullptr;
}

// Keeps at most one item highlighted: the old one is unselected before the new one is selected.
// Moves within the same item return early and don't repeat the calls.
void Menu::select(MenuItem* item) {
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::forgetTouch() {
    select(nullptr);
    tracking_ = nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while one is being followed.
    if (tracking_ || !enabled_ || !isVisibleOnStage()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    tracking_ = touch;
    select(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (touch != tracking_) return;
    select(itemAt(touch->getLocation()));
}

void Menu::touchEnded(Touch* touch) {
    if (touch != tracking_) return;
    // The hit test runs once more because the finger, or an item's state, may have changed since
    // the last move.
    select(itemAt(touch->getLocation()));
    // forgetTouch empties selectedItem_, so this reference carries the item over to activate. The
    // callback comes last, when the menu has finished with the touch and uses none of its own
    // members afterwards.
    Ref<MenuItem> pressed = selectedItem_;
    forgetTouch();
    if (pressed) pressed->activate();
}

void Menu::abandonTouch(const Touch* touch) {
    // Only the pointers are compared; the touch itself isn't read.
    if (touch == tracking_) forgetTouch();
}

void Menu::touchCancelled(Touch* touch) {
    if (touch == tracking_) forgetTouch();
}

void Menu::onExit() {
    forgetTouch();
    Layer::onExit();
}

}  // namespace engine
