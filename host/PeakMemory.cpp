/*
 * Scans the process's own status text word by word for the VmHWM label and prints the number after
 * it, or a complaint on stderr if there is none.
 */
#include "PeakMemory.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace play {

void reportPeakMemoryIfAsked() {
    if (!std::getenv("BRELO_REPORT_PEAK")) return;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            long kilobytes = 0;
            if (!(status >> kilobytes)) break;
            std::printf("peak memory %ld kB\n", kilobytes);
            std::fflush(stdout);
            return;
        }
    }
    std::fputs("no peak memory in /proc/self/status\n", stderr);
}

}  // namespace play
