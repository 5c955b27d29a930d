// A button on a nine-patch background, one background for each state; a state without one shows the normal one.
// It can carry a title node centred on it, grows a little while pressed unless told not to, and sends touch-down,
// drag, touch-up-inside, touch-up-outside and cancel events.
#pragma once

#include <map>

#include "engine/widgets/Control.h"
#include "engine/widgets/Scale9Sprite.h"

namespace engine {

class SpriteFrame;

class ControlButton : public Control {
public:
    static constexpr float kZoomScale = 1.1f;
    static constexpr float kZoomDuration = 0.05f;
    /// The room left around a title by a background that fits it.
    static constexpr Size kTitleMargins{24, 12};

    /// No background yet, no title.
    static ControlButton* create();
    static ControlButton* create(Scale9Sprite* background);
    /// `title` is any node shown at the button's centre, a label say.
    static ControlButton* create(Node* title, Scale9Sprite* background);

    bool init() override;
    bool init(Scale9Sprite* background);
    bool init(Node* title, Scale9Sprite* background);

    void setBackgroundSpriteForState(Scale9Sprite* background, ControlState state);
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state);
    /// The background set for `state`, or null.
    [[nodiscard]] Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
    /// The background shown now.
    [[nodiscard]] Scale9Sprite* getBackgroundSprite() const;
    void setTitleLabel(Node* title);
    [[nodiscard]] Node* getTitleLabel() const { return title_; }

    /// A size other than zero is the button's size; zero lets the background, or the title, decide.
    void setPreferredSize(const Size& size);
    [[nodiscard]] const Size& getPreferredSize() const { return preferredSize_; }
    /// Whether the background fits the title, with margins, rather than keeping its own size.
    void setAdjustBackgroundImage(bool adjust);
    [[nodiscard]] bool doesAdjustBackgroundImage() const { return adjustBackground_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    [[nodiscard]] bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }

    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    /// Sends touch-up-inside or -outside, unless the button was disabled or hidden while held: then nothing.
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

protected:
    void needsLayout() override;

private:
    void zoom(bool in);

    std::map<ControlState, Scale9Sprite*> backgrounds_;
    Node* title_ = nullptr;
    Size preferredSize_;
    float restingScale_ = 1;
    bool adjustBackground_ = true;
    bool zoomOnTouchDown_ = true;
};

}  // namespace engine
