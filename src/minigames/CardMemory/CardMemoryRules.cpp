#include "minigames/CardMemory/CardMemoryRules.h"

#include <algorithm>

namespace cardmemory {

Deck dealPairs(const std::function<long()>& draw) {
    std::array<int, kPairs> chosen{};
    chosen.fill(-1);
    Deck deck{};
    for (int i = 0; i < kPairs; ++i) {
        int category = 0;
        do {
            category = static_cast<int>(draw() % kCategories);
        } while (std::find(chosen.begin(), chosen.end(), category) != chosen.end());
        chosen[i] = category;
        // 51 draws in 100 pick the cut fruit.
        int picture = draw() % 100 <= 50 ? 2 * category + 1 : 2 * category;
        deck[2 * i] = deck[2 * i + 1] = picture;
    }
    return deck;
}

}  // namespace cardmemory
