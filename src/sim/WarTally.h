// What the war cost and won over a stretch of the game: the battles by size
// and outcome, the damage each side dealt and took, and the officers who
// fell. The history (sim/History.h) keeps one per month in its samples and
// counts the running month in another; the measurements add them up.
#pragma once

#include <array>
#include <cstdint>

struct WarTally {
    // By battle scale (small, medium, large): won means the kingdom dealt
    // more damage than it took, or met nobody at the front; lost the reverse.
    // A battle with equal damage on both sides is neither.
    std::array<std::int32_t, 3> won{};
    std::array<std::int32_t, 3> lost{};
    // Command damage dealt by each side over every battle (whole numbers,
    // kept in reals: a month of large battles may pass the int range), and
    // the number of regiment-battles that took it (each regiment of a side
    // counted once per battle it stood in), so that the damage one regiment
    // takes in a battle can be averaged.
    double kingdomDamage = 0;
    double demonDamage = 0;
    std::int32_t kingdomRegimentBattles = 0;
    std::int32_t demonRegimentBattles = 0;
    // Officers killed in battle, and among them the front commanders.
    std::int32_t officersKilled = 0;
    std::int32_t frontCommandersKilled = 0;

    long Won() const { return long{won[0]} + won[1] + won[2]; }
    long Lost() const { return long{lost[0]} + lost[1] + lost[2]; }
};

// The tally of the running month of the game in play.
WarTally& CurrentWarTally();

class FieldVisitor;
void Fields(FieldVisitor& v, WarTally& t);
