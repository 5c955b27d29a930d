/*
 * Steps the line's swing and turns its angle and length into a hook position, keeping no state of
 * its own.
 */
#include "minigames/Fishing/FishingRules.h"

#include <cmath>

namespace fishing {

Swing swingOnce(Swing swing) {
    switch (swing.hook) {
        case Hook::SwingRight:
            swing.angle += 1;
            // The limit itself is reached: 59 goes to 60 and turns, and the next frame gives 59
            // again.
            if (swing.angle >= kSwingLimit) swing.hook = Hook::SwingLeft;
            break;
        case Hook::SwingLeft:
            swing.angle -= 1;
            if (swing.angle <= -kSwingLimit) swing.hook = Hook::SwingRight;
            break;
        case Hook::Casting:
        case Hook::Reeling:
            break;
    }
    return swing;
}

engine::Vec2 hookAt(engine::Vec2 anchor, float angle, float length) {
    const float theta = angle * 0.017453292f;
    // With y pointing up, a positive angle moves the hook left: 60 degrees and length 100 give
    // about 87 left and 50 down.
    return {anchor.x - length * std::sin(theta), anchor.y - length * std::cos(theta)};
}

}  // namespace fishing
