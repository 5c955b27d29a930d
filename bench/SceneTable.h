// One table over every scene of the catalogue at 640x960: the time to build it (from asking for the scene to its
// first drawn frame), its frames at play (median and the slowest tenth), its draw calls, and what a frame costs in
// frames of one full-screen picture. Each scene is a benchmark of its own, "scenes/NAME"; a frame that costs more
// than four such pictures or takes more than 16 draw calls fails its scene.
#pragma once

namespace bench {

/// Registers a benchmark for each scene; before the benchmarks run.
void registerSceneTable();

/// Prints the table of the scenes that ran, in the catalogue's order; nothing if none ran.
void printSceneTable();

}  // namespace bench
