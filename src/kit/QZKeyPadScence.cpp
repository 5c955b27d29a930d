/*
 * Enables the keypad once the base layer is ready, so that the back key reaches keyBackClicked and
 * opens the host's exit dialog.
 */
#include "kit/QZKeyPadScence.h"

#include "app/services/Bridge.h"
#include "engine/core/Log.h"

bool QZKeyPadScence::init() {
    if (!Layer::init()) return false;
    engine::logDebug("~~~~~~~~~~~~~~~1");
    unused_ = 0;
    setKeypadEnabled(true);
    return true;
}

void QZKeyPadScence::keyBackClicked() {
    engine::logDebug("~~~~~~~~~~~~~~~2");
    showExitConfirmDlgJNI();
}
