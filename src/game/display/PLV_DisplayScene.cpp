/*
 * Shows a finished level's picture with its buttons and twinkling stars, and lends the picture to
 * the drawing layer. Creation has two stages: init builds the layers and holds them by reference,
 * then the static scene function hangs them beside the display in one scene and lets those
 * references go. The shared game state must already name the finished level, since both stages
 * read it. For drawing, backgroundNode and coverDoodleNode hand out the nodes, and didDoodleFinish
 * puts them back in place.
 */
#include "game/display/PLV_DisplayScene.h"

#include <algorithm>
#include <array>
#include <functional>

#include "app/services/GameSharedService.h"
#include "app/services/JXAD.h"
#include "app/services/JXSpread.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "game/Roads.h"
#include "kit/Layout.h"
#include "kit/QZ3904kSprite.h"
#include "kit/QZBgLayer.h"
#include "kit/QZUtilities.h"

using namespace engine;

namespace {

/// Each level's room behind its finished picture.
constexpr std::array<const char*, 7> kBackgrounds{
    "ui_bg_2.jpg", "ui_bg_kj.jpg", "bj_bj2.jpg", "ui_bg_4.jpg", "ui_bg_5.jpg", "ui_bg_6.jpg", "ui_bg_7.jpg",
};
// The one level whose display carries a score plate.
constexpr int kCuttingLevel = 3;

// Where things lie inside the picture and on the scene.
constexpr int kFinishedZ = 1, kExtraZ = 5, kEmptyZ = 7, kDoodleZ = 100, kBackgroundInPictureZ = -500;
constexpr int kButtonsZ = 3, kBannerZ = 10, kStarsZ = 11;

// The cutting game's rating: the plate and a badge by the score, drawn once into a picture of their own.
constexpr float kPlateY = 0.29f, kBadgeY = 0.31f, kBoardY = 0.26f;
constexpr int kMiddleScore = 4000, kTopScore = 6000;

struct ButtonPictures {
    const char* normal;
    const char* selected;
};
constexpr ButtonPictures kSave{"ui_save_1.png", "ui_save_2.png"};
constexpr ButtonPictures kMail{"ui_mail_1.png", "ui_mail_2.png"};
constexpr ButtonPictures kShare{"ui_facebook_1.png", "ui_facebook_2.png"};
constexpr ButtonPictures kHome{"ui_home_1.png", "ui_home_2.png"};
constexpr ButtonPictures kDone{"ui_done_1.png", "ui_done_2.png"};
constexpr ButtonPictures kDraw{"ui_draw_button1.png", "ui_draw_button2.png"};

constexpr const char* kDrawRosette = "ui_draw_button_bg.png";
constexpr Color3B kRosettePink{241, 158, 194};
constexpr float kRosetteTurnSeconds = 4;
constexpr float kPromotionY = 0.78f;

constexpr const char* kStar = "ui_gy.png";
constexpr int kStars = 5;

constexpr const char* kBanner = "ui_ad.png";
constexpr const char* kClick = "main_button.wav";
constexpr const char* kMailPicture = "screen.png";
constexpr float kLoadWaits = 1.2f;

GameSharedService& shared() {
    return *GameSharedService::getGameInstance();
}

/// Takes `node` out of its parent, keeping its actions, and adds it to `parent`.
void moveInto(Node* node, Node* parent, int z) {
    // Holds the node between its two parents; the old parent's reference may be the last one.
    Ref<Node> keep(node);
    node->removeFromParentAndCleanup(false);
    parent->addChild(node, z);
}

}  // namespace

// A score of 3999 gets the first badge, 4000 to 5999 the second, and 6000 or more the third.
const char* ratingBadge(int score) {
    if (score < kMiddleScore) return "js_51.png";
    if (score < kTopScore) return "js_52.png";
    return "js_53.png";
}

Scene* PLV_DisplayScene::scene(Node* node, RenderTexture* texture, Node* extra) {
    Scene* scene = Scene::create();
    PLV_DisplayScene* display = create();
    // If the display cannot be made, the caller still gets a scene, though an empty one.
    if (!display) return scene;
    scene->addChild(display);

    int level = shared().lastFinishedLevel;
    // Clamping keeps the index within the table: level 0 shows the first background and level 9
    // the seventh.
    const char* background = kBackgrounds[static_cast<size_t>(std::clamp(level, 1, 7) - 1)];
    display->backgroundLayer_ = QZBgLayer::layerWithFile(background);
    scene->addChild(display->backgroundLayer_);

    scene->addChild(display->contentLayer_);
    display->contentLayer_->addChild(display->contentNode_.get(), kFinishedZ);
    if (node) {
        // Keeps the content alive while it belongs to no parent; `extra` below needs the same.
        Ref<Node> keep(node);
        node->removeFromParent();
        display->contentNode_->addChild(node, kFinishedZ);
    }
    if (texture) {
        // The texture is centred in the design and, unlike `node` and `extra`, is not taken out of
        // a parent first.
        texture->setPosition(display->designSize_.width / 2, display->designSize_.height / 2);
        display->contentNode_->addChild(texture, kExtraZ);
    }
    if (extra) {
        Ref<Node> keep(extra);
        extra->removeFromParent();
        display->contentNode_->addChild(extra, kExtraZ);
    }
    display->contentNode_->addChild(Node::create(), kEmptyZ);

    scene->addChild(display->bottomRightLayerRef_.get(), kButtonsZ);
    scene->addChild(display->topLayerRef_.get(), kButtonsZ);
    scene->addChild(display->bannerLayerRef_.get(), kBannerZ);
    scene->addChild(display->starsLayerRef_.get(), kStarsZ);
    // From here on the scene owns the layers. The plain pointers contentLayer_ and starsLayer_
    // stay usable for as long as the layers hang in it.
    for (Ref<Layer>* layer : {&display->contentLayerRef_, &display->bottomRightLayerRef_, &display->topLayerRef_,
                              &display->bannerLayerRef_, &display->starsLayerRef_}) {
        layer->reset();
    }
    return scene;
}

PLV_DisplayScene* PLV_DisplayScene::create() {
    return createNode<PLV_DisplayScene>();
}

// The layers come first, because the add functions below put their nodes into them. The picture
// node is filled here but joins the content layer only in the scene function.
bool PLV_DisplayScene::init() {
    if (!QZGameScene::init()) return false;
    JXAD::logFlurryEvent("PLV_DisplayScene");
    scheduleOnce(
        "loadCB", [this](float) { loadCB(); }, kLoadWaits);

    // The reference keeps the layer alive until the scene takes it; the plain pointer serves the
    // methods that run after that.
    contentLayer_ = contentLayerRef_ = Layer::create();
    bottomRightLayerRef_ = Layer::create();
    topLayerRef_ = Layer::create();
    bannerLayerRef_ = Layer::create();
    starsLayer_ = starsLayerRef_ = Layer::create();
    for (Layer* layer : {bannerLayerRef_.get(), starsLayerRef_.get(), topLayerRef_.get()}) {
        QZUtilities::scaleLayerToLeftTop(layer, designSize_);
    }
    // The display itself is scaled with the content and the lower buttons, so that they share one
    // placement.
    for (Layer* layer : {contentLayerRef_.get(), static_cast<Layer*>(this), bottomRightLayerRef_.get()}) {
        QZUtilities::scaleLayerToRightbottom(layer, designSize_);
    }

    // The picture's own space is the 320 x 480 design, whatever the window.
    contentNode_ = Node::create();
    contentNode_->setAnchorPoint({0.5f, 0.5f});
    contentNode_->setContentSize(designSize_);
    contentNode_->setPosition(designSize_.width / 2, designSize_.height / 2);

    // The awning mark stays hidden; it only keeps its place at the top.
    Sprite* banner = Sprite::create(kBanner);
    banner->setAnchorPoint({0, 1});
    banner->setPosition(0, designSize_.height);
    // Stretches the mark to the full design width: a picture 640 wide would get 320 / 640 = 0.5.
    banner->setScaleX(designSize_.width / banner->getContentSize().width);
    banner->setVisible(false);
    bannerLayerRef_->addChild(banner);

    if (shared().lastFinishedLevel == kCuttingLevel) addScorePlate();
    addTopMenu();
    addDoneButton();
    doodleNode_ = Node::create();
    // Lies in the content layer beside the picture node, so capture includes it, and its high z
    // keeps it over the picture.
    contentLayer_->addChild(doodleNode_.get(), kDoodleZ);
    addDrawButton();
    showStarAnimation();
    addPromotionButton();
    return true;
}

// Builds the cutting game's picture inside contentNode_, so that it travels with the picture to
// the drawing layer. Needs starsLayer_ to exist, since a top score adds stars.
void PLV_DisplayScene::addScorePlate() {
    Vec2 centre{designSize_.width / 2, designSize_.height / 2};
    auto add = [&](const char* picture, Vec2 at) {
        Sprite* sprite = Sprite::create(picture);
        // A picture that fails to load gives null, which is why the table, the plate and the
        // rating are tested before use.
        if (!sprite) return sprite;
        sprite->setPosition(at);
        contentNode_->addChild(sprite);
        return sprite;
    };
    add("qc_rw.png", centre);
    // The content is pinned to the right: the tablecloth reaches out to the window's left edge as well.
    float span = kit::spanScaleX(designSize_);
    // Moving the centre left as the cloth widens keeps its right edge fixed. For a cloth 320 wide
    // and a span of 1.2, the centre is 160 * 0.8 = 128 and the half width 192, so it reaches from
    // -64 to 320.
    if (Sprite* table = add("bj_bj4.png", {centre.x * (2 - span), centre.y})) table->setScaleX(span);
    add("qc_ab.png", {centre.x, kBoardY * designSize_.height});

    // As large as the design, so the sprites' positions in the picture hold inside the texture
    // too.
    scorePlate_ = RenderTexture::create(static_cast<int>(designSize_.width), static_cast<int>(designSize_.height));
    scorePlate_->setPosition(centre);
    contentNode_->addChild(scorePlate_);

    score_ = shared().levelScore;
    Sprite* plate = add("js_mb.png", {centre.x, kPlateY * designSize_.height});
    Sprite* rating = add(ratingBadge(score_), {centre.x, kBadgeY * designSize_.height});
    // Adds five stars to the five that init starts, so a top score twinkles with ten.
    if (score_ >= kTopScore) showStarAnimation();

    // The plate and its badge become pixels of the picture; the sprites go.
    scorePlate_->begin();
    for (Sprite* sprite : {plate, rating}) {
        if (!sprite) continue;
        // Must happen between begin and end, and before the sprite leaves its parent, which may
        // free it.
        scorePlate_->visitInto(*sprite);
        sprite->removeFromParent();
    }
    scorePlate_->end();
}

// Lines the items up along the top edge by their own sizes. The hidden share and home items are
// placed like the others, so showing them needs no new layout.
void PLV_DisplayScene::addTopMenu() {
    auto item = [](ButtonPictures pictures, std::function<void()> action) {
        return MenuItemImage::create(pictures.normal, pictures.selected, [action](Object*) { action(); });
    };
    saveItem_ = item(kSave, [this] { screenshotsClickCallBack(); });
    mailItem_ = item(kMail, [this] { emailClickCallBack(); });
    shareItem_ = item(kShare, [this] { facebookClickCallBack(); });
    homeItem_ = item(kHome, [this] { replayClickCallBack(); });

    float top = designSize_.height, right = designSize_.width;
    float saveWidth = saveItem_->getContentSize().width;
    auto place = [top](MenuItem* item, float centreX) {
        item->setPosition(centreX, top - item->getContentSize().height / 2);
    };
    place(saveItem_, right - saveWidth / 2);
    place(mailItem_, right - saveWidth - mailItem_->getContentSize().width / 2);
    // Counts the mail button as wide as the save button. With all of them 50 wide and a right edge
    // of 320, the centres are 295, 245 and 195.
    place(shareItem_, right - 2 * saveWidth - shareItem_->getContentSize().width / 2);
    place(homeItem_, homeItem_->getContentSize().width / 2);
    shareItem_->setVisible(false);
    homeItem_->setVisible(false);

    Menu* menu = Menu::createWithItems({homeItem_, saveItem_, mailItem_, shareItem_});
    menu->setPosition(0, 0);
    topLayerRef_->addChild(menu);
}

void PLV_DisplayScene::addDoneButton() {
    doneItem_ =
        MenuItemImage::create(kDone.normal, kDone.selected, [this](Object* sender) { doneMenuCallBack(sender); });
    doneItem_->setPosition(designSize_.width / 2, doneItem_->getContentSize().height / 2);
    Menu* menu = Menu::createWithItem(doneItem_);
    menu->setPosition(0, 0);
    bottomRightLayerRef_->addChild(menu);
}

void PLV_DisplayScene::addDrawButton() {
    MenuItemImage* item = MenuItemImage::create(kDraw.normal, kDraw.selected, [this](Object*) { clickDrawButton(); });
    Size size = item->getContentSize();
    Vec2 at{size.width / 2, designSize_.height - size.height / 2};

    // A pink rosette keeps turning behind the pencil, so that the button asks to be tapped.
    Sprite* rosette = Sprite::create(kDrawRosette);
    rosette->setColor(kRosettePink);
    rosette->setPosition(at);
    // One full turn in 4 seconds is 90 degrees a second, and each turn ends where the next begins,
    // so no jump shows.
    rosette->runAction(forever(rotateBy(kRosetteTurnSeconds, 360)));
    topLayerRef_->addChild(rosette);

    // The item sits at the menu's origin and the menu carries the position, which puts the button
    // exactly over the rosette's centre.
    item->setPosition(0, 0);
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(at);
    topLayerRef_->addChild(menu);
}

void PLV_DisplayScene::addPromotionButton() {
    ControlButton* button = kit::promotionButton([this] { open3904kClick(); });
    button->setPosition(designSize_.width - button->getContentSize().width / 2, kPromotionY * designSize_.height);
    topLayerRef_->addChild(button, 1);
}

void PLV_DisplayScene::showStarAnimation() {
    for (int i = 0; i < kStars; ++i) addStar();
}

// Each star lives once: it grows and brightens, waits, shrinks and fades, then calls
// removeStarCallFunc, which starts another at a new random place. The number of stars therefore
// stays the same.
void PLV_DisplayScene::addStar() {
    Sprite* star = Sprite::create(kStar);
    float x = designSize_.width * engine::randomFraction();
    float y = designSize_.height * engine::randomFraction();
    star->setPosition(x, y);
    // Starts with no size and no opacity, so that it appears gradually and not at once.
    star->setScale(0);
    star->setOpacity(0);
    starsLayer_->addChild(star);
    float grows = engine::randomFraction(), brightens = engine::randomFraction(), shrinks = engine::randomFraction(),
          dims = engine::randomFraction();
    // Growing and brightening have separate random lengths, and the pause waits for the longer:
    // with 0.3 s and 0.8 s it begins after 0.8 s.
    star->runAction(sequence(together(scaleTo(grows, 1), fadeIn(brightens)), delay(0.1f),
                             together(scaleTo(shrinks, 0), fadeOut(dims)),
                             callWithNode([this](Node* done) { removeStarCallFunc(done); })));
}

void PLV_DisplayScene::removeStarCallFunc(Node* star) {
    star->removeFromParent();
    addStar();
}

std::string PLV_DisplayScene::getPicturePath() const {
    return QZUtilities::albumPictureName();
}

// Draws just these two layers, so the buttons, stars and banner stay out of the saved picture,
// while the doodle, a child of the content layer, is in it.
bool PLV_DisplayScene::capture(const std::string& name) {
    return QZUtilities::saveScreenToFile(name, {backgroundLayer_, contentLayer_});
}

void PLV_DisplayScene::screenshotsClickCallBack() {
    Audio::instance().playEffect(kClick);
    // The file is written before the save step that follows is started.
    capture(getPicturePath());
    QZUtilities::save(this);
}

void PLV_DisplayScene::emailClickCallBack() {
    Audio::instance().playEffect(kClick);
    // Mail uses one fixed file name, so each new picture takes the place of the last, apart from
    // the album's names.
    capture(kMailPicture);
    QZUtilities::mail(this);
}

void PLV_DisplayScene::clickDrawButton() {
    Audio::instance().playEffect(kClick);
    // The drawing scene is pushed, not swapped in, so this display stays alive beneath it to lend
    // its nodes and take them back.
    roads::toDrawing(this);
    JXSpread::saveDrawEvent();
}

void PLV_DisplayScene::doneMenuCallBack(Object* sender) {
    // A second tap before the scene changes would ask for the map again.
    if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
    Audio::instance().playEffect(kClick);
    roads::toLevelMap();
}

void PLV_DisplayScene::replayClickCallBack() {
    Audio::instance().playEffect(kClick);
    // The shared choice is reset before the title scene is built.
    shared().setCharactor(0);
    roads::toTitle(roads::Arrival::Fade);
}

void PLV_DisplayScene::open3904kClick() {
    JXSpread::open3904kUrl();
}

void PLV_DisplayScene::loadCB() {
    JXSpread::loadChartBoost();
}

void PLV_DisplayScene::addToScreen() {
    JXSpread::addToScreen();
}

// Lends one node that holds both picture and background: the background layer moves in at z -500,
// beneath everything else there. The display keeps its own reference to the node, so it survives a
// change of parent.
Node* PLV_DisplayScene::backgroundNode(TavrelDraw::DrawScene* /*layer*/) {
    moveInto(backgroundLayer_, contentNode_.get(), kBackgroundInPictureZ);
    return contentNode_.get();
}

Node* PLV_DisplayScene::coverDoodleNode(TavrelDraw::DrawScene* /*layer*/) {
    return doodleNode_.get();
}

// Undoes the loan in order: the background goes back to the scene, the picture to the content
// layer, and then the doodle is laid over it. Without a background node nothing changes.
void PLV_DisplayScene::didDoodleFinish(Node* background, Node* drawing) {
    if (!background) return;
    // The display is a direct child of its scene, so its parent is the scene itself.
    Node* scene = getParent();
    contentNode_ = background;
    // The background goes back behind every layer of the scene, keeping its z.
    if (backgroundLayer_->getParent() == contentNode_) moveInto(backgroundLayer_, scene, kBackgroundInPictureZ);
    // The picture still lies on the drawing layer: it is taken from there before it comes home.
    moveInto(contentNode_.get(), contentLayer_, 0);
    // Sets the picture at the design's centre again, wherever it lay on the drawing layer.
    contentNode_->setPosition(designSize_.width / 2, designSize_.height / 2);
    // Without a new drawing the last one stays, back on the picture if the drawing layer took it off.
    if (drawing) doodleNode_ = drawing;
    // Skipped when the doodle never left the content layer.
    if (doodleNode_->getParent() != contentLayer_) moveInto(doodleNode_.get(), contentLayer_, kDoodleZ);
    // Both nodes share one position, so that the strokes stay over the spots where they were
    // drawn.
    doodleNode_->setPosition(contentNode_->getPosition());
}
