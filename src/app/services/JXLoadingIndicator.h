// The host's busy indicator, shown while the drawing scene builds.
#pragma once

class JXLoadingIndicator {
public:
    static void showLoadingIndicator();
    static void hideLoadingIndicator();
};
