// Analytics events and the advertising calls of the host. The game's advertising never reaches the host.
#pragma once

class JXAD {
public:
    static void logFlurryEvent(const char* name);
    static void logFlurryTimedEvent(const char* name);
    static void endFlurryTimedEvent(const char* name);

    /// Kept for the game-over overlay; this game shows no interstitial.
    static void showInterstritial();
    /// Called at launch; nothing to cache.
    static void cacheInterstritial();

    static void showAD(bool show);
    static void loadAD();
    static void moveAdToBottom();
    static void moveAdToTop();
};
