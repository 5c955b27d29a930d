/*
 * Adds or removes a listener at the director's touch dispatcher, and sets or clears it at the
 * accelerometer.
 */
#include "kit/Listening.h"

#include "engine/core/Director.h"

namespace kit {

void listenToTouches(engine::TargetedTouchDelegate* listener, bool on, int priority, bool swallows) {
    engine::TouchDispatcher& dispatcher = engine::Director::instance().getTouchDispatcher();
    if (on) {
        dispatcher.addTargetedDelegate(listener, priority, swallows);
    } else {
        dispatcher.removeDelegate(listener);
    }
}

void listenToTilt(engine::AccelerometerDelegate* listener, bool on) {
    engine::Accelerometer& accelerometer = engine::Director::instance().getAccelerometer();
    if (on) {
        accelerometer.setDelegate(listener);
    } else if (accelerometer.getDelegate() == listener) {
        // The accelerometer has one delegate: if B has taken over from A, stopping A must not cut
        // B off.
        accelerometer.setDelegate(nullptr);
    }
}

}  // namespace kit
