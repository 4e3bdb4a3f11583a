// What has come of the player's private life since the game was started or
// loaded: marriages, children born and children come of age. Measurements
// read it (the yearly statistics of a long unattended run); no rule of the
// game does, and it is not saved, so a loaded game counts from its load.
#pragma once

struct HouseholdTally {
    long marriages = 0;
    long children = 0;
    long comeOfAge = 0;
};

// The tally of the game in play.
HouseholdTally& CurrentHouseholdTally();
