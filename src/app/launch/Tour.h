// A walk through the catalogue, for measuring the player over the whole game. With BRELO_TOUR set to
// "ROUNDS FRAMES NAME[:N]...", the launch shows each named scene for FRAMES frames, in turn, ROUNDS times over. On
// standard output it writes the line "scene NAME" as it asks for a scene, "round R" as each round ends and "tour
// done" after the last. A development aid: the game itself never sets it.
#pragma once

namespace brelo {

/// Starts the tour that BRELO_TOUR names, in place of the running scene; does nothing without it. A malformed one
/// is logged as an error and the game plays as usual.
void startTourIfAsked();

}  // namespace brelo
