// The end of every level: the finished picture over the level's background (after the cutting game, a rating
// plate for the score), with twinkling stars. From here the picture goes to the album or the mail, into the
// drawing layer to be decorated, and the done button returns to the level map.
#pragma once

#include <string>

#include "draw/DrawScene.h"
#include "engine/core/Ref.h"
#include "kit/Layout.h"
#include "kit/QZGameScene.h"

namespace engine {
class Layer;
class MenuItem;
class MenuItemImage;
class Node;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine
class QZBgLayer;

/// The cutting game's rating badge for `score`: the lowest to 3,999, the middle to 5,999, the top from 6,000.
[[nodiscard]] const char* ratingBadge(int score);

class PLV_DisplayScene : public QZGameScene, public TavrelDraw::DrawSceneDelegate {
public:
    /// The display around a finished level's `node` (taken out of its parent). The render texture and the extra
    /// node are put on the picture too when given; the levels pass neither.
    [[nodiscard]] static engine::Scene* scene(engine::Node* node, engine::RenderTexture* texture = nullptr,
                                              engine::Node* extra = nullptr);
    [[nodiscard]] static PLV_DisplayScene* create();
    bool init() override;

    void screenshotsClickCallBack();
    void emailClickCallBack();
    void clickDrawButton();
    void doneMenuCallBack(engine::Object* sender);
    void replayClickCallBack();
    void facebookClickCallBack() {}
    void open3904kClick();

    void showStarAnimation();
    void removeStarCallFunc(engine::Node* star);
    /// The album's file for the next save: the number of pictures saved so far, then ".png".
    [[nodiscard]] std::string getPicturePath() const;
    void loadCB();
    void addToScreen();

    // The drawing layer borrows the picture and gives back the drawing through these.
    /// Moves the background into the picture, under everything in it, and lends the picture.
    engine::Node* backgroundNode(TavrelDraw::DrawScene* layer) override;
    /// The drawing of the last visit; an empty node before the first.
    engine::Node* coverDoodleNode(TavrelDraw::DrawScene* layer) override;
    /// Takes the picture back and puts the background behind everything again; a drawing replaces the last one.
    void didDoodleFinish(engine::Node* background, engine::Node* drawing) override;

    [[nodiscard]] engine::Node* contentNode() const { return contentNode_.get(); }
    [[nodiscard]] engine::Node* doodleNode() const { return doodleNode_.get(); }
    [[nodiscard]] QZBgLayer* backgroundLayer() const { return backgroundLayer_; }
    [[nodiscard]] int shownScore() const { return score_; }

private:
    void addScorePlate();
    void addTopMenu();
    void addDoneButton();
    void addDrawButton();
    void addPromotionButton();
    void addStar();
    /// Draws the background and the picture with its drawing into `name` in the writable folder.
    bool capture(const std::string& name);

    // Layers made by init and handed to the scene, which then owns them.
    engine::Ref<engine::Layer> contentLayerRef_, bottomRightLayerRef_, topLayerRef_, bannerLayerRef_, starsLayerRef_;

    QZBgLayer* backgroundLayer_ = nullptr;
    engine::Layer* contentLayer_ = nullptr;
    // The drawing layer borrows these two and may drop its hold on them, so the display keeps its own.
    engine::Ref<engine::Node> contentNode_, doodleNode_;
    engine::Layer* starsLayer_ = nullptr;
    engine::RenderTexture* scorePlate_ = nullptr;
    int score_ = 0;
    engine::MenuItemImage *homeItem_ = nullptr, *saveItem_ = nullptr, *mailItem_ = nullptr, *shareItem_ = nullptr,
                          *doneItem_ = nullptr;
    engine::Size designSize_ = kit::kDesignSize;
};
