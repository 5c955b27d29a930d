// Sizes that the whole game shares.
#pragma once

#include "engine/core/Geometry.h"

/// The mini-games' design size, 320 x 480 points, set again at launch.
extern engine::Size kMiniGameSizeDevice;

/// Scales the few offsets that are given in high-resolution pixels.
inline constexpr float sizeScale = 0.5f;
