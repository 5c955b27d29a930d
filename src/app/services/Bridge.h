// One function a static method of the host's bridge class. Each asks the host in use (see Host.h) and returns at
// once; a host without the class or the method makes the call do nothing.
#pragma once

extern "C" {

/// The back key's question: leave the game?
void showExitConfirmDlgJNI();
void showLoadingIndicatorJNI();
void hideLoadingIndicatorJNI();
void open3904kUrlJNI();
void loadChartBoostJNI();
void logFlurryEventJNI(const char* name);
void logFlurryTimedEventJNI(const char* name);
void endFlurryTimedEventJNI(const char* name);
void saveToAlbumWithFileJNI(const char* path);
void shareByEmailWithFileJNI(const char* path);

void showADJNI(bool show);
void loadADJNI();
void showADInterstritialJNI();
void moveAdDownJNI();
void moveAdTopJNI();
void addToScreenJNI();
void showMoreAppJNI();
void showPickPhotoWindowJNI();
void showTJJNI();
/// False when the host cannot be asked.
bool canShareJNI();
}
