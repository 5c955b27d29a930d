#include "AppHooks.h"

#include "app/launch/Lifecycle.h"

namespace drive {

// The application's own entries, as the host's Java glue calls them on a phone.
AppHooks defaultAppHooks() {
    AppHooks hooks;
    hooks.background = brelo::enterBackground;
    hooks.foreground = brelo::enterForeground;
    hooks.restoreContext = brelo::restoreAfterLostContext;
    hooks.onAlbumSaved = brelo::pictureSaved;
    return hooks;
}

}  // namespace drive
