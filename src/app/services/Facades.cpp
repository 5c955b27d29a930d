// The facades that the scenes call. Each forwards to its bridge function; the empty ones are hooks this game
// keeps for callers that expect them.
#include "app/services/Bridge.h"
#include "app/services/JXAD.h"
#include "app/services/JXLoadingIndicator.h"
#include "app/services/JXSharers.h"
#include "app/services/JXSpread.h"
#include "engine/core/Log.h"
#include "engine/storage/UserDefaults.h"

// The pointer is passed on unchecked; the bridge turns a null name into an empty one.
void JXAD::logFlurryEvent(const char* name) {
    logFlurryEventJNI(name);
}

void JXAD::logFlurryTimedEvent(const char* name) {
    logFlurryTimedEventJNI(name);
}

void JXAD::endFlurryTimedEvent(const char* name) {
    endFlurryTimedEventJNI(name);
}

void JXAD::showInterstritial() {}

// The launch calls this just before it runs the title, so work added here would delay the first
// scene.
void JXAD::cacheInterstritial() {}

void JXAD::showAD(bool show) {
    showADJNI(show);
}

void JXAD::loadAD() {
    loadADJNI();
}

// The bridge's name for this is moveAdDown; the one for moveAdToTop is moveAdTop.
void JXAD::moveAdToBottom() {
    moveAdDownJNI();
}

void JXAD::moveAdToTop() {
    moveAdTopJNI();
}

void JXSpread::open3904kUrl() {
    open3904kUrlJNI();
}

void JXSpread::loadChartBoost() {
    loadChartBoostJNI();
}

void JXSpread::addToScreen() {
    addToScreenJNI();
}

void JXSpread::showMoreApp() {
    showMoreAppJNI();
}

// The first call of the launch, made before the director has its view: a body here could not rely
// on the view or the design size.
void JXSpread::saveStartGameFlurryEvent() {}

void JXSpread::saveDrawEvent() {}

void JXSharers::saveToAlbumWithFile(const char* path) {
    saveToAlbumWithFileJNI(path);
}

void JXSharers::shareByEmailWithFile(const char* path) {
    shareByEmailWithFileJNI(path);
}

void JXSharers::showPickPhotoWindow() {
    showPickPhotoWindowJNI();
}

// Passes back the host's answer; false also covers a host that cannot be asked.
bool JXSharers::canShare() {
    return canShareJNI();
}

void JXSharers::shareToTwitterWithFile(const char*) {}

void JXSharers::shareToFaceBookWithFile(const char*) {}

void JXSharers::photoIsPickedWithPath(const char*) {}

void JXSharers::photoIsPickedWithData(const void*, unsigned) {}

// PubShareService brings the answer here on the main thread, which keeps the read and write of the
// counter below from interleaving with another answer's.
void JXSharers::pictureDidSave(int result) {
    if (result != 0) {
        auto& store = engine::UserDefaults::instance();
        // Counts successful saves only: a stored 4 becomes 5 on a nonzero result and stays 4 on
        // zero.
        store.setIntegerForKey("CAKE_PICTURE", store.getIntegerForKey("CAKE_PICTURE") + 1);
        // Flushed at once so that the count outlives the process; a failure is logged and the game
        // goes on.
        if (!store.flush()) engine::logError("The saved picture could not be counted");
        engine::logDebug(">>>>>>pictureDidSave");
    }
    engine::logDebug(">>>>>>lalalalalalalalal>>>>>>>>>");
}

void JXLoadingIndicator::showLoadingIndicator() {
    showLoadingIndicatorJNI();
}

void JXLoadingIndicator::hideLoadingIndicator() {
    hideLoadingIndicatorJNI();
}
