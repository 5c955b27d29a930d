// The drawing module's one design scale: every size it lays out is a design value times this.
#pragma once

struct JXConstant {
    static constexpr float s_scale = 1.0f;
};

namespace TavrelDraw {

/// A design size of the drawing module, in points.
constexpr float scaled(float design) {
    return design * JXConstant::s_scale;
}

}  // namespace TavrelDraw
