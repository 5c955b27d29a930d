// The driver with a player at the window: the mouse is finger 0 and Escape the back key, at 60 frames a second.
#pragma once

namespace drive {

class Harness;

/// Runs until the window closes.
void play(Harness& harness);

}  // namespace drive
