/*
 * Turns the window's size and a design's size into scales and positions. pinnedOrigin and
 * spanScaleX both build on fitScale, the scale that scaleLayerTo gives a layer, so the three must
 * go on using the same one.
 */
#include "kit/Layout.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace kit {

namespace {

engine::Size window() {
    return engine::Director::instance().getWinSize();
}

}  // namespace

float fitScale(engine::Size design) {
    engine::Size win = window();
    return std::min(win.width / design.width, win.height / design.height);
}

float fillScale(engine::Size design) {
    engine::Size win = window();
    return std::max(win.width / design.width, win.height / design.height);
}

float spanScaleX(engine::Size design) {
    // On a 1024 by 768 window a 320 by 480 design fits at 1.6 and is 512 wide, so the stretch is
    // 2.
    return window().width / (design.width * fitScale(design));
}

engine::Vec2 pinnedOrigin(engine::Size design, Pin pin) {
    engine::Size win = window();
    engine::Size scaled = design * fitScale(design);
    // In that same window the scaled layer is 512 by 768, so middle is 256, right is 512 and top
    // is 0.
    float left = 0, middle = win.width / 2 - scaled.width / 2, right = win.width - scaled.width;
    float bottom = 0, top = win.height - scaled.height;
    switch (pin) {
        case Pin::LeftBottom:
            return {left, bottom};
        case Pin::RightBottom:
            return {right, bottom};
        case Pin::RightTop:
            return {right, top};
        case Pin::LeftTop:
            return {left, top};
        case Pin::MiddleTop:
            return {middle, top};
        case Pin::MiddleBottom:
            return {middle, bottom};
    }
    return {};
}

void scaleLayerTo(engine::Node* layer, engine::Size design, Pin pin) {
    // With the anchor at the lower left, scaling leaves that corner in place and the position is
    // the corner itself, as pinnedOrigin reckons it.
    layer->setAnchorPoint({0, 0});
    layer->setScale(fitScale(design));
    layer->setPosition(pinnedOrigin(design, pin));
}

}  // namespace kit
