/*
 * Turns plain C functions into calls on the host, each naming the Java method as a string. The
 * functions keep no state and fetch the host anew through brelo::host() on each call. Those with a
 * text argument go through send(), and canShareJNI alone brings an answer back. The strings must
 * match the host's method names exactly, since the C++ compiler cannot check them.
 */
#include "app/services/Bridge.h"

#include <string>

#include "app/services/Host.h"

namespace {

// Null becomes an empty text, because a std::string must not be built from a null pointer.
void send(const char* method, const char* text) {
    brelo::host().call(method, std::string(text ? text : ""));
}

}  // namespace

extern "C" {

void showExitConfirmDlgJNI() {
    brelo::host().call("showExitConfirmDlg");
}

void showLoadingIndicatorJNI() {
    brelo::host().call("showLoadingIndicator");
}

void hideLoadingIndicatorJNI() {
    brelo::host().call("hideLoadingIndicator");
}

void open3904kUrlJNI() {
    brelo::host().call("open3904kUrl");
}

void loadChartBoostJNI() {
    brelo::host().call("loadChartBoost");
}

void logFlurryEventJNI(const char* name) {
    send("logFlurryEvent", name);
}

void logFlurryTimedEventJNI(const char* name) {
    send("logFlurryTimedEvent", name);
}

void endFlurryTimedEventJNI(const char* name) {
    send("endFlurryTimedEvent", name);
}

void saveToAlbumWithFileJNI(const char* path) {
    send("saveToAlbumWithFile", path);
}

void shareByEmailWithFileJNI(const char* path) {
    send("shareByEmailWithFile", path);
}

void showADJNI(bool show) {
    brelo::host().call("showAD", show);
}

void loadADJNI() {
    brelo::host().call("loadAD");
}

void showADInterstritialJNI() {
    brelo::host().call("showADInterstritial");
}

void moveAdDownJNI() {
    brelo::host().call("moveAdDown");
}

void moveAdTopJNI() {
    brelo::host().call("moveAdTop");
}

void addToScreenJNI() {
    brelo::host().call("addToScreen");
}

void showMoreAppJNI() {
    brelo::host().call("showMoreApp");
}

void showPickPhotoWindowJNI() {
    brelo::host().call("showPickPhotoWindow");
}

void showTJJNI() {
    brelo::host().call("showTJ");
}

bool canShareJNI() {
    // Uses ask() instead of call(), as the caller needs the result.
    return brelo::host().ask("canShare");
}
}
