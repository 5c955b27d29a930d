// The natives of the Java class com.corvex.brelo.host.Desktop: the window's events, its frames, the exit question
// and the busy cursor, for the Java side of the player.
#pragma once

#include <jni.h>

namespace play {

class Window;

/// Registers the natives for `window`, which must outlive the VM's use of them. False with a pending exception
/// cleared if the class is missing.
[[nodiscard]] bool registerDesktop(JNIEnv* env, Window& window);
/// Closes what the natives opened, before the window goes.
void closeDesktop();

}  // namespace play
