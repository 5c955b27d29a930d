// The promotion link and the partner load of the host.
#pragma once

class JXSpread {
public:
    static void open3904kUrl();
    static void loadChartBoost();
    static void addToScreen();
    static void showMoreApp();

    /// Called at launch; the host counts starts by itself.
    static void saveStartGameFlurryEvent();
    /// Called by the display scene's draw button.
    static void saveDrawEvent();
};
