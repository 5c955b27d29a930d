// What the host tells the game about its surface, its trips to the background and its saved pictures. The JNI
// entries call these; the driver calls them directly in place of a phone.
#pragma once

namespace brelo {

/// A GL surface was created, `width` x `height` pixels: the first one launches the game, any later one means the
/// context was lost and a new one is current.
void surfaceCreated(int width, int height);
/// Rebuilds every GL resource in the new context and tells the scenes ("event_come_to_foreground").
void restoreAfterLostContext();
/// The host went to the background: the animation stops and the music pauses.
void enterBackground();
/// The host is back: the animation and the music go on.
void enterForeground();
/// The host's answer to an album save. Safe from any thread: it takes effect on the main thread at the next frame.
void pictureSaved(bool saved);

}  // namespace brelo
