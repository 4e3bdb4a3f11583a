// What the war has cost and won since the game was started or loaded: the
// battles by size and outcome, the damage each side dealt and took, and the
// officers who fell. Measurements read it (the yearly statistics of a long
// unattended run); no rule of the game does, and it is not saved, so a
// loaded game counts from its load.
#pragma once

#include <array>

struct WarTally {
    // By battle scale (small, medium, large): won means the kingdom dealt
    // more damage than it took, or met nobody at the front; lost the reverse.
    // A battle with equal damage on both sides is neither.
    std::array<long, 3> won{};
    std::array<long, 3> lost{};
    // Command damage dealt by each side over every battle, and the number of
    // regiment-battles that took it (each regiment of a side counted once
    // per battle it stood in), so that the damage one regiment takes in a
    // battle can be averaged.
    long long kingdomDamage = 0;
    long long demonDamage = 0;
    long kingdomRegimentBattles = 0;
    long demonRegimentBattles = 0;
    // Officers killed in battle, and among them the front commanders.
    long officersKilled = 0;
    long frontCommandersKilled = 0;

    long Won() const { return won[0] + won[1] + won[2]; }
    long Lost() const { return lost[0] + lost[1] + lost[2]; }
};

// The tally of the game in play.
WarTally& CurrentWarTally();
