/*
 * Picks the boxes' pictures and the next card by chance and judges swipes; the caller passes in
 * the random source or number, and Run holds the state kept between draws.
 */
#include "minigames/Sorting/SortingRules.h"

#include <algorithm>

namespace sorting {

Boxes ConfirmActorId(const Draw& draw) {
    Boxes boxes{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        int picture = 0;
        do {
            picture = draw(1, kPictures);
        } while (std::find(boxes.begin(), boxes.begin() + static_cast<long>(i), picture) !=
                 boxes.begin() + static_cast<long>(i));
        boxes[i] = picture;
    }
    return boxes;
}

// The last opened box gets the largest share: with three open, r from 0 to 40 gives boxes[2], 41
// of 100 values.
int confirmNameId(const Boxes& boxes, int open, int r) {
    if (open <= 2) return r > 50 ? boxes[0] : boxes[1];
    if (open == 3) return r > 70 ? boxes[0] : r > 40 ? boxes[1] : boxes[2];
    return r > 80 ? boxes[0] : r > 60 ? boxes[1] : r > 30 ? boxes[2] : boxes[3];
}

bool Run::take(int picture) {
    if (picture != last) {
        last = picture;
        length = 1;
        return true;
    }
    // A refusal leaves the run as it was, so the caller can draw again.
    if (length >= kMaxRun) return false;
    ++length;
    return true;
}

int targetBox(const Boxes& boxes, int open, int picture, bool right) {
    if (right) {
        if (picture == boxes[1]) return 1;
        if (open > 2 && picture == boxes[2]) return 2;
    } else {
        if (picture == boxes[0]) return 0;
        if (open > 2 && picture == boxes[3]) return 3;
    }
    return -1;
}

}  // namespace sorting
