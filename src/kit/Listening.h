// A sprite's own touch and tilt listening. Sprites listen only while on stage, so that no dispatcher keeps a
// pointer past their life: switched while off stage, they only change what entering the stage registers.
#pragma once

namespace engine {
class AccelerometerDelegate;
class TargetedTouchDelegate;
}  // namespace engine

namespace kit {

/// Starts single touches for `listener` at `priority`, or stops them.
void listenToTouches(engine::TargetedTouchDelegate* listener, bool on, int priority = 0, bool swallows = false);
/// Starts or stops the device's tilt for `listener`; stopping leaves a listener that asked after it alone.
void listenToTilt(engine::AccelerometerDelegate* listener, bool on);

}  // namespace kit
