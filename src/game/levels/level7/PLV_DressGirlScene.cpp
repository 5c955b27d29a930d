/*
 * Runs the dress-up level: it builds the girl and her controls, lets taps clear away the apron and
 * the hat, then swaps garment pictures from a pop-up grid until the player moves on. The arrow
 * slots are the state of the first phase: once both are empty, touchesBegan hands over to
 * showWardrobe, which turns layer touches off and brings the buttons in. From then on tags carry
 * the choice: a button's tag names the wardrobe, and a cell's tag takes category and garment
 * number back to the handler. What she wears lives in garments_, changed through wear and takeOff.
 */
#include "game/levels/level7/PLV_DressGirlScene.h"

#include "app/services/GameSharedService.h"
#include "app/services/JXAD.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "engine/widgets/Menu.h"
#include "game/Roads.h"
#include "kit/Layout.h"
#include "kit/QZBgLayer.h"
#include "kit/QZUtilities.h"

using namespace engine;
using levels::Piece;

namespace {

// The comma expression is there for its side effect: initializing the constant registers the
// factory for level 7, and the value kept is simply true.
const bool kRegistered = (roads::setLevelFactory(7, [] { return PLV_DressGirlScene::scene(); }), true);

constexpr int kLevel = 7;
constexpr const char* kBackground = "ui_bg_7.jpg";
constexpr const char* kBanner = "ui_ad.png";
constexpr const char* kClick = "main_button.wav";

/// One wardrobe: its button, and where and how high its garments sit on the girl.
struct Wardrobe {
    const char* button[2];
    /// The garment pictures and the thumbnails, each with the garment's number: 0 is the first outfit.
    const char* garment;
    // The grid fills this in with index + 1, so its thumbnails run from 1 to 8 and garment 0
    // cannot be picked there.
    const char* thumbnail;
    // Tops at 6 cover dresses at 5, which cover skirts at 4; the bag at 10 lies in front of both
    // hands at 7 and 8.
    int z;
    // Top left corner in art pixels, before art() scales and shifts it; wear() anchors the sprite
    // to match.
    Vec2 art;
};
// The rows follow the Category enum, which starts at 1, so a category is found at category - 1:
// kDress is 3 and uses row 2.
constexpr Wardrobe kWardrobes[PLV_DressGirlScene::kCategories] = {
    {{"ui_gys_sz_1.png", "ui_gys_sz_2.png"}, "gys_xzt_sz_sz_%d.png", "gys_sl_sz_sz_%d.png", 6, {212, 668}},
    {{"ui_gys_qk_1.png", "ui_gys_qk_2.png"}, "gys_xzt_qk_qk_%d.png", "gys_sl_qk_qk_%d.png", 4, {212, 520}},
    {{"ui_gys_cq_1.png", "ui_gys_cq_2.png"}, "gys_xzt_cq_cq_%d.png", "gys_sl_cq_cq_%d.png", 5, {188, 660}},
    {{"ui_gys_xz_1.png", "ui_gys_xz_2.png"}, "gys_xzt_xz_xz_%d.png", "gys_sl_xz_xz_%d.png", 4, {216, 184}},
    {{"ui_gys_bb_1.png", "ui_gys_bb_2.png"}, "gys_xzt_bb_bb_%d.png", "gys_sl_bb_bb_%d.png", 10, {132, 704}},
};

constexpr Piece kLeftHand{"body_zs_2.png", {216, 462}, 7};
constexpr Piece kRightHand{"body_ys_1.png", {356, 544}, 8};
constexpr Piece kApron{"hyf_tool_wq.png", {224, 654}, 10};
constexpr Piece kHat{"hyf_tool_cm.png", {252, 864}, 12};

/// The bands of the apron and the hat that take the tap, as fractions of the picture's height.
constexpr float kApronBandFrom = 0.08f, kApronBandHeight = 0.8f;
// Measured from the bottom edge: on a hat picture 200 high the band runs from 40 to 120.
constexpr float kHatBandFrom = 0.2f, kHatBandHeight = 0.4f;
/// Where they fly off to, as fractions of the design.
constexpr Vec2 kApronGone{-2, 0.5f}, kHatGone{1.3f, 0.7f};
constexpr Vec2 kApronArrowAt{0.38f, 0.48f}, kHatArrowAt{0.585f, 0.83f};
constexpr const char* kArrow = "ui_jt.png";
constexpr int kArrowZ = 20;

constexpr Vec2 kCategoriesAt{0.14f, 0.5f}, kUndoAt{0.14f, 0.06f}, kNextAt{0.86f, 0.82f};
// Buttons wait at the rest scale, and showWardrobe grows them to full size within the reveal time.
constexpr float kButtonRestScale = 0.6f, kRevealSeconds = 0.3f;
constexpr const char* kCell[] = {"ui_xzk_1.png", "ui_xzk_2.png"};
constexpr const char* kSparkle = "jjy_spread.plist";
constexpr Vec2 kSparkleAt{0.5f, 0.4f};
constexpr int kSparkleZ = 10;

using kit::numbered;

}  // namespace

// The level's layers become its siblings in the scene, not its children. init scales the level and
// each layer separately, so nesting them would apply the scaling twice.
Scene* PLV_DressGirlScene::scene() {
    TextureCache::instance().removeUnusedTextures();
    Scene* scene = Scene::create();
    PLV_DressGirlScene* level = create();
    // If the level cannot be made, the caller still gets a scene, but an empty one.
    if (!level) return scene;
    scene->addChild(QZBgLayer::layerWithFile(kBackground), 0);
    scene->addChild(level, 0);
    for (Layer* layer :
         {level->contentLayer_.get(), level->categoryLayer_.get(), level->undoLayer_.get(), level->uiLayer_.get()}) {
        scene->addChild(layer, 0);
    }
    return scene;
}

PLV_DressGirlScene* PLV_DressGirlScene::create() {
    return createNode<PLV_DressGirlScene>();
}

// The layers, tabletShift_ and imageScale_ must be set before the add methods run: those methods
// put their nodes on the layers and place the art through art(), which reads both values.
bool PLV_DressGirlScene::init() {
    if (!QZGameScene::init()) return false;
    JXAD::logFlurryEvent("PLV_DressGirlScene");
    contentLayer_ = Layer::create();
    undoLayer_ = Layer::create();
    categoryLayer_ = Layer::create();
    uiLayer_ = Layer::create();
    tabletShift_ = QZUtilities::isIpad() ? 64 : 0;
    imageScale_ = QZUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    for (Node* layer : {static_cast<Node*>(categoryLayer_.get()), static_cast<Node*>(undoLayer_.get()),
                        static_cast<Node*>(contentLayer_.get()), static_cast<Node*>(this)}) {
        QZUtilities::scaleLayerToRightbottom(layer, designSize_);
    }
    QZUtilities::scaleLayerToLeftTop(uiLayer_, designSize_);

    addCategoryButtons();
    // Hung by its top left corner, so the horizontal scale stretches it to the right only. Without
    // the picture the level simply has no banner.
    if (Sprite* banner = Sprite::create(kBanner)) {
        banner->setAnchorPoint({0, 1});
        banner->setPosition(0, designSize_.height);
        banner->setScaleX(kit::spanScaleX(designSize_));
        uiLayer_->addChild(banner);
    }
    addGirl();
    addArrows();
    setTouchEnabled(true);
    addUndoAndNext();
    addGift();
    return true;
}

// Scales first, then shifts by an amount that is not scaled. The left hand at {216, 462} lands at
// {108, 231} at half scale without a shift, and at {280, 462} at full scale on a tablet.
Vec2 PLV_DressGirlScene::art(Vec2 at) const {
    return {at.x * imageScale_ + static_cast<float>(tabletShift_), at.y * imageScale_};
}

// A button that cannot be made leaves a null in buttons_ and takes no room in the column. The tags
// of the others do not move up, because they come from the loop index and not from the place in
// the list.
void PLV_DressGirlScene::addCategoryButtons() {
    std::vector<MenuItem*> items;
    for (int i = 0; i < kCategories; ++i) {
        const Wardrobe& wardrobe = kWardrobes[i];
        MenuItemImage* button = MenuItemImage::create(
            wardrobe.button[0], wardrobe.button[1], [this](Object* sender) { selectToolMenuItemMenuCallFunc(sender); });
        if (!button) continue;
        button->setTag(kFirstButtonTag + i);
        buttons_[i] = button;
        items.push_back(button);
    }
    categoryMenu_ = Menu::createWithArray(items);
    categoryLayer_->addChild(categoryMenu_, 1);
    categoryMenu_->setPosition(designSize_.width * kCategoriesAt.x, designSize_.height * kCategoriesAt.y);
    categoryMenu_->alignItemsVerticallyWithPadding(2 * imageScale_);
    for (MenuItem* button : items) {
        // Shrunk only after the column is laid out, so that the spacing is worked out for the full
        // size the buttons return to in showWardrobe.
        button->setScale(kButtonRestScale);
        button->setVisible(false);
    }
}

// The first outfit goes through wear() like any later pick, so garments_ is filled from the start
// and later picks find sprites to change.
void PLV_DressGirlScene::addGirl() {
    auto put = [this](const Piece& piece) { return levels::addPiece(contentLayer_, piece, art(piece.art)); };
    body_ = put(levels::kGirlBody);
    put(levels::kGirlShadow);
    // The first outfit: top and skirt, with the first dress drawn between them until something is picked.
    for (Category category : {kSkirt, kTop, kDress, kShoes}) wear(category, 0);
    leftHand_ = put(kLeftHand);
    rightHand_ = put(kRightHand);
    wear(kBag, 0);
    apron_ = put(kApron);
    hat_ = put(kHat);
}

// The arrows do two jobs: they point at what to tap, and their slots record what she still has to
// take off, which isUndressing() reads.
void PLV_DressGirlScene::addArrows() {
    auto at = [&](Vec2 fraction) { return Vec2{designSize_.width * fraction.x, designSize_.height * fraction.y}; };
    // The hat's arrow is mirrored, so it points the other way from the apron's.
    if (Sprite* hat = arrows_.show(kHatArrow, contentLayer_, kArrow, at(kHatArrowAt), kArrowZ, levels::Blink::Quick)) {
        hat->setScaleX(-1);
    }
    arrows_.show(kApronArrow, contentLayer_, kArrow, at(kApronArrowAt), kArrowZ, levels::Blink::Quick);
}

void PLV_DressGirlScene::addUndoAndNext() {
    undoButton_ = MenuItemImage::create("ui_undo_1.png", "ui_undo_2.png", [this](Object*) { undoButtonClick(); });
    if (undoButton_) {
        undoButton_->setPosition(designSize_.width * kUndoAt.x, designSize_.height * kUndoAt.y);
        undoButton_->setVisible(false);
        Menu* menu = Menu::createWithItem(undoButton_);
        // With the menu at the origin, the button's own position is measured from the layer's
        // corner.
        menu->setPosition(0, 0);
        undoLayer_->addChild(menu, 3);
    }
    nextButton_ =
        MenuItemImage::create("ui_next_1.png", "ui_next_2.png", [this](Object* sender) { menuCallBack(sender); });
    if (nextButton_) {
        nextButton_->setPosition(designSize_.width * kNextAt.x, designSize_.height * kNextAt.y);
        // Transparent and small is the state from which showWardrobe fades and grows it.
        nextButton_->setOpacity(0);
        nextButton_->setScale(kButtonRestScale);
        // Invisible while she undresses, and so not there to be tapped.
        nextButton_->setEnabled(false);
        Menu* menu = Menu::createWithItem(nextButton_);
        menu->setPosition(0, 0);
        uiLayer_->addChild(menu, 1);
    }
}

void PLV_DressGirlScene::addGift() {
    giftButton_ = addMiniGameButton(this);
    if (!giftButton_) return;
    // The button's parent is moved, not the button itself. It stops half a button's width short of
    // the right edge: 50 for a button 100 wide.
    giftButton_->getParent()->setPosition(designSize_.width - giftButton_->getContentSize().width / 2,
                                          0.06f * designSize_.height);
    giftButton_->setVisible(false);
}

// --- undressing -----------------------------------------------------------------------------------------------------

void PLV_DressGirlScene::touchesBegan(const TouchSet& touches) {
    // Taken to world space once, so that each sprite can convert the same point into its own
    // space, where the bands are measured.
    Vec2 world = contentLayer_->convertToWorldSpace(QZUtilities::getLocationByTouchesInNode(touches, contentLayer_));
    auto inBand = [&](Sprite* sprite, float from, float height) {
        Size size = sprite->getContentSize();
        return Rect(0, from * size.height, size.width, height * size.height)
            .containsPoint(sprite->convertToNodeSpace(world));
    };
    auto away = [&](Vec2 fraction) { return Vec2{designSize_.width * fraction.x, designSize_.height * fraction.y}; };
    // The arrow's slot also guards against a second tap: once it is empty, touching the flying
    // apron starts no further move. Apron and hat are tested separately, so they can go in either
    // order.
    if (arrows_.at(kApronArrow) && apron_ && inBand(apron_, kApronBandFrom, kApronBandHeight)) {
        arrows_.remove(kApronArrow);
        apron_->runAction(moveTo(0.3f, away(kApronGone)));
    }
    if (arrows_.at(kHatArrow) && hat_ && inBand(hat_, kHatBandFrom, kHatBandHeight)) {
        arrows_.remove(kHatArrow);
        hat_->runAction(moveTo(0.3f, away(kHatGone)));
    }
    // Tested after both pieces, so the tap that empties the last slot opens the wardrobe at once,
    // while the piece is still flying off.
    if (!isUndressing()) showWardrobe();
}

// Ends the undressing for good: with layer touches off, touchesBegan is not reached again and the
// reveal runs once.
void PLV_DressGirlScene::showWardrobe() {
    setTouchEnabled(false);
    if (giftButton_) giftButton_->setVisible(true);
    if (nextButton_) nextButton_->setEnabled(true);
    // Holds nulls for buttons that could not be made; the loop passes over them.
    std::vector<Node*> revealed(std::begin(buttons_), std::end(buttons_));
    revealed.push_back(nextButton_);
    for (Node* node : revealed) {
        if (!node) continue;
        // Needed for the category buttons, which were hidden; the next button was only
        // transparent.
        node->setVisible(true);
        node->runAction(together(fadeIn(kRevealSeconds), scaleTo(kRevealSeconds, 1)));
    }
}

// --- the wardrobe ---------------------------------------------------------------------------------------------------

void PLV_DressGirlScene::selectToolMenuItemMenuCallFunc(Object* button) {
    auto* item = dynamic_cast<Node*>(button);
    // Tag 6000 gives 1, kTop, and 6004 gives 5, kBag. A sender that is not a node gives 0, which
    // the range check turns away.
    int category = item ? item->getTag() - kFirstButtonTag + 1 : 0;
    if (category < kTop || category > kBag) return;
    Audio::instance().playEffect(kClick);
    // These fields must be complete before the pop-up opens, because the delegate methods below
    // answer from them.
    cellCount_ = kGarments;
    cellsPerRow_ = 4;
    cellSize_ = {80, 80};
    thumbnailFormat_ = kWardrobes[category - 1].thumbnail;
    cellTagBase_ = kCellTagStep * category;
    QZScrollView::showPopupScrollViewWithDelegate(this);
}

// The delegate methods ignore the view they are given and answer for the category tapped last.
int PLV_DressGirlScene::numberOfCellInScrollView(QZScrollView*) {
    return cellCount_;
}

int PLV_DressGirlScene::numberOfCellInARow(QZScrollView*) {
    return cellsPerRow_;
}

Size PLV_DressGirlScene::sizeOfCellInScrollView(QZScrollView*) {
    return cellSize_;
}

MenuItem* PLV_DressGirlScene::itemInScrollViewAtIndex(QZScrollView*, int index) {
    MenuItemImage* cell = MenuItemImage::create(kCell[0], kCell[1], kCell[1],
                                                [this](Object* sender) { selectCellInScrollItemMenuCallFunc(sender); });
    if (!cell) return nullptr;
    // The index counts from 0 but garments on offer count from 1: the third cell of the dresses
    // has base 30000 and gets tag 30003.
    cell->setTag(cellTagBase_ + index + 1);
    // Without its thumbnail a cell stays empty but can still be picked.
    if (Sprite* thumbnail = Sprite::create(numbered(thumbnailFormat_.c_str(), index + 1))) {
        Size size = cell->getContentSize();
        thumbnail->setPosition(size.width / 2, size.height / 2);
        cell->addChild(thumbnail);
    }
    return cell;
}

void PLV_DressGirlScene::selectCellInScrollItemMenuCallFunc(Object* cell) {
    auto* item = dynamic_cast<Node*>(cell);
    if (!item) return;
    Audio::instance().playEffect(kClick);
    // Takes the tag apart again: 30003 / 10000 is 3, kDress, and the remainder 3 is the garment's
    // number.
    int category = item->getTag() / kCellTagStep;
    int n = item->getTag() - kCellTagStep * category;
    // The tag has been read by now; the cell belongs to the pop-up being removed, so item must not
    // be used after this.
    if (QZScrollView* chooser = QZScrollView::openChooser()) chooser->removePopScrollView();
    if (category < kTop || category > kBag) return;
    chosenCategory_ = category;
    if (undoButton_) undoButton_->setVisible(true);
    particleEffect();
    switch (category) {
        case kTop:
        case kSkirt:
            // Top and skirt go together: the dress comes off, and the other half of the first outfit comes back.
            takeOff(kDress);
            // Coming from a dress, the other slot is empty: picking top 4 then also brings back
            // skirt 0. A skirt she already wears stays as it is.
            if (!slotOf(category == kTop ? kSkirt : kTop)) wear(category == kTop ? kSkirt : kTop, 0);
            wear(static_cast<Category>(category), n);
            break;
        case kDress:
            // Taking these off also empties their slots, which is how a later pick of a top or
            // skirt knows that its other half is missing.
            takeOff(kTop);
            takeOff(kSkirt);
            wear(kDress, n);
            break;
        // Shoes and bags go with every outfit, so nothing comes off first.
        default:
            wear(static_cast<Category>(category), n);
    }
}

void PLV_DressGirlScene::particleEffect() {
    ParticleSystem* sparkle = ParticleSystem::create(kSparkle);
    if (!sparkle) return;
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setPosition(designSize_.width * kSparkleAt.x, designSize_.height * kSparkleAt.y);
    contentLayer_->addChild(sparkle, kSparkleZ);
    // The system leaves the layer by itself when it finishes; this reference keeps the object
    // alive until the next pick replaces it.
    sparkle_ = sparkle;
}

// Not one step back but the whole first outfit at once, whatever was picked. The dress stays off,
// although addGirl had drawn one between top and skirt.
void PLV_DressGirlScene::undoButtonClick() {
    wear(kSkirt, 0);
    wear(kTop, 0);
    takeOff(kDress);
    wear(kShoes, 0);
    wear(kBag, 0);
    if (undoButton_) undoButton_->setVisible(false);
}

void PLV_DressGirlScene::menuCallBack(Object* sender) {
    // One pass: the fade to the display takes a moment, in which the button could be tapped again.
    if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
    Audio::instance().playEffect(kClick);
    UserDefaults& store = UserDefaults::instance();
    store.setBoolForKey("LEVEL_7_PASSED", true);
    // A failed write is logged but does not keep the player in the level.
    if (!store.flush()) logError("The passed level ", kLevel, " could not be stored");
    GameSharedService::getGameInstance()->lastFinishedLevel = kLevel;
    // The content layer is handed over because the girl and her garments are its children; the
    // buttons sit on other layers.
    roads::toDisplay(contentLayer_, roads::Arrival::Fade);
}

// --- the garments ---------------------------------------------------------------------------------------------------

Sprite* PLV_DressGirlScene::worn(Category category) const {
    // Checks the range, which slotOf does not, so a category outside it gives null, the same
    // answer as for a garment she does not wear.
    return category >= kTop && category <= kBag ? garments_[category - 1] : nullptr;
}

MenuItem* PLV_DressGirlScene::categoryButton(Category category) const {
    return category >= kTop && category <= kBag ? buttons_[category - 1] : nullptr;
}

// The category must be from kTop to kBag, as neither array access checks it; the cell handler
// tests the range of its tag before calling here.
void PLV_DressGirlScene::wear(Category category, int n) {
    const Wardrobe& wardrobe = kWardrobes[category - 1];
    std::string picture = numbered(wardrobe.garment, n);
    // A reference into garments_, so assigning to slot below also records the new sprite.
    Sprite*& slot = slotOf(category);
    if (slot) {
        // Changing the picture keeps the sprite's place and z.
        levels::showPicture(slot, picture);
        return;
    }
    slot = Sprite::create(picture);
    if (!slot) return;
    slot->setAnchorPoint({0, 1});
    slot->setPosition(art(wardrobe.art));
    contentLayer_->addChild(slot, wardrobe.z);
}

void PLV_DressGirlScene::takeOff(Category category) {
    Sprite*& slot = slotOf(category);
    if (!slot) return;
    slot->removeFromParentAndCleanup(true);
    // wear() reads a null slot as a sprite still to be made, and the removed one must not be
    // touched again.
    slot = nullptr;
}
