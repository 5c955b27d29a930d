/*
 * Maps a board number to its side, fruit quotas and special cell. Boards 2, 5 and 9 also draw
 * which board gets a special tile and store it in the plan, so boards must be requested in order
 * with the same plan.
 */
#include "minigames/ChangeColor/ChangeColorRules.h"

namespace changecolor {

Board boardRule(int number, Plan& plan, const Draw& draw) {
    Board board;
    auto placeSpecial = [&board, &draw](int side) {
        board.specialRow = draw(0, side - 1);
        board.specialColumn = draw(0, side - 1);
    };
    if (number <= 1) {
        board.side = 2;
        board.quotaA = draw(1, 2);
        board.quotaB = 4 - board.quotaA;
    } else if (number <= 4) {
        board.side = 3;
        if (number == 2) plan.magicBoard = draw(2, 4);
        int r = draw(1, 100);
        // Quotas add up to the tile count: 40 gives 4 + 5, 70 gives 3 + 6.
        board.quotaA = r <= 50 ? 4 : 3;
        board.quotaB = r <= 50 ? 5 : 6;
        if (number == plan.magicBoard) placeSpecial(3);
    } else if (number <= 8) {
        board.side = 4;
        if (number == 5) {
            plan.magicBoard = draw(5, 8);
            // Redraws until the two differ, so no board holds both specials.
            do {
                plan.lockBoard = draw(5, 8);
            } while (plan.lockBoard == plan.magicBoard);
        }
        int r = draw(1, 100);
        board.quotaA = r <= 33 ? 6 : r <= 66 ? 5 : 4;
        board.quotaB = 16 - board.quotaA;
        if (number == plan.magicBoard || number == plan.lockBoard) placeSpecial(4);
    } else {
        board.side = 5;
        if (number == 9) plan.lockBoard = draw(1, 100) > 50 ? 9 : 10;
        board.quotaA = 10;
        board.quotaB = 15;
        if (number == plan.lockBoard) placeSpecial(5);
    }
    return board;
}

}  // namespace changecolor
