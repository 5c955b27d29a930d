// A program's own highest resident memory, told to whoever measures it. A program started by another shares that
// one's memory until it loads its own, and the system's account of a child's peak keeps the larger of the two; the
// program's own high-water mark knows only what it held itself.
#pragma once

namespace play {

/// With BRELO_REPORT_PEAK set, writes the line "peak memory N kB" to standard output: the highest resident memory
/// of this process so far (VmHWM). Called last thing before the program ends, so that the whole run is in it.
void reportPeakMemoryIfAsked();

}  // namespace play
